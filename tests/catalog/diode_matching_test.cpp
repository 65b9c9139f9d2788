#include "catalog/diode_matching.h"

#include <gtest/gtest.h>

#include "core/number_text.h"

namespace dorvantel {
namespace {

struct FitCase {
  const char* idir;
  const char* urev;
  double Ipr;
  double Uobr;
  bool fits;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << "Idir " << c.idir << " Urev " << c.urev << " Ipr " << c.Ipr << " Uobr " << c.Uobr;
}

class DiodeFitsTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(DiodeFitsTest, TheWindowAboveTheRequirements) {
  const FitCase& c = GetParam();
  DiodeRecord record;
  record.Ipr = c.Ipr;
  record.Uobr = c.Uobr;
  EXPECT_EQ(DiodeFits(record, ParseNumber(c.idir, ','), ParseNumber(c.urev, ',')), c.fits);
}

INSTANTIATE_TEST_SUITE_P(Bounds, DiodeFitsTest,
                         ::testing::Values(FitCase{"6,28", "25,13", 10, 100, true},
                                           FitCase{"6,28", "25,13", 6, 100, false},
                                           FitCase{"6,28", "25,13", 10, 50, false},
                                           FitCase{"6,28", "25,13", 6.28, 50.27, true},
                                           FitCase{"6,28", "25,13", 21.97, 1759, true},
                                           FitCase{"6,28", "25,13", 21.99, 100, false},
                                           FitCase{"2,00", "10,00", 2, 100, true},
                                           FitCase{"2,00", "10,00", 7, 100, true},
                                           FitCase{"2,00", "10,00", 7.01, 100, false},
                                           FitCase{"2,00", "10,00", 2, 20, false},  // twice U does not fit
                                           FitCase{"2,00", "10,00", 2, 20.01, true},
                                           FitCase{"2,00", "10,00", 2, 700, true},
                                           FitCase{"2,00", "10,00", 2, 700.01, false},
                                           FitCase{"2,00", "10,00", 0, 100, false},
                                           FitCase{"2,00", "10,00", 2, -1, false}));

// A small catalog and the fields with the default requirements (6,28 A and
// 25,13 V, comma as separator, 4000 mA).
class MatchingTest : public ::testing::Test {
 protected:
  MatchingTest() : fields(',') {
    fields.setText(Field::NeededForwardCurrent, "6,28");
    fields.setText(Field::NeededReverseVoltage, "25,13");
    fields.setText(Field::OutputCurrent, "4000");
  }
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < fields.itemCount(); ++i) items.push_back(fields.itemText(i));
    return items;
  }
  void ExpectFigures(const char* upad, const char* uobr, const char* ipr, const char* iobr, const char* pras,
                     const char* ppoter, const char* cool) {
    EXPECT_EQ(fields.text(Field::DiodeForwardVoltage), upad);
    EXPECT_EQ(fields.text(Field::DiodeReverseVoltage), uobr);
    EXPECT_EQ(fields.text(Field::DiodeForwardCurrent), ipr);
    EXPECT_EQ(fields.text(Field::DiodeReverseCurrent), iobr);
    EXPECT_EQ(fields.text(Field::DiodePower), pras);
    EXPECT_EQ(fields.text(Field::DiodesLoss), ppoter);
    EXPECT_EQ(fields.text(Field::HeatsinkArea), cool);
  }
  DiodeBase base;
  FieldRecord fields;
};

TEST_F(MatchingTest, ListsFittingTypesInCatalogOrderAndShowsTheFirst) {
  base.append("SMALL", 1, 6, 0.1, 100);   // too little current
  base.append("FIRST", 1, 10, -1, 100);   // Iobr not given
  base.append("LOWV", 1, 10, 0.1, 50);    // too little voltage
  base.append("SECOND", 0.7, 20, 0.5, 200);
  SelectDiodes(fields, base);
  EXPECT_EQ(Items(), (std::vector<std::string>{"FIRST", "SECOND"}));
  EXPECT_EQ(fields.shownText(), "FIRST");
  ExpectFigures("1", "100", "10", "?", "1,33", "5,32", "53,20");
}

TEST_F(MatchingTest, FormsLossesFromTheShownPower) {
  base.append("D07", 0.7, 10, 0.1, 100);
  SelectDiodes(fields, base);
  ExpectFigures("0,7", "100", "10", "0,1", "0,93", "3,72", "37,20");
}

TEST_F(MatchingTest, UnknownForwardDropLeavesTheLossesUnknown) {
  base.append("NODROP", -1, 10, 0.1, 100);
  SelectDiodes(fields, base);
  ExpectFigures("-1", "100", "10", "0,1", "?", "?", "?");
}

TEST_F(MatchingTest, AHeatSinkAreaOfElevenDigitsIsWrittenInScientificForm) {
  // The catalog sets no lower limit: a forward drop of -1234567890 V gives a
  // heat-sink area of -65843620800, more digits than the fixed form keeps.
  base.append("HUGE", -1234567890, 10, 0.1, 100);
  SelectDiodes(fields, base);
  ExpectFigures("-1234567890", "100", "10", "0,1", "-1646090520,00", "-6584362080,00", "-6,58436208E10");
}

TEST_F(MatchingTest, NothingFitsMarksEveryFigure) {
  base.append("SMALL", 1, 6, 0.1, 100);
  SelectDiodes(fields, base);
  EXPECT_EQ(fields.itemCount(), 0);
  EXPECT_EQ(fields.shownText(), "Нет вариантов");
  ExpectFigures("?", "?", "?", "?", "?", "?", "?");
}

TEST_F(MatchingTest, TheLastRecordOfANameGivesTheValues) {
  base.append("TWIN", 1, 10, 0.1, 100);
  base.append("OTHER", 1, 10, 0.1, 100);
  base.append("TWIN", 0.7, 12, 0.2, 300);
  SelectDiodes(fields, base);
  EXPECT_EQ(Items(), (std::vector<std::string>{"TWIN", "OTHER", "TWIN"}));
  ExpectFigures("0,7", "300", "12", "0,2", "0,93", "3,72", "37,20");
}

TEST_F(MatchingTest, TheLastRecordWinsEvenWhenItDoesNotFit) {
  base.append("TWIN", 1, 10, 0.1, 100);
  base.append("TWIN", 0.5, 1, 0.3, 10);
  SelectDiodes(fields, base);
  EXPECT_EQ(Items(), std::vector<std::string>{"TWIN"});
  ExpectFigures("0,5", "10", "1", "0,3", "0,67", "2,68", "26,80");
}

TEST_F(MatchingTest, NamesDifferingInCaseAreDifferentTypes) {
  base.append("kd213", 0.5, 10, 0.1, 100);
  base.append("KD213", 1, 10, 0.2, 100);
  SelectDiodes(fields, base);
  ExpectFigures("0,5", "100", "10", "0,1", "0,67", "2,68", "26,80");
}

}  // namespace
}  // namespace dorvantel
