#include "simulation/netlist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "simulation/topologies.h"

namespace dorvantel::simulation {

std::string SpiceNumber(double x) {
  // An infinite or undefined value would make a deck that SPICE reads as
  // something else or not at all.
  if (!std::isfinite(x)) throw std::invalid_argument("a netlist number is not finite");
  char buffer[40];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 10).ptr;
  return std::string(buffer, end);
}

std::string SpiceResistance(double ohm) { return SpiceNumber(std::max(ohm, kSmallestLoopOhm)); }

State SteadyFilterState(const Circuit&, const SimulationResult& r) { return r.start_state; }

namespace {

// A choke's current is set by its IC=, which ngspice takes only with `uic`:
// the run then starts from the initial conditions as they are, without an
// operating point (which would put the choke's DC current through it).
std::string UseInitialConditions(const FilterCase& filter) { return filter.choke_lines ? " uic" : ""; }

// The negative rail's state: the positive one's turned round.
State Negative(const State& state) {
  State negative{};
  for (std::size_t i = 0; i < state.size(); ++i) negative[i] = 0.0 - state[i];  // an empty store 0, not -0
  return negative;
}

// The filter and the load of each rail, from the rectifier's output on; a
// choke's current starts at the rail's `state`.
std::string RailLines(const Circuit& c, const State& state) {
  const FilterCase& filter = FilterCaseOf(c);
  std::string n;
  for (const char* rail : {"", kNegativeRail}) {
    if (*rail != 0 && !CaseOf(c.rectifier).negative_rail) break;
    if (filter.choke_lines) n += filter.choke_lines(c.filter, *rail == 0 ? state : Negative(state), rail);
    n += filter.netlist_lines(c.filter, rail);
    if (!std::isinf(c.load_ohm)) {
      n += std::string("RLOAD") + rail + " " + filter.load_node + rail + " 0 " + SpiceNumber(c.load_ohm) + "\n";
    }
  }
  return n;
}

// Each rail's initial condition: the negative rail's state is the positive
// one's turned round.
std::string InitialConditions(const Circuit& c, const State& state) {
  const FilterCase& filter = FilterCaseOf(c);
  std::string n = filter.initial_condition(state, "");
  if (CaseOf(c.rectifier).negative_rail) n += filter.initial_condition(Negative(state), kNegativeRail);
  return n;
}

}  // namespace

std::string Netlist(const Circuit& c, const State& steady_state, const std::string& title) {
  if (title.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("a netlist title is one line");
  const RectifierCase& rectifier = CaseOf(c.rectifier);
  const FilterCase& filter = FilterCaseOf(c);
  const double period = 1 / c.source.mains_hz;
  const double max_step = period / (2 * kNetlistStepsPerHalfPeriod);
  const double stop = kNetlistPeriods * period;
  const std::string from = SpiceNumber(stop - 2 * period), to = SpiceNumber(stop),
                    earlier = SpiceNumber(stop - 4 * period);
  const std::string output = std::string("v(") + filter.load_node + ")";

  std::string n;
  n += "* " + title + "\n";
  n += "* Mains " + SpiceNumber(c.source.mains_hz) + " Hz; " + filter.start_note + "\n";
  n += rectifier.netlist_lines(c.source, 0, filter.input_node_name);
  n += RailLines(c, steady_state);
  n += std::string(".model ") + rectifier.spice_model + " D(IS=" + SpiceNumber(c.diode.saturation_A) +
       " N=" + SpiceNumber(c.diode.emission) + " RS=" + SpiceNumber(c.diode.series_ohm) + ")\n";
  n += InitialConditions(c, steady_state);
  n += ".tran " + SpiceNumber(max_step) + " " + SpiceNumber(stop) + " 0 " + SpiceNumber(max_step) +
       UseInitialConditions(filter) + "\n";
  n += ".meas tran mean_output_V AVG " + output + " from=" + from + " to=" + to + "\n";
  n += ".meas tran max_output_V MAX " + output + " from=" + from + " to=" + to + "\n";
  n += ".meas tran min_output_V MIN " + output + " from=" + from + " to=" + to + "\n";
  n += std::string(".meas tran diode_peak_A MAX ") + rectifier.measured_diode_current + " from=" + from + " to=" + to +
       "\n";
  n += ".meas tran mean_output_earlier_V AVG " + output + " from=" + earlier + " to=" + from + "\n";
  if (rectifier.negative_rail) {
    const std::string negative = std::string("v(") + filter.load_node + kNegativeRail + ")";
    n += ".meas tran negative_mean_output_V AVG " + negative + " from=" + from + " to=" + to + "\n";
    n += ".meas tran negative_max_output_V MAX " + negative + " from=" + from + " to=" + to + "\n";
    n += ".meas tran negative_min_output_V MIN " + negative + " from=" + from + " to=" + to + "\n";
  }
  n += ".end\n";
  return n;
}

std::string SwitchOnNetlist(const Circuit& c, const SwitchOnRun& run, const std::string& title) {
  if (title.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("a netlist title is one line");
  const RectifierCase& rectifier = CaseOf(c.rectifier);
  const FilterCase& filter = FilterCaseOf(c);
  const double period = 1 / c.source.mains_hz;
  const double max_step = period / (2 * kNetlistStepsPerHalfPeriod);
  const double run_end = run.waveform.time_s.empty() ? period : run.waveform.time_s.back();
  // ngspice's steps differ from the program's: its output may cross the
  // target a little after the program's, which the run's end must not cut.
  const double stop = run_end + std::max(period, kSwitchOnNetlistMargin * run_end);

  std::string n;
  n += "* " + title + "\n";
  n += "* Mains " + SpiceNumber(c.source.mains_hz) +
       " Hz, switched on at the EMF's peak; the capacitor starts empty.\n";
  n += rectifier.netlist_lines(c.source, rectifier.switch_on_phase_deg, filter.input_node_name);
  n += RailLines(c, State{});
  n += std::string(".model ") + rectifier.spice_model + " D(IS=" + SpiceNumber(c.diode.saturation_A) +
       " N=" + SpiceNumber(c.diode.emission) + " RS=" + SpiceNumber(c.diode.series_ohm) + ")\n";
  n += InitialConditions(c, State{});
  n += ".tran " + SpiceNumber(max_step) + " " + SpiceNumber(stop) + " 0 " + SpiceNumber(max_step) +
       UseInitialConditions(filter) + "\n";
  // The first peak as the program takes it (switch_on.h): D1's highest
  // current in the first half period; with a choke at the input the
  // choke's highest over the program's run, through whichever diodes
  // conduct then.
  if (filter.path_current) {
    n += std::string(".meas tran switch_on_peak_A MAX ") + filter.path_current + " from=0 to=" + SpiceNumber(run_end) +
         "\n";
  } else {
    n += std::string(".meas tran switch_on_peak_A MAX ") + rectifier.measured_diode_current + " from=0 to=" +
         SpiceNumber(period / 2) + "\n";
  }
  // The store the load hangs on through 90 % of the steady mean output, its
  // own steady mean; not measured where the program's run never got there.
  if (run.time_to_target_s) {
    n += std::string(".meas tran time_to_90_s WHEN ") + filter.state_probe + "=" + SpiceNumber(run.target_V) +
         " RISE=1\n";
  }
  n += ".end\n";
  return n;
}

}  // namespace dorvantel::simulation
