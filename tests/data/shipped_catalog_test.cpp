// The catalog that ships with the program: it loads cleanly, its names are
// usable, and some type fits every setting the spin buttons allow.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/diode_base.h"
#include "catalog/load_diode_base.h"
#include "core/field_set.h"
#include "design/recalculate.h"
#include "wording/catalog_words.h"

namespace dorvantel {
namespace {

std::string ShippedCatalogPath() { return std::string(DORVANTEL_DATA) + "/Diode_Base.diod"; }

class ShippedCatalog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    base_ = new DiodeBase();
    log_ = new CatalogLog();
    LoadDiodeBase(*base_, ShippedCatalogPath(), *log_);
  }
  static void TearDownTestSuite() {
    delete base_;
    delete log_;
    base_ = nullptr;
    log_ = nullptr;
  }

  static DiodeBase* base_;
  static CatalogLog* log_;
};

DiodeBase* ShippedCatalog::base_ = nullptr;
CatalogLog* ShippedCatalog::log_ = nullptr;

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST_F(ShippedCatalog, LoadsWithoutMessageAndWithRoomAboveTheMinimum) {
  EXPECT_TRUE(log_->faults.empty()) << words::WindowCatalogText(log_->faults.front(), '.');
  EXPECT_FALSE(log_->endRequested);
  EXPECT_GE(base_->count(), 150);
  EXPECT_GE(base_->count(), DiodeBase::kMinimumCount + 50);
  // Users append their own types; leave them space in the table.
  EXPECT_LE(base_->count(), DiodeBase::kSlots - 50);
}

// One record per CR LF line, five tokens between single blanks: a stray tab,
// a missing number or a comma shows up here before it shifts the records.
TEST_F(ShippedCatalog, HoldsOneRecordOfFiveTokensPerCrLfLine) {
  const std::string bytes = ReadBytes(ShippedCatalogPath());
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(bytes.ends_with("\r\n"));
  int lines = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    const std::string line = bytes.substr(start, end - start);
    ++lines;
    EXPECT_EQ(line.find_first_of("\t\n\r\v\f,"), std::string::npos) << "line " << lines;
    std::vector<std::string> tokens;
    std::istringstream words(line);
    for (std::string word; words >> word;) tokens.push_back(word);
    EXPECT_EQ(tokens.size(), 5u) << "line " << lines << ": " << line;
    EXPECT_EQ(line.find("  "), std::string::npos) << "line " << lines;
    start = end + 2;
  }
  EXPECT_EQ(lines, base_->count());
}

TEST_F(ShippedCatalog, NamesAreShortAndUnique) {
  std::set<std::string> seen;
  for (int i = 0; i < base_->count(); ++i) {
    const std::string name(base_->record(i).nameBytes());
    EXPECT_GE(name.size(), 1u) << "record " << i + 1;
    EXPECT_LE(name.size(), 15u) << "record " << i + 1 << ": " << base_->nameText(i);
    EXPECT_TRUE(seen.insert(name).second) << "repeated name " << base_->nameText(i);
  }
}

// The loader refuses values above the limits; below, a value is a rating or
// -1 where the datasheet gives none, never zero or another negative.
TEST_F(ShippedCatalog, ValuesArePositiveRatingsOrNotGiven) {
  for (int i = 0; i < base_->count(); ++i) {
    const DiodeRecord& r = base_->record(i);
    SCOPED_TRACE(base_->nameText(i));
    EXPECT_TRUE(r.Upad > 0 || r.Upad == kNotGiven);
    EXPECT_TRUE(r.Iobr > 0 || r.Iobr == kNotGiven);
    EXPECT_GT(r.Ipr, 0);
    EXPECT_GT(r.Uobr, 0);
  }
}

// Every output voltage and current that the spin buttons can set lists at
// least one diode type.
TEST_F(ShippedCatalog, SomeTypeFitsEveryInputSetting) {
  std::vector<std::string> uncovered;
  FieldRecord fields('.');
  fields.setText(Field::Ripple, "10");
  for (int volts = 1; volts <= 100; ++volts) {
    fields.setText(Field::OutputVoltage, std::to_string(volts));
    for (int milliamps = 100; milliamps <= 10000; milliamps += 100) {
      fields.setText(Field::OutputCurrent, std::to_string(milliamps));
      Recalculate(fields, *base_);
      if (fields.itemCount() == 0) {
        uncovered.push_back(std::to_string(volts) + " В, " + std::to_string(milliamps) + " мА (Idir " +
                            fields.text(Field::NeededForwardCurrent) + ", Urev " + fields.text(Field::NeededReverseVoltage) + ")");
      }
    }
  }
  std::string list;
  for (const std::string& setting : uncovered) list += "\n  " + setting;
  EXPECT_TRUE(uncovered.empty()) << uncovered.size() << " settings without a fitting type:" << list;
}

}  // namespace
}  // namespace dorvantel
