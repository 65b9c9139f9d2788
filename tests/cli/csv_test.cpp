#include "cli/csv.h"

#include <gtest/gtest.h>

namespace dorvantel::cli {
namespace {

TEST(CsvTest, QuotesOnlyFieldsThatNeedIt) {
  struct Case {
    const char* text;
    const char* field;
  };
  for (const Case& c : {Case{"17.77", "17.77"}, Case{"17,77", "\"17,77\""}, Case{"", ""},
                        Case{"не менее 25,13", "\"не менее 25,13\""}, Case{"Q\"X", "\"Q\"\"X\""},
                        Case{"\"", "\"\"\"\""}, Case{"a\nb", "\"a\nb\""}, Case{"a\rb", "\"a\rb\""},
                        Case{"a b;c\t", "a b;c\t"}}) {
    EXPECT_EQ(CsvField(c.text), c.field) << c.text;
  }
}

TEST(CsvTest, LineJoinsWithCommasAndEndsInCrLf) {
  EXPECT_EQ(CsvLine({"1", "2,5", "", "x"}), "1,\"2,5\",,x\r\n");
  EXPECT_EQ(CsvLine({}), "\r\n");
}

TEST(CsvTest, ColumnsAreTheWindowFieldsThenTheList) {
  const std::vector<std::string> columns = FieldColumns();
  ASSERT_EQ(columns.size(), static_cast<std::size_t>(kFieldCount) + 2);
  EXPECT_EQ(columns.front(), "Edit1");
  EXPECT_EQ(columns[3], "Uent");
  EXPECT_EQ(columns[kFieldCount - 1], "Cond");
  EXPECT_EQ(columns[kFieldCount], "diodsel");
  EXPECT_EQ(columns[kFieldCount + 1], "diodsel_count");
}

TEST(CsvTest, ValuesFollowTheColumns) {
  FieldRecord fields(',');
  fields.setText(Field::SecondaryVoltage, "17,77");
  fields.setText(Field::StandardCapacitor, "2200 мкФ х 35 В");
  std::vector<std::string> values = FieldValues(fields);
  ASSERT_EQ(values.size(), FieldColumns().size());
  EXPECT_EQ(values[0], "16");
  EXPECT_EQ(values[3], "17,77");
  EXPECT_EQ(values[kFieldCount - 1], "2200 мкФ х 35 В");
  EXPECT_EQ(values[kFieldCount], "Нет вариантов");
  EXPECT_EQ(values[kFieldCount + 1], "0");

  fields.appendItem("DA1");
  fields.appendItem("DB2");
  fields.selectItem(1);
  values = FieldValues(fields);
  EXPECT_EQ(values[kFieldCount], "DB2");
  EXPECT_EQ(values[kFieldCount + 1], "2");
}

}  // namespace
}  // namespace dorvantel::cli
