// The record reader: whole tokens with their exact values, numbers out of a
// double's range, and files it must refuse before they can hang the program
// or feed it without end. A refusal is checked in the window's words, which
// show every code and number it carries.
#include "catalog/catalog_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "catalog_files.h"
#include "wording/catalog_words.h"

namespace dorvantel {
namespace {

using testing::FillerRecords;
using testing::TemporaryCatalog;

const std::string kBadData = "Файл Diod_Base.diod содержит неправильные данные.\n";

// Every item the reader gives for `bytes`, up to and with the last.
std::vector<CatalogItem> ReadAll(const std::string& bytes) {
  TemporaryCatalog file(bytes);
  auto opened = CatalogReader::Open(file.path());
  if (auto* refusal = std::get_if<CatalogRefusal>(&opened)) return {*refusal};
  std::vector<CatalogItem> items;
  do {
    items.push_back(std::get<CatalogReader>(opened).next());
  } while (std::holds_alternative<CatalogEntry>(items.back()));
  return items;
}

std::string RefusalOf(const std::vector<CatalogItem>& items) {
  const auto* refusal = std::get_if<CatalogRefusal>(&items.back());
  return refusal ? words::WindowCatalogText(*refusal, '.') : "(no refusal)";
}

struct ValueCase {
  const char* why;
  std::string token;
  double value;
};

void PrintTo(const ValueCase& value, std::ostream* out) { *out << value.why; }

class WholeTokenTest : public ::testing::TestWithParam<ValueCase> {};

// The token stands in the Iobr place, whose limit 200 every value here keeps.
TEST_P(WholeTokenTest, ANumberGetsTheValueOfItsWholeText) {
  const auto items = ReadAll("D 1 1 " + GetParam().token + " 1\n");
  ASSERT_EQ(items.size(), 2u) << RefusalOf(items);
  const double read = std::get<CatalogEntry>(items[0]).Iobr;
  EXPECT_EQ(read, GetParam().value);
  EXPECT_EQ(std::signbit(read), std::signbit(GetParam().value));
  EXPECT_EQ(std::get<CatalogEntry>(items[0]).Uobr, 1);  // the next token is the next number
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, WholeTokenTest,
    ::testing::Values(
        ValueCase{"a cut at 65 bytes read this as 0.1", "0.1" + std::string(70, '0') + "e3", 100},
        ValueCase{"leading zeros past any cut", std::string(70, '0') + "7", 7},
        ValueCase{"a fraction of 2000 digits", "0.5" + std::string(2000, '0'), 0.5},
        ValueCase{"digits past a double's precision round once", "0.1000000000000000055511151231257827", 0.1},
        ValueCase{"exponent with sign and plus", "+15E-1", 1.5},
        ValueCase{"a subnormal is still a value", "1e-310", 1e-310},
        ValueCase{"the smallest subnormal", "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        ValueCase{"zero with a huge exponent is zero", "0e999999999999", 0},
        ValueCase{"a negative zero", "-0", -0.0}));

struct RefusedToken {
  const char* why;
  std::string token;
  std::string complaint;  // what follows the token's place in the message
};

void PrintTo(const RefusedToken& refused, std::ostream* out) { *out << refused.why; }

class RefusedTokenTest : public ::testing::TestWithParam<RefusedToken> {};

TEST_P(RefusedTokenTest, IsRefusedWithItsWholeText) {
  const auto items = ReadAll("D 1 " + GetParam().token + " 1 1\n");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(RefusalOf(items), kBadData + "Запись 1 (строка 1), D: " + GetParam().complaint);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, RefusedTokenTest,
    ::testing::Values(
        RefusedToken{"a cut at 65 bytes read this as 0", std::string(70, '0') + "garbage",
                     "«" + std::string(70, '0') + "garbage» на месте прямого тока не является числом."},
        RefusedToken{"text after a long number", "1." + std::string(100, '5') + "x",
                     "«1." + std::string(100, '5') + "x» на месте прямого тока не является числом."},
        RefusedToken{"above the largest double", "1e400",
                     "число «1e400» на месте прямого тока вне допустимого диапазона: оно слишком велико."},
        RefusedToken{"negative, above the range", "-1.8e308",
                     "число «-1.8e308» на месте прямого тока вне допустимого диапазона: оно слишком велико."},
        RefusedToken{"many digits before the point", std::string(400, '9'),
                     "число «" + std::string(400, '9') +
                         "» на месте прямого тока вне допустимого диапазона: оно слишком велико."},
        RefusedToken{"next to zero", "1e-400",
                     "число «1e-400» на месте прямого тока вне допустимого диапазона: оно слишком близко к нулю."},
        RefusedToken{"next to zero through leading zeros", "0." + std::string(400, '0') + "1",
                     "число «0." + std::string(400, '0') +
                         "1» на месте прямого тока вне допустимого диапазона: оно слишком близко к нулю."},
        RefusedToken{"a large mantissa does not save a tiny exponent", "1000e-330",
                     "число «1000e-330» на месте прямого тока вне допустимого диапазона: оно слишком близко к нулю."},
        RefusedToken{"infinity is no number here", "inf", "«inf» на месте прямого тока не является числом."}));

// The bound holds exactly: content of kLongestCatalogBytes loads, one byte
// more is refused; bytes after 0x1A are not content.
TEST(CatalogReader, StopsPastTheLongestCatalog) {
  const std::string records = FillerRecords(DiodeBase::kSlots);
  const std::string padded = records + std::string(kLongestCatalogBytes - records.size(), ' ');
  auto items = ReadAll(padded);
  EXPECT_EQ(items.size(), static_cast<std::size_t>(DiodeBase::kSlots) + 1);
  EXPECT_TRUE(std::holds_alternative<CatalogEnd>(items.back())) << RefusalOf(items);

  items = ReadAll(padded + "\x1A" + std::string(3'000'000, 'x'));
  EXPECT_TRUE(std::holds_alternative<CatalogEnd>(items.back())) << RefusalOf(items);

  const std::string tooLong = kBadData + "Файл длиннее 1414000 байт: столько не занимают даже 400 записей.";
  EXPECT_EQ(RefusalOf(ReadAll(padded + " ")), tooLong);
  // A single token that never ends is cut at the bound too.
  EXPECT_EQ(RefusalOf(ReadAll("D 1 1 1 " + std::string(2'000'000, '7'))), tooLong);
}

// A file of a gigabyte, sparse so that the test costs no disk: refused
// after reading at most the bound.
TEST(CatalogReader, RefusesAHugeFileAfterReadingTheBound) {
  TemporaryCatalog file("");
  ASSERT_EQ(::truncate(file.path().c_str(), 1LL << 30), 0);
  auto opened = CatalogReader::Open(file.path());
  auto& reader = std::get<CatalogReader>(opened);
  const CatalogItem item = reader.next();
  ASSERT_TRUE(std::holds_alternative<CatalogRefusal>(item));
  EXPECT_EQ(std::get<CatalogRefusal>(item).problem, CatalogProblem::TooLong);
  EXPECT_TRUE(std::holds_alternative<CatalogEnd>(reader.next()));  // nothing after a refusal
}

// A folder of its own for each case, removed after it.
class CaseFolder {
 public:
  CaseFolder() : placeholder_(""), path_(placeholder_.path().string() + ".d") {
    std::filesystem::create_directory(path_);
  }
  ~CaseFolder() {
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    std::filesystem::remove_all(path_);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  TemporaryCatalog placeholder_;
  std::filesystem::path path_;
};

std::variant<CatalogReader, CatalogRefusal> OpenIn(
    const std::function<std::filesystem::path(const std::filesystem::path& folder)>& make) {
  const CaseFolder folder;
  return CatalogReader::Open(make(folder.path()));
}

struct NotAFileCase {
  const char* why;
  std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
  CatalogProblem problem;
  std::string message;  // in the window's words
};

void PrintTo(const NotAFileCase& notAFile, std::ostream* out) { *out << notAFile.why; }

class NotAFileTest : public ::testing::TestWithParam<NotAFileCase> {};

// Refused at the opening, without waiting for a writer or reading a byte,
// with the reason.
TEST_P(NotAFileTest, IsRefusedAtOnce) {
  const auto opened = OpenIn(GetParam().make);
  ASSERT_TRUE(std::holds_alternative<CatalogRefusal>(opened));
  const CatalogRefusal& refusal = std::get<CatalogRefusal>(opened);
  EXPECT_EQ(refusal.problem, GetParam().problem);
  EXPECT_EQ(words::WindowCatalogText(refusal, '.'), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, NotAFileTest,
    ::testing::Values(
        NotAFileCase{"a named pipe (open() would wait for a writer)",
                     [](const std::filesystem::path& folder) {
                       const auto pipe = folder / "Diode_Base.diod";
                       ::mkfifo(pipe.c_str(), 0600);
                       return pipe;
                     },
                     CatalogProblem::NotARegularFile,
                     "Файл Diode_Base.diod не прочитан: это именованный канал, а не обычный файл."},
        NotAFileCase{"a link to /dev/zero (bytes without end)",
                     [](const std::filesystem::path& folder) {
                       const auto link = folder / "Diode_Base.diod";
                       std::filesystem::create_symlink("/dev/zero", link);
                       return link;
                     },
                     CatalogProblem::NotARegularFile,
                     "Файл Diode_Base.diod не прочитан: это устройство, а не обычный файл."},
        NotAFileCase{"nothing there", [](const std::filesystem::path& folder) { return folder / "Diode_Base.diod"; },
                     CatalogProblem::Missing, "Файл Diode_Base.diod не найден"},
        NotAFileCase{"a dangling link is a missing file",
                     [](const std::filesystem::path& folder) {
                       const auto link = folder / "Diode_Base.diod";
                       std::filesystem::create_symlink("nowhere", link);
                       return link;
                     },
                     CatalogProblem::Missing, "Файл Diode_Base.diod не найден"},
        NotAFileCase{"a file where the path wants a folder is nothing there",
                     [](const std::filesystem::path& folder) {
                       std::ofstream(folder / "plain") << "x";
                       return folder / "plain" / "Diode_Base.diod";
                     },
                     CatalogProblem::Missing, "Файл Diode_Base.diod не найден"},
        NotAFileCase{"a folder",
                     [](const std::filesystem::path& folder) {
                       std::filesystem::create_directory(folder / "Diode_Base.diod");
                       return folder / "Diode_Base.diod";
                     },
                     CatalogProblem::IsAFolder, "Файл Diode_Base.diod не найден"},
        NotAFileCase{"two links naming each other",
                     [](const std::filesystem::path& folder) {
                       std::filesystem::create_symlink("other", folder / "Diode_Base.diod");
                       std::filesystem::create_symlink("Diode_Base.diod", folder / "other");
                       return folder / "Diode_Base.diod";
                     },
                     CatalogProblem::LinkLoop, "Файл Diode_Base.diod не найден"},
        NotAFileCase{"a name longer than the system takes",
                     [](const std::filesystem::path& folder) { return folder / std::string(300, 'n'); },
                     CatalogProblem::CannotOpen, "Файл Diode_Base.diod не найден"}));

TEST(CatalogReader, AnUnopenableFileCarriesTheSystemError) {
  const auto opened = OpenIn([](const std::filesystem::path& folder) { return folder / std::string(300, 'n'); });
  ASSERT_TRUE(std::holds_alternative<CatalogRefusal>(opened));
  EXPECT_EQ(std::get<CatalogRefusal>(opened).systemError, ENAMETOOLONG);
}

// Permissions bind every user but root: there chmod 000 stops nothing.
TEST(CatalogReader, TellsAnUnreadableFileFromAClosedFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root, whom chmod 000 does not stop from reading or entering";
  const CaseFolder folder;
  const auto file = folder.path() / "Diode_Base.diod";
  std::ofstream(file) << "D 1 1 1 1\n";
  std::filesystem::permissions(file, std::filesystem::perms::none);
  const auto unreadable = CatalogReader::Open(file);
  ASSERT_TRUE(std::holds_alternative<CatalogRefusal>(unreadable));
  EXPECT_EQ(std::get<CatalogRefusal>(unreadable).problem, CatalogProblem::NoReadPermission);
  EXPECT_EQ(words::WindowCatalogText(std::get<CatalogRefusal>(unreadable), '.'), "Файл Diode_Base.diod не найден");

  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  std::filesystem::permissions(folder.path(), std::filesystem::perms::none);
  const auto closed = CatalogReader::Open(file);
  ASSERT_TRUE(std::holds_alternative<CatalogRefusal>(closed));
  EXPECT_EQ(std::get<CatalogRefusal>(closed).problem, CatalogProblem::NoFolderPermission);
}

}  // namespace
}  // namespace dorvantel
