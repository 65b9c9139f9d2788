// The regulator's figures and warnings against a hand calculation from the
// shipped table's rows, with the corners' voltages given.
#include "simulation/regulator_check.h"

#include <gtest/gtest.h>


namespace dorvantel::simulation {
namespace {

std::vector<RegulatorRow> Shipped() {
  return ReadRegulatorFile(std::string(DORVANTEL_DATA) + "/" + kRegulatorFileName);
}

CornerResults Corners(double trough_V, double no_load_max_V, double full_load_mean_V) {
  CornerResults k;
  k.low_mains.min_output_V = trough_V;
  k.high_mains_no_load.max_output_V = no_load_max_V;
  k.high_mains_full_load.mean_output_V = full_load_mean_V;
  return k;
}

struct Case {
  const char* why;
  const char* name;
  double regulated_V, load_A, ambient_C;
  double trough_V, no_load_max_V, full_load_mean_V;  // the corners
  std::optional<double> headroom_V;
  double input_limit_V, dissipation_W;
  HeatSinkNeed heatsink;
  std::optional<double> heatsink_K_per_W;
  std::vector<WarningKind> warnings;
};

using enum WarningKind;

// The hand calculation of each row (Rcs = 0.5 K/W throughout):
const Case kCases[] = {
    // L7812CV at 16 V / 1 A: dropout 2 V, input 35 V, Rjc 5 K/W, Tj 150 C.
    // headroom 14.5 - 12 - 2 = 0.5 V; P = (19 - 12) x 1 = 7 W;
    // sink (150 - 40) / 7 - 5 - 0.5 = 10.214 K/W.
    {"a 7812 that fits", "L7812CV", 12, 1, 40, 14.5, 26, 19, 0.5, 35, 7, HeatSinkNeed::Needed, 10.2142857, {}},
    // The same at 60 C ambient: (150 - 60) / 7 - 5.5 = 7.357 K/W.
    {"the ambient counts", "l7812cv", 12, 1, 60, 14.5, 26, 19, 0.5, 35, 7, HeatSinkNeed::Needed, 7.3571429, {}},
    // L7805CV at 2 A: trough 6.5 - 5 - 2 = -0.5 V (needs 7 V); 2 A > 1.5 A;
    // P = (9 - 5) x 2 = 8 W; sink 110 / 8 - 5.5 = 8.25 K/W.
    {"a trough too low, a load too big", "L7805CV", 5, 2, 40, 6.5, 12, 9, -0.5, 35, 8, HeatSinkNeed::Needed, 8.25,
     {RegulatorTroughBelowNeed, RegulatorCurrentAboveRating}},
    // L7824CV rated 40 V at its input: 41 V with no load is over it.
    // headroom 27 - 24 - 2 = 1 V; P = (30 - 24) x 0.5 = 3 W;
    // sink 110 / 3 - 5.5 = 31.167 K/W.
    {"the input over its rating", "L7824CV", 24, 0.5, 40, 27, 41, 30, 1, 40, 3, HeatSinkNeed::Needed, 31.1666667,
     {RegulatorInputAboveRating}},
    // LM317T, no dropout in its datasheet: no headroom figure, and only a
    // trough below the output itself is sure to fail (4.5 < 5). Limit
    // 5 + 40 = 45 V < 48 V. P = (12 - 5) x 1 = 7 W; sink (125 - 40) / 7 - 5.5
    // = 6.643 K/W.
    {"an adjustable without dropout", "LM317T", 5, 1, 40, 4.5, 48, 12, std::nullopt, 45, 7, HeatSinkNeed::Needed,
     6.6428571, {RegulatorTroughBelowOutput, RegulatorInputAboveRating}},
    // LM338T at 12 V / 5 A, Rjc 0.7 K/W: P = (30 - 12) x 5 = 90 W; sink
    // 85 / 90 - 0.7 - 0.5 = -0.256 K/W: not even an ideal sink will do
    // (it allows 85 / 1.2 = 70.8 W).
    {"no heat sink can", "LM338T", 12, 5, 40, 16, 34, 30, std::nullopt, 52, 90, HeatSinkNeed::Impossible, -0.2555556,
     {RegulatorNoHeatSinkEnough}},
    // LM1085IT-ADJ: limit 3.3 + 29 = 32.3 V; dropout 1.5 V maximum:
    // headroom 5 - 3.3 - 1.5 = 0.2 V. The full-load mean below the output:
    // nothing to dissipate, no sink.
    {"nothing to dissipate", "LM1085IT-ADJ", 3.3, 1, 40, 5, 8, 3, 0.2, 32.3, 0, HeatSinkNeed::None, std::nullopt, {}},
};

TEST(RegulatorCheck, FiguresAgainstTheHandCalculation) {
  const std::vector<RegulatorRow> rows = Shipped();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    const std::optional<RegulatorRow> row = FindRegulator(rows, c.name);
    ASSERT_TRUE(row) << c.name;
    const RegulatorCheck k =
        CheckRegulator(*row, c.regulated_V, c.load_A, c.ambient_C, Corners(c.trough_V, c.no_load_max_V, c.full_load_mean_V));
    EXPECT_EQ(k.dropout_V.has_value(), c.headroom_V.has_value());
    ASSERT_EQ(k.headroom_min_V.has_value(), c.headroom_V.has_value());
    if (c.headroom_V) {
      EXPECT_NEAR(*k.headroom_min_V, *c.headroom_V, 1e-9);
    }
    EXPECT_EQ(k.input_max_V, c.no_load_max_V);
    EXPECT_NEAR(k.input_limit_V, c.input_limit_V, 1e-9);
    EXPECT_NEAR(k.dissipation_max_W, c.dissipation_W, 1e-9);
    EXPECT_EQ(k.heatsink, c.heatsink);
    ASSERT_EQ(k.heatsink_K_per_W.has_value(), c.heatsink_K_per_W.has_value());
    if (c.heatsink_K_per_W) {
      EXPECT_NEAR(*k.heatsink_K_per_W, *c.heatsink_K_per_W, 1e-6);
    }
    EXPECT_EQ(k.case_to_sink_K_per_W, kCaseToSinkKPerW);
    std::vector<WarningKind> kinds;
    for (const Warning& w : RegulatorWarnings(k)) kinds.push_back(w.kind);
    EXPECT_EQ(kinds, c.warnings);
  }
}

// The warnings carry what was found and what it breaks, for their texts.
TEST(RegulatorCheck, WarningsCarryTheFigures) {
  const std::vector<RegulatorRow> rows = Shipped();
  const RegulatorCheck k7805 = CheckRegulator(*FindRegulator(rows, "L7805CV"), 5, 2, 40, Corners(6.5, 12, 9));
  EXPECT_EQ(RegulatorWarnings(k7805),
            (std::vector<Warning>{{RegulatorTroughBelowNeed, 6.5, 7}, {RegulatorCurrentAboveRating, 2, 1.5}}));
  const RegulatorCheck k338 = CheckRegulator(*FindRegulator(rows, "LM338T"), 12, 5, 40, Corners(16, 34, 30));
  const std::vector<Warning> w = RegulatorWarnings(k338);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].value, 90);
  EXPECT_NEAR(w[0].limit, 85 / 1.2, 1e-9);
}

TEST(RegulatorCheck, RangesAndNames) {
  const std::vector<RegulatorRow> rows = Shipped();
  EXPECT_FALSE(FindRegulator(rows, "L7813CV"));
  EXPECT_EQ(FindRegulator(rows, "L7812")->name, "L7812CV") << "the start of one name (parts/part_names.h)";
  EXPECT_EQ(FindRegulator(rows, "7812")->name, "L7812CV") << "the generic number";
  EXPECT_FALSE(FindRegulator(rows, "L78")) << "the start of several names finds none";
  const RegulatedRange fixed = RegulatedRangeOf(*FindRegulator(rows, "l7815cv"));
  EXPECT_EQ(fixed.min_V, 15.0);
  EXPECT_EQ(fixed.max_V, 15.0);
  const RegulatedRange adjustable = RegulatedRangeOf(*FindRegulator(rows, "LM317T"));
  EXPECT_EQ(adjustable.min_V, 1.2);
  EXPECT_EQ(adjustable.max_V, 37.0);
  const RegulatedRange open = RegulatedRangeOf(*FindRegulator(rows, "LM1085IT-ADJ"));
  EXPECT_EQ(open.min_V, 1.25);
  EXPECT_FALSE(open.max_V) << "the datasheet gives no upper bound";
}

TEST(RegulatorCheck, AnUnreadableFileNamesItself) {
  try {
    ReadRegulatorFile("/nonexistent/regulators.csv");
    FAIL() << "no exception";
  } catch (const TableError& error) {
    EXPECT_EQ(error.refusal().path, "/nonexistent/regulators.csv");
    EXPECT_EQ(error.refusal().problem, TableProblem::Missing);
  }
}

}  // namespace
}  // namespace dorvantel::simulation
