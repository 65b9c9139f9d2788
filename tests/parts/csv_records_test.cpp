// The comma-separated records that every parts table is read through: the
// fields, the line each record starts on, and the refused open quote.
#include "parts/csv_records.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace dorvantel {
namespace {

using Fields = std::vector<std::string>;

// Drains whole texts through CsvRecords and compares the result with a table of cases, then checks
// the exception thrown for a quote left open. ReadAll fills a Records, two parallel vectors in
// which one index means one record, so fields and starting lines can each be compared as a whole.
// The second suite steps the reader by hand instead, because it has to stop right before the call
// that throws.
struct Records {
  std::vector<Fields> fields;
  std::vector<int> lines;
};

Records ReadAll(std::string_view text) {
  Records all;
  CsvRecords reader(text);
  // An empty optional ends the loop, so a record wrongly produced for an empty text would show up
  // as an extra entry in both vectors.
  while (std::optional<CsvRecord> record = reader.Next()) {
    all.fields.push_back(record->fields);
    all.lines.push_back(record->line);
  }
  return all;
}

struct Case {
  const char* why;
  std::string text;
  std::vector<Fields> fields;
  std::vector<int> lines;
};

class CsvRecordsTest : public ::testing::TestWithParam<Case> {};

TEST_P(CsvRecordsTest, ReadsTheRecords) {
  const Records read = ReadAll(GetParam().text);
  EXPECT_EQ(read.fields, GetParam().fields);
  EXPECT_EQ(read.lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvRecordsTest,
    ::testing::Values(
        Case{"nothing, not one empty record", "", {}, {}},
        Case{"a last line end starts no record", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        Case{"the last record needs no line end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        Case{"CR LF ends a record, its CR is no data", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        Case{"a lone CR is data", "a\rb,c\n", {{"a\rb", "c"}}, {1}},
        Case{"empty fields, leading, inner and trailing", ",a,,\n", {{"", "a", "", ""}}, {1}},
        Case{"an empty line is one empty field", "a\n\nb\n", {{"a"}, {""}, {"b"}}, {1, 2, 3}},
        Case{"a quoted comma", "\"a, b\",c\n", {{"a, b", "c"}}, {1}},
        Case{"a doubled quote is one quote", "\"say \"\"hi\"\"\",\"\"\"\"\n", {{"say \"hi\"", "\""}}, {1}},
        Case{"an empty quoted field", "\"\",x\n", {{"", "x"}}, {1}},
        Case{"a quote inside an unquoted field is data", "5\" disc,x\n", {{"5\" disc", "x"}}, {1}},
        Case{"blanks around fields are kept", " a , b \n", {{" a ", " b "}}, {1}},
        Case{"a quoted line break is data and counts as a line", "h\n\"one\ntwo\",x\ny\n",
             {{"h"}, {"one\ntwo", "x"}, {"y"}}, {1, 2, 4}},
        Case{"a quoted CR LF is kept whole", "\"one\r\ntwo\"\r\nz\r\n", {{"one\r\ntwo"}, {"z"}}, {1, 3}}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string name = info.param.why;
      for (char& c : name) {
        // The cast is needed because isalnum is undefined for a negative char. GoogleTest takes
        // letters, digits and underscores in a name and wants each name once, so two texts of why
        // must differ in more than punctuation.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

struct Open {
  std::string text;
  int records_before;  // the whole records read before the refusal
  int line;            // the line of the quote left open
};

class CsvUnclosedQuoteTest : public ::testing::TestWithParam<Open> {};

TEST_P(CsvUnclosedQuoteTest, RefusesAtTheQuotesLine) {
  CsvRecords reader(GetParam().text);
  // A failed ASSERT leaves the test, so the throwing call below is reached only after the whole
  // records have been read.
  for (int i = 0; i < GetParam().records_before; ++i) ASSERT_TRUE(reader.Next().has_value()) << i;
  try {
    reader.Next();
    FAIL() << "an open quote was accepted";
  } catch (const CsvUnclosedQuote& open) {
    EXPECT_EQ(open.line(), GetParam().line);
  }
  EXPECT_FALSE(reader.Next().has_value()) << "nothing is read after the open quote";
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvUnclosedQuoteTest,
                         ::testing::Values(Open{"\"a", 0, 1},                    // in the first record
                                           Open{"h\nx,\"sheet\n", 1, 2},         // its line end is inside it
                                           Open{"h\n\"a\nb\",\"c\nd\n", 1, 3},   // after a closed multi-line field
                                           Open{"h\r\ny\r\nz,\"\"\"\r\n", 2, 3}  // a doubled quote closes nothing
                                           ),
                         [](const ::testing::TestParamInfo<Open>& info) {
                           return "quote_on_line_" + std::to_string(info.param.line) + "_after_" +
                                  std::to_string(info.param.records_before) + "_records";
                         });

}  // namespace
}  // namespace dorvantel
