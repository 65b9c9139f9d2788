// The capacitors' tables: the parts' rows with their empty figures, the
// series' rules with their open bounds, and the ranges that catch a slip.
#include "parts/capacitor_table.h"

#include <gtest/gtest.h>

#include "tests/parts/capacitor_rows.h"

namespace dorvantel {
namespace {

const std::string kSeriesHeader =
    "maker,series,kind,rated_V_min,rated_V_max,capacitance_uF_min,capacitance_uF_max,diameter_mm_min,"
    "diameter_mm_max,length_mm_min,length_mm_max,frequency_Hz,temperature_C,value,source\n";

TEST(CapacitorTable, ReadsFiguresAndLeavesTheMissingEmpty) {
  const std::vector<CapacitorPart> parts = ReadCapacitorTable(
      std::string(testing::kCapacitorHeader) +
      "EEU-FC1V102,Panasonic,FC,1000,35,1.8,105,100000,0.12,120,0.028,100000,20,12.5,25,5000,105,sheet p. 3\n"
      "B41888C7108M,TDK,B41888,1000,35,,,,,,,,,,,,,\"TDK, B41888 datasheet\"\n");
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].part, "EEU-FC1V102");
  EXPECT_EQ(parts[0].capacitance_uF, 1000);
  EXPECT_EQ(parts[0].ripple_A, 1.8);
  EXPECT_EQ(parts[0].esr_at_C, 20);
  EXPECT_EQ(parts[0].life_h, 5000);
  EXPECT_FALSE(parts[1].ripple_A) << "no figure in the datasheet: empty, not 0";
  EXPECT_FALSE(parts[1].life_at_C);
  EXPECT_EQ(parts[1].source, "TDK, B41888 datasheet");
  EXPECT_EQ(parts[1].line, 3);
}

TEST(CapacitorTable, ReadsTheGeneratedTenThousand) {
  const std::vector<CapacitorPart> parts = ReadCapacitorTable(testing::CapacitorRows(10000));
  ASSERT_EQ(parts.size(), 10000u);
  EXPECT_EQ(parts.back().part, "EEU-FC1V10000");
}

struct BadCell {
  const char* what;
  std::string row;
  TableProblem problem;
  const char* column;
};

class CapacitorRefusal : public ::testing::TestWithParam<BadCell> {};

TEST_P(CapacitorRefusal, NamesTheColumn) {
  try {
    ReadCapacitorTable(std::string(testing::kCapacitorHeader) +
                       "P1,M,S,1000,35,1.8,105,100000,0.12,120,0.028,100000,20,12.5,25,5000,105,s\n" + GetParam().row);
    ADD_FAILURE() << GetParam().what;
  } catch (const TableError& error) {
    EXPECT_EQ(error.refusal().problem, GetParam().problem) << GetParam().what;
    EXPECT_EQ(error.refusal().column, GetParam().column) << GetParam().what;
    EXPECT_EQ(error.refusal().line, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CapacitorRefusal,
    ::testing::Values(
        BadCell{"the same part of the same maker", "P1,M,S,1000,35,,,,,,,,,,,,,s", TableProblem::Duplicate, "part"},
        BadCell{"a farad and more", "P2,M,S,1000001,35,,,,,,,,,,,,,s", TableProblem::OutOfRange, "capacitance_uF"},
        BadCell{"mV for V", "P2,M,S,1000,35000,,,,,,,,,,,,,s", TableProblem::OutOfRange, "rated_V"},
        BadCell{"K for °C", "P2,M,S,1000,35,1.8,378,,,,,,,,,,,s", TableProblem::OutOfRange, "ripple_at_C"},
        BadCell{"below -55 °C", "P2,M,S,1000,35,,,,,,,,-60,,,,,s", TableProblem::OutOfRange, "esr_at_C"},
        BadCell{"tan δ in per cent", "P2,M,S,1000,35,,,,12,,,,,,,,,s", TableProblem::OutOfRange, "tan_delta"},
        BadCell{"no capacitance", "P2,M,S,,35,,,,,,,,,,,,,s", TableProblem::EmptyCell, "capacitance_uF"},
        BadCell{"no source", "P2,M,S,1000,35,,,,,,,,,,,,,", TableProblem::EmptyCell, "source"}));

TEST(CapacitorTable, SameNumberOfAnotherMakerIsAnotherPart) {
  EXPECT_EQ(ReadCapacitorTable(std::string(testing::kCapacitorHeader) + "P1,M,S,1000,35,,,,,,,,,,,,,s\n"
                                                                          "P1,N,S,1000,35,,,,,,,,,,,,,s\n")
                .size(),
            2u);
}

TEST(CapacitorSeries, ReadsRulesWithOpenBounds) {
  const std::vector<CapacitorSeriesRule> rules = ReadCapacitorSeriesTable(
      kSeriesHeader +
      "Panasonic,FC,ripple_multiplier,,,,330,,,,,120,,0.55,sheet\n"
      "Panasonic,FC,ripple_multiplier,,,390,1000,,,,,120,,0.65,sheet\n"
      "Panasonic,FC,tan_delta,6.3,6.3,,,,,,,120,20,0.22,sheet\n"
      "Panasonic,FC,life_h,,,,,8,10,,,,105,4000,sheet\n");
  ASSERT_EQ(rules.size(), 4u);
  EXPECT_EQ(rules[0].kind, SeriesRuleKind::RippleMultiplier);
  EXPECT_FALSE(rules[0].capacitance_uF_min);
  EXPECT_EQ(rules[0].capacitance_uF_max, 330);
  EXPECT_EQ(rules[3].kind, SeriesRuleKind::LifeHours);
  EXPECT_EQ(rules[3].value, 4000) << "hours may pass 10";

  CapacitorPart part;
  part.rated_V = 35;
  part.capacitance_uF = 330;
  part.diameter_mm = 10;
  EXPECT_TRUE(RuleCovers(rules[0], part)) << "330 within ..330: the bounds are inclusive";
  EXPECT_FALSE(RuleCovers(rules[1], part));
  EXPECT_FALSE(RuleCovers(rules[2], part)) << "6.3 V only";
  EXPECT_TRUE(RuleCovers(rules[3], part));
  part.diameter_mm.reset();
  EXPECT_FALSE(RuleCovers(rules[3], part)) << "a part without the figure a rule bounds";
}

TEST(CapacitorSeries, RefusesWhatCannotBeARule) {
  const struct {
    const char* what;
    std::string row;
    TableProblem problem;
    const char* column;
  } cases[] = {
      {"a multiplier of 55", "P,FC,ripple_multiplier,,,,,,,,,120,,55,s", TableProblem::OutOfRange, "value"},
      {"no value", "P,FC,tan_delta,,,,,,,,,120,,,s", TableProblem::EmptyCell, "value"},
      {"an unknown kind", "P,FC,impedance,,,,,,,,,120,,1,s", TableProblem::NotAChoice, "kind"},
      {"bounds turned round", "P,FC,tan_delta,,,1000,330,,,,,120,,0.1,s", TableProblem::RowRule, "capacitance_uF_min"},
      {"no source", "P,FC,tan_delta,,,,,,,,,120,,0.1,", TableProblem::EmptyCell, "source"},
  };
  for (const auto& c : cases) {
    try {
      ReadCapacitorSeriesTable(kSeriesHeader + c.row + "\n");
      ADD_FAILURE() << c.what;
    } catch (const TableError& error) {
      EXPECT_EQ(error.refusal().problem, c.problem) << c.what;
      EXPECT_EQ(error.refusal().column, c.column) << c.what;
      EXPECT_EQ(error.refusal().table, PartsTable::CapacitorSeries) << c.what;
    }
  }
}

}  // namespace
}  // namespace dorvantel
