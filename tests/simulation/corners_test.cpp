// The corners: the circuit each one simulates, the no-load case the
// steady-state search must handle, and the warnings they give.
#include "simulation/corners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "design_fields.h"
#include "simulation/design_check.h"
#include "simulation/supply_model.h"

namespace dorvantel::simulation {
namespace {

struct CornerCase {
  const char* name;
  Corner corner;
  double emf_factor, capacitance_factor;
  bool loaded;
};
class CornerCircuitTest : public ::testing::TestWithParam<CornerCase> {};
TEST_P(CornerCircuitTest, MovesOnlyWhatTheCornerMoves) {
  const CornerCase& k = GetParam();
  const Circuit nominal = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  const Circuit c = CornerCircuit(nominal, k.corner, {12.5, 30});
  EXPECT_DOUBLE_EQ(c.source.emf_rms_V, nominal.source.emf_rms_V * k.emf_factor);
  EXPECT_DOUBLE_EQ(c.filter.capacitance_F, nominal.filter.capacitance_F * k.capacitance_factor);
  EXPECT_EQ(c.load_ohm, k.loaded ? nominal.load_ohm : std::numeric_limits<double>::infinity());
  EXPECT_EQ(c.source.winding_ohm, nominal.source.winding_ohm) << "the copper does not follow the mains";
  EXPECT_EQ(c.filter.esr_ohm, nominal.filter.esr_ohm);
  EXPECT_EQ(c.source.mains_hz, nominal.source.mains_hz);
}
INSTANTIATE_TEST_SUITE_P(Corners, CornerCircuitTest,
                         ::testing::Values(CornerCase{"low_mains", Corner::LowMains, 0.875, 0.7, true},
                                           CornerCase{"high_no_load", Corner::HighMainsNoLoad, 1.125, 1.0, false},
                                           CornerCase{"high_full_load", Corner::HighMainsFullLoad, 1.125, 1.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the load removed nothing discharges the capacitor (the diodes'
// leakage is neglected): the start at the EMF's peak is already the steady
// state, and no current flows.
TEST(Simulate, NoLoadHoldsTheCapacitorAtThePeak) {
  Circuit c = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  c.load_ohm = std::numeric_limits<double>::infinity();
  const SimulationResult r = Simulate(c);
  const double peak = std::numbers::sqrt2 * c.source.emf_rms_V;
  EXPECT_NEAR(r.max_output_V, peak, 1e-6);
  EXPECT_NEAR(r.min_output_V, peak, 1e-6);
  EXPECT_NEAR(r.mean_output_V, peak, 1e-6);
  EXPECT_LT(r.diode_peak_A, 1e-9);
  EXPECT_LT(r.cycle_change_V, 1e-6);
  EXPECT_NEAR(r.diode_reverse_peak_V, peak, 1e-5 * peak) << "sampled next to the EMF's crest";
}

// The search itself, from an empty capacitor: a tiny leak through a huge
// load must still land next to the peak, below it by the drops of a trickle.
TEST(Simulate, NearlyNoLoadLandsJustBelowThePeak) {
  Circuit c = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  c.load_ohm = 1e9;
  const SimulationResult r = Simulate(c);
  const double peak = std::numbers::sqrt2 * c.source.emf_rms_V;
  EXPECT_LT(r.max_output_V, peak);
  EXPECT_GT(r.max_output_V, peak - 0.5);
  EXPECT_LT(r.cycle_change_V, 1e-5);
}

TEST(SimulateCorners, EachCornerIsWorseThanTheNominalCaseWhereItShouldBe) {
  const Circuit nominal = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  const SimulationResult n = Simulate(nominal);
  const CornerResults k = SimulateCorners(nominal, {});
  EXPECT_LT(k.low_mains.min_output_V, n.min_output_V - 1.0);
  EXPECT_GT(k.low_mains.ripple_pp_V, n.ripple_pp_V) << "less capacitance, the same load";
  EXPECT_NEAR(k.high_mains_no_load.max_output_V, 1.1 * std::numbers::sqrt2 * nominal.source.emf_rms_V, 1e-6);
  EXPECT_GT(k.high_mains_full_load.mean_output_V, n.mean_output_V);
  EXPECT_GT(k.high_mains_full_load.diode_rms_A, n.diode_rms_A);
  // No tolerance: the loaded corners are the nominal case.
  const CornerResults none = SimulateCorners(nominal, {0, 0});
  EXPECT_NEAR(none.low_mains.min_output_V, n.min_output_V, 1e-4);
  EXPECT_NEAR(none.high_mains_full_load.diode_rms_A, n.diode_rms_A, 1e-3 * n.diode_rms_A);
}

bool Has(const std::vector<Warning>& warnings, WarningKind kind) {
  return std::any_of(warnings.begin(), warnings.end(), [&](const Warning& w) { return w.kind == kind; });
}

// 40 V at 2 A takes a 63 V capacitor; open-circuit at high mains the
// secondary puts more than that on it. The defaults' 35 V part holds.
TEST(CheckDesign, WarnsOfTheCapacitorsVoltageAtHighMainsWithNoLoad) {
  const DesignValues v = testing::Designed(40, 2000, 100);
  ASSERT_TRUE(v.capacitor);
  const DesignCheck check = CheckDesign(v, {});
  EXPECT_TRUE(Has(check.warnings, WarningKind::CapacitorVoltageAboveRatingAtHighMains))
      << check.corners.high_mains_no_load.max_output_V << " V on " << v.capacitor->voltage_V << " V";
  EXPECT_FALSE(Has(check.warnings, WarningKind::CapacitorVoltageAboveRating)) << "loaded, it holds";
  const DesignCheck defaults = CheckDesign(testing::Designed(16, 4000, 10), {});
  EXPECT_FALSE(Has(defaults.warnings, WarningKind::CapacitorVoltageAboveRatingAtHighMains));
  EXPECT_FALSE(Has(defaults.warnings, WarningKind::DiodeReverseAboveRatingAtHighMains));
}

TEST(CornerWarnings, CompareTheNoLoadCornerWithTheRatings) {
  SupplyModel m;
  m.ratings.capacitor_V = 35;
  m.ratings.diode_reverse_V = 50;
  SimulationResult r;
  r.max_output_V = 36;
  r.diode_reverse_peak_V = 51;
  EXPECT_EQ(CornerWarnings(m, r), (std::vector<Warning>{{WarningKind::CapacitorVoltageAboveRatingAtHighMains, 36, 35},
                                                         {WarningKind::DiodeReverseAboveRatingAtHighMains, 51, 50}}));
  r.max_output_V = 35;
  r.diode_reverse_peak_V = 50;
  EXPECT_TRUE(CornerWarnings(m, r).empty()) << "at the rating is within it";
  m.ratings = {};
  r.max_output_V = 1000;
  r.diode_reverse_peak_V = 1000;
  EXPECT_TRUE(CornerWarnings(m, r).empty()) << "no rating known, nothing to compare";
}

}  // namespace
}  // namespace dorvantel::simulation
