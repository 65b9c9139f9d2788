// The rectifiers beside the bridge (half wave, centre tap, ± rails, doubler): what circuit
// theory and the published design tables say of each, and how the model
// scales the bridge's design for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "design_fields.h"
#include "simulation/steady_state.h"
#include "simulation/supply_model.h"
#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

Circuit Designed(Rectifier rectifier, int volts, int milliamps, int millivolts, DesignOverrides overrides = {}) {
  overrides.rectifier = rectifier;
  return SupplyFromDesign(testing::Designed(volts, milliamps, millivolts), overrides).circuit;
}

// The DC output current over the winding's RMS current (of each half for
// the centre tap), with a capacitor large enough that the ripple is small.
struct RatioCase {
  const char* source;
  Rectifier rectifier;
  int volts, milliamps;
  std::optional<double> winding_ohm;
  double published;
};

void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.source; }

class CurrentRatioTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(CurrentRatioTest, WithinTenPercentOfThePublishedRatio) {
  const RatioCase c = GetParam();
  DesignOverrides overrides;
  overrides.capacitance_uF = 100000;
  overrides.winding_resistance_ohm = c.winding_ohm;
  if (c.winding_ohm) overrides.diode_series_ohm = 0.02;
  const Circuit circuit = Designed(c.rectifier, c.volts, c.milliamps, 10, overrides);
  const SimulationResult r = Simulate(circuit);
  const double dc_A = r.mean_output_V / circuit.load_ohm;
  EXPECT_NEAR(dc_A / r.secondary_rms_A, c.published, 0.10 * c.published) << c.source;
}

// The ratio falls as the loop's resistance shrinks against the load (the
// pulses grow narrower and taller), so a table's figure holds for the loop
// it was drawn for. Hammond's "Design Guide for Rectifier Use" (capacitor
// input load): I DC = 0.62 x Sec. I AC for the full-wave bridge and 1.00
// for the full wave from a centre tap; both hold at the program's own
// estimates for the default design. For the half wave it prints 0.28,
// which needs a loop of well under a hundredth of the load; Petra Toroid's
// note "Methods of determining secondary current ratings in D.C. circuits"
// gives I AC = 2.6 x I DC (0.385) for the half wave with a capacitor, which
// holds for a low-resistance loop: 0.18 Ohm of winding and 0.02 Ohm of
// diode, 0.2 Ohm against the 8 Ohm load of 16 V at 2 A.
INSTANTIATE_TEST_SUITE_P(
    Published, CurrentRatioTest,
    ::testing::Values(RatioCase{"Hammond, full-wave bridge, 0.62", Rectifier::Bridge, 16, 4000, std::nullopt, 0.62},
                      RatioCase{"Hammond, full wave from a centre tap, 1.00 per half", Rectifier::CentreTap, 16, 4000,
                                std::nullopt, 1.00},
                      RatioCase{"Petra Toroid, half wave with a capacitor, 1 / 2.6", Rectifier::HalfWave, 16, 2000,
                                0.18, 1 / 2.6},
                      // Each half of the ± rails' winding carries a pulse
                      // of each rail in turn, in both halves of the period,
                      // as the bridge's winding carries its output's: the
                      // bridge's figure holds per half and per rail.
                      RatioCase{"Hammond, full-wave bridge, 0.62, per half and rail of the ± rails", Rectifier::Dual,
                                16, 4000, std::nullopt, 0.62}));

// Each circuit's diodes, against the same secondary and the same load with
// no ripple to speak of: what each diode carries on average and the reverse
// voltage it stands.
struct DiodeCase {
  Rectifier rectifier;
  double mean_share;     // of the load's DC current
  double reverse_peaks;  // in peaks of the EMF (at no load: the output is the peak)
};

class DiodeDutyTest : public ::testing::TestWithParam<DiodeCase> {};

TEST_P(DiodeDutyTest, MeanCurrentAndReverseVoltage) {
  const DiodeCase c = GetParam();
  DesignOverrides overrides;
  overrides.capacitance_uF = 100000;
  Circuit circuit = Designed(c.rectifier, 16, 4000, 10, overrides);
  const SimulationResult loaded = Simulate(circuit);
  EXPECT_NEAR(loaded.diode_mean_A, c.mean_share * loaded.mean_output_V / circuit.load_ohm,
              0.01 * loaded.mean_output_V / circuit.load_ohm)
      << "the diodes carry the load's charge in their share of the intervals";
  circuit.load_ohm = std::numeric_limits<double>::infinity();
  const SimulationResult idle = Simulate(circuit);
  const double peak_V = std::numbers::sqrt2 * circuit.source.emf_rms_V;
  EXPECT_NEAR(idle.diode_reverse_peak_V, c.reverse_peaks * peak_V, 0.03 * peak_V);
}

INSTANTIATE_TEST_SUITE_P(Rectifiers, DiodeDutyTest,
                         ::testing::Values(DiodeCase{Rectifier::Bridge, 0.5, 1.0},
                                           DiodeCase{Rectifier::HalfWave, 1.0, 2.0},
                                           DiodeCase{Rectifier::CentreTap, 0.5, 2.0},
                                           DiodeCase{Rectifier::Dual, 0.5, 2.0},
                                           // Each diode brings a whole period's charge of one
                                           // capacitor; the idle one stands the stack.
                                           DiodeCase{Rectifier::Doubler, 1.0, 2.0}));

TEST(Rectifiers, CentreTapTransformerCarriesBothHalves) {
  const Circuit circuit = Designed(Rectifier::CentreTap, 16, 4000, 10);
  const SimulationResult r = Simulate(circuit);
  EXPECT_NEAR(r.transformer_VA, 2 * r.secondary_rms_A * circuit.source.emf_rms_V, 1e-9 * r.transformer_VA);
  EXPECT_NEAR(r.diode_rms_A, r.secondary_rms_A, 1e-9) << "each half carries its diode's current";
}

// Against the centre tap on the same secondary and load: the positive rail
// is the same circuit, but each half of the winding carries the negative
// rail's pulses too, so its RMS current is sqrt(2) times one diode's.
TEST(Rectifiers, DualRailsWindingCarriesBothRails) {
  DesignOverrides overrides;
  overrides.winding_resistance_ohm = 0.3;
  const Circuit dual = Designed(Rectifier::Dual, 16, 4000, 10, overrides);
  Circuit tap = dual;
  tap.rectifier = Rectifier::CentreTap;
  const SimulationResult r = Simulate(dual), t = Simulate(tap);
  EXPECT_DOUBLE_EQ(r.mean_output_V, t.mean_output_V);
  EXPECT_DOUBLE_EQ(r.diode_rms_A, t.diode_rms_A);
  EXPECT_NEAR(r.secondary_rms_A, std::numbers::sqrt2 * t.secondary_rms_A, 1e-9);
  EXPECT_NEAR(r.transformer_VA, 2 * r.secondary_rms_A * dual.source.emf_rms_V, 1e-9 * r.transformer_VA);
  ASSERT_TRUE(r.negative_mean_output_V && r.negative_ripple_pp_V);
  EXPECT_EQ(*r.negative_mean_output_V, -r.mean_output_V);
  EXPECT_EQ(*r.negative_ripple_pp_V, r.ripple_pp_V);
  EXPECT_FALSE(t.negative_mean_output_V || t.negative_ripple_pp_V) << "one rail only";

  // Over a whole period the first half of the winding carries the positive
  // rail's pulse one way and the negative rail's the other: no DC.
  const Waveform w = MainsPeriods(r, 1);
  double sum = 0, largest = 0;
  for (double i : w.secondary_A) {
    sum += i;
    largest = std::max(largest, std::abs(i));
  }
  EXPECT_NEAR(sum / static_cast<double>(w.secondary_A.size()), 0, 1e-3 * largest);
  EXPECT_GT(largest, 0);
}

// The doubler's stack, against the bridge with the same capacitor and
// load: the ripple per ampere of load twice the bridge's (each capacitor
// recharged once a period, both discharged by the load between pulses half
// a period apart: I / (f C) against I / (2 f C), both less the pulses'
// width); the output more than one capacitor can hold; the winding carries
// both halves' pulses, reversed in the second: no DC in it.
TEST(Rectifiers, DoublerStacksTwoCapacitorsChargedByTurns) {
  DesignOverrides overrides;
  overrides.capacitance_uF = 47000;
  const Circuit c = Designed(Rectifier::Doubler, 16, 2000, 10, overrides);
  const Circuit bridge = Designed(Rectifier::Bridge, 16, 2000, 10, overrides);
  const SimulationResult r = Simulate(c), b = Simulate(bridge);
  const double load_A = r.mean_output_V / c.load_ohm;
  const double per_ampere = r.ripple_pp_V / load_A, bridge_per_ampere = b.ripple_pp_V * bridge.load_ohm / b.mean_output_V;
  EXPECT_NEAR(per_ampere, 2 * bridge_per_ampere, 0.10 * 2 * bridge_per_ampere);
  const double peak_V = std::numbers::sqrt2 * c.source.emf_rms_V;
  EXPECT_GT(r.mean_output_V, 1.2 * peak_V) << "two capacitors, each charged towards the peak";
  EXPECT_LT(r.max_output_V, 2 * peak_V);
  const Waveform w = MainsPeriods(r, 1);
  double sum = 0, largest = 0;
  for (double i : w.secondary_A) {
    sum += i;
    largest = std::max(largest, std::abs(i));
  }
  EXPECT_NEAR(sum / static_cast<double>(w.secondary_A.size()), 0, 1e-3 * largest);
  // Each capacitor's current over a period: the charging pulse less the
  // load in one half, the load alone in the other.
  EXPECT_GT(r.capacitor_ripple_rms_A, load_A);
  EXPECT_LT(r.capacitor_ripple_rms_A, r.diode_rms_A + load_A);
}

// A capacitor the load empties within the period would be charged the
// wrong way round through the idle diode: refused, not shown wrong.
TEST(Rectifiers, DoublerWhoseCapacitorEmptiesIsRefused) {
  DesignOverrides overrides;
  overrides.capacitance_uF = 22;
  const Circuit c = Designed(Rectifier::Doubler, 16, 4000, 10, overrides);
  try {
    Simulate(c);
    FAIL() << "simulated";
  } catch (const SimulationRefused& refused) {
    EXPECT_EQ(refused.reason, Refusal::StackEmptied);
  }
  overrides.capacitance_uF = 22000;
  EXPECT_NO_THROW(Simulate(Designed(Rectifier::Doubler, 16, 4000, 10, overrides)));
}

// After the doubler each filter is its stacked variant, under its own name,
// and a filter without one is refused; after any other rectifier the filter
// itself. A choke input cannot follow the doubler's capacitors.
TEST(Rectifiers, DoublerTakesEachFiltersStackedVariant) {
  for (const Filter filter : kFilters) {
    DesignOverrides overrides;
    overrides.filter = filter;
    Circuit c = Designed(Rectifier::Doubler, 16, 4000, 10, overrides);
    if (filter == Filter::ChokeInput) {
      EXPECT_EQ(CaseOf(filter).stacked, nullptr);
      EXPECT_THROW(FilterCaseOf(c), std::invalid_argument);
      c.rectifier = Rectifier::Bridge;
      EXPECT_EQ(&FilterCaseOf(c), &CaseOf(filter));
      continue;
    }
    ASSERT_NE(CaseOf(filter).stacked, nullptr) << CaseOf(filter).key;
    EXPECT_EQ(&FilterCaseOf(c), CaseOf(filter).stacked);
    EXPECT_STREQ(FilterCaseOf(c).key, CaseOf(filter).key);
    EXPECT_NE(FilterCaseOf(c).turned, nullptr);
    c.rectifier = Rectifier::Bridge;
    EXPECT_EQ(&FilterCaseOf(c), &CaseOf(filter));
  }
}

// The bridge's design scaled for the circuit.
TEST(SupplyFromDesign, ScalesTheBridgesDesignForTheRectifier) {
  const DesignValues v = testing::Designed(16, 4000, 10);
  const SupplyModel bridge = SupplyFromDesign(v);
  DesignOverrides overrides;
  overrides.rectifier = Rectifier::HalfWave;
  const SupplyModel half = SupplyFromDesign(v, overrides);
  overrides.rectifier = Rectifier::CentreTap;
  const SupplyModel tap = SupplyFromDesign(v, overrides);

  EXPECT_EQ(half.circuit.rectifier, Rectifier::HalfWave);
  EXPECT_EQ(half.secondary.rated_rms_V, bridge.secondary.rated_rms_V);
  EXPECT_NEAR(half.secondary.rated_A, bridge.secondary.rated_A * 0.62 / 0.385, 1e-9);
  EXPECT_DOUBLE_EQ(half.circuit.filter.capacitance_F, 2 * bridge.circuit.filter.capacitance_F)
      << "two of the design's capacitors in parallel";
  EXPECT_NEAR(half.circuit.filter.esr_ohm, bridge.circuit.filter.esr_ohm / 2, 1e-12);
  EXPECT_LT(half.circuit.source.winding_ohm, bridge.circuit.source.winding_ohm) << "a transformer for more current";

  EXPECT_EQ(tap.secondary.rated_rms_V, bridge.secondary.rated_rms_V) << "each half the design's voltage";
  EXPECT_NEAR(tap.secondary.rated_A, bridge.secondary.rated_A / std::numbers::sqrt2, 1e-9);
  EXPECT_EQ(tap.circuit.filter.capacitance_F, bridge.circuit.filter.capacitance_F);

  overrides.rectifier = Rectifier::Dual;
  const SupplyModel dual = SupplyFromDesign(v, overrides);
  EXPECT_EQ(dual.secondary.rated_rms_V, bridge.secondary.rated_rms_V) << "each half the design's voltage";
  EXPECT_EQ(dual.secondary.rated_A, bridge.secondary.rated_A) << "each half carries both pulses, as the bridge's";
  EXPECT_EQ(dual.circuit.filter.capacitance_F, bridge.circuit.filter.capacitance_F) << "each rail's";
  EXPECT_EQ(dual.circuit.load_ohm, bridge.circuit.load_ohm) << "each rail's";
  EXPECT_NEAR(dual.circuit.source.winding_ohm,
              TransformerRegulation(2 * v.secondary_power_W) * v.secondary_voltage_V / v.secondary_current_A, 1e-12)
      << "a transformer for both rails";

  overrides.rectifier = Rectifier::Doubler;
  const SupplyModel doubler = SupplyFromDesign(v, overrides);
  EXPECT_EQ(doubler.secondary.rated_rms_V, bridge.secondary.rated_rms_V / 2) << "each capacitor charges to the peak";
  EXPECT_EQ(doubler.secondary.rated_A, 2 * bridge.secondary.rated_A) << "a whole period's charge each half";
  EXPECT_DOUBLE_EQ(doubler.circuit.filter.capacitance_F, 2 * bridge.circuit.filter.capacitance_F)
      << "ripple I / (f C) against the bridge's I / (2 f C)";
  EXPECT_NEAR(doubler.circuit.filter.esr_ohm, bridge.circuit.filter.esr_ohm / 2, 1e-12);
  EXPECT_NEAR(doubler.circuit.source.winding_ohm,
              TransformerRegulation(v.secondary_power_W) * (v.secondary_voltage_V / 2) / (2 * v.secondary_current_A),
              1e-12)
      << "the bridge's power at half the voltage and twice the current";

  overrides.rectifier = Rectifier::HalfWave;
  overrides.capacitance_uF = 1000;
  EXPECT_EQ(SupplyFromDesign(v, overrides).circuit.filter.capacitance_F, 1000e-6) << "an override is taken as given";
}

TEST(SupplyFromDesign, TheBridgeIsTheDesignsOwnCircuit) {
  const DesignValues v = testing::Designed(16, 4000, 10);
  DesignOverrides bridge;
  bridge.rectifier = Rectifier::Bridge;
  const Circuit a = SupplyFromDesign(v).circuit, b = SupplyFromDesign(v, bridge).circuit;
  EXPECT_EQ(a.source.winding_ohm, b.source.winding_ohm);
  EXPECT_EQ(a.filter.capacitance_F, b.filter.capacitance_F);
  EXPECT_EQ(a.source.winding_ohm, TransformerRegulation(v.secondary_power_W) * v.secondary_voltage_V /
                                      v.secondary_current_A);
}

// The names are the command line's and the JSON's contract; a rectifier
// missing from CaseOf would fall back to another's case.
TEST(Rectifiers, EveryCaseIsItsOwnUnderItsName) {
  EXPECT_STREQ(CaseOf(Rectifier::Bridge).key, "bridge");
  EXPECT_STREQ(CaseOf(Rectifier::HalfWave).key, "half-wave");
  EXPECT_STREQ(CaseOf(Rectifier::CentreTap).key, "centre-tap");
  EXPECT_STREQ(CaseOf(Rectifier::Dual).key, "dual");
  EXPECT_NE(&CaseOf(Rectifier::Dual), &CaseOf(Rectifier::CentreTap));
  EXPECT_STREQ(CaseOf(Rectifier::Doubler).key, "doubler");
  EXPECT_NE(&CaseOf(Rectifier::Doubler), &CaseOf(Rectifier::Bridge));
  EXPECT_NE(&CaseOf(Rectifier::HalfWave), &CaseOf(Rectifier::Bridge));
  EXPECT_NE(&CaseOf(Rectifier::CentreTap), &CaseOf(Rectifier::Bridge));
}

}  // namespace
}  // namespace dorvantel::simulation
