#include "simulation/steady_state.h"

#include <algorithm>
#include <boost/math/special_functions/lambert_w.hpp>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "simulation/circuit_equations.h"
#include "simulation/ode_solver.h"
#include "simulation/periodic_state.h"
#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

// The steady state: each entry of the start state to 1 uV (or 1 uA).
constexpr double kSteadyTolerance_V = 1e-6;
constexpr double kConductionShare = 0.01;
// A steady state shows: the interval changes the state by no more than this
// share of the EMF's peak, and the capacitor's mean current is within this
// share of the path's mean (the charge the diodes bring is the charge the
// load takes).
constexpr double kRepeatShare = 1e-5;
constexpr double kChargeBalanceShare = 0.01;
// Below a light load's current the share means nothing: the steady state is
// found to kSteadyTolerance_V, which leaves the capacitor a mean current of up
// to C x that voltage per interval; twice that is still balanced.
constexpr double kChargeBalanceSlack = 2.0;

// W(exp(k)), the u with u + ln u = k. Boost's Lambert W takes exp(k) while
// it fits in a double; the drives of a large supply do not, and there Newton
// from the asymptote k - ln k converges in a few steps.
double WrightOmega(double k) {
  if (k < 1) return boost::math::lambert_w0(std::exp(k));
  double u = k - std::log(k);
  for (int i = 0; i < 50; ++i) {
    const double step = (u + std::log(u) - k) / (1 + 1 / u);
    u -= step;
    if (std::abs(step) <= 1e-15 * u) break;
  }
  return u;
}

// The circuit's equations over one repeat interval, counted against the
// run's budget; the state's first entry is the store at `out`.
struct Equations : CircuitEquations {
  WorkBudget* budget;

  Equations(const Circuit& c, WorkBudget* run) : CircuitEquations(c, 0, kSmallestLoopOhm), budget(run) {}

  struct Point {
    double path_A, input_V, output_V;
  };
  Point at(const State& state, double t) const {
    const double path_A = path(state, t);
    const State s = seen(state, t);
    return {path_A, input(s, t, path_A), filter.load_V(node, s, path_A)};
  }

  void operator()(const State& state, State& derivative, double t) const {
    budget->Spend();
    rate_at(state, t, derivative);
  }
};

double RepeatInterval(const Circuit& c) {
  return 1 / (CaseOf(c.rectifier).factors.pulses_per_period * c.source.mains_hz);
}

double InitialStep(const Circuit& c) { return RepeatInterval(c) * 1e-3; }

// A choke's current below 0 is one without current: the diodes block. A
// start below it comes from a step of Newton's method; an end below it
// from the step that crossed 0, by up to the step control's tolerance,
// which would otherwise stand in the interval's change as noise that
// Newton's method cannot bring below its own tolerance.
State Blocked(const FilterCase& filter, State state) {
  if (filter.path_state >= 0) state[filter.path_state] = std::max(0.0, state[filter.path_state]);
  return state;
}

// The filter's state after one repeat interval from `start`.
State AfterInterval(const Equations& equations, const State& start, double relative) {
  State v = Blocked(equations.filter, start);
  const Circuit& c = equations.circuit;
  Integrate(std::cref(equations), v, 0.0, RepeatInterval(c), InitialStep(c), ToleranceOf(relative, equations.peak_V));
  return Blocked(equations.filter, v);
}

}  // namespace

double PathCurrent(double driving_V, const DiodeModel& diode, int diodes, double loop_ohm) {
  const double is = diode.saturation_A;
  const double m = diodes * diode.emission * kThermalVoltage;
  if (loop_ohm <= 0) return is * std::expm1(driving_V / m);
  // With x = i + Is and u = x R / m: u + ln u = (drive + Is R) / m + ln(Is R / m).
  const double k = (driving_V + is * loop_ohm) / m + std::log(is * loop_ohm / m);
  return WrightOmega(k) * m / loop_ohm - is;
}

namespace {

// The steady state with step control to `relative`; nothing when the
// interval found does not repeat.
std::optional<SimulationResult> Attempt(const Circuit& c, int samples, double relative, WorkBudget& budget) {
  const Equations equations(c, &budget);
  const RectifierCase& rectifier = equations.rectifier;
  SimulationResult r;
  r.rectifier = c.rectifier;

  // The start state that the interval brings back.
  // After a stacked rectifier the next interval charges the other
  // capacitor: it starts from the turned state.
  const IntervalMap after_interval = [&](const State& start) {
    ++r.intervals_integrated;
    const State end = AfterInterval(equations, start, relative);
    return equations.filter.turned != nullptr ? equations.filter.turned(end) : end;
  };
  PeriodicSearch search;
  search.states = equations.filter.states;
  search.peak_V = equations.peak_V;
  search.guess = equations.filter.state_from_output(c.filter, equations.load_S, equations.peak_V);
  search.tolerance = kSteadyTolerance_V;
  if (search.states > 1) {
    const auto at_rest = [&](double output_V) {
      return equations.filter.state_from_output(c.filter, equations.load_S, output_V);
    };
    // To a millivolt: Newton's method does the rest.
    // A stack's capacitors change places each interval: its own voltage,
    // the second entry, is the one that rises with the charge, up to the
    // rectifier's highest output.
    const bool stack = equations.filter.turned != nullptr;
    const std::optional<State> guess =
        GuessAtRest(after_interval, at_rest, rectifier.output_peaks * equations.peak_V, 1e-3, stack ? 1 : 0);
    // A choke that rings with the first capacitor can leave it below empty
    // after an interval from empty (a large ESR between them and the
    // diodes): no bracket, and Newton's method starts from the state at
    // rest at the EMF's peak instead.
    if (guess) {
      search.guess = *guess;
    } else if (!equations.filter.choke_lines) {
      return std::nullopt;
    }
  }
  const std::optional<State> steady = PeriodicState(after_interval, search);
  if (!steady) return std::nullopt;
  r.cycle_change_V = LargestChange(after_interval, *steady);

  // The periodic interval, densely.
  Waveform& w = r.interval;
  const double interval = RepeatInterval(c);
  std::vector<double> times(samples);
  for (int k = 0; k < samples; ++k) times[k] = interval * k / (samples - 1);
  r.start_state = Blocked(equations.filter, *steady);
  State v = r.start_state;
  // The first capacitor's current at each sample.
  std::vector<double> capacitor_A, idle_capacitor_A;
  // After a stacked rectifier: the lowest reverse voltage of the idle
  // diode (below zero it conducts).
  double lowest_reverse_V = std::numeric_limits<double>::infinity();
  capacitor_A.reserve(samples);
  IntegrateAt(std::cref(equations), v, times, InitialStep(c), ToleranceOf(relative, equations.peak_V),
              [&](const State& state, double t) {
                budget.Spend();
                const Equations::Point p = equations.at(state, t);
                w.time_s.push_back(t);
                w.secondary_V.push_back(equations.emf(t));
                w.output_V.push_back(p.output_V);
                w.diode_A.push_back(p.path_A);
                w.secondary_A.push_back(p.path_A);
                capacitor_A.push_back(
                    equations.filter.capacitor_A(c.filter, equations.node, state, p.path_A, equations.load_S));
                // After a stacked rectifier the idle diode stands against
                // the stack's midpoint.
                double reference_V = p.input_V;
                if (equations.filter.midpoint_V != nullptr) {
                  reference_V = equations.filter.midpoint_V(c.filter, state, p.path_A, equations.load_S);
                  idle_capacitor_A.push_back(
                      equations.filter.idle_capacitor_A(c.filter, state, p.path_A, equations.load_S));
                }
                const double reverse_V =
                    rectifier.idle_diode_reverse_V(equations.emf(t), SourceOhm(c.source) * p.path_A, reference_V);
                r.diode_reverse_peak_V = std::max(r.diode_reverse_peak_V, reverse_V);
                lowest_reverse_V = std::min(lowest_reverse_V, reverse_V);
              });

  // Means over the interval by the trapezoid rule.
  const double dt = interval / (samples - 1);
  auto mean = [&](auto value) {
    double sum = 0;
    for (int k = 0; k + 1 < samples; ++k) sum += 0.5 * (value(k) + value(k + 1)) * dt;
    return sum / interval;
  };
  const auto [lowest, highest] = std::minmax_element(w.output_V.begin(), w.output_V.end());
  r.min_output_V = *lowest;
  r.max_output_V = *highest;
  r.ripple_pp_V = r.max_output_V - r.min_output_V;
  r.mean_output_V = mean([&](int k) { return w.output_V[k]; });
  r.diode_peak_A = *std::max_element(w.diode_A.begin(), w.diode_A.end());
  const double path_mean = mean([&](int k) { return w.diode_A[k]; });
  const double path_square = mean([&](int k) { return w.diode_A[k] * w.diode_A[k]; });
  r.diode_mean_A = path_mean * rectifier.diode_duty;
  r.diode_rms_A = std::sqrt(path_square * rectifier.diode_duty);
  r.secondary_rms_A = std::sqrt(path_square * rectifier.winding_duty);
  r.transformer_VA = rectifier.windings * r.secondary_rms_A * c.source.emf_rms_V;
  double capacitor_square = mean([&](int k) { return capacitor_A[k] * capacitor_A[k]; });
  double capacitor_mean_A = mean([&](int k) { return capacitor_A[k]; });
  if (!idle_capacitor_A.empty()) {
    // Each capacitor of a stack is charged in one half and idle in the
    // other: over a period its current is both halves'.
    capacitor_square = (capacitor_square + mean([&](int k) { return idle_capacitor_A[k] * idle_capacitor_A[k]; })) / 2;
    capacitor_mean_A = (capacitor_mean_A + mean([&](int k) { return idle_capacitor_A[k]; })) / 2;
  }
  r.capacitor_ripple_rms_A = std::sqrt(capacitor_square);
  const auto conducting = std::count_if(w.diode_A.begin(), w.diode_A.end(),
                                        [&](double i) { return i > kConductionShare * r.diode_peak_A; });
  const double interval_deg = 360.0 / rectifier.factors.pulses_per_period;
  // A choke's current flows through the whole interval, all its samples:
  // the interval, not one sample's width more.
  r.conduction_angle_deg = std::min(interval_deg, interval_deg * static_cast<double>(conducting) / (samples - 1));

  if (rectifier.negative_rail) {
    // The negative rail is the positive one turned round (rectifier_cases.cpp,
    // the ± rails): equal parts, equal loads, the same EMF reversed.
    r.negative_mean_output_V = -r.mean_output_V;
    r.negative_ripple_pp_V = r.ripple_pp_V;
  }

  const bool repeats = std::isfinite(r.cycle_change_V) && r.cycle_change_V <= kRepeatShare * equations.peak_V;
  const bool balanced = std::isfinite(path_mean) &&
                        std::abs(capacitor_mean_A) <=
                            kChargeBalanceShare * path_mean +
                                kChargeBalanceSlack * c.filter.capacitance_F * kSteadyTolerance_V / RepeatInterval(c);
  if (!repeats || !balanced) return std::nullopt;
  if (equations.filter.turned != nullptr &&
      PathCurrent(-lowest_reverse_V, c.diode, 1, equations.loop_ohm) > kConductionShare * r.diode_peak_A) {
    throw SimulationRefused(Refusal::StackEmptied);
  }
  return r;
}

}  // namespace

SimulationResult Simulate(const Circuit& c, WorkBudget& budget, int samples) {
  CheckSimulable(c);
  if (samples < 2) throw std::invalid_argument("at least two samples per interval");
  for (const double relative : {kRelativeTolerance, kFinerTolerance}) {
    if (std::optional<SimulationResult> r = Attempt(c, samples, relative, budget)) return *std::move(r);
  }
  throw SimulationRefused(Refusal::NotConverged);
}

SimulationResult Simulate(const Circuit& c, int samples) {
  WorkBudget budget;
  return Simulate(c, budget, samples);
}

Waveform MainsPeriods(const SimulationResult& result, int periods) {
  const Waveform& h = result.interval;
  const RectifierCase& rectifier = CaseOf(result.rectifier);
  Waveform w;
  const std::size_t n = h.time_s.size();
  if (n < 2) return w;
  const double length = h.time_s.back();
  for (int part = 0; part < rectifier.factors.pulses_per_period * periods; ++part) {
    const IntervalSigns signs = rectifier.interval_signs(part % rectifier.factors.pulses_per_period);
    // The last sample of an interval equals the first of the next: keep it once.
    for (std::size_t k = part == 0 ? 0 : 1; k < n; ++k) {
      w.time_s.push_back(part * length + h.time_s[k]);
      w.secondary_V.push_back(signs.emf * h.secondary_V[k]);
      w.output_V.push_back(h.output_V[k]);
      w.diode_A.push_back(signs.measured_diode * h.diode_A[k]);
      w.secondary_A.push_back(signs.winding * h.secondary_A[k]);
    }
  }
  return w;
}

}  // namespace dorvantel::simulation
