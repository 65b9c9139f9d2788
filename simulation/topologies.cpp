#include "simulation/topologies.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "simulation/netlist.h"

namespace dorvantel::simulation {
namespace {

// ---------------------------------------------------------------------------
// The bridge: four diodes, D1 a->out, D2 b->out, D3 0->a, D4 0->b. In the
// positive half D1 and D4 conduct, in the negative half D2 and D3: two
// diodes in series each time, and the winding carries the current in both
// halves, reversed in the second.
const RectifierCase kBridge{
    .factors = {.diodes_in_path = 2, .pulses_per_period = 2, .diode_count = 4},
    .diode_duty = 2.0 / 4.0,
    .winding_duty = 1.0,
    .driving_emf_V = [](double emf_V) { return std::abs(emf_V); },
    // An idle diode stands the output plus one conducting diode's drop.
    .idle_diode_reverse_V =
        [](double emf_V, double winding_drop_V, double output_V) {
          return output_V + 0.5 * (emf_V - winding_drop_V - output_V);
        },
    .interval_signs = [](int interval) {
      return interval % 2 == 0 ? IntervalSigns{1.0, 1.0, 1.0} : IntervalSigns{-1.0, 0.0, -1.0};
    },
    .netlist_lines =
        [](const Source& source, double phase_deg, const std::string& into) {
          std::string n;
          n += "V1 emf b SIN(0 " + SpiceNumber(std::numbers::sqrt2 * source.emf_rms_V) + " " +
               SpiceNumber(source.mains_hz) + (phase_deg == 0 ? "" : " 0 0 " + SpiceNumber(phase_deg)) + ")\n";
          n += "RW emf a " + SpiceNumber(SourceOhm(source)) + "\n";
          // While no diode conducts the secondary floats, and the solver
          // loses it at the next turn-on.
          n += "RFA a 0 1e9\nRFB b 0 1e9\n";
          n += "VD1 a d1 0\n";
          n += "D1 d1 " + into + " DBRIDGE\n";
          n += "D2 b " + into + " DBRIDGE\n";
          n += "D3 0 a DBRIDGE\n";
          n += "D4 0 b DBRIDGE\n";
          return n;
        },
    .switch_on_phase_deg = 90,
    .spice_model = "DBRIDGE",
    .measured_diode_current = "i(VD1)",
    // The winding on the left; the bridge as a diamond: a on top, b below,
    // ground on the left corner, out on the right one.
    .draw =
        [](Schematic& s, const Circuit& c, const std::string& diode_type) {
          const Point windingTop{0, 0.5}, windingBottom{0, 3.5};
          const Point a{3, 0.5}, b{3, 3.5}, ground{1.5, 2}, out{4.5, 2};
          s.parts.push_back({Symbol::Winding, PartRole::Secondary, {0, 1}, {0, 3},
                             {{Quantity::RmsVolts, c.source.emf_rms_V},
                              {Quantity::Ohms, c.source.winding_ohm},
                              {Quantity::Hertz, c.source.mains_hz}},
                             Side::Left});
          s.wires.push_back({{0, 1}, windingTop, a});
          s.wires.push_back({{0, 3}, windingBottom, b});
          s.parts.push_back({Symbol::Diode, PartRole::Diode, a, out, {}, Side::Right});       // D1
          s.parts.push_back({Symbol::Diode, PartRole::Diode, b, out, {}, Side::Right});       // D2
          s.parts.push_back({Symbol::Diode, PartRole::Diode, ground, a, {}, Side::Left});     // D3
          s.parts.push_back({Symbol::Diode, PartRole::Diode, ground, b, {}, Side::Left});     // D4
          // The ground mark a little to the left, clear of D4.
          const Point mark{0.9, 2};
          s.wires.push_back({ground, mark});
          s.grounds.push_back(mark);
          s.labels.push_back({{3.4, 0.5}, Side::Right, diode_type});
          return out;
        },
    .key = "bridge",
    .windings = 1,
};

// A rectifier whose diodes carry tens or hundreds of amperes into two
// stores at once (the ± rails, the doubler's stack): at ngspice's default
// 1 pA of absolute current tolerance its step control gives up there
// ("Timestep too small"); a nanoampere is still far below any current that
// is measured.
constexpr char kAmpereTolerance[] = ".options abstol=1e-9\n";

// The source as SPICE lines: the EMF from `plus` to `minus`, started
// `phase_deg` into its period.
std::string SineSource(const char* name, const char* plus, const char* minus, const Source& source,
                       double phase_deg) {
  return std::string(name) + " " + plus + " " + minus + " SIN(0 " +
         SpiceNumber(std::numbers::sqrt2 * source.emf_rms_V) + " " + SpiceNumber(source.mains_hz) +
         (phase_deg == 0 ? "" : " 0 0 " + SpiceNumber(phase_deg)) + ")\n";
}

// ---------------------------------------------------------------------------
// The half-wave rectifier: one diode D1 a->out from the winding, whose other
// end is ground. It conducts in the positive half only: one charging pulse
// per mains period, and in the negative half it stands the output plus the
// EMF.
const RectifierCase kHalfWave{
    .factors = {.diodes_in_path = 1, .pulses_per_period = 1, .diode_count = 1},
    .diode_duty = 1.0,
    .winding_duty = 1.0,
    .driving_emf_V = [](double emf_V) { return emf_V; },
    .idle_diode_reverse_V = [](double emf_V, double winding_drop_V,
                               double output_V) { return output_V - (emf_V - winding_drop_V); },
    .interval_signs = [](int) { return IntervalSigns{1.0, 1.0, 1.0}; },
    .netlist_lines =
        [](const Source& source, double phase_deg, const std::string& into) {
          std::string n = SineSource("V1", "emf", "0", source, phase_deg);
          n += "RW emf a " + SpiceNumber(SourceOhm(source)) + "\n";
          n += "VD1 a d1 0\n";
          n += "D1 d1 " + into + " DHALF\n";
          return n;
        },
    .switch_on_phase_deg = 90,
    .spice_model = "DHALF",
    .measured_diode_current = "i(VD1)",
    // The winding on the left, grounded below; the diode along the top.
    .draw =
        [](Schematic& s, const Circuit& c, const std::string& diode_type) {
          const Point a{1.5, 0.5}, out{3, 0.5}, mark{0, 3.5};
          s.parts.push_back({Symbol::Winding, PartRole::Secondary, {0, 1}, {0, 3},
                             {{Quantity::RmsVolts, c.source.emf_rms_V},
                              {Quantity::Ohms, c.source.winding_ohm},
                              {Quantity::Hertz, c.source.mains_hz}},
                             Side::Left});
          s.wires.push_back({{0, 1}, {0, 0.5}, a});
          s.parts.push_back({Symbol::Diode, PartRole::Diode, a, out, {}, Side::Right});  // D1
          s.wires.push_back({{0, 3}, mark});
          s.grounds.push_back(mark);
          // Above the diode's symbol, not on it.
          s.labels.push_back({{2.25, 0.1}, Side::Above, diode_type});
          return out;
        },
    .key = "half-wave",
    .windings = 1,
};

// ---------------------------------------------------------------------------
// The centre-tap rectifier: the secondary's two halves, each the EMF behind
// the winding resistance, their common tap grounded; D1 a->out from the
// first, D2 b->out from the second, whose EMF is the opposite. In the
// positive half D1 conducts, in the negative half D2: one diode in the path,
// two pulses per period, and each half of the winding carries the current
// every other interval. The idle diode stands the output plus the other
// half's EMF, about twice the peak.
const RectifierCase kCentreTap{
    .factors = {.diodes_in_path = 1, .pulses_per_period = 2, .diode_count = 2},
    .diode_duty = 1.0 / 2.0,
    .winding_duty = 1.0 / 2.0,
    .driving_emf_V = [](double emf_V) { return std::abs(emf_V); },
    .idle_diode_reverse_V = [](double emf_V, double, double output_V) { return output_V + std::abs(emf_V); },
    // The waveform follows D1 and the first half of the winding.
    .interval_signs = [](int interval) {
      return interval % 2 == 0 ? IntervalSigns{1.0, 1.0, 1.0} : IntervalSigns{-1.0, 0.0, 0.0};
    },
    .netlist_lines =
        [](const Source& source, double phase_deg, const std::string& into) {
          std::string n = SineSource("V1", "emf1", "0", source, phase_deg);
          n += SineSource("V2", "0", "emf2", source, phase_deg);
          n += "RW1 emf1 a " + SpiceNumber(SourceOhm(source)) + "\n";
          n += "RW2 emf2 b " + SpiceNumber(SourceOhm(source)) + "\n";
          n += "VD1 a d1 0\n";
          n += "D1 d1 " + into + " DTAP\n";
          n += "D2 b " + into + " DTAP\n";
          return n;
        },
    .switch_on_phase_deg = 90,
    .spice_model = "DTAP",
    .measured_diode_current = "i(VD1)",
    // The two halves on the left, the tap to ground between them; each
    // diode to the right, joined at `out`.
    .draw =
        [](Schematic& s, const Circuit& c, const std::string& diode_type) {
          const Point top{0, 0.5}, tap{0, 2}, bottom{0, 3.5};
          const Point a{2, 0.5}, b{2, 3.5}, d1{3.5, 0.5}, d2{3.5, 3.5}, out{3.5, 2}, mark{0.9, 2};
          const std::vector<PartValue> half{{Quantity::RmsVolts, c.source.emf_rms_V},
                                            {Quantity::Ohms, c.source.winding_ohm},
                                            {Quantity::Hertz, c.source.mains_hz}};
          s.parts.push_back({Symbol::Winding, PartRole::Secondary, top, tap, half, Side::Left});
          s.parts.push_back({Symbol::Winding, PartRole::Secondary, tap, bottom, {}, Side::Left});
          s.wires.push_back({top, a});
          s.wires.push_back({bottom, b});
          s.parts.push_back({Symbol::Diode, PartRole::Diode, a, d1, {}, Side::Right});  // D1
          s.parts.push_back({Symbol::Diode, PartRole::Diode, b, d2, {}, Side::Right});  // D2
          s.wires.push_back({d1, out});
          s.wires.push_back({d2, out});
          s.junctions.push_back(out);
          s.wires.push_back({tap, mark});
          s.grounds.push_back(mark);
          s.junctions.push_back(tap);
          // Above D1's symbol, not on it.
          s.labels.push_back({{2.75, 0.1}, Side::Above, diode_type});
          return out;
        },
    .key = "centre-tap",
    .windings = 2,
};

// ---------------------------------------------------------------------------
// The ± rails: a bridge on a centre-tapped secondary, the tap grounded. The
// halves as the centre tap's (emf1 and emf2, each behind the winding
// resistance, to a and b); D1 a->out and D2 b->out feed the positive rail
// `out`, D3 outn->a and D4 outn->b the negative rail `outn`, each rail its
// own filter and load. In the positive half D1 charges the positive rail from
// the first half of the winding while D4 charges the negative one from the
// second; in the negative half D2 and D3. With equal parts and loads on both
// rails and the tap at ground, the negative rail at any instant is the
// positive one turned round: each path sees the same EMF behind the same
// winding, diode and filter, only its sign reversed. So the equations are
// the positive rail's alone (a centre tap: one diode in the path, two pulses
// per period), and the negative rail's figures are its mirror; the netlist
// has both rails, so that ngspice checks the mirror. Each half of the
// winding carries a pulse of each rail in turn, the negative rail's in the
// opposite direction: it carries current in both halves of the period, as
// the bridge's winding. An idle diode stands its rail's output plus the
// other half's EMF less that half's drop (the other rail's path conducts
// there at the same moment).
const RectifierCase kDual{
    .factors = {.diodes_in_path = 1, .pulses_per_period = 2, .diode_count = 4},
    .diode_duty = 1.0 / 2.0,
    .winding_duty = 1.0,
    .driving_emf_V = [](double emf_V) { return std::abs(emf_V); },
    .idle_diode_reverse_V = [](double emf_V, double winding_drop_V,
                               double output_V) { return output_V + std::abs(emf_V) - winding_drop_V; },
    // The waveform follows D1 and the first half of the winding, which in
    // the second interval carries the negative rail's pulse, reversed.
    .interval_signs = [](int interval) {
      return interval % 2 == 0 ? IntervalSigns{1.0, 1.0, 1.0} : IntervalSigns{-1.0, 0.0, -1.0};
    },
    .netlist_lines =
        [](const Source& source, double phase_deg, const std::string& into) {
          const std::string negative = into + kNegativeRail;
          std::string n = SineSource("V1", "emf1", "0", source, phase_deg);
          n += SineSource("V2", "0", "emf2", source, phase_deg);
          n += "RW1 emf1 a " + SpiceNumber(SourceOhm(source)) + "\n";
          n += "RW2 emf2 b " + SpiceNumber(SourceOhm(source)) + "\n";
          n += "VD1 a d1 0\n";
          n += "D1 d1 " + into + " DDUAL\n";
          n += "D2 b " + into + " DDUAL\n";
          n += "D3 " + negative + " a DDUAL\n";
          n += "D4 " + negative + " b DDUAL\n";
          n += kAmpereTolerance;
          return n;
        },
    .switch_on_phase_deg = 90,
    .spice_model = "DDUAL",
    .measured_diode_current = "i(VD1)",
    // The two halves on the left, the tap to ground between them; the
    // bridge as a diamond: a on top, b below, the negative output on the
    // left corner, the positive one on the right. The negative output runs
    // down across b's wire and along the bottom, where its filter hangs
    // below the positive rail's.
    .draw =
        [](Schematic& s, const Circuit& c, const std::string& diode_type) {
          const Point top{0, 0.5}, tap{0, 2}, bottom{0, 3.5}, mark{0.7, 2};
          const Point a{3, 0.5}, b{3, 3.5}, negative{1.5, 2}, out{4.5, 2};
          const std::vector<PartValue> half{{Quantity::RmsVolts, c.source.emf_rms_V},
                                            {Quantity::Ohms, c.source.winding_ohm},
                                            {Quantity::Hertz, c.source.mains_hz}};
          s.parts.push_back({Symbol::Winding, PartRole::Secondary, top, tap, half, Side::Left});
          s.parts.push_back({Symbol::Winding, PartRole::Secondary, tap, bottom, {}, Side::Left});
          s.wires.push_back({top, a});
          s.wires.push_back({bottom, b});
          s.parts.push_back({Symbol::Diode, PartRole::Diode, a, out, {}, Side::Right});        // D1
          s.parts.push_back({Symbol::Diode, PartRole::Diode, b, out, {}, Side::Right});        // D2
          s.parts.push_back({Symbol::Diode, PartRole::Diode, negative, a, {}, Side::Left});    // D3
          s.parts.push_back({Symbol::Diode, PartRole::Diode, negative, b, {}, Side::Left});    // D4
          s.wires.push_back({tap, mark});
          s.grounds.push_back(mark);
          s.junctions.push_back(tap);
          s.wires.push_back({negative, {negative.x, 5.5}, {out.x, 5.5}});
          s.junctions.push_back(negative);
          s.labels.push_back({{3.4, 0.5}, Side::Right, diode_type});
          return out;
        },
    .key = "dual",
    .windings = 2,
    .negative_rail = true,
    .negative_output = {4.5, 5.5},
};

// ---------------------------------------------------------------------------
// The full-wave voltage doubler: the winding (the EMF behind its resistance)
// from the stack's midpoint `m` to the diodes' junction `j`; D1 j->out
// charges the upper capacitor of the stack in the positive half, D2 0->j the
// lower one in the negative half; the load across both. One diode in the
// path; each capacitor is charged once per period, the two half a period
// apart, and the winding carries a pulse in each half, the second reversed.
// With the lower capacitor's charge the mirror of the upper one's, the
// circuit repeats every half period if the two capacitors change places:
// the equations run over the half period in which the path charges the
// first store of the state, and the stacked filter's `turned` state hands
// the next half its own (CircuitEquations). That keeps one repeat interval
// of half a period and one path, as the other full-wave rectifiers have,
// where integrating the whole period with both paths would double the work
// and the search's interval. An idle diode stands the stack's midpoint plus
// the EMF less the winding's drop: about twice the EMF's peak, the output.
// Where the stack's midpoint is, from the stacked filter's input.
constexpr Point kStackMidpointFromInput{1.5, 2};

const RectifierCase kDoubler{
    .factors = {.diodes_in_path = 1, .pulses_per_period = 2, .diode_count = 2},
    .diode_duty = 1.0 / 2.0,
    .winding_duty = 1.0,
    .driving_emf_V = [](double emf_V) { return std::abs(emf_V); },
    // `midpoint_V`: the stack's midpoint (FilterCase::midpoint_V), where
    // the winding's other end is.
    .idle_diode_reverse_V = [](double emf_V, double winding_drop_V,
                               double midpoint_V) { return midpoint_V + std::abs(emf_V) - winding_drop_V; },
    .interval_signs = [](int interval) {
      return interval % 2 == 0 ? IntervalSigns{1.0, 1.0, 1.0} : IntervalSigns{-1.0, 0.0, -1.0};
    },
    .netlist_lines =
        [](const Source& source, double phase_deg, const std::string& into) {
          std::string n = SineSource("V1", "e", "m", source, phase_deg);
          n += "RW e j " + SpiceNumber(SourceOhm(source)) + "\n";
          n += "VD1 j d1 0\n";
          n += "D1 d1 " + into + " DDOUB\n";
          n += "D2 0 j DDOUB\n";
          // While both diodes block, the junction hangs on the diodes'
          // leakage alone, and ngspice loses it ("Timestep too small").
          n += "RFJ j 0 1e9\n";
          n += kAmpereTolerance;
          return n;
        },
    .switch_on_phase_deg = 90,
    .spice_model = "DDOUB",
    .measured_diode_current = "i(VD1)",
    // The winding on the left; the diodes in a column, D2 from ground up to
    // the junction, D1 on to the output; the winding's lower end round to
    // the stack's midpoint, which the filter draws.
    .draw =
        [](Schematic& s, const Circuit& c, const std::string& diode_type) {
          const Point top{0, 2}, bottom{0, 4}, j{1.5, 2}, d1{1.5, 0.5}, mark{1.5, 3.5}, out{3, 0.5};
          const Point midpoint{out.x + kStackMidpointFromInput.x, out.y + kStackMidpointFromInput.y};
          s.parts.push_back({Symbol::Winding, PartRole::Secondary, top, bottom,
                             {{Quantity::RmsVolts, c.source.emf_rms_V},
                              {Quantity::Ohms, c.source.winding_ohm},
                              {Quantity::Hertz, c.source.mains_hz}},
                             Side::Left});
          s.wires.push_back({top, j});
          s.parts.push_back({Symbol::Diode, PartRole::Diode, j, d1, {}, Side::Right});    // D1
          s.parts.push_back({Symbol::Diode, PartRole::Diode, mark, j, {}, Side::Right});  // D2
          s.grounds.push_back(mark);
          s.junctions.push_back(j);
          s.wires.push_back({d1, out});
          s.wires.push_back({bottom, {0, 4.5}, {midpoint.x - 1.5, 4.5}, {midpoint.x - 1.5, midpoint.y}, midpoint});
          s.labels.push_back({{1.9, 1.25}, Side::Right, diode_type});
          return out;
        },
    .key = "doubler",
    .windings = 1,
    .stacked = true,
    .output_peaks = 2,
};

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
double StackOutput(const FilterParts& parts, const State& state, double path_A, double load_S) {
  return (state[1] + parts.esr_ohm * path_A) / (1 + 2 * parts.esr_ohm * load_S);
}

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
    // The ESRs outside the pair, so that the nodes' difference v(capa) -
    // v(capb) is the stack's own voltage; ESTACK copies it to the node
    // `stack` for .meas, which takes no difference of nodes.
    .netlist_lines =
        [](const FilterParts& parts, const std::string& r) {
          const std::string esr = SpiceResistance(parts.esr_ohm), c = SpiceNumber(parts.capacitance_F);
          return "RESRA" + r + " out" + r + " capa" + r + " " + esr + "\n" + "C1A" + r + " capa" + r + " m" + r + " " +
                 c + "\n" + "C1B" + r + " m" + r + " capb" + r + " " + c + "\n" + "RESRB" + r + " capb" + r + " 0 " +
                 esr + "\n" + "ESTACK" + r + " stack" + r + " 0 capa" + r + " capb" + r + " 1\n";
        },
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
double StackFeed(const FilterParts& parts, const State& state, double path_A) {
  return (state[1] + parts.esr_ohm * path_A - state[2]) / (parts.filter_ohm + 2 * parts.esr_ohm);
}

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
          const std::string esr = SpiceResistance(parts.esr_ohm), c = SpiceNumber(parts.capacitance_F);
          return "RESRA" + r + " rect" + r + " capa" + r + " " + esr + "\n" + "C1A" + r + " capa" + r + " m" + r +
                 " " + c + "\n" + "C1B" + r + " m" + r + " capb" + r + " " + c + "\n" + "RESRB" + r + " capb" + r +
                 " 0 " + esr + "\n" + "ESTACK" + r + " stack" + r + " 0 capa" + r + " capb" + r + " 1\n" + "RF" + r +
                 " rect" + r + " out" + r + " " + SpiceResistance(parts.filter_ohm) + "\n" + "C2" + r + " out" + r +
                 " 0 " + SpiceNumber(parts.second_capacitance_F) + "\n";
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
          const Point top = kDoublerCapacitor.draw(s, parts, in);
          const Point second{top.x + 3.5, top.y};
          s.parts.push_back({Symbol::Resistor, PartRole::FilterResistor, top, second,
                             {{Quantity::Ohms, parts.filter_ohm}}, Side::Above});
          s.parts.push_back({Symbol::Capacitor, PartRole::Capacitor, second, {second.x, second.y + 2},
                             {{Quantity::Microfarads, parts.second_capacitance_F * 1e6}}, Side::Right});
          s.grounds.push_back({second.x, second.y + 2});
          s.junctions.push_back(second);
          return second;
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
          const std::string esr = SpiceResistance(parts.esr_ohm), c = SpiceNumber(parts.capacitance_F);
          return "RESRA" + r + " rect" + r + " capa" + r + " " + esr + "\n" + "C1A" + r + " capa" + r + " m" + r +
                 " " + c + "\n" + "C1B" + r + " m" + r + " capb" + r + " " + c + "\n" + "RESRB" + r + " capb" + r +
                 " 0 " + esr + "\n" + "ESTACK" + r + " stack" + r + " 0 capa" + r + " capb" + r + " 1\n" + "RL" + r +
                 " choke" + r + " out" + r + " " + SpiceResistance(parts.choke_ohm) + "\n" + "C2" + r + " out" + r +
                 " 0 " + SpiceNumber(parts.second_capacitance_F) + "\n";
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
          const Point top = kDoublerCapacitor.draw(s, parts, in);
          const Point second{top.x + 3.5, top.y};
          s.parts.push_back({Symbol::Inductor, PartRole::Choke, top, second,
                             {{Quantity::Millihenries, parts.choke_H * 1e3}, {Quantity::Ohms, parts.choke_ohm}},
                             Side::Above});
          s.parts.push_back({Symbol::Capacitor, PartRole::Capacitor, second, {second.x, second.y + 2},
                             {{Quantity::Microfarads, parts.second_capacitance_F * 1e6}}, Side::Right});
          s.grounds.push_back({second.x, second.y + 2});
          s.junctions.push_back(second);
          return second;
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
    .netlist_lines =
        [](const FilterParts& parts, const std::string& r) {
          return "RESR" + r + " out" + r + " cap" + r + " " + SpiceResistance(parts.esr_ohm) + "\n" + "C1" + r +
                 " cap" + r + " 0 " + SpiceNumber(parts.capacitance_F) + "\n";
        },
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
          return "RESR" + r + " rect" + r + " cap" + r + " " + SpiceResistance(parts.esr_ohm) + "\n" + "C1" + r +
                 " cap" + r + " 0 " + SpiceNumber(parts.capacitance_F) + "\n" + "RF" + r + " rect" + r + " out" + r +
                 " " + SpiceResistance(parts.filter_ohm) + "\n" + "C2" + r + " out" + r + " 0 " +
                 SpiceNumber(parts.second_capacitance_F) + "\n";
        },
    .input_node_name = "rect",
    .load_node = "out",
    .initial_condition =
        [](const State& state, const std::string& r) {
          return ".ic v(cap" + r + ")=" + SpiceNumber(state[0]) + " v(out" + r + ")=" + SpiceNumber(state[1]) + "\n";
        },
    .state_probe = "v(out)",
    .start_note = "both capacitors start at their steady-state voltages.",
    // Down from the rectifier's output: the ESR and C1; along the top Rf;
    // down again C2.
    .draw =
        [](Schematic& s, const FilterParts& parts, Point in) {
          const Point top{in.x + 1.5, in.y};
          const Point second{top.x + 2.5, top.y};
          s.wires.push_back({in, top});
          s.parts.push_back({Symbol::Resistor, PartRole::Esr, top, {top.x, top.y + 1},
                             {{Quantity::Ohms, parts.esr_ohm}}, Side::Right});
          s.parts.push_back({Symbol::Capacitor, PartRole::Capacitor, {top.x, top.y + 1}, {top.x, top.y + 2},
                             {{Quantity::Microfarads, parts.capacitance_F * 1e6}}, Side::Right});
          s.grounds.push_back({top.x, top.y + 2});
          s.junctions.push_back(top);
          s.parts.push_back({Symbol::Resistor, PartRole::FilterResistor, top, second,
                             {{Quantity::Ohms, parts.filter_ohm}}, Side::Above});
          s.parts.push_back({Symbol::Capacitor, PartRole::Capacitor, second, {second.x, second.y + 2},
                             {{Quantity::Microfarads, parts.second_capacitance_F * 1e6}}, Side::Right});
          s.grounds.push_back({second.x, second.y + 2});
          s.junctions.push_back(second);
          return second;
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
          return "RESR" + r + " rect" + r + " cap" + r + " " + SpiceResistance(parts.esr_ohm) + "\n" + "C1" + r +
                 " cap" + r + " 0 " + SpiceNumber(parts.capacitance_F) + "\n" + "RL" + r + " choke" + r + " out" + r +
                 " " + SpiceResistance(parts.choke_ohm) + "\n" + "C2" + r + " out" + r + " 0 " +
                 SpiceNumber(parts.second_capacitance_F) + "\n";
        },
    .input_node_name = "rect",
    .load_node = "out",
    .initial_condition =
        [](const State& state, const std::string& r) {
          return ".ic v(cap" + r + ")=" + SpiceNumber(state[0]) + " v(out" + r + ")=" + SpiceNumber(state[2]) + "\n";
        },
    .state_probe = "v(out)",
    .start_note = "both capacitors and the choke's current start at their steady-state values.",
    // Down from the rectifier's output: the ESR and C1; along the top the
    // choke; down again C2.
    .draw =
        [](Schematic& s, const FilterParts& parts, Point in) {
          const Point top{in.x + 1.5, in.y};
          // Wider than the CRC filter's step: C1's captions end clear of C2's
          // plus mark.
          const Point second{top.x + 3.5, top.y};
          s.wires.push_back({in, top});
          s.parts.push_back({Symbol::Resistor, PartRole::Esr, top, {top.x, top.y + 1},
                             {{Quantity::Ohms, parts.esr_ohm}}, Side::Right});
          s.parts.push_back({Symbol::Capacitor, PartRole::Capacitor, {top.x, top.y + 1}, {top.x, top.y + 2},
                             {{Quantity::Microfarads, parts.capacitance_F * 1e6}}, Side::Right});
          s.grounds.push_back({top.x, top.y + 2});
          s.junctions.push_back(top);
          s.parts.push_back({Symbol::Inductor, PartRole::Choke, top, second,
                             {{Quantity::Millihenries, parts.choke_H * 1e3}, {Quantity::Ohms, parts.choke_ohm}},
                             Side::Above});
          s.parts.push_back({Symbol::Capacitor, PartRole::Capacitor, second, {second.x, second.y + 2},
                             {{Quantity::Microfarads, parts.second_capacitance_F * 1e6}}, Side::Right});
          s.grounds.push_back({second.x, second.y + 2});
          s.junctions.push_back(second);
          return second;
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
          return "RL" + r + " choke" + r + " out" + r + " " + SpiceResistance(parts.choke_ohm) + "\n" + "RESR" + r +
                 " out" + r + " cap" + r + " " + SpiceResistance(parts.esr_ohm) + "\n" + "C1" + r + " cap" + r +
                 " 0 " + SpiceNumber(parts.capacitance_F) + "\n";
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

const RectifierCase& CaseOf(Rectifier rectifier) {
  switch (rectifier) {
    case Rectifier::Bridge:
      return kBridge;
    case Rectifier::HalfWave:
      return kHalfWave;
    case Rectifier::CentreTap:
      return kCentreTap;
    case Rectifier::Dual:
      return kDual;
    case Rectifier::Doubler:
      return kDoubler;
  }
  return kBridge;
}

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

const FilterCase& FilterCaseOf(const Circuit& circuit) {
  const FilterCase& filter = CaseOf(circuit.filter.kind);
  if (!CaseOf(circuit.rectifier).stacked) return filter;
  if (filter.stacked == nullptr) throw std::invalid_argument("the filter cannot follow a voltage doubler");
  return *filter.stacked;
}

}  // namespace dorvantel::simulation
