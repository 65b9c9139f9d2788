// The netlist's text: what a SPICE program needs to run it unchanged.
#include "simulation/netlist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "design_fields.h"
#include "simulation/steady_state.h"
#include "simulation/supply_model.h"
#include "simulation/switch_on.h"
#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

TEST(Netlist, HoldsTheSimulatedCircuit) {
  const Circuit d = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  const std::string n = Netlist(d, State{15.5}, "16 V 4000 mA");
  EXPECT_EQ(n.rfind("* 16 V 4000 mA\n", 0), 0u) << "the first line is the title";
  // The open-circuit EMF: 17.77 V rated at full load, 10.7 % more without it.
  EXPECT_NE(n.find("V1 emf b SIN(0 27.83521409 50)\n"), std::string::npos) << n;
  EXPECT_NE(n.find("C1 cap 0 0.0022\n"), std::string::npos) << n;
  EXPECT_NE(n.find(".ic v(cap)=15.5\n"), std::string::npos) << n;
  EXPECT_NE(n.find("RLOAD out 0 4\n"), std::string::npos) << n;
  EXPECT_NE(n.find(".tran 1e-05 0.2 0 1e-05\n"), std::string::npos) << n;
  EXPECT_NE(n.find(" N=1.8 RS="), std::string::npos) << n;
  EXPECT_TRUE(n.ends_with(".end\n"));
}

// The switch-on's deck runs on past the program's run, whose end may be the
// very moment the program's output reached the target (ngspice's steps
// cross it a little later), and aims at the same value.
TEST(Netlist, SwitchOnDeckRunsPastTheProgramsRunToItsTarget) {
  const Circuit d = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  const SwitchOnRun run = SimulateSwitchOn(d, Simulate(d).mean_output_V);
  ASSERT_TRUE(run.time_to_target_s);
  const std::string n = SwitchOnNetlist(d, run, "switch-on");
  const std::size_t tran = n.find(".tran ");
  ASSERT_NE(tran, std::string::npos) << n;
  std::istringstream line(n.substr(tran + 6));
  double step = 0, stop = 0;
  line >> step >> stop;
  EXPECT_GE(stop, run.waveform.time_s.back() + 0.02 - 1e-9) << "a mains period at least after the run's end";
  EXPECT_NE(n.find(".meas tran time_to_90_s WHEN v(cap)=" + SpiceNumber(run.target_V) + " RISE=1\n"), std::string::npos)
      << n;
  EXPECT_NE(n.find(".meas tran switch_on_peak_A MAX i(VD1) from=0 to=0.01\n"), std::string::npos) << n;
}

TEST(Netlist, WritesNoZeroResistorAndNoLocaleComma) {
  Circuit d = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  d.filter.esr_ohm = 0;
  d.source.winding_ohm = 0;
  const std::string n = Netlist(d, State{15.5}, "t");
  EXPECT_NE(n.find("RESR out cap 1e-09\n"), std::string::npos) << n;
  EXPECT_NE(n.find("RW emf a 0.001\n"), std::string::npos) << "the source's smallest resistance\n" << n;
  EXPECT_EQ(n.find(','), std::string::npos);
}

// Every rectifier's every source has at least kSmallestSourceOhm in series,
// and the simulation reckons with the same: a winding of no resistance
// gives the figures of one of exactly that much.
TEST(Netlist, EverySourceHasTheSmallestResistanceAsTheSimulationDoes) {
  for (const Rectifier rectifier : kRectifiers) {
    DesignOverrides overrides;
    overrides.rectifier = rectifier;
    overrides.winding_resistance_ohm = 0;
    Circuit d = SupplyFromDesign(testing::Designed(16, 4000, 10), overrides).circuit;
    const std::string n = Netlist(d, State{15.5}, "t");
    std::size_t sources = 0;
    for (std::size_t at = n.find("\nRW"); at != std::string::npos; at = n.find("\nRW", at + 1)) {
      ++sources;
      EXPECT_EQ(n.substr(n.find('\n', at + 1) - 6, 6), " 0.001") << CaseOf(rectifier).key << "\n" << n;
    }
    EXPECT_EQ(sources, CaseOf(rectifier).windings) << CaseOf(rectifier).key;
    const SimulationResult none = Simulate(d);
    d.source.winding_ohm = kSmallestSourceOhm;
    EXPECT_EQ(none.mean_output_V, Simulate(d).mean_output_V) << CaseOf(rectifier).key;
  }
}

// A capacitance that underflows to zero makes the estimated ESR infinite:
// the deck would read "RESR out cap inf" and ".ic v(cap)=-nan".
TEST(Netlist, RefusesANumberThatIsNotFinite) {
  Circuit d = SupplyFromDesign(testing::Designed(88, 7900, 313)).circuit;
  d.filter.capacitance_F = 0;
  d.filter.esr_ohm = EstimatedEsr(d.filter.capacitance_F);
  EXPECT_THROW(Netlist(d, State{1}, "t"), std::invalid_argument);
  d = SupplyFromDesign(testing::Designed(88, 7900, 313)).circuit;
  EXPECT_THROW(Netlist(d, State{std::nan("")}, "t"), std::invalid_argument);
}

TEST(Netlist, RefusesATitleThatWouldBreakIntoCircuitLines) {
  const Circuit d = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  EXPECT_THROW(Netlist(d, State{1}, "x\nV9 a 0 1"), std::invalid_argument);
}

}  // namespace
}  // namespace dorvantel::simulation
