#include "simulation/circuit_equations.h"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "simulation/steady_state.h"

namespace dorvantel::simulation {
namespace {

// The choke's onset current (CircuitEquations::onset_A): this share of the
// load's current at the EMF's peak, at least the least (no load).
constexpr double kChokeOnsetShare = 1e-3;
constexpr double kChokeOnsetLeast_A = 1e-6;

}  // namespace

CircuitEquations::CircuitEquations(const Circuit& c, double phase, double smallest_loop_ohm)
    : rectifier(CaseOf(c.rectifier)),
      filter(FilterCaseOf(c)),
      circuit(c),
      peak_V(std::numbers::sqrt2 * c.source.emf_rms_V),
      omega(2 * std::numbers::pi * c.source.mains_hz),
      phase_rad(phase),
      load_S(std::isinf(c.load_ohm) ? 0.0 : 1 / c.load_ohm),
      node(filter.input_node(c.filter, load_S)),
      loop_ohm(std::max(smallest_loop_ohm, SourceOhm(c.source) +
                                               rectifier.factors.diodes_in_path * c.diode.series_ohm + node.series_ohm +
                                               (filter.path_series_ohm ? filter.path_series_ohm(c.filter) : 0.0))),
      choke_H(filter.path_inductance_H ? filter.path_inductance_H(c.filter) : 0.0),
      onset_A(std::max(kChokeOnsetShare * peak_V * load_S, kChokeOnsetLeast_A)) {}

double CircuitEquations::emf(double t) const { return peak_V * std::sin(omega * t + phase_rad); }

State CircuitEquations::seen(const State& state, double t) const {
  return filter.turned != nullptr && emf(t) < 0 ? filter.turned(state) : state;
}

double CircuitEquations::path(const State& state, double t) const {
  if (filter.path_state >= 0) return std::max(0.0, state[filter.path_state]);
  return std::max(0.0, PathCurrent(rectifier.driving_emf_V(emf(t)) - InputAtRest(node, seen(state, t)), circuit.diode,
                                   rectifier.factors.diodes_in_path, loop_ohm));
}

void CircuitEquations::rate(const State& seen_state, double path_A, State& derivative) const {
  derivative = State{};
  filter.state_rate(circuit.filter, node, path_A, load_S, seen_state, derivative);
}

void CircuitEquations::rate_at(const State& state, double t, State& derivative) const {
  if (filter.turned != nullptr && emf(t) < 0) {
    // The turned state is a linear map, its own inverse: so are its rates.
    rate(filter.turned(state), path(state, t), derivative);
    derivative = filter.turned(derivative);
    return;
  }
  rate(state, path(state, t), derivative);
  // A choke at the input cannot follow a stacked rectifier (FilterCaseOf):
  // its state is never turned.
  if (filter.path_state < 0) return;
  const double i = state[filter.path_state];
  // The loop beyond the rectifier: the choke's resistance and what the input node adds.
  const double beyond_ohm = loop_ohm - SourceOhm(circuit.source) - rectifier.factors.diodes_in_path * circuit.diode.series_ohm;
  const double net_V = rectified(t, i) - InputAtRest(node, state) - beyond_ohm * i;
  derivative[filter.path_state] = i <= 0 && net_V <= 0 ? 0.0 : net_V / choke_H;
}

double CircuitEquations::input(const State& state, double t, double path_A) const {
  if (filter.path_state < 0) return InputVoltage(node, state, path_A);
  // Without current the choke drops nothing: its ends are at one voltage.
  if (path_A <= 0) return InputAtRest(node, state);
  return rectified(t, path_A);
}

double CircuitEquations::rectified(double t, double path_A) const {
  const double source_ohm = SourceOhm(circuit.source);
  const double e = emf(t);
  const double one_path_V = rectifier.driving_emf_V(e) - diodes_V(path_A) -
                            (source_ohm + rectifier.factors.diodes_in_path * circuit.diode.series_ohm) * path_A;
  const CurrentSharing& sharing = rectifier.sharing;
  if (sharing.emf_factor == 0 || path_A <= 0) return one_path_V;
  // The winding's share w of the current: the drive's balance rises with w.
  const double drive_V = sharing.emf_factor * std::abs(e);
  const auto balance = [&](double w) {
    return diode_V(0.5 * (path_A + w)) - diode_V(0.5 * (path_A - w)) + sharing.ohm_factor * source_ohm * w - drive_V;
  };
  const double at_whole = balance(path_A);
  // The EMF drives it all through the one path.
  if (at_whole <= 0) return one_path_V;
  double w = -path_A;
  const double at_none = balance(-path_A);
  if (at_none < 0) {
    std::uintmax_t iterations = 60;
    const double tolerance = 1e-12 * path_A;
    const auto close = [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; };
    const auto [low, high] =
        boost::math::tools::toms748_solve(balance, -path_A, path_A, at_none, at_whole, close, iterations);
    w = 0.5 * (low + high);
  }
  const double shared_V = -sharing.diode_share * (diode_V(0.5 * (path_A + w)) + diode_V(0.5 * (path_A - w))) -
                          sharing.ohm_share * source_ohm * path_A;
  return std::max(one_path_V, shared_V);
}

double CircuitEquations::diodes_V(double path_A) const {
  const double m = rectifier.factors.diodes_in_path * circuit.diode.emission * kThermalVoltage;
  if (path_A >= onset_A) return m * std::log1p(path_A / circuit.diode.saturation_A);
  return m * std::log1p(onset_A / circuit.diode.saturation_A) * path_A / onset_A;
}

double CircuitEquations::diode_V(double current_A) const {
  const double m = circuit.diode.emission * kThermalVoltage;
  const double junction_V = current_A >= onset_A ? m * std::log1p(current_A / circuit.diode.saturation_A)
                                                 : m * std::log1p(onset_A / circuit.diode.saturation_A) * current_A / onset_A;
  return junction_V + circuit.diode.series_ohm * current_A;
}

void CheckSimulable(const Circuit& c) {
  const bool sane = c.source.emf_rms_V > 0 && c.source.mains_hz > 0 && c.filter.capacitance_F > 0 &&
                    c.load_ohm > 0 && c.source.winding_ohm >= 0 && c.filter.esr_ohm >= 0 &&
                    c.diode.saturation_A > 0 && c.diode.emission > 0 && c.diode.series_ohm >= 0 &&
                    std::isfinite(c.source.emf_rms_V) && std::isfinite(c.filter.capacitance_F) &&
                    std::isfinite(c.source.mains_hz) && std::isfinite(c.source.winding_ohm) &&
                    (c.filter.kind != Filter::Crc ||
                     (c.filter.filter_ohm > 0 && c.filter.second_capacitance_F > 0 &&
                      std::isfinite(c.filter.filter_ohm) && std::isfinite(c.filter.second_capacitance_F))) &&
                    ((c.filter.kind != Filter::ChokeInput && c.filter.kind != Filter::Clc) ||
                     (c.filter.choke_H > 0 && c.filter.choke_ohm >= 0 && std::isfinite(c.filter.choke_H) &&
                      std::isfinite(c.filter.choke_ohm))) &&
                    (c.filter.kind != Filter::Clc ||
                     (c.filter.second_capacitance_F > 0 && std::isfinite(c.filter.second_capacitance_F)));
  if (!sane) throw std::invalid_argument("the supply's figures cannot be simulated");
  FilterCaseOf(c);  // throws for a filter the rectifier cannot take
}

}  // namespace dorvantel::simulation
