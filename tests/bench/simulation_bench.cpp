// Cost of one simulated design (what the window does on each spin step) and
// of the search for the capacitance that meets the asked ripple, and of one
// switch-on from the empty capacitor to 90 % of the steady output.
#include <benchmark/benchmark.h>

#include <numbers>

#include "simulation/capacitor_need.h"
#include "simulation/corners.h"
#include "simulation/regulator_check.h"
#include "simulation/steady_state.h"
#include "simulation/supply_model.h"
#include "simulation/switch_on.h"
#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

// The designs of the ngspice table: defaults, small and large C, both ends.
Circuit Design(double rms_V, double ohm, double load_ohm, double uF) {
  Circuit c;
  c.source.emf_rms_V = rms_V;
  c.source.winding_ohm = ohm;
  c.diode = FitDiode(1.0, 10.0, kDiodeEmission, 0.02);
  c.filter.capacitance_F = uF * 1e-6;
  c.filter.esr_ohm = EstimatedEsr(c.filter.capacitance_F);
  c.load_ohm = load_ohm;
  return c;
}

// 10 mV of ripple amplitude asked.
constexpr double kAskedRipplePeakToPeak_V = 0.02;

const Circuit kDesigns[] = {Design(17.77, 0.43, 4, 2200), Design(111.07, 0.47, 10, 50000),
                                 Design(111.07, 190, 1000, 4.7), Design(1.11, 3.0, 10, 4.7),
                                 Design(26.66, 0.3, 5.45, 22000)};

void BM_SimulateDesign(benchmark::State& state) {
  const Circuit& d = kDesigns[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(Simulate(d));
}
BENCHMARK(BM_SimulateDesign)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// What the window and --simulate run for a design: the nominal case and its
// three corners.
void BM_SimulateDesignWithCorners(benchmark::State& state) {
  const Circuit& d = kDesigns[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(Simulate(d));
    benchmark::DoNotOptimize(SimulateCorners(d, {}));
  }
}
BENCHMARK(BM_SimulateDesignWithCorners)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The same designs on each other rectifier (the second argument indexes
// kRectifiers): within 5 ms each.
void BM_SimulateRectifier(benchmark::State& state) {
  Circuit d = kDesigns[state.range(0)];
  d.rectifier = kRectifiers[state.range(1)];
  for (auto _ : state) benchmark::DoNotOptimize(Simulate(d));
}
BENCHMARK(BM_SimulateRectifier)->ArgsProduct({{0, 1, 2, 3, 4}, {1, 2, 3}})->Unit(benchmark::kMillisecond);

// The doubler on the same designs scaled as SupplyFromDesign scales them
// (half the EMF, each capacitor twice), with the capacitor filter (second
// argument 0), the CRC filter (1: Rf 5 % of the load, C2 = C1) and the CLC
// filter (2: C2 = C1, the default choke for a ripple at twice the mains),
// within 5 ms each. The smallest designs' capacitors (4.7 uF on 10 and 1000 Ohm)
// are emptied by the load and refused at once; they are left out.
void BM_SimulateDoubler(benchmark::State& state) {
  Circuit d = kDesigns[state.range(0)];
  d.rectifier = Rectifier::Doubler;
  d.source.emf_rms_V /= 2;
  d.filter.capacitance_F *= 2;
  d.filter.esr_ohm = EstimatedEsr(d.filter.capacitance_F);
  if (state.range(1) == 1) {
    d.filter.kind = Filter::Crc;
    d.filter.filter_ohm = kFilterDropShare * d.load_ohm;
    d.filter.second_capacitance_F = d.filter.capacitance_F;
  }
  if (state.range(1) == 2) {
    d.filter.kind = Filter::Clc;
    d.filter.second_capacitance_F = d.filter.capacitance_F;
    d.filter.choke_H = DefaultPiChoke_H(d.filter.second_capacitance_F, 2 * std::numbers::pi * 2 * d.source.mains_hz);
    d.filter.choke_ohm = kChokeDropShare * d.load_ohm;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Simulate(d));
}
BENCHMARK(BM_SimulateDoubler)->ArgsProduct({{0, 1, 4}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

// The same designs with the CRC filter (Rf 5 % of the load, C2 = C1, as
// the defaults), on each rectifier: within 5 ms each.
void BM_SimulateCrc(benchmark::State& state) {
  Circuit d = kDesigns[state.range(0)];
  d.rectifier = kRectifiers[state.range(1)];
  d.filter.kind = Filter::Crc;
  d.filter.filter_ohm = kFilterDropShare * d.load_ohm;
  d.filter.second_capacitance_F = d.filter.capacitance_F;
  for (auto _ : state) benchmark::DoNotOptimize(Simulate(d));
}
BENCHMARK(BM_SimulateCrc)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

// The same designs with the choke input (the default choke: twice the
// critical inductance up to E6, its winding 3 % of the load), on each
// rectifier: within 5 ms each.
void BM_SimulateChokeInput(benchmark::State& state) {
  Circuit d = kDesigns[state.range(0)];
  d.rectifier = kRectifiers[state.range(1)];
  d.filter.kind = Filter::ChokeInput;
  d.filter.choke_H = DefaultChoke_H(d.load_ohm, d.source.mains_hz);
  d.filter.choke_ohm = kChokeDropShare * d.load_ohm;
  for (auto _ : state) benchmark::DoNotOptimize(Simulate(d));
}
BENCHMARK(BM_SimulateChokeInput)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

// The same designs with the CLC filter (C2 = C1, the choke that divides the
// ripple by ten, its winding 3 % of the load), on each rectifier: within
// 5 ms each. Not the fourth (1.1 V, 4.7 uF behind 42 Ohm of ESR): its
// default choke of 6.8 H pulls the first capacitor below 0 through the ESR
// and the steady state is refused (too many steps).
void BM_SimulateClc(benchmark::State& state) {
  Circuit d = kDesigns[state.range(0)];
  d.rectifier = kRectifiers[state.range(1)];
  d.filter.kind = Filter::Clc;
  d.filter.second_capacitance_F = d.filter.capacitance_F;
  const double ripple_rad_s =
      2 * std::numbers::pi * CaseOf(d.rectifier).factors.pulses_per_period * d.source.mains_hz;
  d.filter.choke_H = DefaultPiChoke_H(d.filter.second_capacitance_F, ripple_rad_s);
  d.filter.choke_ohm = kChokeDropShare * d.load_ohm;
  for (auto _ : state) benchmark::DoNotOptimize(Simulate(d));
}
BENCHMARK(BM_SimulateClc)->ArgsProduct({{0, 1, 2, 4}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

// The same with a regulator after the capacitor, a 7812 from the shipped
// table checked at the corners, as --simulate --regulator runs it.
void BM_SimulateDesignWithCornersAndRegulator(benchmark::State& state) {
  const Circuit& d = kDesigns[state.range(0)];
  const std::vector<RegulatorRow> table =
      ReadRegulatorFile(std::string(DORVANTEL_DATA "/") + kRegulatorFileName);
  const RegulatorRow row = *FindRegulator(table, "L7812CV");
  for (auto _ : state) {
    benchmark::DoNotOptimize(Simulate(d));
    const CornerResults corners = SimulateCorners(d, {});
    const RegulatorCheck check = CheckRegulator(row, *row.output_V, 1.0, kDefaultAmbientC, corners);
    benchmark::DoNotOptimize(RegulatorWarnings(check));
  }
}
BENCHMARK(BM_SimulateDesignWithCornersAndRegulator)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_NeededCapacitance(benchmark::State& state) {
  const Circuit& d = kDesigns[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(NeededCapacitance(d, kAskedRipplePeakToPeak_V, true));
}
BENCHMARK(BM_NeededCapacitance)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_SwitchOn(benchmark::State& state) {
  const Circuit& d = kDesigns[state.range(0)];
  const double mean_V = Simulate(d).mean_output_V;
  for (auto _ : state) benchmark::DoNotOptimize(SimulateSwitchOn(d, mean_V));
}
BENCHMARK(BM_SwitchOn)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvantel::simulation
