// The standard transformers' table as shipped, checked against the
// datasheets' figures, and the rows the reader must refuse.
#include "parts/transformer_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace dorvantel {
namespace {

const std::string kHeader =
    "maker_series,name,construction,VA,primary_V,secondary_V,secondaries,secondary_A,regulation_pct,off_load_V,"
    "source\n";

std::string Shipped() {
  std::ifstream file(std::string(DORVANTEL_DATA) + "/transformers.csv", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

const TransformerRow& Row(const std::vector<TransformerRow>& rows, const std::string& name) {
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const TransformerRow& r) { return r.name == name; });
  if (row == rows.end()) throw std::runtime_error(name + " not in the table");
  return *row;
}

// The shipped rows carry the datasheets' figures into the right fields (a
// column shifted by one would put the current into the regulation or the
// off-load voltage into the source).
TEST(TransformerTable, ReadsTheShippedTableAsItsDatasheetsGiveIt) {
  const std::vector<TransformerRow> rows = ReadTransformerTable(Shipped());
  ASSERT_EQ(rows.size(), 7u);

  // Triad Magnetics FP12-950 datasheet (published August 7, 2006): 12.0 VA,
  // 230 V series primary, 12.6 V CT at 0.950 A, 6.3 V at 1.900 A in
  // parallel; no regulation or off-load voltage.
  const TransformerRow& fp12 = Row(rows, "FP12-950");
  EXPECT_EQ(fp12.construction, TransformerConstruction::LaminatedEI);
  EXPECT_EQ(fp12.VA, 12.0);
  EXPECT_EQ(fp12.primary_V, 230.0);
  EXPECT_EQ(fp12.secondary_V, 6.3);
  EXPECT_EQ(fp12.secondaries, 2);
  EXPECT_EQ(fp12.secondary_A, 0.95);
  EXPECT_FALSE(fp12.regulation_pct) << "the sheet gives none: left empty";
  EXPECT_FALSE(fp12.off_load_V);
  EXPECT_NE(fp12.source.find("August 7, 2006"), std::string::npos) << "the quoted source with its commas is one field";

  // PTC7 sheet of www.poweruc.pl, row 9V×2: 389mA×2, no-load 11.5V×2; row
  // 22V×2: 159mA×2, no-load 28.3V×2; 7 VA, toroidal.
  const TransformerRow& ptc9 = Row(rows, "PTC7 9V×2");
  EXPECT_EQ(ptc9.construction, TransformerConstruction::Toroidal);
  EXPECT_EQ(ptc9.VA, 7.0);
  EXPECT_EQ(ptc9.secondary_V, 9.0);
  EXPECT_EQ(ptc9.secondaries, 2);
  EXPECT_EQ(ptc9.secondary_A, 0.389);
  EXPECT_FALSE(ptc9.regulation_pct);
  EXPECT_EQ(ptc9.off_load_V, 11.5);
  const TransformerRow& ptc22 = Row(rows, "PTC7 22V×2");
  EXPECT_EQ(ptc22.secondary_A, 0.159);
  EXPECT_EQ(ptc22.off_load_V, 28.3);
  EXPECT_EQ(ptc22.maker_series, "poweruc.pl PTC7 (PCB welded toroidal)");

  // Every row: its windings' product within 5 % of the rated VA, as the
  // sheets' own arithmetic (FP12-950: 12.6 V x 0.95 A = 11.97 VA).
  for (const TransformerRow& r : rows) {
    EXPECT_NEAR(r.secondaries * r.secondary_V * r.secondary_A, r.VA, 0.05 * r.VA) << r.name;
  }
}

TEST(TransformerTable, ReadsQuotesEmptyFiguresAndLineEnds) {
  const std::string text = kHeader +
                           "M S,A1,EI,50,230,18,1,2.78,9.5,,\"Maker, \"\"Quoted\"\" sheet\"\r\n"
                           "M S,B2,toroidal,80,230,18,2,2.22,,19.9,x";
  const std::vector<TransformerRow> rows = ReadTransformerTable(text);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].source, "Maker, \"Quoted\" sheet");
  EXPECT_EQ(rows[0].regulation_pct, 9.5);
  EXPECT_FALSE(rows[0].off_load_V);
  EXPECT_EQ(rows[1].source, "x") << "the last line without its line end";
  EXPECT_EQ(rows[1].secondaries, 2);
  EXPECT_EQ(rows[1].off_load_V, 19.9);
}

// Each fault is named with its line and column, so that whoever adds a row
// finds it (the faults every table shares: table_text_test.cpp).
TEST(TransformerTable, RefusesWhatIsNotTheDocumentedTable) {
  const std::string good = "M,A1,EI,50,230,18,1,2.78,9.5,,sheet\n";
  const struct {
    const char* what;
    std::string text;
    TableProblem problem;
    int line;
    const char* column;
  } cases[] = {
      {"a column renamed", "maker,name,construction,VA,primary_V,secondary_V,secondaries,secondary_A,"
                           "regulation_pct,off_load_V,source\n" + good, TableProblem::WrongHeader, 1, ""},
      {"a cell lost", kHeader + "M,A1,EI,50,230,18,1,2.78,9.5,sheet\n", TableProblem::FieldCount, 2, ""},
      {"a decimal comma", kHeader + good + "M,A2,EI,50,230,\"18,5\",1,2.78,9.5,,sheet\n", TableProblem::NotANumber, 3,
       "secondary_V"},
      {"no VA", kHeader + "M,A1,EI,,230,18,1,2.78,,,sheet\n", TableProblem::EmptyCell, 2, "VA"},
      {"a zero current", kHeader + "M,A1,EI,50,230,18,1,0,,,sheet\n", TableProblem::OutOfRange, 2, "secondary_A"},
      {"three windings", kHeader + "M,A1,EI,50,230,18,3,2.78,,,sheet\n", TableProblem::NotAChoice, 2, "secondaries"},
      {"an unknown core", kHeader + "M,A1,C-core,50,230,18,1,2.78,,,sheet\n", TableProblem::NotAChoice, 2,
       "construction"},
      {"no source", kHeader + "M,A1,EI,50,230,18,1,2.78,,,\n", TableProblem::EmptyCell, 2, "source"},
      {"no series", kHeader + ",A1,EI,50,230,18,1,2.78,,,sheet\n", TableProblem::EmptyCell, 2, "maker_series"},
      {"a name twice in its series", kHeader + good + good, TableProblem::Duplicate, 3, "name"},
      {"off-load below full load", kHeader + "M,A1,EI,50,230,18,1,2.78,,17,sheet\n", TableProblem::RowRule, 2,
       "off_load_V"},
      {"a regulation of 10000 %", kHeader + "M,A1,EI,50,230,18,1,2.78,10000,,sheet\n", TableProblem::OutOfRange, 2,
       "regulation_pct"},
      {"a regulation of 100 %, the open end", kHeader + "M,A1,EI,50,230,18,1,2.78,100,,sheet\n",
       TableProblem::OutOfRange, 2, "regulation_pct"},
      {"VA of 1e308 written out", kHeader + "M,A1,EI," + std::string(309, '9') + ",230,18,1,2.78,,,sheet\n",
       TableProblem::OutOfRange, 2, "VA"},
      {"an open quote", kHeader + "M,A1,EI,50,230,18,1,2.78,,,\"sheet\n", TableProblem::UnclosedQuote, 2, ""},
      {"a row after a source over two lines",
       kHeader + "M,A1,EI,50,230,18,1,2.78,9.5,,\"sheet,\npage 2\"\nM,A2,EI,,230,18,1,2.78,,,sheet\n",
       TableProblem::EmptyCell, 4, "VA"},
  };
  for (const auto& c : cases) {
    try {
      ReadTransformerTable(c.text, "/data/transformers.csv");
      ADD_FAILURE() << c.what << ": read without complaint";
    } catch (const TableError& error) {
      const TableRefusal& r = error.refusal();
      EXPECT_EQ(r.problem, c.problem) << c.what;
      EXPECT_EQ(r.line, c.line) << c.what;
      EXPECT_EQ(r.column, c.column) << c.what;
      EXPECT_EQ(r.table, PartsTable::Transformers) << c.what;
      EXPECT_EQ(r.path, "/data/transformers.csv") << c.what;
    }
  }
}

TEST(TransformerTable, SameNameInAnotherSeriesIsAnotherPart) {
  const std::vector<TransformerRow> rows =
      ReadTransformerTable(kHeader + "M1,A1,EI,50,230,18,1,2.78,,,s\nM2,A1,EI,50,230,18,1,2.78,,,s\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].line, 3);
}

TEST(TransformerTable, PrimaryFitsTheMainsWithinFivePerCent) {
  TransformerRow row;
  for (const auto& [primary, fits] : {std::pair{230.0, true}, {220.0, true}, {240.0, true}, {115.0, false},
                                      {12.0, false}, {250.0, false}}) {
    row.primary_V = primary;
    EXPECT_EQ(PrimaryFitsMains(row), fits) << primary;
  }
}

}  // namespace
}  // namespace dorvantel
