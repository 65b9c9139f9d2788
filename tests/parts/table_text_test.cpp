// The faults that every table shares, found by the one reader (the
// transformers' table stands for them all), what it tolerates, and the
// words of each kind of refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parts/regulator_table.h"
#include "parts/table_reader.h"
#include "parts/transformer_table.h"
#include "wording/parts_words.h"

namespace dorvantel {
namespace {

// Feeds the transformers' reader with tolerated and damaged texts, then checks the wording of
// refusals and the UTF-8 test on their own. The texts are put together from this header and the
// two rows below, none of which carries a line end, so each case chooses its own. Damaged texts
// must end in a TableError with the expected problem, line and column. The wording tests mostly
// fill a TableRefusal by hand, so they do not depend on a reader finding the fault.
const std::string kHeader =
    "maker_series,name,construction,VA,primary_V,secondary_V,secondaries,secondary_A,regulation_pct,off_load_V,"
    "source";
// Eleven cells to match the header; the empty one before the source is off_load_V.
const std::string kRow = "M,A1,EI,50,230,18,1,2.78,9.5,,sheet";
// Differs from kRow in its name alone, which is enough to tell that the second row was read as the
// second.
const std::string kRow2 = "M,B2,EI,50,230,18,1,2.78,9.5,,sheet";

// What a hand-edited or foreign-made table often carries, read as the plain one.
TEST(TableText, ToleratesByteOrderMarkCrLfAndTrailingBlankLines) {
  // In turn: a byte order mark, CR LF line ends, one blank line at the end, two blank lines at the
  // end, and no final line end.
  for (const std::string& text : {"\xEF\xBB\xBF" + kHeader + "\n" + kRow + "\n" + kRow2 + "\n",
                                  kHeader + "\r\n" + kRow + "\r\n" + kRow2 + "\r\n",
                                  kHeader + "\n" + kRow + "\n" + kRow2 + "\n\n",
                                  kHeader + "\r\n" + kRow + "\r\n" + kRow2 + "\r\n\r\n\r\n",
                                  kHeader + "\n" + kRow + "\n" + kRow2}) {
    const std::vector<TransformerRow> rows = ReadTransformerTable(text);
    ASSERT_EQ(rows.size(), 2u) << text;
    EXPECT_EQ(rows[1].name, "B2");
    EXPECT_EQ(rows[1].line, 3);
  }
  EXPECT_TRUE(ReadTransformerTable(kHeader + "\n").empty()) << "a header alone is a table of no rows";
}

struct Damaged {
  const char* what;
  std::string text;
  TableProblem problem;
  int line;
  const char* column;
};

// Makes GoogleTest name a failing case by its short description instead of dumping the struct.
void PrintTo(const Damaged& d, std::ostream* out) { *out << d.what; }

class TableTextRefusal : public ::testing::TestWithParam<Damaged> {};

TEST_P(TableTextRefusal, NamesTheLineAndColumn) {
  try {
    ReadTransformerTable(GetParam().text, "/t/transformers.csv");
    ADD_FAILURE() << "read without complaint";
  } catch (const TableError& error) {
    EXPECT_EQ(error.refusal().problem, GetParam().problem);
    EXPECT_EQ(error.refusal().line, GetParam().line);
    EXPECT_EQ(error.refusal().column, GetParam().column);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TableTextRefusal,
    ::testing::Values(
        Damaged{"an empty file", "", TableProblem::Empty, 1, ""},
        Damaged{"a blank first line", "\n" + kHeader + "\n", TableProblem::Empty, 1, ""},
        Damaged{"CR-only line ends", kHeader + "\r" + kRow + "\r", TableProblem::LoneCarriageReturn, 1, ""},
        Damaged{"a stray CR on line 3", kHeader + "\n" + kRow + "\n" + "M,B2,EI,50,230,18,1,2.78,9.5,,sh\reet\n",
                TableProblem::LoneCarriageReturn, 3, ""},
        Damaged{"a blank line between rows", kHeader + "\n" + kRow + "\n\n" + kRow2 + "\n", TableProblem::BlankLine, 3,
                ""},
        Damaged{"a Windows-1251 name", kHeader + "\nM,\xD2\xD1\xCF,EI,50,230,18,1,2.78,,,s\n", TableProblem::NotUtf8, 2,
                "name"},
        Damaged{"an overlong slash", kHeader + "\nM,A\xC0\xAF,EI,50,230,18,1,2.78,,,s\n", TableProblem::NotUtf8, 2,
                "name"},
        Damaged{"a surrogate", kHeader + "\nM,A\xED\xA0\x80,EI,50,230,18,1,2.78,,,s\n", TableProblem::NotUtf8, 2, "name"},
        Damaged{"a cut sequence at the end", kHeader + "\nM,A1,EI,50,230,18,1,2.78,,,s\xD0", TableProblem::NotUtf8, 2,
                "source"},
        Damaged{"a byte 0", kHeader + "\nM,A1,EI,50,230,18,1,2.78,,,s" + std::string(1, '\0') + "x\n",
                TableProblem::ZeroByte, 2, "source"},
        Damaged{"a blank after the name", kHeader + "\nM,A1 ,EI,50,230,18,1,2.78,,,s\n", TableProblem::BlanksAtEnds, 2,
                "name"},
        Damaged{"an exponent", kHeader + "\nM,A1,EI,1e3,230,18,1,2.78,,,s\n", TableProblem::NotANumber, 2, "VA"},
        Damaged{"inf", kHeader + "\nM,A1,EI,inf,230,18,1,2.78,,,s\n", TableProblem::NotANumber, 2, "VA"},
        Damaged{"nan", kHeader + "\nM,A1,EI,50,nan,18,1,2.78,,,s\n", TableProblem::NotANumber, 2, "primary_V"},
        Damaged{"a plus sign", kHeader + "\nM,A1,EI,+50,230,18,1,2.78,,,s\n", TableProblem::NotANumber, 2, "VA"},
        Damaged{"a point without digits", kHeader + "\nM,A1,EI,50.,230,18,1,2.78,,,s\n", TableProblem::NotANumber, 2,
                "VA"},
        Damaged{"a negative rating", kHeader + "\nM,A1,EI,-50,230,18,1,2.78,,,s\n", TableProblem::OutOfRange, 2, "VA"},
        Damaged{"a zero rating", kHeader + "\nM,A1,EI,0.000,230,18,1,2.78,,,s\n", TableProblem::OutOfRange, 2, "VA"}));

// The words: the table, the full path, the line, the column, then the fault.
TEST(TableWords, OneStyleForEveryTable) {
  TableRefusal r;
  r.table = PartsTable::Transformers;
  r.path = "/home/u/transformers.csv";
  r.problem = TableProblem::NotANumber;
  r.line = 3;
  r.column = "VA";
  r.text = "abc";
  EXPECT_EQ(words::TableRefusalText(r),
            "таблица трансформаторов /home/u/transformers.csv, строка 3, столбец VA: не число: \"abc\" "
            "(числа пишутся с точкой, без степени)");

  // Line and column are left unset, and the text then goes straight from the path to the fault.
  TableRefusal folder;
  folder.table = PartsTable::Regulators;
  folder.path = "/home/u/regulators.csv";
  folder.problem = TableProblem::IsAFolder;
  EXPECT_EQ(words::TableRefusalText(folder), "таблица стабилизаторов /home/u/regulators.csv: это папка");

  try {
    ReadRegulatorTable(
        "name,polarity,kind,output_V,output_min_V,output_max_V,dropout_V,dropout_at_A,dropout_is,input_max_V,"
        "input_output_max_V,current_max_A,package,junction_case_K_per_W,junction_max_C,source\n\n"
        "X,positive,fixed,5,,,2,1,typical,35,,1.5,TO-220,5,150,s\nX\n",
        "/r/regulators.csv");
    ADD_FAILURE() << "a blank line between the header and a row";
  } catch (const TableError& error) {
    EXPECT_EQ(words::TableRefusalText(error.refusal()),
              "таблица стабилизаторов /r/regulators.csv, строка 2: пустая строка между строками таблицы");
  }
  // One field against the header's sixteen; the count of 1 also checks the singular form of the
  // Russian noun.
  try {
    ReadRegulatorTable(
        "name,polarity,kind,output_V,output_min_V,output_max_V,dropout_V,dropout_at_A,dropout_is,input_max_V,"
        "input_output_max_V,current_max_A,package,junction_case_K_per_W,junction_max_C,source\nX\n",
        "/r/regulators.csv");
    ADD_FAILURE() << "a row of one field";
  } catch (const TableError& error) {
    EXPECT_EQ(words::TableRefusalText(error.refusal()),
              "таблица стабилизаторов /r/regulators.csv, строка 2: 1 поле, а в заголовке 16");
  }

  // The limits are worded differently on purpose of meaning: the lower one is excluded (more than
  // 0) and the upper one included (not more than 10000), so 20000 is outside.
  TableRefusal range;
  range.table = PartsTable::DiodeSurge;
  range.path = "/d/diode_surge.csv";
  range.problem = TableProblem::OutOfRange;
  range.line = 2;
  range.column = "surge_A";
  range.text = "20000";
  range.low = 0;
  range.high = 10000;
  EXPECT_EQ(words::TableRefusalText(range), "таблица ударных токов диодов /d/diode_surge.csv, строка 2, столбец surge_A: "
                                            "20000 вне допустимого: больше 0 и не больше 10000");
}

// Walks the enumerators by number from Missing to RowRule. This relies on their values being
// consecutive with these two at the ends; a problem added after RowRule needs the loop's bound
// moved.
TEST(TableWords, EveryProblemIsWorded) {
  // No code falls through to an empty or English text.
  for (int p = static_cast<int>(TableProblem::Missing); p <= static_cast<int>(TableProblem::RowRule); ++p) {
    TableRefusal r;
    r.problem = static_cast<TableProblem>(p);
    r.path = "/p";
    const std::string text = words::TableRefusalText(r);
    // Keeps what follows the first colon and blank, so that the table's name and the path, which
    // come before it, cannot stand in for a missing fault.
    const std::string fault = text.substr(text.find(": ") + 2);
    EXPECT_FALSE(fault.empty()) << p;
    // Russian letters in UTF-8 start with one of these two lead bytes, so finding either shows
    // that the fault is worded in Russian.
    EXPECT_NE(fault.find_first_of("\xD0\xD1"), std::string::npos) << p << ": " << text;  // Cyrillic
  }
}

// The accepted text mixes two-byte letters with a four-byte character. The refused ones are a
// continuation byte with no lead, a value one past the last code point (0x110000), and zero spread
// over three bytes.
TEST(Utf8, TellsWellFormedText) {
  EXPECT_TRUE(IsUtf8("plain"));
  EXPECT_TRUE(IsUtf8("Д242 ×2 \xF0\x9F\x98\x80"));
  EXPECT_FALSE(IsUtf8("\x80"));
  EXPECT_FALSE(IsUtf8("\xF4\x90\x80\x80")) << "above U+10FFFF";
  EXPECT_FALSE(IsUtf8("\xE0\x80\x80")) << "overlong";
}

}  // namespace
}  // namespace dorvantel
