// The choke-input filter (LC): its defaults, its critical inductance, what
// circuit theory says of the output above and below it, its netlist,
// schematic and switch-on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "design_fields.h"
#include "simulation/circuit_equations.h"
#include "simulation/figures.h"
#include "simulation/netlist.h"
#include "simulation/schematic.h"
#include "simulation/steady_state.h"
#include "simulation/supply_model.h"
#include "simulation/switch_on.h"
#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

SupplyModel Model(int volts, int milliamps, DesignOverrides overrides = {}) {
  overrides.filter = Filter::ChokeInput;
  return SupplyFromDesign(testing::Designed(volts, milliamps, 10), overrides);
}

Circuit Choke(double choke_H, Rectifier rectifier = Rectifier::Bridge) {
  DesignOverrides overrides;
  overrides.rectifier = rectifier;
  Circuit c = Model(16, 4000, overrides).circuit;
  c.filter.choke_H = choke_H;
  return c;
}

// R / (3 w) for the full-wave rectifiers, none for the half-wave one.
TEST(ChokeInputTest, TheCriticalInductanceIsTheLoadOverThreeOmega) {
  Circuit c = Choke(0.01);
  c.load_ohm = 1130;
  c.source.mains_hz = 60;
  // The ARRL Handbook's rule at 60 Hz: R / 1130 H.
  EXPECT_NEAR(*CriticalInductance_H(c), 1.0, 1e-3);
  c.source.mains_hz = 50;
  EXPECT_DOUBLE_EQ(*CriticalInductance_H(c), 1130 / (3 * 2 * std::numbers::pi * 50));
  c.rectifier = Rectifier::CentreTap;
  EXPECT_DOUBLE_EQ(*CriticalInductance_H(c), 1130 / (3 * 2 * std::numbers::pi * 50)) << "two pulses, as the bridge";
  c.rectifier = Rectifier::HalfWave;
  EXPECT_FALSE(CriticalInductance_H(c)) << "no choke keeps a half-wave rectifier's current flowing";
  c.rectifier = Rectifier::Bridge;
  c.load_ohm = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(CriticalInductance_H(c)) << "nor any current without a load";
}

struct DefaultCase {
  const char* why;
  int volts, milliamps;
  double mains_hz;
  double choke_mH;  // twice R / (3 w), up to E6
};

class ChokeDefaultTest : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(ChokeDefaultTest, TwiceTheCriticalUpToE6AndThreePerCentOfTheLoad) {
  const DefaultCase d = GetParam();
  DesignOverrides overrides;
  overrides.mains_hz = d.mains_hz;
  const Circuit c = Model(d.volts, d.milliamps, overrides).circuit;
  EXPECT_DOUBLE_EQ(c.filter.choke_H * 1e3, d.choke_mH);
  EXPECT_GE(c.filter.choke_H, 2 * *CriticalInductance_H(c));
  EXPECT_DOUBLE_EQ(c.filter.choke_ohm, 0.03 * c.load_ohm);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ChokeDefaultTest,
    ::testing::Values(DefaultCase{"4 Ohm: 2 x 4.24 mH", 16, 4000, 50, 10},
                      DefaultCase{"4 Ohm at 60 Hz: 2 x 3.54 mH", 16, 4000, 60, 10},
                      DefaultCase{"16.7 Ohm: 2 x 17.7 mH, the next decade's 47", 5, 300, 50, 47},
                      DefaultCase{"1 kOhm: 2 x 1.06 H", 100, 100, 50, 2200}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(ChokeInputTest, ARoundValueStaysAndGivenPartsAreTaken) {
  // Twice the critical inductance exactly 4.7 mH: that value, not 6.8.
  const double load_ohm = 4.7e-3 / 2 * 3 * 2 * std::numbers::pi * 50;
  EXPECT_DOUBLE_EQ(DefaultChoke_H(load_ohm, 50), 0.0047);
  EXPECT_DOUBLE_EQ(DefaultChoke_H(load_ohm * 1.01, 50), 0.0068);

  DesignOverrides given;
  given.choke_mH = 33;
  given.choke_ohm = 0;
  const Circuit set = Model(16, 4000, given).circuit;
  EXPECT_DOUBLE_EQ(set.filter.choke_H, 0.033);
  EXPECT_EQ(set.filter.choke_ohm, 0);
  given.choke_mH = 0;
  EXPECT_THROW(Model(16, 4000, given), std::invalid_argument) << "a choke of nothing is no choke input";
}

// Above the critical inductance the choke's current never stops and the
// rectifier's output is the rectified sine itself: its mean is the average
// of a full-wave rectified sine, 2 sqrt(2) / pi = 0.90 of the EMF's RMS
// (the Fourier series' constant term), less the drops the DC makes in the
// loop: the path's two diodes at the mean current and the winding's and
// the choke's resistance. The classic "0.90 of the secondary's RMS".
TEST(ChokeInputTest, AboveTheCriticalTheOutputIsPointNineOfTheRmsLessTheDrops) {
  for (const Rectifier rectifier : {Rectifier::Bridge, Rectifier::CentreTap}) {
    const Circuit c = Choke(0.05, rectifier);  // more than ten times the critical 4.2 mH
    const SimulationResult r = Simulate(c);
    const double load_A = r.mean_output_V / c.load_ohm;
    const int diodes = CaseOf(rectifier).factors.diodes_in_path;
    const double drops_V = diodes * c.diode.emission * kThermalVoltage * std::log1p(load_A / c.diode.saturation_A) +
                           (c.source.winding_ohm + diodes * c.diode.series_ohm + c.filter.choke_ohm) * load_A;
    const double rectified_V = 2 * std::numbers::sqrt2 / std::numbers::pi * c.source.emf_rms_V;
    EXPECT_NEAR(r.mean_output_V, rectified_V - drops_V, 0.02 * r.mean_output_V) << CaseOf(rectifier).key;
    EXPECT_NEAR(r.conduction_angle_deg, 180, 1e-9) << "the current never stops";
    EXPECT_GT(r.diode_peak_A, load_A);
    EXPECT_LT(r.diode_peak_A, 1.3 * load_A) << "a nearly constant current, not the capacitor's pulses";
  }
}

// The critical inductance is where the current starts to stop. Its rule
// takes the loop's drops and the capacitor's reactance at the ripple's
// frequency as nothing: here 2 % drops (90 V of 100 V RMS into 100 Ohm,
// the critical 106 mH) and 10 mF (0.16 Ohm at 100 Hz against the choke's
// 67 Ohm). The design's 16 V 4 A with 2200 uF loses a fifth of the
// rectified EMF in the loop and resonates nearer: there the current stops
// up to about 1.6 times the critical, and the default is twice it.
struct Continuity {
  double choke_per_critical;
  bool continuous;
};

class ChokeContinuityTest : public ::testing::TestWithParam<Continuity> {};

TEST_P(ChokeContinuityTest, TheCurrentStopsBelowTheCriticalInductance) {
  const Continuity k = GetParam();
  Circuit c = Choke(0.01);
  c.source.emf_rms_V = 100;
  c.source.winding_ohm = 0.1;
  c.load_ohm = 100;
  c.filter.capacitance_F = 10e-3;
  c.filter.esr_ohm = EstimatedEsr(c.filter.capacitance_F);
  c.filter.choke_ohm = 0;
  c.filter.choke_H = k.choke_per_critical * *CriticalInductance_H(c);
  const SimulationResult r = Simulate(c);
  const double rectified_V = 2 * std::numbers::sqrt2 / std::numbers::pi * c.source.emf_rms_V;
  if (k.continuous) {
    EXPECT_NEAR(r.conduction_angle_deg, 180, 1e-9);
    EXPECT_GT(*std::min_element(r.interval.diode_A.begin(), r.interval.diode_A.end()), 0);
    EXPECT_LT(r.mean_output_V, rectified_V);
  } else {
    EXPECT_LT(r.conduction_angle_deg, 170);
    EXPECT_EQ(*std::min_element(r.interval.diode_A.begin(), r.interval.diode_A.end()), 0) << "the diodes block";
  }
}

INSTANTIATE_TEST_SUITE_P(AroundTheCritical, ChokeContinuityTest,
                         ::testing::Values(Continuity{0.5, false}, Continuity{0.9, false}, Continuity{1.1, true},
                                           Continuity{3, true}));

// A light load's current stops: the output climbs above 0.90 of the RMS
// towards the peak, which a choke above the critical inductance keeps it
// from.
TEST(ChokeInputTest, BelowTheCriticalTheOutputRisesTowardsThePeak) {
  Circuit heavy = Choke(0.01);
  Circuit light = heavy;
  light.load_ohm = 20 * heavy.load_ohm;  // a critical inductance of 85 mH
  const SimulationResult h = Simulate(heavy);
  const SimulationResult l = Simulate(light);
  const double rectified_V = 2 * std::numbers::sqrt2 / std::numbers::pi * heavy.source.emf_rms_V;
  EXPECT_LT(h.mean_output_V, rectified_V);
  EXPECT_GT(l.mean_output_V, rectified_V);
  EXPECT_LT(l.mean_output_V, std::numbers::sqrt2 * light.source.emf_rms_V);

  Circuit open = heavy;
  open.load_ohm = std::numeric_limits<double>::infinity();
  const SimulationResult o = Simulate(open);
  EXPECT_NEAR(o.mean_output_V, std::numbers::sqrt2 * open.source.emf_rms_V, 0.03 * o.mean_output_V)
      << "without a load the capacitor holds the peak less a diode's drop at no current";
}

// A choke without current stays so while the rectified EMF is below what
// the choke sees (the diodes block), and starts as soon as it is above: the
// steady state's interval ends before the EMF rises again, the switch-on's
// run goes on through many stops and starts.
TEST(ChokeInputTest, ACurrentThatStoppedStaysStoppedUntilTheEmfExceedsTheOutput) {
  const Circuit c = Choke(0.01);
  const CircuitEquations equations(c, 0, kSmallestLoopOhm);
  const double quarter_s = 0.25 / c.source.mains_hz;
  const double output_V = 0.5 * std::numbers::sqrt2 * c.source.emf_rms_V;
  State derivative{};
  for (const double stopped_A : {0.0, -1e-4}) {  // stopped, and a step's overshoot below 0
    const State blocked{stopped_A, output_V};
    equations(blocked, derivative, 0.02 * quarter_s);  // the EMF just above 0
    EXPECT_EQ(derivative[0], 0) << stopped_A;
    EXPECT_EQ(equations.path(blocked, 0.02 * quarter_s), 0);
    equations(blocked, derivative, quarter_s);  // the EMF's peak
    EXPECT_GT(derivative[0], 0) << stopped_A;
  }
  // A flowing current falls while the EMF is below the output.
  equations(State{1, output_V}, derivative, 0.02 * quarter_s);
  EXPECT_LT(derivative[0], 0);
  EXPECT_EQ(equations.path(State{1, output_V}, 0.02 * quarter_s), 1) << "the path's current is the choke's";
}

// The half-wave rectifier's choke current must stop in every period: over
// the whole period the EMF's mean is 0.
TEST(ChokeInputTest, TheHalfWavesCurrentStopsEveryPeriod) {
  const Circuit c = Choke(0.1, Rectifier::HalfWave);
  const SimulationResult r = Simulate(c);
  EXPECT_LT(r.conduction_angle_deg, 350);
  EXPECT_GT(r.conduction_angle_deg, 180) << "the choke carries the current on into the negative half";
  EXPECT_EQ(*std::min_element(r.interval.diode_A.begin(), r.interval.diode_A.end()), 0);
}

struct WarningCase {
  Rectifier rectifier;
  double choke_mH;
  std::optional<WarningKind> expected;
};

class ChokeWarningTest : public ::testing::TestWithParam<WarningCase> {};

TEST_P(ChokeWarningTest, BelowTheCriticalItSaysSo) {
  const WarningCase w = GetParam();
  DesignOverrides overrides;
  overrides.rectifier = w.rectifier;
  overrides.choke_mH = w.choke_mH;
  const DesignValues design = testing::Designed(16, 4000, 10);
  overrides.filter = Filter::ChokeInput;
  const SupplyModel m = SupplyFromDesign(design, overrides);
  const std::vector<Warning> found = Warnings(design, m, Simulate(m.circuit));
  int chokes = 0;
  for (const Warning& warning : found) {
    if (warning.kind != WarningKind::ChokeBelowCriticalInductance && warning.kind != WarningKind::ChokeCurrentAlwaysStops) {
      continue;
    }
    ++chokes;
    ASSERT_TRUE(w.expected);
    EXPECT_EQ(warning.kind, *w.expected);
    EXPECT_DOUBLE_EQ(warning.value, w.choke_mH);
    if (warning.kind == WarningKind::ChokeBelowCriticalInductance) {
      EXPECT_NEAR(warning.limit, 4 / (3 * 2 * std::numbers::pi * 50) * 1e3, 1e-9) << "in mH";
    }
  }
  EXPECT_EQ(chokes, w.expected ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Chokes, ChokeWarningTest,
    ::testing::Values(WarningCase{Rectifier::Bridge, 3.3, WarningKind::ChokeBelowCriticalInductance},
                      WarningCase{Rectifier::Bridge, 4.7, std::nullopt},
                      WarningCase{Rectifier::CentreTap, 2.2, WarningKind::ChokeBelowCriticalInductance},
                      WarningCase{Rectifier::HalfWave, 1000, WarningKind::ChokeCurrentAlwaysStops}));

TEST(ChokeInputTest, TheNetlistStartsTheChokesCurrentWithUic) {
  Circuit c = Choke(0.01);
  c.filter.choke_ohm = 0.12;
  State state{};
  state[0] = 3.25;
  state[1] = 15.5;
  const std::string n = Netlist(c, state, "lc");
  EXPECT_NE(n.find("D1 d1 rect DBRIDGE\n"), std::string::npos) << n;
  EXPECT_NE(n.find("L1 rect choke 0.01 IC=3.25\n"), std::string::npos) << n;
  EXPECT_NE(n.find("RL choke out 0.12\n"), std::string::npos) << n;
  EXPECT_NE(n.find("RESR out cap "), std::string::npos) << n;
  EXPECT_NE(n.find("RLOAD out 0 "), std::string::npos) << n;
  EXPECT_NE(n.find(".ic v(cap)=15.5\n"), std::string::npos) << n;
  EXPECT_NE(n.find(" uic\n"), std::string::npos) << "ngspice takes an inductor's IC= only with uic: " << n;

  const std::string on = SwitchOnNetlist(c, SimulateSwitchOn(c, 14), "lc");
  EXPECT_NE(on.find("L1 rect choke 0.01 IC=0\n"), std::string::npos) << on;
  EXPECT_NE(on.find(".ic v(cap)=0\n"), std::string::npos) << on;
  EXPECT_NE(on.find(" uic\n"), std::string::npos) << on;

  c.filter.kind = Filter::Capacitor;
  EXPECT_EQ(Netlist(c, state, "c").find("uic"), std::string::npos) << "the capacitor's deck stays as it was";
}

TEST(ChokeInputTest, TheSchematicShowsTheChokeBeforeTheCapacitorAndTheLoad) {
  Circuit c = Choke(0.047);
  c.filter.choke_ohm = 0.5;
  const Schematic s = SchematicOf(c, "1N5400");
  const SchematicPart* choke = nullptr;
  const SchematicPart* capacitor = nullptr;
  const SchematicPart* load = nullptr;
  for (const SchematicPart& part : s.parts) {
    if (part.role == PartRole::Choke) choke = &part;
    if (part.role == PartRole::Capacitor) capacitor = &part;
    if (part.role == PartRole::Load) load = &part;
  }
  ASSERT_NE(choke, nullptr);
  ASSERT_NE(capacitor, nullptr);
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(choke->symbol, Symbol::Inductor);
  ASSERT_EQ(choke->values.size(), 2u);
  EXPECT_EQ(choke->values[0].quantity, Quantity::Millihenries);
  EXPECT_DOUBLE_EQ(choke->values[0].value, 47);
  EXPECT_EQ(choke->values[1].value, 0.5);
  EXPECT_LE(choke->to.x, capacitor->from.x) << "the capacitor hangs after the choke";
  EXPECT_GT(load->from.x, choke->to.x);
}

// Switched on at the EMF's peak, the choke starts without current: no
// current at t = 0, where the capacitor filter has its highest, and a first
// peak the choke holds below the capacitor filter's.
TEST(ChokeInputTest, TheSwitchOnStartsWithoutCurrent) {
  const Circuit c = Choke(0.01);
  Circuit plain = c;
  plain.filter.kind = Filter::Capacitor;
  const SimulationResult steady = Simulate(c);
  const SwitchOnRun run = SimulateSwitchOn(c, steady.mean_output_V);
  const SwitchOnRun bare = SimulateSwitchOn(plain, Simulate(plain).mean_output_V);
  EXPECT_EQ(run.waveform.diode_A.front(), 0);
  EXPECT_GT(run.peak_A, 0);
  EXPECT_LT(run.peak_A, bare.peak_A / 2);
  ASSERT_TRUE(run.time_to_target_s);
  EXPECT_GT(*run.time_to_target_s, 0);

  // A limit above the choke's own peak asks for no limiter.
  const SwitchOn limited = SwitchOnOf(c, steady, run.peak_A * 1.1);
  ASSERT_TRUE(limited.ntc_cold_ohm);
  EXPECT_EQ(*limited.ntc_cold_ohm, 0);
}

}  // namespace
}  // namespace dorvantel::simulation
