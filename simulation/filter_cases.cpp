// The filters the simulation knows, each one case (topologies.h): its
// stores and their rates, its netlist lines and its drawing.
#include <stdexcept>
#include <string>
#include <vector>

#include "simulation/netlist.h"
#include "simulation/topology_pieces.h"

namespace dorvantel::simulation {
namespace {

// ---------------------------------------------------------------------------
// The capacitor-input filter: the capacitor C, behind its ESR, across `out`,
// the load beside it. Its state is the capacitor's own voltage vc:
// out = (vc + ESR i) / (1 + ESR / R), and C dvc/dt = (i - vc / R) / (1 + ESR / R).
// Each charging pulse tops up what the load took in between: a ripple of
// I / (pulses f C) without the pulses' width.
const FilterCase kCapacitor{
    .key = "c",
    .states = 1,
    .load_state = 0,
    .input_node =
        [](const FilterParts& parts, double load_S) {
          const double share = 1 / (1 + parts.esr_ohm * load_S);
          return InputNode{share, parts.esr_ohm * share};
        },
    .state_rate =
        [](const FilterParts& parts, const InputNode& node, double path_A, double load_S, const State& state,
           State& rate) { rate[0] = node.share * (path_A - load_S * state[0]) / parts.capacitance_F; },
    .state_from_output =
        [](const FilterParts& parts, double load_S, double output_V) {
          return State{output_V * (1 + parts.esr_ohm * load_S)};
        },
    .load_V = [](const InputNode& node, const State& state, double path_A) { return InputVoltage(node, state, path_A); },
    .capacitor_A = [](const FilterParts&, const InputNode& node, const State& state, double path_A,
                      double load_S) { return path_A - load_S * InputVoltage(node, state, path_A); },
    .ideal_capacitance_F = [](double load_A, int pulses, double mains_hz,
                              double ripple_pp_V) { return load_A / (pulses * mains_hz * ripple_pp_V); },
    .netlist_lines = [](const FilterParts& parts,
                        const std::string& r) { return FirstCapacitorLines(parts, "out", r); },
    .input_node_name = "out",
    .load_node = "out",
    .initial_condition = [](const State& state,
                            const std::string& r) { return ".ic v(cap" + r + ")=" + SpiceNumber(state[0]) + "\n"; },
    .state_probe = "v(cap)",
    .start_note = "the capacitor starts at its steady-state voltage.",
    // Down from the rectifier's output: the ESR, then the capacitor.
    .draw =
        [](Schematic& s, const FilterParts& parts, Point in) {
          const Point top{in.x + 1.5, in.y};
          s.wires.push_back({in, top});
          s.parts.push_back({Symbol::Resistor, PartRole::Esr, top, {top.x, top.y + 1},
                             {{Quantity::Ohms, parts.esr_ohm}}, Side::Right});
          s.parts.push_back({Symbol::Capacitor, PartRole::Capacitor, {top.x, top.y + 1}, {top.x, top.y + 2},
                             {{Quantity::Microfarads, parts.capacitance_F * 1e6}}, Side::Right});
          s.grounds.push_back({top.x, top.y + 2});
          s.junctions.push_back(top);
          return top;
        },
    .stacked = &kDoublerCapacitor,
};

// ---------------------------------------------------------------------------
// The CRC filter: the first capacitor C1 behind its ESR across the
// rectifier's output `rect`, the resistor Rf from `rect` to `out`, the second
// capacitor C2 across `out`, the load beside it. The state: C1's own voltage
// v1 and C2's voltage v2 (the output). With g = 1 / Rf, the node `rect`
// while the path brings i: rect (1 + ESR g) = v1 + ESR i + ESR g v2; then
// C1 dv1/dt = i - g (rect - v2) and C2 dv2/dt = g (rect - v2) - v2 / R.
// Rf and C2 divide the ripple at `rect` by about |1 + j w Rf C2| at the
// ripple's frequency w, for the price of the DC drop Rf I.
const FilterCase kCrc{
    .key = "crc",
    .states = 2,
    .load_state = 1,
    .input_node =
        [](const FilterParts& parts, double) {
          const double esr_g = parts.esr_ohm / parts.filter_ohm;
          const double share = 1 / (1 + esr_g);
          return InputNode{share, parts.esr_ohm * share, esr_g * share};
        },
    .state_rate =
        [](const FilterParts& parts, const InputNode& node, double path_A, double load_S, const State& state,
           State& rate) {
          const double through_A = (InputVoltage(node, state, path_A) - state[1]) / parts.filter_ohm;
          rate[0] = (path_A - through_A) / parts.capacitance_F;
          rate[1] = (through_A - load_S * state[1]) / parts.second_capacitance_F;
        },
    // C1 feeds the load through Rf and its ESR.
    .state_from_output =
        [](const FilterParts& parts, double load_S, double output_V) {
          return State{output_V * (1 + (parts.filter_ohm + parts.esr_ohm) * load_S), output_V};
        },
    .load_V = [](const InputNode&, const State& state, double) { return state[1]; },
    .capacitor_A =
        [](const FilterParts& parts, const InputNode& node, const State& state, double path_A, double) {
          return path_A - (InputVoltage(node, state, path_A) - state[1]) / parts.filter_ohm;
        },
    // The first capacitor's ripple as for the capacitor filter; what Rf
    // and C2 take off is a bonus the search for C does not count on.
    .ideal_capacitance_F = [](double load_A, int pulses, double mains_hz,
                              double ripple_pp_V) { return load_A / (pulses * mains_hz * ripple_pp_V); },
    .netlist_lines =
        [](const FilterParts& parts, const std::string& r) {
          return FirstCapacitorLines(parts, "rect", r) + "RF" + r + " rect" + r + " out" + r + " " +
                 SpiceResistance(parts.filter_ohm) + "\n" + SecondCapacitorLine(parts, r);
        },
    .input_node_name = "rect",
    .load_node = "out",
    .initial_condition =
        [](const State& state, const std::string& r) {
          return ".ic v(cap" + r + ")=" + SpiceNumber(state[0]) + " v(out" + r + ")=" + SpiceNumber(state[1]) + "\n";
        },
    .state_probe = "v(out)",
    .start_note = "both capacitors start at their steady-state voltages.",
    // The capacitor filter's drawing; along the top Rf; down again C2.
    .draw =
        [](Schematic& s, const FilterParts& parts, Point in) {
          return DrawSecondStage(s, parts, kCapacitor.draw(s, parts, in), 2.5, Symbol::Resistor,
                                 PartRole::FilterResistor, {{Quantity::Ohms, parts.filter_ohm}});
        },
    .stacked = &kDoublerCrc,
};

// ---------------------------------------------------------------------------
// The CLC (pi) filter: the first capacitor C1 behind its ESR across the
// rectifier's output `rect`, the choke L with its winding's resistance RL
// from `rect` to `out`, the second capacitor C2 across `out`, the load
// beside it. The state: C1's own voltage v1, the choke's current iL and
// C2's voltage v2 (the output). C1 takes the rectifier's pulses as the
// capacitor filter's does: rect = v1 + ESR (i - iL); then C1 dv1/dt =
// i - iL, L diL/dt = rect - RL iL - v2 and C2 dv2/dt = iL - v2 / R. The
// choke's current may reverse (nothing but the choke is in its way). L and
// C2 divide the ripple at `rect` by about w^2 L C2 - 1 at the ripple's
// frequency w, for the price of the DC drop RL I alone.
const FilterCase kClc{
    .key = "clc",
    .states = 3,
    .load_state = 2,
    .input_node = [](const FilterParts& parts, double) { return InputNode{1, parts.esr_ohm, -parts.esr_ohm}; },
    .state_rate =
        [](const FilterParts& parts, const InputNode& node, double path_A, double load_S, const State& state,
           State& rate) {
          rate[0] = (path_A - state[1]) / parts.capacitance_F;
          rate[1] = (InputVoltage(node, state, path_A) - parts.choke_ohm * state[1] - state[2]) / parts.choke_H;
          rate[2] = (state[1] - load_S * state[2]) / parts.second_capacitance_F;
        },
    // C1 feeds the load's DC through the choke's resistance and its ESR.
    .state_from_output =
        [](const FilterParts& parts, double load_S, double output_V) {
          return State{output_V * (1 + (parts.choke_ohm + parts.esr_ohm) * load_S), output_V * load_S, output_V};
        },
    .load_V = [](const InputNode&, const State& state, double) { return state[2]; },
    .capacitor_A = [](const FilterParts&, const InputNode&, const State& state, double path_A,
                      double) { return path_A - state[1]; },
    // The first capacitor's ripple as for the capacitor filter; what L and
    // C2 take off is a bonus the search for C does not count on.
    .ideal_capacitance_F = [](double load_A, int pulses, double mains_hz,
                              double ripple_pp_V) { return load_A / (pulses * mains_hz * ripple_pp_V); },
    .netlist_lines =
        [](const FilterParts& parts, const std::string& r) {
          return FirstCapacitorLines(parts, "rect", r) + "RL" + r + " choke" + r + " out" + r + " " +
                 SpiceResistance(parts.choke_ohm) + "\n" + SecondCapacitorLine(parts, r);
        },
    .input_node_name = "rect",
    .load_node = "out",
    .initial_condition =
        [](const State& state, const std::string& r) {
          return ".ic v(cap" + r + ")=" + SpiceNumber(state[0]) + " v(out" + r + ")=" + SpiceNumber(state[2]) + "\n";
        },
    .state_probe = "v(out)",
    .start_note = "both capacitors and the choke's current start at their steady-state values.",
    // The capacitor filter's drawing; along the top the choke, 1.5 units
    // longer than the CRC filter's resistor: C1's captions end clear of C2's
    // plus mark even where the window closes the grid up; down again C2.
    .draw =
        [](Schematic& s, const FilterParts& parts, Point in) {
          return DrawSecondStage(s, parts, kCapacitor.draw(s, parts, in), 4, Symbol::Inductor, PartRole::Choke,
                                 {{Quantity::Millihenries, parts.choke_H * 1e3}, {Quantity::Ohms, parts.choke_ohm}});
        },
    .choke_lines =
        [](const FilterParts& parts, const State& state, const std::string& r) {
          return "L1" + r + " rect" + r + " choke" + r + " " + SpiceNumber(parts.choke_H) +
                 " IC=" + SpiceNumber(state[1]) + "\n";
        },
    .stacked = &kDoublerClc,
};

// ---------------------------------------------------------------------------
// The choke-input filter (LC): the choke L, with its winding's resistance
// RL, from the rectifier's output `rect` to `out`, the capacitor C behind
// its ESR across `out`, the load beside it. The state: the choke's current
// i, which is the path's (entry 0, path_state), and the capacitor's own
// voltage vc. With g = 1 / R and s = 1 / (1 + ESR g): out = s (vc + ESR i)
// and C dvc/dt = i - g out; the choke's own L di/dt = rect - RL i - out is
// the path's equation (circuit_equations.cpp), with RL in the loop.
// Above the critical inductance the choke's current never stops: the
// output is the rectified EMF's mean, 2 sqrt(2) / pi = 0.90 of its RMS
// for a full-wave rectifier, less the drops, whatever the load; below it
// the current stops in each interval and the output climbs towards the
// peak as the load falls (supply_model.h, CriticalInductance_H).
const FilterCase kChokeInput{
    .key = "lc",
    .states = 2,
    .load_state = 1,
    .input_node =
        [](const FilterParts& parts, double load_S) {
          const double share = 1 / (1 + parts.esr_ohm * load_S);
          return InputNode{0, parts.esr_ohm * share, share};
        },
    .state_rate =
        [](const FilterParts& parts, const InputNode& node, double path_A, double load_S, const State& state,
           State& rate) { rate[1] = (path_A - load_S * InputVoltage(node, state, path_A)) / parts.capacitance_F; },
    // The choke carries the load's DC, the capacitor none.
    .state_from_output = [](const FilterParts&, double load_S,
                            double output_V) { return State{output_V * load_S, output_V}; },
    .load_V = [](const InputNode& node, const State& state, double path_A) { return InputVoltage(node, state, path_A); },
    .capacitor_A = [](const FilterParts&, const InputNode& node, const State& state, double path_A,
                      double load_S) { return path_A - load_S * InputVoltage(node, state, path_A); },
    // The capacitor filter's, as a start of the search for C only: the
    // choke takes off more than it leaves.
    .ideal_capacitance_F = [](double load_A, int pulses, double mains_hz,
                              double ripple_pp_V) { return load_A / (pulses * mains_hz * ripple_pp_V); },
    .netlist_lines =
        [](const FilterParts& parts, const std::string& r) {
          return "RL" + r + " choke" + r + " out" + r + " " + SpiceResistance(parts.choke_ohm) + "\n" +
                 FirstCapacitorLines(parts, "out", r);
        },
    .input_node_name = "rect",
    .load_node = "out",
    .initial_condition = [](const State& state,
                            const std::string& r) { return ".ic v(cap" + r + ")=" + SpiceNumber(state[1]) + "\n"; },
    .state_probe = "v(cap)",
    .start_note = "the choke's current and the capacitor start at their steady-state values.",
    // Along the top the choke; down from its end the ESR, then the
    // capacitor.
    .draw =
        [](Schematic& s, const FilterParts& parts, Point in) {
          const Point start{in.x + 0.5, in.y};
          const Point top{start.x + 2.5, start.y};
          s.wires.push_back({in, start});
          s.parts.push_back({Symbol::Inductor, PartRole::Choke, start, top,
                             {{Quantity::Millihenries, parts.choke_H * 1e3}, {Quantity::Ohms, parts.choke_ohm}},
                             Side::Above});
          s.parts.push_back({Symbol::Resistor, PartRole::Esr, top, {top.x, top.y + 1},
                             {{Quantity::Ohms, parts.esr_ohm}}, Side::Right});
          s.parts.push_back({Symbol::Capacitor, PartRole::Capacitor, {top.x, top.y + 1}, {top.x, top.y + 2},
                             {{Quantity::Microfarads, parts.capacitance_F * 1e6}}, Side::Right});
          s.grounds.push_back({top.x, top.y + 2});
          s.junctions.push_back(top);
          return top;
        },
    .path_state = 0,
    .path_inductance_H = [](const FilterParts& parts) { return parts.choke_H; },
    .path_series_ohm = [](const FilterParts& parts) { return parts.choke_ohm; },
    // The choke's own line, with its current at the start: the path's.
    .choke_lines =
        [](const FilterParts& parts, const State& state, const std::string& r) {
          return "L1" + r + " rect" + r + " choke" + r + " " + SpiceNumber(parts.choke_H) +
                 " IC=" + SpiceNumber(state[0]) + "\n";
        },
    .path_current = "i(L1)",
};

}  // namespace

const FilterCase& CaseOf(Filter filter) {
  switch (filter) {
    case Filter::Capacitor:
      return kCapacitor;
    case Filter::Crc:
      return kCrc;
    case Filter::ChokeInput:
      return kChokeInput;
    case Filter::Clc:
      return kClc;
  }
  return kCapacitor;
}

bool FilterFollows(Rectifier rectifier, Filter filter) {
  return !CaseOf(rectifier).stacked || CaseOf(filter).stacked != nullptr;
}

const FilterCase& FilterCaseOf(const Circuit& circuit) {
  const FilterCase& filter = CaseOf(circuit.filter.kind);
  if (!FilterFollows(circuit.rectifier, circuit.filter.kind)) {
    throw std::invalid_argument("the filter cannot follow a voltage doubler");
  }
  return CaseOf(circuit.rectifier).stacked ? *filter.stacked : filter;
}

}  // namespace dorvantel::simulation
