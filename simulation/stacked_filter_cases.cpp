// The filters after the voltage doubler's pair of capacitors (the stack):
// each filter's stacked variant (FilterCase::stacked), whose first store is
// the capacitor that the half period charges.
#include <string>
#include <vector>

#include "simulation/netlist.h"
#include "simulation/topology_pieces.h"

namespace dorvantel::simulation {

// ---------------------------------------------------------------------------
// The capacitor filter after the doubler: the stack, from `out` the upper
// capacitor behind its ESR down to the midpoint `m`, the lower one behind
// its ESR down to ground, the load across both. The state: the voltage of
// the capacitor this half charges, vc, and the stack's, S (vc plus the
// other one's). With ESR r, load G = 1 / R and g = 1 / (1 + 2 r G), while
// the path brings i: out = g (S + r i); the charged capacitor takes i - G
// out, the other gives G out; the path sees the charged capacitor behind
// its ESR, vc + r (i - G out). Between pulses the output falls at 2 I / C
// for half a period: a ripple of I / (f C), each capacitor's C.
namespace {
double StackOutput(const FilterParts& parts, const State& state, double path_A, double load_S) {
  return (state[1] + parts.esr_ohm * path_A) / (1 + 2 * parts.esr_ohm * load_S);
}
}  // namespace

const FilterCase kDoublerCapacitor{
    .key = "c",
    .states = 2,
    .load_state = 1,
    .input_node =
        [](const FilterParts& parts, double load_S) {
          const double r = parts.esr_ohm;
          const double rGg = r * load_S / (1 + 2 * r * load_S);
          return InputNode{1, r * (1 - rGg), -rGg};
        },
    .state_rate =
        [](const FilterParts& parts, const InputNode&, double path_A, double load_S, const State& state,
           State& rate) {
          const double load_A = load_S * StackOutput(parts, state, path_A, load_S);
          rate[0] = (path_A - load_A) / parts.capacitance_F;
          rate[1] = (path_A - 2 * load_A) / parts.capacitance_F;
        },
    .state_from_output =
        [](const FilterParts& parts, double load_S, double output_V) {
          const double stack_V = output_V * (1 + 2 * parts.esr_ohm * load_S);
          return State{stack_V / 2, stack_V};
        },
    // out = g S + r g i; from the input node's figures: rGg = -second_share,
    // g = 1 - 2 rGg, r = series / (1 - rGg).
    .load_V =
        [](const InputNode& node, const State& state, double path_A) {
          const double rGg = -node.second_share;
          return (1 - 2 * rGg) * (state[1] + node.series_ohm / (1 - rGg) * path_A);
        },
    .capacitor_A =
        [](const FilterParts& parts, const InputNode&, const State& state, double path_A, double load_S) {
          return path_A - load_S * StackOutput(parts, state, path_A, load_S);
        },
    // Each capacitor tops up once per period what the load took all period.
    .ideal_capacitance_F = [](double load_A, int, double mains_hz,
                              double ripple_pp_V) { return load_A / (mains_hz * ripple_pp_V); },
    .netlist_lines = [](const FilterParts& parts, const std::string& r) { return StackLines(parts, "out", r); },
    .input_node_name = "out",
    .load_node = "out",
    // The operating point leaves the capacitors open: capb at ground, the
    // upper capacitor's voltage v(capa) - v(m).
    .initial_condition =
        [](const State& state, const std::string& r) {
          return ".ic v(capa" + r + ")=" + SpiceNumber(state[1]) + " v(m" + r + ")=" + SpiceNumber(state[1] - state[0]) +
                 "\n";
        },
    .state_probe = "v(stack)",
    .start_note = "both capacitors of the stack start at their steady-state voltages.",
    // Down from the rectifier's output: the upper ESR and capacitor to the
    // midpoint, the lower capacitor and ESR to ground.
    .draw =
        [](Schematic& s, const FilterParts& parts, Point in) {
          const Point top{in.x + 1.5, in.y};
          const Point midpoint{in.x + kStackMidpointFromInput.x, in.y + kStackMidpointFromInput.y};
          const std::vector<PartValue> capacitance{{Quantity::Microfarads, parts.capacitance_F * 1e6}};
          const std::vector<PartValue> esr{{Quantity::Ohms, parts.esr_ohm}};
          s.wires.push_back({in, top});
          s.parts.push_back({Symbol::Resistor, PartRole::Esr, top, {top.x, top.y + 1}, esr, Side::Right});
          s.parts.push_back({Symbol::Capacitor, PartRole::Capacitor, {top.x, top.y + 1}, midpoint, capacitance,
                             Side::Right});
          s.parts.push_back({Symbol::Capacitor, PartRole::Capacitor, midpoint, {top.x, midpoint.y + 1}, capacitance,
                             Side::Right});
          s.parts.push_back({Symbol::Resistor, PartRole::Esr, {top.x, midpoint.y + 1}, {top.x, midpoint.y + 2}, esr,
                             Side::Right});
          s.grounds.push_back({top.x, midpoint.y + 2});
          s.junctions.push_back(top);
          s.junctions.push_back(midpoint);
          return top;
        },
    .turned = [](const State& state) {
      State turned = state;
      turned[0] = state[1] - state[0];
      return turned;
    },
    .midpoint_V =
        [](const FilterParts& parts, const State& state, double path_A, double load_S) {
          return state[1] - state[0] - parts.esr_ohm * load_S * StackOutput(parts, state, path_A, load_S);
        },
    .idle_capacitor_A =
        [](const FilterParts& parts, const State& state, double path_A, double load_S) {
          return -load_S * StackOutput(parts, state, path_A, load_S);
        },
};

// ---------------------------------------------------------------------------
// The CRC filter after the doubler: the stack from `rect` as above, the
// resistor Rf from `rect` to `out`, the second capacitor C2 across `out`,
// the load beside it. The state: the charged capacitor's voltage vc, the
// stack's S, C2's v2 (the output). With h = Rf / (Rf + 2 r): rect = h (S +
// r i) + (1 - h) v2, and Rf carries f = h (S + r i - v2) / Rf; the charged
// capacitor takes i - f, the other gives f, C2 takes f - v2 / R; the path
// sees vc + r (i - f).
namespace {
double StackFeed(const FilterParts& parts, const State& state, double path_A) {
  return (state[1] + parts.esr_ohm * path_A - state[2]) / (parts.filter_ohm + 2 * parts.esr_ohm);
}
}  // namespace

const FilterCase kDoublerCrc{
    .key = "crc",
    .states = 3,
    .load_state = 2,
    .input_node =
        [](const FilterParts& parts, double) {
          const double r = parts.esr_ohm;
          const double k = r / (parts.filter_ohm + 2 * r);
          return InputNode{1, r * (1 - k), -k, k};
        },
    .state_rate =
        [](const FilterParts& parts, const InputNode&, double path_A, double load_S, const State& state,
           State& rate) {
          const double feed_A = StackFeed(parts, state, path_A);
          rate[0] = (path_A - feed_A) / parts.capacitance_F;
          rate[1] = (path_A - 2 * feed_A) / parts.capacitance_F;
          rate[2] = (feed_A - load_S * state[2]) / parts.second_capacitance_F;
        },
    // The stack feeds the load through Rf and both ESRs.
    .state_from_output =
        [](const FilterParts& parts, double load_S, double output_V) {
          const double stack_V = output_V * (1 + (parts.filter_ohm + 2 * parts.esr_ohm) * load_S);
          return State{stack_V / 2, stack_V, output_V};
        },
    .load_V = [](const InputNode&, const State& state, double) { return state[2]; },
    .capacitor_A =
        [](const FilterParts& parts, const InputNode&, const State& state, double path_A, double) {
          return path_A - StackFeed(parts, state, path_A);
        },
    // The stack's ripple as for the doubler's capacitors alone; what Rf and
    // C2 take off is a bonus the search for C does not count on.
    .ideal_capacitance_F = [](double load_A, int, double mains_hz,
                              double ripple_pp_V) { return load_A / (mains_hz * ripple_pp_V); },
    .netlist_lines =
        [](const FilterParts& parts, const std::string& r) {
          return StackLines(parts, "rect", r) + "RF" + r + " rect" + r + " out" + r + " " +
                 SpiceResistance(parts.filter_ohm) + "\n" + SecondCapacitorLine(parts, r);
        },
    .input_node_name = "rect",
    .load_node = "out",
    .initial_condition =
        [](const State& state, const std::string& r) {
          return ".ic v(capa" + r + ")=" + SpiceNumber(state[1]) + " v(m" + r + ")=" + SpiceNumber(state[1] - state[0]) +
                 " v(out" + r + ")=" + SpiceNumber(state[2]) + "\n";
        },
    .state_probe = "v(out)",
    .start_note = "the stack's capacitors and the second capacitor start at their steady-state voltages.",
    // The stack as the doubler's capacitor filter draws it; along the top
    // Rf, a unit longer than the bridge's CRC: the stack's tall drawing is
    // shown smaller, its captions are not; down again C2.
    .draw =
        [](Schematic& s, const FilterParts& parts, Point in) {
          return DrawSecondStage(s, parts, kDoublerCapacitor.draw(s, parts, in), 3.5, Symbol::Resistor,
                                 PartRole::FilterResistor, {{Quantity::Ohms, parts.filter_ohm}});
        },
    .turned = kDoublerCapacitor.turned,
    .midpoint_V =
        [](const FilterParts& parts, const State& state, double path_A, double) {
          return state[1] - state[0] - parts.esr_ohm * StackFeed(parts, state, path_A);
        },
    .idle_capacitor_A = [](const FilterParts& parts, const State& state, double path_A,
                           double) { return -StackFeed(parts, state, path_A); },
};

// ---------------------------------------------------------------------------
// The C-L-C filter after the doubler: the stack from `rect` as above, the
// choke L with its resistance RL from `rect` to `out`, the second capacitor
// C2 across `out`, the load beside it. The state: the charged capacitor's
// voltage vc, the stack's S, the choke's current iL, C2's v2 (the output).
// The charged capacitor takes i - iL, the other gives iL; with ESR r:
// rect = S + r i - 2 r iL, and the path sees vc + r (i - iL); then
// L diL/dt = rect - RL iL - v2 and C2 dv2/dt = iL - v2 / R.
const FilterCase kDoublerClc{
    .key = "clc",
    .states = 4,
    .load_state = 3,
    .input_node = [](const FilterParts& parts,
                     double) { return InputNode{1, parts.esr_ohm, 0, -parts.esr_ohm}; },
    .state_rate =
        [](const FilterParts& parts, const InputNode&, double path_A, double load_S, const State& state,
           State& rate) {
          const double rect_V = state[1] + parts.esr_ohm * (path_A - 2 * state[2]);
          rate[0] = (path_A - state[2]) / parts.capacitance_F;
          rate[1] = (path_A - 2 * state[2]) / parts.capacitance_F;
          rate[2] = (rect_V - parts.choke_ohm * state[2] - state[3]) / parts.choke_H;
          rate[3] = (state[2] - load_S * state[3]) / parts.second_capacitance_F;
        },
    // The stack feeds the load's DC through the choke's resistance and both
    // ESRs.
    .state_from_output =
        [](const FilterParts& parts, double load_S, double output_V) {
          const double stack_V = output_V * (1 + (parts.choke_ohm + 2 * parts.esr_ohm) * load_S);
          return State{stack_V / 2, stack_V, output_V * load_S, output_V};
        },
    .load_V = [](const InputNode&, const State& state, double) { return state[3]; },
    .capacitor_A = [](const FilterParts&, const InputNode&, const State& state, double path_A,
                      double) { return path_A - state[2]; },
    // The stack's ripple as for the doubler's capacitors alone; what L and
    // C2 take off is a bonus the search for C does not count on.
    .ideal_capacitance_F = [](double load_A, int, double mains_hz,
                              double ripple_pp_V) { return load_A / (mains_hz * ripple_pp_V); },
    .netlist_lines =
        [](const FilterParts& parts, const std::string& r) {
          return StackLines(parts, "rect", r) + "RL" + r + " choke" + r + " out" + r + " " +
                 SpiceResistance(parts.choke_ohm) + "\n" + SecondCapacitorLine(parts, r);
        },
    .input_node_name = "rect",
    .load_node = "out",
    .initial_condition =
        [](const State& state, const std::string& r) {
          return ".ic v(capa" + r + ")=" + SpiceNumber(state[1]) + " v(m" + r + ")=" + SpiceNumber(state[1] - state[0]) +
                 " v(out" + r + ")=" + SpiceNumber(state[3]) + "\n";
        },
    .state_probe = "v(out)",
    .start_note = "the stack's capacitors, the choke's current and the second capacitor start at their steady-state values.",
    // The stack as the doubler's capacitor filter draws it; along the top
    // the choke; down again C2.
    .draw =
        [](Schematic& s, const FilterParts& parts, Point in) {
          return DrawSecondStage(s, parts, kDoublerCapacitor.draw(s, parts, in), 3.5, Symbol::Inductor,
                                 PartRole::Choke,
                                 {{Quantity::Millihenries, parts.choke_H * 1e3}, {Quantity::Ohms, parts.choke_ohm}});
        },
    .choke_lines =
        [](const FilterParts& parts, const State& state, const std::string& r) {
          return "L1" + r + " rect" + r + " choke" + r + " " + SpiceNumber(parts.choke_H) +
                 " IC=" + SpiceNumber(state[2]) + "\n";
        },
    .turned = kDoublerCapacitor.turned,
    // The lower capacitor's voltage above its ESR's drop (iL from ground up).
    .midpoint_V = [](const FilterParts& parts, const State& state, double,
                     double) { return state[1] - state[0] - parts.esr_ohm * state[2]; },
    .idle_capacitor_A = [](const FilterParts&, const State& state, double, double) { return -state[2]; },
};

}  // namespace dorvantel::simulation
