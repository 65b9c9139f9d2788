// The regulators' table as shipped, and the rows the reader must refuse.
#include "parts/regulator_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace dorvantel {
namespace {

// Reads the shipped regulators' table and small texts built on this header, and checks the parsed
// rows or the refusal. The accepted texts are looked at field by field, with an empty cell
// expected as an empty optional. The refused ones are single rows appended to a good table, so
// that problem, line and column can all be foretold. The header holds sixteen columns and carries
// its own CR LF, so a row can be joined on directly.
const std::string kHeader =
    "name,polarity,kind,output_V,output_min_V,output_max_V,dropout_V,dropout_at_A,dropout_is,input_max_V,"
    "input_output_max_V,current_max_A,package,junction_case_K_per_W,junction_max_C,source\r\n";

// Opened as binary so that the reader sees the file's own line ends. If the file does not open,
// the result is an empty string and the failure shows only when that is parsed.
std::string Shipped() {
  std::ifstream file(std::string(DORVANTEL_DATA) + "/regulators.csv", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The reference points into rows, so the vector must outlive it and stay unchanged; do not pass a
// temporary.
const RegulatorRow& Row(const std::vector<RegulatorRow>& rows, const std::string& name) {
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const RegulatorRow& r) { return r.name == name; });
  // Throwing fails the test with the missing name in the message, where dereferencing end() would
  // be undefined.
  if (row == rows.end()) throw std::runtime_error(name + " not in the table");
  return *row;
}

// The shipped table reads whole, and its rows carry the datasheets' figures
// into the right fields (a column shifted by one would put 35 V in the
// dropout or 1.5 A in the package's thermal resistance).
TEST(RegulatorTable, ReadsTheShippedTable) {
  const std::vector<RegulatorRow> rows = ReadRegulatorTable(Shipped());
  // This count goes with the shipped file: adding or removing a regulator there means changing it
  // here.
  ASSERT_EQ(rows.size(), 15u);

  const RegulatorRow& r7812 = Row(rows, "L7812CV");
  EXPECT_EQ(r7812.polarity, RegulatorPolarity::Positive);
  EXPECT_EQ(r7812.kind, RegulatorKind::Fixed);
  EXPECT_EQ(r7812.output_V, 12.0);
  EXPECT_EQ(r7812.dropout_V, 2.0);
  EXPECT_EQ(r7812.dropout_at_A, 1.0);
  EXPECT_FALSE(r7812.dropout_is_maximum);
  EXPECT_EQ(r7812.input_max_V, 35.0);
  // A row gives its limit either as input voltage or as input-to-output difference. This one has
  // the first and the LM1085IT-ADJ below has the second; a row with both is among the refused
  // ones.
  EXPECT_FALSE(r7812.input_output_max_V);
  EXPECT_EQ(r7812.current_max_A, 1.5);
  EXPECT_EQ(r7812.package, "TO-220");
  EXPECT_EQ(r7812.junction_case_K_per_W, 5.0);
  EXPECT_EQ(r7812.junction_max_C, 150.0);
  EXPECT_NE(r7812.source.find("L7800"), std::string::npos) << "the quoted source with its commas is one field";

  const RegulatorRow& r7912 = Row(rows, "MC7912CT");
  EXPECT_EQ(r7912.polarity, RegulatorPolarity::Negative);
  EXPECT_FALSE(r7912.dropout_V) << "not in the datasheet read: left empty";

  const RegulatorRow& r1085 = Row(rows, "LM1085IT-ADJ");
  EXPECT_EQ(r1085.kind, RegulatorKind::LowDropout);
  EXPECT_EQ(r1085.dropout_V, 1.5);
  EXPECT_EQ(r1085.dropout_at_A, 3.0);
  EXPECT_TRUE(r1085.dropout_is_maximum);
  EXPECT_FALSE(r1085.input_max_V);
  EXPECT_EQ(r1085.input_output_max_V, 29.0);

  const RegulatorRow& r317 = Row(rows, "LM317T");
  EXPECT_EQ(r317.kind, RegulatorKind::Adjustable);
  EXPECT_EQ(r317.output_min_V, 1.2);
  EXPECT_EQ(r317.output_max_V, 37.0);
  // An adjustable type has a range and no single output, so output_V must be empty and not 0.
  EXPECT_FALSE(r317.output_V);
}

// The header ends in CR LF and row A in a bare LF, so one text mixes both. Row B leaves output_V,
// the upper bound, the three dropout cells and input_max_V empty; its 1.25 is the lower bound and
// its 40 the input-to-output limit.
TEST(RegulatorTable, ReadsQuotesAndLineEnds) {
  const std::string text = kHeader +
                           "A,negative,fixed,5,,,1,0.5,maximum,35,,1,TO-220,5,150,\"Maker, \"\"Quoted\"\" sheet\"\n"
                           "B,positive,adjustable,,1.25,,,,,,40,1.5,TO-220,5,125,x";
  const std::vector<RegulatorRow> rows = ReadRegulatorTable(text);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].source, "Maker, \"Quoted\" sheet");
  EXPECT_EQ(rows[1].source, "x") << "the last line without its line end";
  EXPECT_EQ(rows[1].output_min_V, 1.25);
  // An adjustable row may leave its upper bound open, though not its lower one, as the refusals
  // below show.
  EXPECT_FALSE(rows[1].output_max_V);
}

struct BadRow {
  const char* why;
  std::string row;
  TableProblem problem;
  const char* column;
};

class RegulatorTableRefusal : public ::testing::TestWithParam<BadRow> {};

TEST_P(RegulatorTableRefusal, NamesTheLineColumnAndFault) {
  try {
    ReadRegulatorTable(kHeader + "L7805CV,positive,fixed,5,,,2,1,typical,35,,1.5,TO-220,5,150,s\r\n" + GetParam().row);
    ADD_FAILURE() << GetParam().why << ": read";
  } catch (const TableError& error) {
    EXPECT_EQ(error.refusal().line, 3) << GetParam().why;
    EXPECT_EQ(error.refusal().problem, GetParam().problem) << GetParam().why;
    EXPECT_EQ(error.refusal().column, GetParam().column) << GetParam().why;
  }
}

// Most rows spoil the good row in one place. Where a rule ties two cells together, the column
// names the one to blame: an input limit of 4 V under a 5 V output is charged to input_max_V, and
// a range from 37 down to 1.2 to output_max_V. The decimal comma is quoted, or it would split the
// cell and give a wrong field count instead. The 309 nines are written as a plain number but
// exceed what a double holds, about 1.8e308, and must come out as OutOfRange, not NotANumber.
INSTANTIATE_TEST_SUITE_P(
    Rows, RegulatorTableRefusal,
    ::testing::Values(
        BadRow{"a field short", "X,positive,fixed,5,,,2,1,typical,35,,1.5,TO-220,5,150", TableProblem::FieldCount, ""},
        BadRow{"unknown polarity", "X,plus,fixed,5,,,2,1,typical,35,,1.5,TO-220,5,150,s", TableProblem::NotAChoice,
               "polarity"},
        BadRow{"unknown kind", "X,positive,switching,5,,,2,1,typical,35,,1.5,TO-220,5,150,s", TableProblem::NotAChoice,
               "kind"},
        BadRow{"a decimal comma", "X,positive,fixed,\"5,0\",,,2,1,typical,35,,1.5,TO-220,5,150,s",
               TableProblem::NotANumber, "output_V"},
        BadRow{"fixed without its voltage", "X,positive,fixed,,,,2,1,typical,35,,1.5,TO-220,5,150,s",
               TableProblem::RowRule, "output_V"},
        BadRow{"fixed with a range", "X,positive,fixed,5,1.2,,2,1,typical,35,,1.5,TO-220,5,150,s",
               TableProblem::RowRule, "output_min_V"},
        BadRow{"adjustable with no lower bound", "X,positive,adjustable,,,37,,,,,40,1.5,TO-220,5,150,s",
               TableProblem::RowRule, "output_min_V"},
        BadRow{"a range that falls", "X,positive,adjustable,,37,1.2,,,,,40,1.5,TO-220,5,150,s", TableProblem::RowRule,
               "output_max_V"},
        BadRow{"dropout without its current", "X,positive,fixed,5,,,2,,typical,35,,1.5,TO-220,5,150,s",
               TableProblem::RowRule, "dropout_at_A"},
        BadRow{"dropout of no kind", "X,positive,fixed,5,,,2,1,,35,,1.5,TO-220,5,150,s", TableProblem::RowRule,
               "dropout_is"},
        BadRow{"both input ratings", "X,positive,fixed,5,,,2,1,typical,35,40,1.5,TO-220,5,150,s",
               TableProblem::RowRule, "input_output_max_V"},
        BadRow{"an input below the output", "X,positive,fixed,5,,,2,1,typical,4,,1.5,TO-220,5,150,s",
               TableProblem::RowRule, "input_max_V"},
        BadRow{"no thermal figure", "X,positive,fixed,5,,,2,1,typical,35,,1.5,TO-220,,150,s", TableProblem::EmptyCell,
               "junction_case_K_per_W"},
        BadRow{"0 V output", "X,positive,fixed,0,,,2,1,typical,35,,1.5,TO-220,5,150,s", TableProblem::OutOfRange,
               "output_V"},
        BadRow{"1e308 written out", "X,positive,fixed,5,,,2,1,typical,35,,1.5,TO-220,5," + std::string(309, '9') + ",s",
               TableProblem::OutOfRange, "junction_max_C"},
        BadRow{"the L7805CV again", "L7805CV,positive,fixed,5,,,2,1,typical,35,,1.5,TO-220,5,150,s",
               TableProblem::Duplicate, "name"},
        BadRow{"no datasheet named", "X,positive,fixed,5,,,2,1,typical,35,,1.5,TO-220,5,150,", TableProblem::EmptyCell,
               "source"},
        BadRow{"an open quote", "X,positive,fixed,5,,,2,1,typical,35,,1.5,TO-220,5,150,\"s",
               TableProblem::UnclosedQuote, ""}));

// Checks only that the error type is thrown, not which problem it carries.
TEST(RegulatorTable, RefusesAnotherHeader) {
  EXPECT_THROW(ReadRegulatorTable("name,kind\r\n"), TableError);
}

}  // namespace
}  // namespace dorvantel
