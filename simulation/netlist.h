#pragma once
// The simulated circuit as a SPICE netlist that runs as it is in ngspice
// (and, but for its .meas lines, in most SPICE programs).
//
// The rectifier's and the filter's lines come from their cases
// (topologies.h). For the bridge with the capacitor filter, the nodes: the
// EMF between `emf` and `b`, the winding resistance from `emf` to `a`; 1 GOhm
// from each of `a` and `b` to ground, which give the floating secondary a
// potential for the solver and carry at most 0.2 uA; diodes D1 a->out, D2
// b->out, D3 0->a, D4 0->b (a zero-volt source VD1 in series with D1
// measures its current); the ESR from `out` to `cap`, the capacitor from
// `cap` to ground `0`; the load from `out` to `0`. The capacitor starts at
// the steady-state voltage (.ic, the operating point solved around it), so
// the run needs only a few periods; it covers 10 mains periods and measures
// the last two (mean_output_V, max_output_V, min_output_V, diode_peak_A) and
// the two before them (mean_output_earlier_V: equal to mean_output_V when the
// run has settled). A choke (the choke-input and C-L-C filters) starts at
// its steady current by its own IC=, which ngspice takes only with `uic` on
// the .tran line: that deck starts from the initial conditions as they are,
// without an operating point. The negative rail of Rectifier::Dual is the
// positive one's filter and load again on nodes of their own (`outn`,
// `capn`, ...; topologies.h kNegativeRail), started at the positive rail's
// state turned round, and measured as negative_mean_output_V,
// negative_max_output_V and negative_min_output_V. Numbers are written in
// the C locale with 10 significant digits.
#include <string>

#include "simulation/steady_state.h"
#include "simulation/switch_on.h"

namespace dorvantel::simulation {

inline constexpr int kNetlistPeriods = 10;
// The longest time step, in parts of a half period.
inline constexpr int kNetlistStepsPerHalfPeriod = 1000;
// The switch-on's deck runs on after the program's run by this share of it.
inline constexpr double kSwitchOnNetlistMargin = 0.1;

// `title` goes into the first line (a SPICE netlist's title) and must be
// one line; `steady_state` is the filter's state (its capacitors' own
// voltages) at t = 0, each store's `.ic`.
std::string Netlist(const Circuit& circuit, const State& steady_state, const std::string& title);

// The switch-on's deck (switch_on.h): the same circuit with the EMF started
// at the rectifier's switch-on phase (SIN's phase, in degrees) and the
// capacitor at 0 V, run past the end of `run`'s waveform by a mains period
// or kSwitchOnNetlistMargin of it, whichever is longer, with the same
// longest step. It measures what the program reports: switch_on_peak_A
// (D1's highest current in the first half period; with a choke at the
// filter's input the choke's highest current over the program's run,
// whichever diodes carry it) and, where the program's run reached it,
// time_to_90_s (when the store the load hangs on first rises through
// run.target_V).
std::string SwitchOnNetlist(const Circuit& circuit, const SwitchOnRun& run, const std::string& title);

// The filter's state (its capacitors' own voltages, behind their ESR) at
// the start of the result's first sample.
State SteadyFilterState(const Circuit& circuit, const SimulationResult& result);

// A number as the netlist writes it; a resistance never zero, which SPICE
// refuses. Throws std::invalid_argument for an infinite or undefined number.
std::string SpiceNumber(double x);
std::string SpiceResistance(double ohm);

}  // namespace dorvantel::simulation
