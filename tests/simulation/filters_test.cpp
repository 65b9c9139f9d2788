// The filters after the capacitor (CRC, CLC): what circuit theory says of
// the steady state they give, the defaults the model picks for their parts,
// and the netlist and schematic made from them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "design_fields.h"
#include "simulation/netlist.h"
#include "simulation/schematic.h"
#include "simulation/steady_state.h"
#include "simulation/supply_model.h"
#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

Circuit Designed(Filter filter, DesignOverrides overrides = {}) {
  overrides.filter = filter;
  return SupplyFromDesign(testing::Designed(16, 4000, 10), overrides).circuit;
}

Circuit Crc(double filter_ohm, double second_F) {
  Circuit c = Designed(Filter::Crc);
  c.filter.filter_ohm = filter_ohm;
  c.filter.second_capacitance_F = second_F;
  return c;
}

TEST(CrcFilterTest, TheDefaultsAreFivePerCentOfTheLoadAndTheDesignsCapacitor) {
  const Circuit plain = Designed(Filter::Capacitor);
  const Circuit crc = Designed(Filter::Crc);
  EXPECT_EQ(crc.filter.kind, Filter::Crc);
  EXPECT_DOUBLE_EQ(crc.filter.filter_ohm, 0.05 * crc.load_ohm);
  EXPECT_DOUBLE_EQ(crc.filter.second_capacitance_F, plain.filter.capacitance_F);
  EXPECT_EQ(crc.filter.capacitance_F, plain.filter.capacitance_F) << "the first capacitor stays the design's";

  DesignOverrides given;
  given.filter_ohm = 0.5;
  given.second_capacitance_uF = 470;
  const Circuit set = Designed(Filter::Crc, given);
  EXPECT_EQ(set.filter.filter_ohm, 0.5);
  EXPECT_EQ(set.filter.second_capacitance_F, 470e-6);

  given.filter_ohm = 0;
  EXPECT_THROW(Designed(Filter::Crc, given), std::invalid_argument) << "a resistor of nothing is no CRC filter";
}

// With a negligible Rf and no ESR the two capacitors are one of C1 + C2:
// the CRC filter must give what the capacitor filter gives with the sum.
TEST(CrcFilterTest, ANegligibleResistorJoinsTheCapacitors) {
  // 10 mOhm: far below the loop's 0.4 Ohm of winding, and still a time
  // constant Rf C2 the solver steps through.
  Circuit crc = Crc(0.01, 2200e-6);
  crc.filter.esr_ohm = 0;
  Circuit sum = crc;
  sum.filter.kind = Filter::Capacitor;
  sum.filter.capacitance_F += crc.filter.second_capacitance_F;
  const SimulationResult a = Simulate(crc);
  const SimulationResult b = Simulate(sum);
  // Rf still carries the load's DC.
  const double drop_V = crc.filter.filter_ohm * a.mean_output_V / crc.load_ohm;
  EXPECT_NEAR(a.mean_output_V + drop_V, b.mean_output_V, 2e-4 * b.mean_output_V);
  EXPECT_NEAR(a.ripple_pp_V, b.ripple_pp_V, 0.02 * b.ripple_pp_V);
  EXPECT_NEAR(a.diode_peak_A, b.diode_peak_A, 0.02 * b.diode_peak_A);
}

// The resistor carries the load's DC: the output is the first capacitor's
// mean less Rf I. With the ripple at C1 well below Rf I, C1 gives nearly the
// constant current the capacitor filter with a load of R + Rf draws, so its
// node is that filter's output. Rf C2 is a low-pass of corner
// 1 / (2 pi Rf C2), far below the ripple's 100 Hz here: the ripple at the
// load falls by about w Rf C2 against the ripple at C1, whose fundamental
// is about 2 / pi of a sawtooth's peak to peak (the harmonics are cut more).
TEST(CrcFilterTest, TheResistorDropsTheLoadCurrentAndDividesTheRipple) {
  Circuit c = Crc(20, 2200e-6);
  c.load_ohm = 200;
  const SimulationResult r = Simulate(c);
  Circuit plain = c;
  plain.filter.kind = Filter::Capacitor;
  plain.load_ohm = c.load_ohm + c.filter.filter_ohm;
  const SimulationResult first = Simulate(plain);
  const double load_A = r.mean_output_V / c.load_ohm;
  EXPECT_NEAR(r.mean_output_V, first.mean_output_V - c.filter.filter_ohm * load_A, 5e-3 * r.mean_output_V);

  const double w = 2 * std::numbers::pi * 2 * c.source.mains_hz;
  const double expected =
      first.ripple_pp_V * 2 / std::numbers::pi / (w * c.filter.filter_ohm * c.filter.second_capacitance_F);
  EXPECT_GT(r.ripple_pp_V, 0.7 * expected);
  EXPECT_LT(r.ripple_pp_V, 1.3 * expected);
}

TEST(CrcFilterTest, TheNetlistHasBothStoresAndTheLoadOnOut) {
  const Circuit c = Crc(0.18, 2200e-6);
  State state{};
  state[0] = 17.25;
  state[1] = 16.5;
  const std::string n = Netlist(c, state, "crc");
  EXPECT_NE(n.find("D1 d1 rect DBRIDGE\n"), std::string::npos) << n;
  EXPECT_NE(n.find("D2 b rect DBRIDGE\n"), std::string::npos) << n;
  EXPECT_NE(n.find("RESR rect cap "), std::string::npos) << n;
  EXPECT_NE(n.find("RF rect out 0.18\n"), std::string::npos) << n;
  EXPECT_NE(n.find("C2 out 0 0.0022\n"), std::string::npos) << n;
  EXPECT_NE(n.find("RLOAD out 0 "), std::string::npos) << n;
  EXPECT_NE(n.find(".ic v(cap)=17.25 v(out)=16.5\n"), std::string::npos) << n;
  EXPECT_NE(n.find("AVG v(out)"), std::string::npos) << n;
}

TEST(CrcFilterTest, TheSchematicShowsTheResistorAndTheSecondCapacitorBeforeTheLoad) {
  const Circuit c = Crc(0.18, 4700e-6);
  const Schematic s = SchematicOf(c, "1N5400");
  const SchematicPart* resistor = nullptr;
  const SchematicPart* load = nullptr;
  int capacitors = 0;
  double second_uF = 0;
  for (const SchematicPart& part : s.parts) {
    if (part.role == PartRole::FilterResistor) resistor = &part;
    if (part.role == PartRole::Load) load = &part;
    if (part.role == PartRole::Capacitor) {
      ++capacitors;
      second_uF = part.values.at(0).value;
    }
  }
  ASSERT_NE(resistor, nullptr);
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(resistor->values.at(0).value, 0.18);
  EXPECT_EQ(capacitors, 2);
  EXPECT_DOUBLE_EQ(second_uF, 4700);
  EXPECT_GT(load->from.x, resistor->to.x) << "the load hangs after the resistor, on the second capacitor";
}

Circuit Clc(double choke_H, double choke_ohm, double second_F) {
  Circuit c = Designed(Filter::Clc);
  c.filter.choke_H = choke_H;
  c.filter.choke_ohm = choke_ohm;
  c.filter.second_capacitance_F = second_F;
  return c;
}

// The choke divides the ripple at C1 by ten with C2 = C1: L = 11 / (w^2 C2)
// at the ripple's w, up to E6; the half wave's ripple is at the mains'
// frequency and its capacitor twice the design's.
TEST(ClcFilterTest, TheDefaultsDivideTheRippleByTenWithTheDesignsCapacitor) {
  const Circuit plain = Designed(Filter::Capacitor);
  const Circuit clc = Designed(Filter::Clc);
  EXPECT_EQ(clc.filter.kind, Filter::Clc);
  EXPECT_DOUBLE_EQ(clc.filter.second_capacitance_F, plain.filter.capacitance_F);
  // 2200 uF at 100 Hz: 12.7 mH, up to 15.
  EXPECT_DOUBLE_EQ(clc.filter.choke_H, 0.015);
  EXPECT_DOUBLE_EQ(clc.filter.choke_ohm, 0.03 * clc.load_ohm);
  DesignOverrides half;
  half.rectifier = Rectifier::HalfWave;
  // 4400 uF at 50 Hz: 25.3 mH, up to 33.
  EXPECT_DOUBLE_EQ(Designed(Filter::Clc, half).filter.choke_H, 0.033);

  DesignOverrides given;
  given.choke_mH = 100;
  given.choke_ohm = 1;
  given.second_capacitance_uF = 470;
  const Circuit set = Designed(Filter::Clc, given);
  EXPECT_DOUBLE_EQ(set.filter.choke_H, 0.1);
  EXPECT_EQ(set.filter.choke_ohm, 1);
  EXPECT_EQ(set.filter.second_capacitance_F, 470e-6);
}

// With a negligible choke and no ESR the two capacitors are one of C1 + C2,
// as for the CRC filter.
TEST(ClcFilterTest, ANegligibleChokeJoinsTheCapacitors) {
  // 1 uH and 50 mOhm: the pair rings at 4.8 kHz, damped within a cycle.
  Circuit clc = Clc(1e-6, 0.05, 2200e-6);
  clc.filter.esr_ohm = 0;
  Circuit sum = clc;
  sum.filter.kind = Filter::Capacitor;
  sum.filter.capacitance_F += clc.filter.second_capacitance_F;
  const SimulationResult a = Simulate(clc);
  const SimulationResult b = Simulate(sum);
  const double drop_V = clc.filter.choke_ohm * a.mean_output_V / clc.load_ohm;
  EXPECT_NEAR(a.mean_output_V + drop_V, b.mean_output_V, 2e-3 * b.mean_output_V);
  EXPECT_NEAR(a.ripple_pp_V, b.ripple_pp_V, 0.05 * b.ripple_pp_V);
  EXPECT_NEAR(a.diode_peak_A, b.diode_peak_A, 0.05 * b.diode_peak_A);
}

// The choke carries the load's DC through its resistance alone, and with C2
// it is a second-order low-pass: the ripple at C1, whose fundamental is
// about 2 / pi of the sawtooth's peak to peak, reaches the load divided by
// w^2 L C2 - 1 at the ripple's w.
TEST(ClcFilterTest, TheChokeDropsLittleAndDividesTheRippleByOmegaSquaredLc) {
  Circuit c = Clc(0.1, 2, 2200e-6);
  c.load_ohm = 200;
  const SimulationResult r = Simulate(c);
  Circuit plain = c;
  plain.filter.kind = Filter::Capacitor;
  plain.load_ohm = c.load_ohm + c.filter.choke_ohm;
  const SimulationResult first = Simulate(plain);
  const double load_A = r.mean_output_V / c.load_ohm;
  EXPECT_NEAR(r.mean_output_V, first.mean_output_V - c.filter.choke_ohm * load_A, 5e-3 * r.mean_output_V);

  const double w = 2 * std::numbers::pi * 2 * c.source.mains_hz;
  const double expected = first.ripple_pp_V * 2 / std::numbers::pi /
                          (w * w * c.filter.choke_H * c.filter.second_capacitance_F - 1);
  EXPECT_GT(r.ripple_pp_V, 0.7 * expected);
  EXPECT_LT(r.ripple_pp_V, 1.3 * expected);
}

TEST(ClcFilterTest, TheNetlistHasBothCapacitorsAndTheChokesCurrent) {
  const Circuit c = Clc(0.015, 0.12, 2200e-6);
  State state{};
  state[0] = 17.25;
  state[1] = 3.5;
  state[2] = 16.5;
  const std::string n = Netlist(c, state, "clc");
  EXPECT_NE(n.find("D1 d1 rect DBRIDGE\n"), std::string::npos) << n;
  EXPECT_NE(n.find("RESR rect cap "), std::string::npos) << n;
  EXPECT_NE(n.find("L1 rect choke 0.015 IC=3.5\n"), std::string::npos) << n;
  EXPECT_NE(n.find("RL choke out 0.12\n"), std::string::npos) << n;
  EXPECT_NE(n.find("C2 out 0 0.0022\n"), std::string::npos) << n;
  EXPECT_NE(n.find("RLOAD out 0 "), std::string::npos) << n;
  EXPECT_NE(n.find(".ic v(cap)=17.25 v(out)=16.5\n"), std::string::npos) << n;
  EXPECT_NE(n.find(" uic\n"), std::string::npos) << n;
}

TEST(ClcFilterTest, TheSchematicShowsTheChokeBetweenTheCapacitors) {
  const Circuit c = Clc(0.015, 0.12, 4700e-6);
  const Schematic s = SchematicOf(c, "1N5400");
  const SchematicPart* choke = nullptr;
  std::vector<const SchematicPart*> capacitors;
  for (const SchematicPart& part : s.parts) {
    if (part.role == PartRole::Choke) choke = &part;
    if (part.role == PartRole::Capacitor) capacitors.push_back(&part);
  }
  ASSERT_NE(choke, nullptr);
  ASSERT_EQ(capacitors.size(), 2u);
  EXPECT_EQ(choke->symbol, Symbol::Inductor);
  EXPECT_DOUBLE_EQ(choke->values.at(0).value, 15);
  EXPECT_LE(capacitors[0]->from.x, choke->from.x);
  EXPECT_GE(capacitors[1]->from.x, choke->to.x);
  EXPECT_DOUBLE_EQ(capacitors[1]->values.at(0).value, 4700);
}

}  // namespace
}  // namespace dorvantel::simulation
