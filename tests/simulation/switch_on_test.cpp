// The switch-on transient and the inrush limiter's sizing, against hand
// calculations on circuits where one part dominates.
#include "simulation/switch_on.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "design_fields.h"
#include "simulation/steady_state.h"
#include "simulation/supply_model.h"

namespace dorvantel::simulation {
namespace {

// A bridge behind `winding_ohm` into C, with SPICE's default diode.
Circuit Bridge(double emf_rms_V, double winding_ohm, double capacitance_F, double load_ohm) {
  Circuit c;
  c.source.emf_rms_V = emf_rms_V;
  c.source.winding_ohm = winding_ohm;
  c.filter.capacitance_F = capacitance_F;
  c.load_ohm = load_ohm;
  return c;
}

TEST(SwitchOnTest, FirstPeakIsTheEmfPeakOverTheLoop) {
  // 100 V peak behind 10 Ohm into an empty capacitor: the two diodes' drops
  // at 10 A (n = 1, Is = 1e-14: 2 x 0.0259 ln(1e15)) take 1.79 V of it.
  const Circuit c = Bridge(100 / std::numbers::sqrt2, 10, 1e-3, 1e3);
  const SwitchOnRun run = SimulateSwitchOn(c, 90);
  const double diodes_V = 2 * kThermalVoltage * std::log(run.peak_A / 1e-14);
  EXPECT_NEAR(run.peak_A, (100 - diodes_V) / 10, 1e-6);
  EXPECT_NEAR(run.peak_A, 9.82, 0.01);
  EXPECT_DOUBLE_EQ(run.waveform.diode_A.front(), run.peak_A) << "the EMF's peak comes at t = 0";
  EXPECT_NEAR(run.waveform.secondary_V.front(), 100, 1e-9) << "switched on at the peak, not at the zero crossing";
  EXPECT_NEAR(run.waveform.output_V.front(), 0, 1e-9) << "the capacitor starts empty";
}

TEST(SwitchOnTest, HalfPeriodI2tOfAStiffCapacitor) {
  // 1 F hardly charges in 10 ms, so the path carries |EMF| / R throughout
  // the first half period: I2t = Vp^2 / R^2 x T / 4 (the drops of 1.6 V take
  // 0.3 % of 1000 V off each current).
  // A steady mean of 50 mV: some 10 A into 1 F reach 90 % of it within
  // the first half period, and the run ends with the first period (900 V
  // would take some 200 s).
  const Circuit c = Bridge(1000 / std::numbers::sqrt2, 100, 1.0, 1e6);
  const SwitchOnRun run = SimulateSwitchOn(c, 0.05);
  EXPECT_NEAR(run.waveform.time_s.back(), 0.02, 1e-12);
  EXPECT_NEAR(run.i2t_A2s, 1000.0 * 1000 / (100 * 100) * 0.02 / 4, 0.01 * 0.5);
}

TEST(SwitchOnTest, TimeToNinetyPercentFollowsTheChargingTimeConstant) {
  // Without load and with the capacitor charging through 1 Ohm at the EMF's
  // peak, a C ten times larger takes clearly longer; the target is reached at
  // the first sample at or above it, within a sample.
  const SwitchOnRun small = SimulateSwitchOn(Bridge(10, 1, 1e-3, 1e9), 13);
  const SwitchOnRun large = SimulateSwitchOn(Bridge(10, 1, 1e-2, 1e9), 13);
  ASSERT_TRUE(small.time_to_target_s && large.time_to_target_s);
  EXPECT_GT(*large.time_to_target_s, 3 * *small.time_to_target_s);
  // Where it is reached the output stands at the target.
  const auto& w = small.waveform;
  std::size_t k = 0;
  while (w.time_s[k] < *small.time_to_target_s) ++k;
  EXPECT_GE(w.output_V[k], small.target_V);
  EXPECT_LT(w.output_V[k - 1], small.target_V);
  EXPECT_NEAR(small.target_V, 0.9 * 13, 1e-12);
  // The run ends with the mains period that reached it.
  const double period = 0.02;
  EXPECT_NEAR(w.time_s.back(), period * std::ceil(*small.time_to_target_s / period), 1e-12);
}

TEST(SwitchOnTest, ATargetOutOfReachEndsTheRunWithoutATime) {
  const SwitchOnRun run = SimulateSwitchOn(Bridge(10, 1, 1e-3, 10), 100);
  EXPECT_FALSE(run.time_to_target_s);
  EXPECT_LT(run.waveform.time_s.back(), kSwitchOnMaxPeriods * 0.02) << "settled runs stop early";
}

TEST(SwitchOnTest, TimeToNinetyAimsAtTheSteadyMeanOfTheStore) {
  // 3 V at 800 mA: an ESR of some 9 Ohm beside a 3.75 Ohm load. At rest the
  // capacitor would stand at 3.4 times the output; in the steady state no DC
  // flows through it, and its mean is the output's.
  const Circuit c = SupplyFromDesign(testing::Designed(3, 800, 372)).circuit;
  ASSERT_GT(c.filter.esr_ohm, c.load_ohm);
  const SimulationResult steady = Simulate(c);
  const SwitchOnRun run = SimulateSwitchOn(c, steady.mean_output_V);
  ASSERT_TRUE(run.time_to_target_s);
  EXPECT_DOUBLE_EQ(run.target_V, 0.9 * steady.mean_output_V);
}

// The first peak is the first half period's, which the surge rating is for:
// a C-L-C filter's later pulses grow towards the steady peak. A choke at the
// input starts without current: there the run's highest.
TEST(SwitchOnTest, FirstPeakIsTheFirstHalfPeriodsButAChokeInputsTheRuns) {
  for (const Filter filter : {Filter::Clc, Filter::ChokeInput}) {
    DesignOverrides overrides;
    overrides.rectifier = Rectifier::CentreTap;
    overrides.filter = filter;
    const Circuit c = SupplyFromDesign(testing::Designed(12, 4000, 1000), overrides).circuit;
    const SwitchOnRun run = SimulateSwitchOn(c, Simulate(c).mean_output_V);
    const Waveform& w = run.waveform;
    const double half = 0.5 / c.source.mains_hz;
    double first = 0, later = 0;
    for (std::size_t k = 0; k < w.time_s.size(); ++k) {
      double& highest = w.time_s[k] <= half + 1e-12 ? first : later;
      highest = std::max(highest, w.diode_A[k]);
    }
    if (filter == Filter::Clc) {
      EXPECT_DOUBLE_EQ(run.peak_A, first);
      EXPECT_GT(later, first) << "this design's later pulses are higher";
    } else {
      EXPECT_DOUBLE_EQ(run.peak_A, std::max(first, later));
    }
  }
}

TEST(SwitchOnTest, LimiterBringsThePeakDownToTheLimit) {
  const DesignValues design = testing::Designed(16, 4000, 10);
  const Circuit c = SupplyFromDesign(design).circuit;
  const SimulationResult steady = Simulate(c);
  const SwitchOn bare = SwitchOnOf(c, steady, std::nullopt);
  EXPECT_FALSE(bare.ntc_cold_ohm);
  EXPECT_FALSE(bare.with_ntc);

  const double limit = bare.bare.peak_A / 3;
  const SwitchOn limited = SwitchOnOf(c, steady, limit);
  ASSERT_TRUE(limited.ntc_cold_ohm && limited.with_ntc && limited.ntc_energy_J);
  EXPECT_GT(*limited.ntc_cold_ohm, 0);
  EXPECT_NEAR(limited.with_ntc->peak_A, limit, 1e-6 * limit);
  EXPECT_NEAR(*limited.ntc_energy_J, 0.5 * c.filter.capacitance_F * steady.max_output_V * steady.max_output_V, 1e-12);
  EXPECT_GT(limited.with_ntc->i2t_A2s, 0);
  EXPECT_LT(limited.with_ntc->i2t_A2s, limited.bare.i2t_A2s);
  // A limit above the peak needs no limiter.
  EXPECT_EQ(LimiterResistance(c, 2 * bare.bare.peak_A), 0.0);
}

TEST(SwitchOnTest, RefusesWhatSimulateRefuses) {
  EXPECT_THROW(SimulateSwitchOn(Bridge(10, 1, 0, 10), 10), std::invalid_argument);
  EXPECT_THROW(SimulateSwitchOn(Bridge(0, 1, 1e-3, 10), 10), std::invalid_argument);
  EXPECT_THROW(LimiterResistance(Bridge(10, 1, 1e-3, 10), 0), std::invalid_argument);
}

}  // namespace
}  // namespace dorvantel::simulation
