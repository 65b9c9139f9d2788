// The rectifiers the simulation knows, each one case (topologies.h): its
// factors, its part of the equations, its netlist lines and its drawing.
#include <cmath>
#include <numbers>
#include <string>

#include "simulation/netlist.h"
#include "simulation/topology_pieces.h"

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
    // Both legs: D1 and D3 beside D4 and D2, the winding between them.
    .sharing = {.emf_factor = 1, .ohm_factor = 1, .diode_share = 1, .ohm_share = 0},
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
    // Both halves, each behind its resistance and diode, into the output.
    .sharing = {.emf_factor = 2, .ohm_factor = 1, .diode_share = 0.5, .ohm_share = 0.5},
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
    // From the negative rail's choke through D3 and D1 (and D4 and D2) to
    // the positive one's: the bridge's legs, the winding's halves between.
    .sharing = {.emf_factor = 2, .ohm_factor = 2, .diode_share = 0.5, .ohm_share = 0},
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
          // Nor can it step the junction's swing when D2 takes over from
          // D1 behind an empty stack of tenths of a farad ("Timestep too
          // small", or a step that never ends): a nanofarad, far below any
          // diode's own capacitance (it passes some 30 uA at 100 V, 50 Hz),
          // gives the node a charge of its own.
          n += "CFJ j 0 1e-9\n";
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

}  // namespace dorvantel::simulation
