#pragma once
// The supply's equations in the filter's state, as the periodic steady state
// and the switch-on both integrate them: the EMF (started `phase_rad` into
// its period), the current the rectifier's path carries into the filter's
// input node, and the rate of every store. And the one check that a
// circuit's figures can be simulated at all.
#include "simulation/circuit.h"
#include "simulation/ode_solver.h"
#include "simulation/topologies.h"

namespace dorvantel::simulation {

struct CircuitEquations {
  const RectifierCase& rectifier;
  const FilterCase& filter;
  const Circuit& circuit;
  double peak_V;
  double omega;
  double phase_rad;
  double load_S;  // 1 / load; 0 without one
  InputNode node;
  double loop_ohm;  // the source (SourceOhm) + the path's diodes' Rs + what the input node adds, at least smallest_loop_ohm
  // A choke at the filter's input (FilterCase::path_state): its inductance
  // (0 without one; its resistance is in loop_ohm), and the current below
  // which the path's diodes are taken as a resistor of their drop at it.
  // The exponential's slope at a few picoamperes would set the choke's
  // time constant at L Is / (n Vt), femtoseconds, and the stepping to as
  // many steps; a thousandth of the load's current at the EMF's peak
  // moves the charge by less than that share.
  double choke_H;
  double onset_A;

  CircuitEquations(const Circuit& c, double phase_rad, double smallest_loop_ohm);

  double emf(double t) const;
  // The state as the filter sees it at `t`: after a stacked rectifier (the
  // doubler), in the negative half of the EMF the filter's turned state, in
  // which the capacitor that half charges is the first store.
  State seen(const State& state, double t) const;
  // The path's current at `t` from the state (never negative: the diodes block).
  double path(const State& state, double t) const;
  // The stores' rates for the path's current `path_A`, in the state as the
  // filter sees it.
  void rate(const State& seen_state, double path_A, State& derivative) const;
  // Every rate at `t`: the stores' and, with a choke at the input, the
  // choke's L di/dt = rectified EMF - the diodes' drop - loop_ohm i - the
  // input at rest. A choke without current stays so while the EMF does not
  // exceed what it sees (the diodes block): below the critical inductance
  // the current stops in each interval.
  void rate_at(const State& state, double t, State& derivative) const;
  void operator()(const State& state, State& derivative, double t) const { rate_at(state, t, derivative); }
  // The filter's input node (the rectifier's output) at `t`, from the state
  // as the filter sees it.
  double input(const State& seen_state, double t, double path_A) const;
  // With a choke at the filter's input: the rectifier's output while it
  // carries the choke's current `path_A` at `t`, the path's drops taken off
  // the rectified EMF, or where the idle diodes share the current
  // (RectifierCase::sharing) the output they hold.
  double rectified(double t, double path_A) const;

 private:
  double diodes_V(double path_A) const;
  double diode_V(double current_A) const;  // one diode's, with its Rs
};

// Throws std::invalid_argument for figures no simulation can take: a zero,
// negative or infinite EMF, frequency, capacitance or load, a negative
// resistance, a diode without saturation current or emission, a CRC filter
// without its resistor or second capacitor, a choke input or a CLC filter
// without inductance, a CLC filter without its second capacitor, a filter
// that cannot follow the rectifier.
void CheckSimulable(const Circuit& c);

}  // namespace dorvantel::simulation
