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
#include "simulation/regulator_check.h"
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
  // A CLC filter: both its capacitors are electrolytics at their tolerance.
  DesignOverrides clc;
  clc.filter = Filter::Clc;
  const Circuit nominal = SupplyFromDesign(testing::Designed(16, 4000, 10), clc).circuit;
  const Circuit c = CornerCircuit(nominal, k.corner, {12.5, 30});
  EXPECT_DOUBLE_EQ(c.source.emf_rms_V, nominal.source.emf_rms_V * k.emf_factor);
  EXPECT_DOUBLE_EQ(c.filter.capacitance_F, nominal.filter.capacitance_F * k.capacitance_factor);
  EXPECT_DOUBLE_EQ(c.filter.second_capacitance_F, nominal.filter.second_capacitance_F * k.capacitance_factor);
  EXPECT_EQ(c.filter.choke_H, nominal.filter.choke_H);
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
  EXPECT_TRUE(Has(check.warnings, WarningKind::CapacitorVoltageAboveRatingAtCorners))
      << check.corners.high_mains_no_load.max_output_V << " V on " << v.capacitor->voltage_V << " V";
  EXPECT_FALSE(Has(check.warnings, WarningKind::CapacitorVoltageAboveRating)) << "loaded, it holds";
  const DesignCheck defaults = CheckDesign(testing::Designed(16, 4000, 10), {});
  EXPECT_FALSE(Has(defaults.warnings, WarningKind::CapacitorVoltageAboveRatingAtCorners));
  EXPECT_FALSE(Has(defaults.warnings, WarningKind::DiodeReverseAboveRatingAtCorners));
}

// Each rating against the highest figure of any corner, whichever corner
// gives it.
TEST(CornerWarnings, CompareTheHighestCornerWithTheRatings) {
  SupplyModel m;
  m.ratings.capacitor_V = 35;
  m.ratings.diode_reverse_V = 50;
  struct Case {
    const char* why;
    double max_V[3], reverse_V[3];  // low mains, high mains no load, high mains full load
    std::vector<Warning> expected;
  };
  using enum WarningKind;
  for (const Case& c : {
           Case{"no load highest", {30, 36, 34}, {40, 51, 45},
                {{CapacitorVoltageAboveRatingAtCorners, 36, 35}, {DiodeReverseAboveRatingAtCorners, 51, 50}}},
           Case{"a choke input's resonance: the loaded corner highest", {30, 34, 37}, {40, 45, 52},
                {{CapacitorVoltageAboveRatingAtCorners, 37, 35}, {DiodeReverseAboveRatingAtCorners, 52, 50}}},
           Case{"low mains highest, with less capacitance nearer resonance", {36.5, 34, 33}, {50.5, 45, 44},
                {{CapacitorVoltageAboveRatingAtCorners, 36.5, 35}, {DiodeReverseAboveRatingAtCorners, 50.5, 50}}},
           Case{"at the rating is within it", {35, 35, 35}, {50, 50, 50}, {}},
       }) {
    CornerResults k;
    SimulationResult* corners[] = {&k.low_mains, &k.high_mains_no_load, &k.high_mains_full_load};
    for (int i = 0; i < 3; ++i) {
      corners[i]->max_output_V = c.max_V[i];
      corners[i]->diode_reverse_peak_V = c.reverse_V[i];
    }
    EXPECT_EQ(CornerWarnings(m, k), c.expected) << c.why;
  }
  m.ratings = {};
  CornerResults high;
  high.high_mains_full_load.max_output_V = 1000;
  high.high_mains_no_load.diode_reverse_peak_V = 1000;
  EXPECT_TRUE(CornerWarnings(m, high).empty()) << "no rating known, nothing to compare";
}

// 80 V at 3.6 A on the ± rails with a choke input well below its critical
// inductance and a stiff source: the LC resonance near 100 Hz lifts the
// loaded corner's peak above the no-load corner's. A capacitor rated
// between the two must be warned of, and so must a regulator's input.
TEST(CheckDesign, ChecksTheRatingsAgainstAResonantLoadedCorner) {
  const DesignValues v = testing::Designed(80, 3600, 146);
  DesignOverrides o;
  o.rectifier = Rectifier::Dual;
  o.filter = Filter::ChokeInput;
  o.esr_ohm = 0.0249;
  o.winding_resistance_ohm = 0.365;
  o.choke_mH = 10.3;
  o.choke_ohm = 0;
  const DesignCheck check = CheckDesign(v, o);
  const double loaded_V = check.corners.high_mains_full_load.max_output_V;
  const double no_load_V = check.corners.high_mains_no_load.max_output_V;
  ASSERT_GT(loaded_V, no_load_V + 10) << "the resonance this test stands on";
  EXPECT_EQ(HighestOutput_V(check.corners), loaded_V);

  SupplyModel between = check.model;
  between.ratings.capacitor_V = (loaded_V + no_load_V) / 2;
  const std::vector<Warning> found = CornerWarnings(between, check.corners);
  ASSERT_TRUE(Has(found, WarningKind::CapacitorVoltageAboveRatingAtCorners));
  EXPECT_EQ(found.front().value, loaded_V);

  RegulatorRow regulator;
  regulator.name = "stand-in";
  regulator.kind = RegulatorKind::Fixed;
  regulator.output_V = 5;
  regulator.input_max_V = (loaded_V + no_load_V) / 2;
  regulator.current_max_A = 10;
  regulator.junction_case_K_per_W = 3;
  regulator.junction_max_C = 150;
  const RegulatorCheck r = CheckRegulator(regulator, 5, 3.6, kDefaultAmbientC, check.corners);
  EXPECT_EQ(r.input_max_V, loaded_V);
  const std::vector<Warning> regulator_warnings = RegulatorWarnings(r);
  EXPECT_TRUE(Has(regulator_warnings, WarningKind::RegulatorInputAboveRating));
}

}  // namespace
}  // namespace dorvantel::simulation
