#pragma once
// Every rectifier and every filter that the simulation knows, each described
// once, as one case (rectifier_cases.cpp, filter_cases.cpp,
// stacked_filter_cases.cpp): its factors, its pieces of the circuit's
// equations, its netlist lines and its schematic parts. The solver
// (steady_state.cpp), the netlist (netlist.cpp), the needed capacitance
// (capacitor_need.cpp) and the schematic (schematic.cpp) ask the cases and
// know no topology of their own.
//
// The equations run over one repeat interval, 1 / (pulses x f): it starts
// where the EMF crosses zero going up, and each interval after it repeats it
// with the signs of IntervalSigns. In it the rectifier drives one conducting
// path, `diodes_in_path` diodes in series with the winding, from the
// rectified EMF into the filter's input node `out`; the filter's state (the
// voltages of its capacitors, the currents of its chokes: `states` entries
// of a State, the first the store at `out`) follows from the path's current.
#include <string>

#include "simulation/circuit.h"
#include "simulation/ode_solver.h"
#include "simulation/schematic_drawing.h"

namespace dorvantel::simulation {

struct RectifierFactors {
  int diodes_in_path;     // in series in the conducting loop: their drops add
  int pulses_per_period;  // charging pulses per mains period
  int diode_count;
};

// The signs each waveform takes in a later repeat interval of the mains
// period, against the first one.
struct IntervalSigns {
  double emf;
  double measured_diode;  // the diode the waveform follows (D1)
  double winding;
};

struct RectifierCase {
  RectifierFactors factors;
  // Of the repeat intervals, the share in which each diode carries the
  // path's current, and in which each winding does.
  double diode_duty;
  double winding_duty;
  // The EMF that drives the conducting path.
  double (*driving_emf_V)(double emf_V);
  // The highest reverse voltage on a diode that does not conduct, from the
  // EMF, the winding resistance's drop and the output.
  double (*idle_diode_reverse_V)(double emf_V, double winding_drop_V, double output_V);
  IntervalSigns (*interval_signs)(int interval);
  // The source and the rectifier as SPICE lines, from the secondary to the
  // filter's input node `into` and ground `0`, with the diode model
  // `spice_model`; the EMF starts `phase_deg` into its period (0: the zero
  // crossing going up).
  std::string (*netlist_lines)(const Source& source, double phase_deg, const std::string& into);
  // Where in its period the EMF is switched on for the switch-on transient:
  // at the peak of the driving EMF, the worst moment for the diodes.
  double switch_on_phase_deg;
  const char* spice_model;
  const char* measured_diode_current;  // the SPICE expression of D1's current
  // Draws the secondary and the rectifier; returns the point of its
  // positive output, where the filter begins.
  Point (*draw)(Schematic& schematic, const Circuit& circuit, const std::string& diode_type);
  // The name on the command line and in the JSON (`--topology`).
  const char* key;
  // The windings (halves of the secondary) that carry the path's current in
  // turn, each `winding_duty` of the time: the transformer's VA is theirs
  // together.
  double windings;
  // A negative rail beside the positive one, its mirror (Rectifier::Dual):
  // its filter and load are the positive rail's, with the names of
  // kNegativeRail. `draw` leaves the negative rail's filter to begin at
  // `negative_output`.
  bool negative_rail = false;
  Point negative_output{};
  // The path charges two capacitors in series by turns (Rectifier::Doubler):
  // the filter is its stacked variant (FilterCase::stacked).
  bool stacked = false;
  // The highest output with no load, in peaks of the EMF.
  double output_peaks = 1;
};

// What the negative rail's names end in: its filter's input node and load
// node are `out` + this (`outn`), its parts C1n, RESRn, ...
inline constexpr char kNegativeRail[] = "n";

// The filter's input node seen from the rectifier while a path conducts
// current i: input = share x state[0] + second_share x state[1] +
// third_share x state[2] + series x i.
struct InputNode {
  double share;
  double series_ohm;
  double second_share = 0;  // a filter whose second store pulls on the input through a resistor
  double third_share = 0;   // the CRC filter after the doubler's stack: its second capacitor
};

// The input node's voltage with no path current.
inline double InputAtRest(const InputNode& node, const State& state) {
  return node.share * state[0] + node.second_share * state[1] + node.third_share * state[2];
}
inline double InputVoltage(const InputNode& node, const State& state, double path_A) {
  return InputAtRest(node, state) + node.series_ohm * path_A;
}

struct FilterCase {
  // The name in the JSON (`filter`).
  const char* key;
  // The entries of the state in use (at most kMaxStates), and the one whose
  // store the load hangs on.
  int states;
  int load_state;
  InputNode (*input_node)(const FilterParts& parts, double load_S);
  // d state / dt of every entry in use, with the path's current i into `out`.
  void (*state_rate)(const FilterParts& parts, const InputNode& node, double path_A, double load_S,
                     const State& state, State& rate);
  // The state at rest (no current in or out of a store but the load's)
  // with `output_V` across the load, while no path conducts.
  State (*state_from_output)(const FilterParts& parts, double load_S, double output_V);
  // The voltage across the load.
  double (*load_V)(const InputNode& node, const State& state, double path_A);
  // The first capacitor's current (the one the charging pulses go into).
  double (*capacitor_A)(const FilterParts& parts, const InputNode& node, const State& state, double path_A,
                        double load_S);
  // The ideal filter's capacitance for the ripple (peak to peak) at a load
  // current, with `pulses` charging pulses per mains period.
  double (*ideal_capacitance_F)(double load_A, int pulses, double mains_hz, double ripple_pp_V);
  // SPICE lines from `input_node` to ground, the node the load hangs on
  // (`out`), the initial condition of the state and the words the netlist
  // says of it. Every name in them but ground `0` ends in `rail`: "" for the
  // positive rail, kNegativeRail for the negative one, whose lines are then
  // the same circuit on nodes of its own (its state the positive one's
  // turned round).
  std::string (*netlist_lines)(const FilterParts& parts, const std::string& rail);
  const char* input_node_name;
  const char* load_node;
  std::string (*initial_condition)(const State& state, const std::string& rail);
  // The SPICE expression of the load's store (the capacitor's own voltage),
  // entry `load_state` of the state.
  const char* state_probe;
  const char* start_note;
  // Draws the filter from the rectifier's output `in`; returns the point
  // where the load hangs.
  Point (*draw)(Schematic& schematic, const FilterParts& parts, Point in);
  // A filter whose input is a choke: the path's current is the choke's,
  // entry `path_state` of the state, a store of its own that the circuit's
  // equations integrate (circuit_equations.h) with the choke's inductance
  // in series with the path's loop. -1: no choke at the input, the path's
  // current follows from the state and the EMF at each instant. The
  // choke's resistance is in the loop (`path_series_ohm`), not in
  // `input_node`, which then gives the choke's other end.
  int path_state = -1;
  double (*path_inductance_H)(const FilterParts& parts) = nullptr;
  double (*path_series_ohm)(const FilterParts& parts) = nullptr;
  // A filter with a choke (at its input or not): the choke's SPICE line,
  // with its current at the start from the state (`IC=`, which ngspice
  // takes with `uic` on the `.tran` line; the netlist adds it).
  std::string (*choke_lines)(const FilterParts& parts, const State& state, const std::string& rail) = nullptr;
  // Of a choke at the input: the SPICE expression of its current, the path's.
  const char* path_current = nullptr;

  // The same filter after a stacked rectifier (the doubler), whose first
  // capacitor is two in series that the path charges by turns: the first
  // in the positive half of the EMF, the second in the negative. Nothing:
  // the filter cannot follow one.
  const FilterCase* stacked = nullptr;
  // A stacked variant's state: the charged capacitor's voltage, the stack's
  // (both capacitors'), then the filter's further stores.
  // Of a stacked variant: the state as the negative half sees it, in which
  // the other capacitor of the stack is the one charged (a linear map that
  // is its own inverse); the stack's midpoint, where the winding's other end
  // is; and the current of the capacitor the path does not charge.
  State (*turned)(const State& state) = nullptr;
  double (*midpoint_V)(const FilterParts& parts, const State& state, double path_A, double load_S) = nullptr;
  double (*idle_capacitor_A)(const FilterParts& parts, const State& state, double path_A, double load_S) = nullptr;
};

const RectifierCase& CaseOf(Rectifier rectifier);
const FilterCase& CaseOf(Filter filter);
// The filter's case as the circuit's rectifier has it: its stacked variant
// after a stacked rectifier. Throws std::invalid_argument for a filter that
// cannot follow that rectifier.
const FilterCase& FilterCaseOf(const Circuit& circuit);
// Whether the filter can follow the rectifier: any can, but after a stacked
// rectifier only a filter with a stacked variant.
bool FilterFollows(Rectifier rectifier, Filter filter);

// Every rectifier, in the order the command line lists them.
inline constexpr Rectifier kRectifiers[] = {Rectifier::Bridge, Rectifier::HalfWave, Rectifier::CentreTap,
                                            Rectifier::Dual, Rectifier::Doubler};
// Every filter, in the order the command line lists them.
inline constexpr Filter kFilters[] = {Filter::Capacitor, Filter::Crc, Filter::Clc, Filter::ChokeInput};

}  // namespace dorvantel::simulation
