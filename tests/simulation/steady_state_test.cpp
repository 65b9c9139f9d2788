// The model's parts and the steady state against what circuit theory says.
#include "simulation/steady_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include "design_fields.h"
#include "simulation/supply_model.h"

namespace dorvantel::simulation {
namespace {

struct PairCase {
  const char* why;
  double drive_V;
  double loop_ohm;
};

class PathCurrentTest : public ::testing::TestWithParam<PairCase> {};

// The closed form must satisfy the loop's equation wherever the window can
// drive it: the residual is what an error in the Wright omega branch shows.
// The bridge's path: two diodes in series.
TEST_P(PathCurrentTest, SatisfiesTheLoopEquation) {
  const PairCase c = GetParam();
  const DiodeModel diode = FitDiode(1.0, 10.0, 1.8, 0.02);
  const double i = PathCurrent(c.drive_V, diode, 2, c.loop_ohm);
  const double m = 2 * diode.emission * kThermalVoltage;
  const double back = i * c.loop_ohm + m * std::log1p(i / diode.saturation_A);
  EXPECT_NEAR(back, c.drive_V, 1e-9 * std::max(1.0, std::abs(c.drive_V))) << c.why << ": i = " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Drives, PathCurrentTest,
    ::testing::Values(PairCase{"below the knee (Lambert W branch)", 0.5, 0.4},
                      PairCase{"at the knee", 1.5, 0.4}, PairCase{"a strong pulse", 12.0, 0.4},
                      PairCase{"exp(k) beyond a double: 160 V into 0.05 Ohm", 160.0, 0.05},
                      PairCase{"a tiny loop resistance", 2.0, 1e-6},
                      PairCase{"a large winding resistance", 140.0, 200.0}));

TEST(PathCurrent, ReverseDriveGivesNoMoreThanTheLeakage) {
  const DiodeModel diode = FitDiode(1.0, 10.0, 1.8, 0.02);
  const double i = PathCurrent(-3.0, diode, 2, 0.4);
  EXPECT_LE(i, 0.0);
  EXPECT_GE(i, -diode.saturation_A);
}

TEST(PathCurrent, WithoutResistanceIsTheBareExponential) {
  const DiodeModel diode = FitDiode(1.0, 1.0, 1.8, 0.0);
  EXPECT_NEAR(PathCurrent(2.0, diode, 2, 0.0), 1.0, 1e-9) << "two diodes at their rated drop carry the rated current";
  EXPECT_NEAR(PathCurrent(1.0, diode, 1, 0.0), 1.0, 1e-9) << "one diode at its rated drop too";
}

TEST(FitDiode, ReproducesTheCatalogPoint) {
  const DiodeModel diode = FitDiode(1.1, 6.0, 1.8, 0.2 * 1.1 / 6.0);
  const double junction = diode.emission * kThermalVoltage * std::log1p(6.0 / diode.saturation_A);
  EXPECT_NEAR(junction + 6.0 * diode.series_ohm, 1.1, 1e-12);
}

TEST(FitDiode, RefusesASeriesResistanceThatTakesTheWholeDrop) {
  EXPECT_THROW(FitDiode(1.0, 10.0, 1.8, 0.1), std::invalid_argument);
}

TEST(TransformerRegulation, FollowsTheMakersFiguresAndStaysWithinItsLimits) {
  EXPECT_NEAR(TransformerRegulation(10), 0.20, 1e-12);
  EXPECT_NEAR(TransformerRegulation(100), 0.10, 0.001);
  EXPECT_NEAR(TransformerRegulation(1000), 0.05, 0.001);
  EXPECT_EQ(TransformerRegulation(0.12), 0.3) << "the smallest design is clamped";
  EXPECT_EQ(TransformerRegulation(1e7), 0.03);
}

TEST(SupplyFromDesign, ReadsTheDefaultDesign) {
  const DesignValues v = testing::Designed(16, 4000, 10);
  const SupplyModel m = SupplyFromDesign(v);
  const Circuit& d = m.circuit;
  EXPECT_EQ(d.rectifier, Rectifier::Bridge);
  EXPECT_EQ(d.filter.kind, Filter::Capacitor);
  EXPECT_DOUBLE_EQ(m.secondary.rated_rms_V, 17.77);
  EXPECT_DOUBLE_EQ(m.secondary.rated_A, 4.44);
  EXPECT_NEAR(d.source.winding_ohm, 0.43, 0.005) << "10.7 % of 17.77 V at 4.44 A";
  // The 17.77 V are rated at full load: open-circuit the winding gives 10.7 % more.
  EXPECT_NEAR(d.source.emf_rms_V, 17.77 * (1 + TransformerRegulation(78.90)), 1e-9);
  EXPECT_NEAR(d.source.emf_rms_V - d.source.winding_ohm * 4.44, 17.77, 1e-9) << "the rated voltage at the rated current";
  EXPECT_DOUBLE_EQ(d.filter.capacitance_F, 2200e-6);
  EXPECT_DOUBLE_EQ(m.ratings.capacitor_V, 35);
  EXPECT_NEAR(d.filter.esr_ohm, 0.0904, 0.0005);
  EXPECT_DOUBLE_EQ(d.load_ohm, 4.0);
  EXPECT_DOUBLE_EQ(d.source.mains_hz, 50);
  EXPECT_DOUBLE_EQ(AskedRipplePeakToPeak_V(v), 0.020) << "the amplitude is half the swing";
}

TEST(SupplyFromDesign, TakesTheRequiredCapacitanceWhenNoStandardOneIsLargeEnough) {
  const FieldRecord fields = testing::DesignedFields(100, 10000, 1);
  ASSERT_EQ(fields.text(Field::StandardCapacitor), kNoVariants);
  const SupplyModel m = SupplyFromDesign(ReadDesignValues(fields));
  EXPECT_DOUBLE_EQ(m.circuit.filter.capacitance_F, 0.05);
  EXPECT_EQ(m.ratings.capacitor_V, 0);
}

TEST(SupplyFromDesign, StandsInAOneVoltDiodeWhenNoTypeFits) {
  const FieldRecord fields = testing::DesignedFields(16, 4000, 10, false);
  ASSERT_EQ(fields.text(Field::DiodeForwardVoltage), kUnknown);
  const SupplyModel m = SupplyFromDesign(ReadDesignValues(fields));
  const DiodeModel& diode = m.circuit.diode;
  const double idir = 6.28;
  const double junction = diode.emission * kThermalVoltage * std::log1p(idir / diode.saturation_A);
  EXPECT_NEAR(junction + idir * diode.series_ohm, kStandInDiodeDropV, 1e-9);
  EXPECT_EQ(m.ratings.diode_forward_current_A, 0) << "no rating to warn about";
}

// The catalog's -1 (not given) is no figure to fit or to warn about.
TEST(SupplyFromDesign, TakesACatalogMinusOneForNoFigure) {
  DesignValues v = testing::Designed(16, 4000, 10);
  v.diode.forward_voltage_V = -1;
  v.diode.max_reverse_voltage_V = -1;
  const SupplyModel m = SupplyFromDesign(v);
  const double rated = *v.diode.forward_current_A;
  const double drop = m.circuit.diode.emission * kThermalVoltage * std::log1p(rated / m.circuit.diode.saturation_A) +
                      rated * m.circuit.diode.series_ohm;
  EXPECT_NEAR(drop, kStandInDiodeDropV, 1e-9);
  EXPECT_EQ(m.ratings.diode_reverse_V, 0);
  EXPECT_EQ(m.ratings.diode_forward_current_A, rated);
}

TEST(SupplyFromDesign, OverridesReplaceTheEstimates) {
  DesignOverrides o;
  o.mains_hz = 60;
  o.winding_resistance_ohm = 1.5;
  o.esr_ohm = 0;
  o.capacitance_uF = 4700;
  o.diode_emission = 1.0;
  o.diode_series_ohm = 0.01;
  const SupplyModel m = SupplyFromDesign(testing::Designed(16, 4000, 10), o);
  const Circuit& d = m.circuit;
  EXPECT_EQ(d.source.mains_hz, 60);
  EXPECT_EQ(d.source.winding_ohm, 1.5);
  EXPECT_EQ(d.filter.esr_ohm, 0);
  EXPECT_DOUBLE_EQ(d.filter.capacitance_F, 4700e-6);
  EXPECT_EQ(m.ratings.capacitor_V, 0) << "not the standard part's rating any more";
  EXPECT_EQ(d.diode.emission, 1.0);
  EXPECT_EQ(d.diode.series_ohm, 0.01);
  o.mains_hz = 0;
  EXPECT_THROW(SupplyFromDesign(testing::Designed(16, 4000, 10), o), std::invalid_argument);
}

// Each way of naming the secondary gives the circuit's EMF and winding
// resistance by U_0 - R I_r = U_r (I_r = 4.44 A at the defaults).
struct SecondaryCase {
  const char* name;
  std::optional<double> rated_V, open_V, winding_ohm;
  double want_rated_V, want_open_V, want_ohm;
};
class SecondaryOverrides : public ::testing::TestWithParam<SecondaryCase> {};
TEST_P(SecondaryOverrides, KeepTheRatedVoltageAtTheRatedCurrent) {
  const SecondaryCase& c = GetParam();
  DesignOverrides o;
  o.secondary_rated_V = c.rated_V;
  o.secondary_open_V = c.open_V;
  o.winding_resistance_ohm = c.winding_ohm;
  const SupplyModel m = SupplyFromDesign(testing::Designed(16, 4000, 10), o);
  EXPECT_NEAR(m.secondary.rated_rms_V, c.want_rated_V, 1e-9);
  EXPECT_NEAR(m.circuit.source.emf_rms_V, c.want_open_V, 1e-9);
  EXPECT_NEAR(m.circuit.source.winding_ohm, c.want_ohm, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondaryOverrides,
    ::testing::Values(
        SecondaryCase{"winding_gives_the_open_voltage", std::nullopt, std::nullopt, 1.0, 17.77, 17.77 + 4.44, 1.0},
        SecondaryCase{"no_winding_no_rise", std::nullopt, std::nullopt, 0.0, 17.77, 17.77, 0.0},
        SecondaryCase{"open_voltage_gives_the_winding", std::nullopt, 20.0, std::nullopt, 17.77, 20.0, 2.23 / 4.44},
        SecondaryCase{"both_taken_as_given", std::nullopt, 20.0, 0.1, 17.77, 20.0, 0.1},
        SecondaryCase{"both_at_the_rated_voltage", std::nullopt, 17.77, 0.1, 17.77, 17.77, 0.1},
        SecondaryCase{"rated_voltage_scales_the_rule", 24.0, std::nullopt, std::nullopt, 24.0,
                      24.0 * (1 + TransformerRegulation(78.90)), TransformerRegulation(78.90) * 24.0 / 4.44},
        SecondaryCase{"rated_and_open", 18.0, 18.0, std::nullopt, 18.0, 18.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// No winding gives less open-circuit than at its rated load, whether its
// resistance is left to the rule or given.
TEST(SupplyFromDesign, RefusesAnOpenCircuitVoltageBelowTheRatedOne) {
  DesignOverrides o;
  o.secondary_open_V = 17.0;
  EXPECT_THROW(SupplyFromDesign(testing::Designed(16, 4000, 10), o), std::invalid_argument);
  o.winding_resistance_ohm = 0.2;
  EXPECT_THROW(SupplyFromDesign(testing::Designed(16, 4000, 10), o), std::invalid_argument) << "with a winding too";
  o.secondary_rated_V = 1000;
  o.secondary_open_V = 0.1;
  o.winding_resistance_ohm = 5;
  EXPECT_THROW(SupplyFromDesign(testing::Designed(16, 4000, 10), o), std::invalid_argument);
  o.secondary_open_V = 1000;
  EXPECT_NO_THROW(SupplyFromDesign(testing::Designed(16, 4000, 10), o)) << "equal is a winding without copper";
}

// A given series resistance may take at most half of the diode's forward
// drop at its rated current: 0.05 Ohm for the defaults' 10A2 (1 V at 10 A),
// which fits Is = 2e-5 A; just above it is refused, and so is just below
// the whole drop, which used to fit hundreds of amperes.
TEST(SupplyFromDesign, LimitsTheDiodesSeriesResistanceToHalfItsDrop) {
  const DesignValues v = testing::Designed(16, 4000, 10);
  ASSERT_EQ(v.diode.name, "10A2");
  EXPECT_DOUBLE_EQ(LargestDiodeSeriesOhm(v), 0.05);
  struct Case {
    double ohm;
    bool accepted;
  };
  for (const Case& c : {Case{0, true}, Case{0.02, true}, Case{0.05, true}, Case{0.0501, false}, Case{0.0999, false},
                        Case{0.0999999, false}, Case{0.5, false}}) {
    DesignOverrides o;
    o.diode_series_ohm = c.ohm;
    if (c.accepted) {
      const SupplyModel m = SupplyFromDesign(v, o);
      EXPECT_LT(m.circuit.diode.saturation_A, 1e-4 * 10) << c.ohm << " Ohm";
    } else {
      EXPECT_THROW(SupplyFromDesign(v, o), std::invalid_argument) << c.ohm << " Ohm";
    }
  }
  // Without a fitting type the stand-in's 1 V at the required current.
  const DesignValues none = testing::Designed(16, 4000, 10, false);
  EXPECT_DOUBLE_EQ(LargestDiodeSeriesOhm(none), 0.5 * kStandInDiodeDropV / none.required_forward_current_A);
}

// Each override is held to its limits, the window's and the tests' way in
// as much as the command line's.
TEST(SupplyFromDesign, RefusesOverridesBeyondTheirLimits) {
  const auto refused = [](auto set) {
    DesignOverrides o;
    set(o);
    EXPECT_THROW(SupplyFromDesign(testing::Designed(16, 4000, 10), o), std::invalid_argument);
  };
  refused([](DesignOverrides& o) { o.mains_hz = kMainsHzLimits.min * 0.99; });
  refused([](DesignOverrides& o) { o.mains_hz = kMainsHzLimits.max * 1.01; });
  refused([](DesignOverrides& o) { o.mains_hz = std::nan(""); });
  refused([](DesignOverrides& o) { o.winding_resistance_ohm = 1e30; });
  refused([](DesignOverrides& o) { o.esr_ohm = -1e-12; });
  refused([](DesignOverrides& o) { o.capacitance_uF = 1e-310; });
  refused([](DesignOverrides& o) { o.capacitance_uF = 2e9; });
  refused([](DesignOverrides& o) { o.diode_emission = 0.01; });
  refused([](DesignOverrides& o) { o.diode_series_ohm = std::numeric_limits<double>::infinity(); });
}

// The ideal loop (winding, diodes and ESR without resistance) is given the
// smallest loop resistance: a steady state whose diodes carry the load's
// mean, not Boost's "do not bracket the root".
TEST(Simulate, IdealLoopHasASteadyState) {
  Circuit d = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  d.source.winding_ohm = 0;
  d.filter.esr_ohm = 0;
  d.diode.series_ohm = 0;
  const SimulationResult r = Simulate(d);
  EXPECT_NEAR(2 * r.diode_mean_A, r.mean_output_V / d.load_ohm, 0.01 * 4.0);
  EXPECT_LT(r.max_output_V, std::numbers::sqrt2 * d.source.emf_rms_V);
}

// A circuit outside the limits (a picofarad on a 4 A load) would need
// millions of steps: the budget ends it with its reason.
TEST(Simulate, RefusesACircuitBeyondTheWorkBudget) {
  Circuit d = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  d.filter.capacitance_F = 1e-12;
  d.filter.esr_ohm = 0;
  try {
    Simulate(d);
    ADD_FAILURE() << "simulated";
  } catch (const SimulationRefused& refused) {
    EXPECT_EQ(refused.reason, Refusal::TooManySteps);
  }
}

// A capacitor so large, and a load so light against the winding, that the
// output barely moves and the diodes conduct in short pulses: the load draws
// its current from the capacitor for the whole half period but the pulse.
TEST(Simulate, VeryLargeCapacitorGivesTheIdealRipple) {
  Circuit d = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  d.filter.capacitance_F = 0.1;
  d.filter.esr_ohm = 0;
  d.load_ohm = 400;
  const SimulationResult r = Simulate(d);
  const double load_A = r.mean_output_V / d.load_ohm;
  const double ideal = load_A / (2 * d.source.mains_hz * d.filter.capacitance_F);
  EXPECT_NEAR(r.ripple_pp_V, ideal, 0.2 * ideal);
  EXPECT_NEAR(r.ripple_pp_V, ideal * (1 - r.conduction_angle_deg / 180), 0.03 * r.ripple_pp_V)
      << "the capacitor discharges outside the pulse";
  EXPECT_LT(r.conduction_angle_deg, 30.0);
  EXPECT_LT(r.cycle_change_V, 1e-5);
}

// A light load: the capacitor holds the peak less the winding's and the two
// diodes' drops at the charging pulse's peak, which comes with the EMF's.
TEST(Simulate, LightLoadGivesThePeakLessTwoDrops) {
  Circuit d = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  d.load_ohm = 1e5;
  const SimulationResult r = Simulate(d);
  const double peak = std::numbers::sqrt2 * d.source.emf_rms_V;
  const double i = r.diode_peak_A;
  const double drop = d.diode.emission * kThermalVoltage * std::log1p(i / d.diode.saturation_A) + i * d.diode.series_ohm;
  EXPECT_NEAR(r.max_output_V, peak - 2 * drop - i * d.source.winding_ohm, 0.05);
  EXPECT_LT(r.max_output_V, peak - 0.6) << "two silicon drops even at a trickle";
  EXPECT_LT(r.ripple_pp_V, 0.01);
}

TEST(Simulate, DefaultDesignShowsWhatTheRulesHide) {
  const Circuit d = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  const SimulationResult r = Simulate(d);
  // Volts of ripple where 20 mV were asked, diode pulses of several times the load.
  EXPECT_GT(r.ripple_pp_V, 5.0);
  EXPECT_LT(r.min_output_V, 16.0);
  EXPECT_GT(r.diode_peak_A, 2.5 * 4.0);
  EXPECT_NEAR(2 * r.diode_mean_A, r.mean_output_V / d.load_ohm, 0.002 * 4.0) << "the bridge carries the load's mean";
  EXPECT_GT(r.diode_rms_A, r.diode_mean_A);
  EXPECT_GT(r.conduction_angle_deg, 20.0);
  EXPECT_LT(r.conduction_angle_deg, 180.0);
  EXPECT_NEAR(r.secondary_rms_A, std::numbers::sqrt2 * r.diode_rms_A, 1e-9);
  EXPECT_LT(r.cycle_change_V, 1e-5);
}

TEST(Simulate, SixtyHertzRipplesLess) {
  Circuit d = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  const double at50 = Simulate(d).ripple_pp_V;
  d.source.mains_hz = 60;
  EXPECT_LT(Simulate(d).ripple_pp_V, at50 * 0.95);
}

TEST(MainsPeriods, RepeatsTheHalfPeriodWithOneDiodeInTheFirstHalf) {
  const Circuit d = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  const SimulationResult r = Simulate(d, 101);
  const Waveform w = MainsPeriods(r, 3);
  ASSERT_EQ(w.time_s.size(), 6u * 100 + 1);
  EXPECT_NEAR(w.time_s.back(), 3 / d.source.mains_hz, 1e-12);
  for (std::size_t k = 1; k < w.time_s.size(); ++k) ASSERT_GT(w.time_s[k], w.time_s[k - 1]);
  EXPECT_EQ(w.diode_A[150], 0.0) << "D1 is off in the negative half";
  EXPECT_EQ(w.output_V[150], w.output_V[50]);
  EXPECT_EQ(w.secondary_A[150], -w.secondary_A[50]);
}

}  // namespace
}  // namespace dorvantel::simulation
