// The surge ratings' reader: the shipped table's rows as their datasheets
// give them, unknown types, and every malformed table refused with its line.
#include "parts/diode_surge.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace dorvantel {
namespace {

// Checks the surge table's reader on the shipped file, on a small text held in memory, and on
// texts that must be refused. ReadDiodeSurgeFile and ReadDiodeSurge both give a DiodeSurgeTable;
// SurgeOf looks a type up in it by exact spelling and gives nothing when there is no such row. A
// refusal arrives as a TableError, whose refusal() tells the problem and the column.
TEST(DiodeSurgeTest, ShippedTableHoldsTheDatasheetFigures) {
  const DiodeSurgeTable table = ReadDiodeSurgeFile(DORVANTEL_DATA "/diode_surge.csv");
  // Vishay 88503: 30 A for 8.3 ms, I2t 3.7 A2s.
  const auto n4007 = SurgeOf(table, "1N4007");
  // Asserted rather than expected, because the lines below dereference the result.
  ASSERT_TRUE(n4007);
  EXPECT_EQ(n4007->surge_A, 30);
  EXPECT_EQ(n4007->half_sine_ms, 8.3);
  EXPECT_EQ(n4007->i2t_A2s, 3.7);
  EXPECT_NE(n4007->source.find("88503"), std::string::npos) << "the quoted source, commas and all";
  EXPECT_FALSE(SurgeOf(table, "КД105Б")) << "the Soviet types have no row";
  EXPECT_FALSE(SurgeOf(table, "1n4007")) << "the type as the catalog spells it";
}

TEST(DiodeSurgeTest, QuotedSourcesAndI2tOptional) {
  const DiodeSurgeTable table = ReadDiodeSurge(
      "type,surge_A,surge_ms,i2t_A2s,source\r\nX1,150,10,,\"A, \"\"B\"\"\nC\"\r\nX2,40,8.3,5.5,sheet\r\n");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at("X1").surge_A, 150);
  EXPECT_EQ(table.at("X1").half_sine_ms, 10);
  // An empty i2t cell must stay absent; read as 0 it would pass for a real figure.
  EXPECT_FALSE(table.at("X1").i2t_A2s);
  EXPECT_EQ(table.at("X1").source, "A, \"B\"\nC");
  EXPECT_EQ(table.at("X2").i2t_A2s, 5.5);
  EXPECT_EQ(table.at("X2").line, 4) << "after a source over two lines";
}

struct Broken {
  const char* text;
  TableProblem problem;
  const char* column;
};

// GoogleTest finds this overload by the argument's type. Going through std::string prints the
// table quoted and with its line breaks escaped, so a failing case stays on one line.
void PrintTo(const Broken& b, std::ostream* out) { *out << ::testing::PrintToString(std::string(b.text)); }

class DiodeSurgeRefusalTest : public ::testing::TestWithParam<Broken> {};

TEST_P(DiodeSurgeRefusalTest, NamesTheFault) {
  try {
    ReadDiodeSurge(GetParam().text);
    FAIL() << "accepted";
  } catch (const TableError& error) {
    EXPECT_EQ(error.refusal().problem, GetParam().problem) << GetParam().text;
    EXPECT_EQ(error.refusal().column, GetParam().column) << GetParam().text;
  }
}

// An empty column means that the fault belongs to the table or the row and not to one cell. In
// surge_ms both 0 and inf are NotAChoice, where surge_A gives OutOfRange and NotANumber for them:
// the pulse length is held against a set of accepted values, not a range.
INSTANTIATE_TEST_SUITE_P(
    Tables, DiodeSurgeRefusalTest,
    ::testing::Values(Broken{"", TableProblem::Empty, ""},
                      Broken{"type,surge_A,surge_ms,source\n", TableProblem::WrongHeader, ""},
                      Broken{"source,type,i2t_A2s,surge_ms,surge_A\n", TableProblem::WrongHeader, ""},
                      Broken{"type,surge_A,surge_ms,i2t_A2s,source\nX,30,8.3,\n", TableProblem::FieldCount, ""},
                      Broken{"type,surge_A,surge_ms,i2t_A2s,source\nX,30 A,8.3,,s\n", TableProblem::NotANumber, "surge_A"},
                      Broken{"type,surge_A,surge_ms,i2t_A2s,source\nX,inf,8.3,,s\n", TableProblem::NotANumber, "surge_A"},
                      Broken{"type,surge_A,surge_ms,i2t_A2s,source\nX,0,8.3,,s\n", TableProblem::OutOfRange, "surge_A"},
                      Broken{"type,surge_A,surge_ms,i2t_A2s,source\nX,30,8.3,nan,s\n", TableProblem::NotANumber, "i2t_A2s"},
                      Broken{"type,surge_A,surge_ms,i2t_A2s,source\nX,30,0,,s\n", TableProblem::NotAChoice, "surge_ms"},
                      Broken{"type,surge_A,surge_ms,i2t_A2s,source\nX,30,inf,,s\n", TableProblem::NotAChoice, "surge_ms"},
                      Broken{"type,surge_A,surge_ms,i2t_A2s,source\nX,30,8.3,,\"s\n", TableProblem::UnclosedQuote, ""},
                      Broken{"type,surge_A,surge_ms,i2t_A2s,source\nX,30,8.3,,s\nX,40,8.3,,s\n", TableProblem::Duplicate,
                             "type"}));

}  // namespace
}  // namespace dorvantel
