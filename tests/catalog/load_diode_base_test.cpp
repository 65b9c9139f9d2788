#include "catalog/load_diode_base.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "catalog/catalog_reader.h"
#include "catalog_files.h"
#include "wording/catalog_words.h"

namespace dorvantel {
namespace {

using testing::FillerRecords;
using testing::TemporaryCatalog;

const std::string kShortMessage =
    "Файл Diod_Base.diod  был изменен.\nМинимальное количество типов диодов должно быть не менее 100.";
const std::string kBadData = "Файл Diod_Base.diod содержит неправильные данные.\n";

// Records what the loader asks of the window, in order, with each fault in
// the window's words: the texts it has always shown.
class RecordingHost final : public CatalogHost {
 public:
  void showCatalogError(const CatalogFault& fault) override {
    messages.push_back(words::WindowCatalogText(fault, separator));
    events += "M";
  }
  void requestEnd() override {
    ++endRequests;
    events += "E";
  }
  void hideMainWindow() override { events += "H"; }
  void showMainWindow() override { events += "S"; }

  char separator = '.';  // of the numbers in the texts
  std::vector<std::string> messages;
  int endRequests = 0;
  std::string events;
};

struct Loaded {
  DiodeBase base;
  RecordingHost host;
};

std::unique_ptr<Loaded> Load(const std::string& bytes, char separator = '.') {
  auto loaded = std::make_unique<Loaded>();
  loaded->host.separator = separator;
  TemporaryCatalog file(bytes);
  LoadDiodeBase(loaded->base, file.path(), loaded->host);
  return loaded;
}

TEST(LoadDiodeBase, AcceptsTheMinimumCount) {
  const auto loaded = Load(FillerRecords(DiodeBase::kMinimumCount));
  EXPECT_EQ(loaded->base.count(), DiodeBase::kMinimumCount);
  EXPECT_EQ(loaded->host.events, "HS");  // hidden while reading, shown again, nothing to say
  const DiodeRecord& last = loaded->base.record(99);
  EXPECT_EQ(last.nameBytes(), "F100");
  EXPECT_EQ(last.Upad, 1);
  EXPECT_EQ(last.Ipr, 0.01);
  EXPECT_EQ(last.Iobr, 0.1);
  EXPECT_EQ(last.Uobr, 0.5);
}

// The end of the file gives the same count however the last line ends.
TEST(LoadDiodeBase, CountsRecordsWhateverTheLastLineEnding) {
  const std::string records = FillerRecords(DiodeBase::kMinimumCount);
  const std::string withoutBreak = records.substr(0, records.size() - 2);
  for (const std::string& text : {records, withoutBreak, records + "\r\n\r\n  \n\n", withoutBreak + " "}) {
    const auto loaded = Load(text);
    EXPECT_EQ(loaded->base.count(), DiodeBase::kMinimumCount);
    EXPECT_TRUE(loaded->host.messages.empty());
  }
}

TEST(LoadDiodeBase, RefusesAShortCatalog) {
  for (const std::string& text : {FillerRecords(DiodeBase::kMinimumCount - 1), std::string(), std::string(" \r\n\t\n")}) {
    const auto loaded = Load(text);
    EXPECT_EQ(loaded->host.messages, std::vector<std::string>{kShortMessage});
    EXPECT_EQ(loaded->host.events, "HMES");  // the window is shown again after the message
  }
}

TEST(LoadDiodeBase, MissingFileEndsAtOnceAndKeepsTheWindowHidden) {
  DiodeBase base;
  RecordingHost host;
  LoadDiodeBase(base, "/nonexistent/Diode_Base.diod", host);
  EXPECT_EQ(host.messages, std::vector<std::string>{"Файл Diode_Base.diod не найден"});
  EXPECT_EQ(host.events, "HME");
  EXPECT_EQ(base.count(), 0);
}

TEST(LoadDiodeBase, ADirectoryCannotBeRead) {
  DiodeBase base;
  RecordingHost host;
  LoadDiodeBase(base, std::filesystem::temp_directory_path(), host);
  EXPECT_EQ(host.messages, std::vector<std::string>{"Файл Diode_Base.diod не найден"});
}

// A named pipe would make the opening wait for a writer for ever: it is
// refused like a missing file, and the window stays hidden.
TEST(LoadDiodeBase, APipeIsRefusedWithoutWaiting) {
  testing::TemporaryCatalog placeholder("");
  const std::filesystem::path pipe = placeholder.path().string() + ".pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  DiodeBase base;
  RecordingHost host;
  LoadDiodeBase(base, pipe, host);
  std::filesystem::remove(pipe);
  EXPECT_EQ(host.messages,
            std::vector<std::string>{"Файл Diode_Base.diod не прочитан: это именованный канал, а не обычный файл."});
  EXPECT_EQ(host.events, "HME");
  EXPECT_EQ(base.count(), 0);
}

// Past the longest catalog the reading stops; what was read stays, the
// window is shown again and no short-catalog message follows.
TEST(LoadDiodeBase, AnEndlessFileIsRefusedAfterTheBound) {
  const auto loaded = Load(FillerRecords(3) + std::string(kLongestCatalogBytes, '\n'));
  EXPECT_EQ(loaded->host.messages,
            std::vector<std::string>{kBadData + "Файл длиннее 1414000 байт: столько не занимают даже 400 записей."});
  EXPECT_EQ(loaded->host.events, "HMES");
  EXPECT_EQ(loaded->base.count(), 3);
}

TEST(LoadDiodeBase, AReadErrorRefusesTheCatalog) {
  DiodeBase base;
  RecordingHost host;
  LoadDiodeBase(base, "/proc/self/mem", host);  // reading address 0 fails with EIO
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Ошибка чтения файла Diode_Base.diod: файл прочитан не полностью.");
  EXPECT_EQ(host.endRequests, 1);
}

struct LimitCase {
  const char* record;
  bool bad;
};

class PlausibilityLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(PlausibilityLimitTest, RecordAgainstTheLimits) {
  const auto loaded = Load(FillerRecords(DiodeBase::kMinimumCount) + GetParam().record);
  EXPECT_EQ(loaded->base.count(), DiodeBase::kMinimumCount + 1);  // a bad record stays and counts
  EXPECT_EQ(loaded->host.endRequests, GetParam().bad ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Records, PlausibilityLimitTest,
                         ::testing::Values(LimitCase{"EDGE 50 100 200 1000", false},
                                           LimitCase{"EDGE 50.01 100 200 1000", true},
                                           LimitCase{"EDGE 50 100.001 200 1000", true},
                                           LimitCase{"EDGE 50 100 200.5 1000", true},
                                           LimitCase{"EDGE 50 100 200 1000.1", true},
                                           LimitCase{"NOTGIVEN -1 10 -1 400", false},
                                           LimitCase{"NEGATIVE -7 -10 -200 -1000", false},
                                           LimitCase{"EXP 5e1 1E2 2e+2 1e3", false}));

TEST(LoadDiodeBase, BadRecordMessageUsesTheRegionalSeparatorAndFileOrder) {
  const auto loaded = Load(FillerRecords(DiodeBase::kMinimumCount) + "XD9 60 1 0.5 400\r\n", ',');
  EXPECT_EQ(loaded->host.messages, std::vector<std::string>{kBadData + "XD9 60 1 0,5 400"});
  EXPECT_EQ(loaded->host.events, "HMES");  // no short-catalog message
}

// The faults are codes and numbers: the name as UTF-8 and the values as
// read, which each program words with its own separator; the count loaded.
TEST(LoadDiodeBase, FaultsCarryTheRecordAndTheCount) {
  TemporaryCatalog file(FillerRecords(DiodeBase::kMinimumCount - 2) + "\xCA\xC4\x32\x31\x33\xC0 60 1 0.5 400\n");
  DiodeBase base;
  CatalogLog log;
  LoadDiodeBase(base, file.path(), log);
  ASSERT_EQ(log.faults.size(), 2u);
  const auto* bad = std::get_if<BadRecord>(&log.faults[0]);
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->name, "КД213А");
  EXPECT_EQ(bad->Upad, 60);
  EXPECT_EQ(bad->Ipr, 1);
  EXPECT_EQ(bad->Iobr, 0.5);
  EXPECT_EQ(bad->Uobr, 400);
  const auto* few = std::get_if<TooFewTypes>(&log.faults[1]);
  ASSERT_NE(few, nullptr);
  EXPECT_EQ(few->count, DiodeBase::kMinimumCount - 1);
  EXPECT_TRUE(log.endRequested);
}

TEST(LoadDiodeBase, EveryBadRecordHasItsMessage) {
  const auto loaded = Load("BAD1 51 1 1 1\nGOOD 1 1 1 1\nBAD2 1 1 1 1001\n" + FillerRecords(DiodeBase::kMinimumCount));
  EXPECT_EQ(loaded->base.count(), DiodeBase::kMinimumCount + 3);
  EXPECT_EQ(loaded->host.messages,
            (std::vector<std::string>{kBadData + "BAD1 51 1 1 1", kBadData + "BAD2 1 1 1 1001"}));
  EXPECT_EQ(loaded->host.events, "HMEMES");
}

TEST(LoadDiodeBase, ReadsTokensAcrossLinesAndStopsAtControlZ) {
  DiodeBase base;
  RecordingHost host;
  LoadDiodeBase(base, std::string(DORVANTEL_FIXTURES) + "/catalog/layout.diod", host);
  ASSERT_EQ(base.count(), 5);
  const std::vector<std::string> names = {"SPAN1", "TWO1", "TWO2", "VT", "LAST"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(base.record(i).nameBytes(), names[static_cast<std::size_t>(i)]);
  EXPECT_EQ(base.record(0).Uobr, 50);
  EXPECT_EQ(base.record(1).Iobr, -1);
  EXPECT_EQ(base.record(2).Upad, 0.9);
  EXPECT_EQ(base.record(4).Uobr, 400);
  EXPECT_EQ(host.messages, std::vector<std::string>{kShortMessage});  // nothing after 0x1A was read
}

TEST(LoadDiodeBase, DuplicateNamesAreLoadedInFileOrder) {
  const auto loaded = Load(FillerRecords(DiodeBase::kMinimumCount) + "TWIN 1 1 1 1\nTWIN 2 2 2 2\n");
  ASSERT_EQ(loaded->base.count(), DiodeBase::kMinimumCount + 2);
  EXPECT_EQ(loaded->base.record(100).Upad, 1);
  EXPECT_EQ(loaded->base.record(101).Upad, 2);
}

TEST(LoadDiodeBase, ARecordCutShortByTheEndKeepsZeros) {
  const auto loaded = Load(FillerRecords(DiodeBase::kMinimumCount) + "CUT 0.7 3");
  ASSERT_EQ(loaded->base.count(), DiodeBase::kMinimumCount + 1);
  const DiodeRecord& cut = loaded->base.record(100);
  EXPECT_EQ(cut.nameBytes(), "CUT");
  EXPECT_EQ(cut.Upad, 0.7);
  EXPECT_EQ(cut.Ipr, 3);
  EXPECT_EQ(cut.Iobr, 0);
  EXPECT_EQ(cut.Uobr, 0);
  EXPECT_TRUE(loaded->host.messages.empty());
}

TEST(LoadDiodeBase, KeepsCyrillicNamesAsBytes) {
  const auto loaded = Load(FillerRecords(DiodeBase::kMinimumCount) + "\xCA\xC4\x32\x31\x33\xC0 1 10 0.2 200\n");
  EXPECT_EQ(loaded->base.record(100).nameBytes(), "\xCA\xC4\x32\x31\x33\xC0");
  EXPECT_EQ(loaded->base.nameText(100), "КД213А");
}

// What the table cannot hold is refused with a message that names the place;
// nothing is written past a slot or a name.
struct RefusalCase {
  std::string content;
  std::string message;
  int count;
};

class RefusedCatalogTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedCatalogTest, RefusesWithAMessage) {
  const auto loaded = Load(GetParam().content);
  EXPECT_EQ(loaded->host.messages, std::vector<std::string>{GetParam().message});
  EXPECT_EQ(loaded->host.endRequests, 1);
  EXPECT_EQ(loaded->base.count(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedCatalogTest,
    ::testing::Values(
        RefusalCase{FillerRecords(400) + "ONEMORE 1 1 1 1\n",
                    kBadData + "Типов диодов больше 400: запись 401 (ONEMORE, строка 401) не помещается в таблицу.", 400},
        RefusalCase{"GOOD 1 1 1 1\n\nNAME_OF_16_BYTES 1 1 1 1\n",
                    kBadData + "Запись 2 (строка 3): имя типа диода «NAME_OF_16_BYTE…» длиннее 15 байт.", 1},
        RefusalCase{"\xCA\xC4\xCA\xC4\xCA\xC4\xCA\xC4\xCA\xC4\xCA\xC4\xCA\xC4\xCA\xC4 1 1 1 1\n",
                    kBadData + "Запись 1 (строка 1): имя типа диода «КДКДКДКДКДКДКДК…» длиннее 15 байт.", 0},
        RefusalCase{std::string("GOOD 1 1 1 1\nNU\0L 1 1 1 1\n", 26),
                    kBadData + "Запись 2 (строка 2): имя типа диода содержит нулевой байт.", 1},
        RefusalCase{"GOOD 1 1 1 1\nKD226 0,7 1.7 0.05 400\n",
                    kBadData + "Запись 2 (строка 2), KD226: «0,7» на месте прямого падения напряжения не является числом.", 1},
        RefusalCase{"A 1 2 3 4\nB 1 2 3 4x\n",
                    kBadData + "Запись 2 (строка 2), B: «4x» на месте обратного напряжения не является числом.", 1},
        RefusalCase{"A 1 2 3 4\nB 1 2 1e 4\n",
                    kBadData + "Запись 2 (строка 2), B: «1e» на месте обратного тока не является числом.", 1},
        RefusalCase{"A 1 1e999 3 4\n",
                    kBadData + "Запись 1 (строка 1), A: число «1e999» на месте прямого тока вне допустимого диапазона: "
                               "оно слишком велико.", 0},
        RefusalCase{"A 1 nan 3 4\n", kBadData + "Запись 1 (строка 1), A: «nan» на месте прямого тока не является числом.", 0}));

}  // namespace
}  // namespace dorvantel
