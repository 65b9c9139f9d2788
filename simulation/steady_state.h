#pragma once
// The periodic steady state of the supply, found in the time domain.
//
// The circuit (circuit.h): the secondary's EMF sqrt(2) U sin(2 pi f t)
// behind the winding resistance feeds the rectifier, whose conducting path
// (for the bridge two diodes in series) charges the filter at the node `out`,
// where the load hangs. The filter's state (its capacitors' voltages and
// chokes' currents, a State of ode_solver.h; the capacitor filter has one:
// the capacitor's voltage) is the state of the equations: at every instant
// the path's current follows from the store at `out` algebraically (the
// series loop of winding, diodes and the output node solved in closed form
// by the Wright omega function), and Boost.Odeint's Dormand-Prince stepper
// with step control integrates it (ode_solver.h). A choke at the filter's
// input makes the path's current a state of its own, integrated with the
// rest (circuit_equations.h). What each rectifier and
// filter adds to them is its case (topologies.h).
//
// The circuit repeats every 1 / (pulses x f), half a mains period for the
// bridge. The steady state is the state that one such interval brings back
// (periodic_state.h): for one entry a bracketed root search (TOMS 748) over
// the start voltage between 0 and the EMF's peak, for several Newton's
// method on the whole state, each entry to 1 uV (1 uA for a current),
// instead of running hundreds of periods through the load's slow time
// constant. The figures come from that periodic interval sampled densely;
// the diodes' reverse leakage is neglected.
#include <optional>
#include <stdexcept>
#include <vector>

#include "simulation/circuit.h"
#include "simulation/ode_solver.h"
#include "simulation/refusal.h"
#include "simulation/work_budget.h"

namespace dorvantel::simulation {

// Samples of the output over time, starting at a zero crossing of the EMF
// going up (for the bridge, D1 and D4 start to be forward biased).
struct Waveform {
  std::vector<double> time_s;
  std::vector<double> secondary_V;   // the EMF
  std::vector<double> output_V;      // node `out`, across the load
  std::vector<double> diode_A;       // diode D1 (conducts in the first interval)
  std::vector<double> secondary_A;   // through the winding
};

struct SimulationResult {
  double mean_output_V = 0;
  double ripple_pp_V = 0;
  double min_output_V = 0;
  double max_output_V = 0;
  double diode_peak_A = 0;
  double diode_mean_A = 0;
  double diode_rms_A = 0;
  double diode_reverse_peak_V = 0;
  // Of one diode, per mains period (at most 360 / pulses, 180 for the
  // bridge): the time in which its path carries more than 1 % of the peak
  // current.
  double conduction_angle_deg = 0;
  double capacitor_ripple_rms_A = 0;
  double secondary_rms_A = 0;
  double transformer_VA = 0;     // secondary RMS current x the EMF's RMS (CheckDesign: x the rated voltage)
  // Of a rectifier with a negative rail (Rectifier::Dual): its mean output
  // (below zero) and its ripple, peak to peak.
  std::optional<double> negative_mean_output_V;
  std::optional<double> negative_ripple_pp_V;
  double cycle_change_V = 0;     // what the last interval changed at the steady state
  int intervals_integrated = 0;

  // One repeat interval of the steady state, the filter's state at its
  // start, and which rectifier made it.
  Waveform interval;
  State start_state{};
  Rectifier rectifier = Rectifier::Bridge;
};

// Samples per repeat interval in the result.
inline constexpr int kSamplesPerInterval = 2000;

// Throws std::invalid_argument for a circuit that cannot be simulated
// (non-positive C, frequency or EMF), SimulationRefused for one whose steady
// state was not found within the budget or to the tolerances. The first
// spends from the run's `budget`; the second has a budget of its own.
SimulationResult Simulate(const Circuit& circuit, WorkBudget& budget, int samples_per_interval = kSamplesPerInterval);
SimulationResult Simulate(const Circuit& circuit, int samples_per_interval = kSamplesPerInterval);

// The steady state over `periods` whole mains periods, for plots and files.
Waveform MainsPeriods(const SimulationResult& result, int periods);

// The current of a conducting path of `diodes` diodes in series driven by
// `driving_V` (the rectified EMF minus the part of the filter's state seen at
// `out`) through `loop_ohm` (the simulation gives it at least kSmallestLoopOhm): solves
// driving_V = i loop_ohm + diodes n Vt ln(1 + i / Is). Exposed for the tests.
double PathCurrent(double driving_V, const DiodeModel& diode, int diodes, double loop_ohm);

}  // namespace dorvantel::simulation
