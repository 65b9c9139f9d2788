// The record reader: whole tokens with their exact values, numbers out of a
// double's range, and files it must refuse before they can hang the program
// or feed it without end.
#include "catalog/catalog_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "catalog_files.h"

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
  return refusal ? refusal->message : "(no refusal)";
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
  EXPECT_NE(std::get<CatalogRefusal>(item).message.find("длиннее 1414000 байт"), std::string::npos);
  EXPECT_TRUE(std::holds_alternative<CatalogEnd>(reader.next()));  // nothing after a refusal
}

struct NotAFileCase {
  const char* why;
  std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
  std::string message;
};

void PrintTo(const NotAFileCase& notAFile, std::ostream* out) { *out << notAFile.why; }

class NotAFileTest : public ::testing::TestWithParam<NotAFileCase> {};

// Refused at the opening, without waiting for a writer or reading a byte.
TEST_P(NotAFileTest, IsRefusedAtOnce) {
  TemporaryCatalog placeholder("");
  const std::filesystem::path folder = placeholder.path().string() + ".d";
  std::filesystem::create_directory(folder);
  const auto opened = CatalogReader::Open(GetParam().make(folder));
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(std::holds_alternative<CatalogRefusal>(opened));
  EXPECT_EQ(std::get<CatalogRefusal>(opened).message, GetParam().message);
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
                     "Файл Diode_Base.diod не прочитан: это именованный канал, а не обычный файл."},
        NotAFileCase{"a link to /dev/zero (bytes without end)",
                     [](const std::filesystem::path& folder) {
                       const auto link = folder / "Diode_Base.diod";
                       std::filesystem::create_symlink("/dev/zero", link);
                       return link;
                     },
                     "Файл Diode_Base.diod не прочитан: это устройство, а не обычный файл."},
        NotAFileCase{"a dangling link is a missing file",
                     [](const std::filesystem::path& folder) {
                       const auto link = folder / "Diode_Base.diod";
                       std::filesystem::create_symlink("nowhere", link);
                       return link;
                     },
                     "Файл Diode_Base.diod не найден"}));

}  // namespace
}  // namespace dorvantel
