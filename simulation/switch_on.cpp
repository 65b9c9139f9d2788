#include "simulation/switch_on.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "simulation/circuit_equations.h"
#include "simulation/ode_solver.h"
#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

// A run whose state changes by less than this share of the EMF's peak over a
// mains period has settled.
constexpr double kSettledShare = 1e-6;

// The steady state's equations with the EMF started at the rectifier's
// switch-on phase (its peak) at t = 0.
CircuitEquations SwitchedOn(const Circuit& c) {
  return CircuitEquations(c, CaseOf(c.rectifier).switch_on_phase_deg * std::numbers::pi / 180, 0);
}

// The switch-on itself, half period by half period, spending from `budget`.
SwitchOnRun FollowSwitchOn(const Circuit& c, double steady_mean_V, WorkBudget& budget, int samples) {
  const CircuitEquations equations = SwitchedOn(c);
  SwitchOnRun r;
  r.target_V = kSwitchOnShare * steady_mean_V;
  // The store the load hangs on, not the output: a small capacitor's ESR
  // alone can lift `out` above the target in the very first pulse, which
  // says nothing of the charge. In the steady state no DC flows through a
  // capacitor, so the store's mean is the output's mean: it aims at the
  // same share of it, as the netlist's .meas does.
  const int watched = equations.filter.load_state;
  double previous_state = 0;
  Waveform& w = r.waveform;
  const double half = 0.5 / c.source.mains_hz;
  const double dt = half / samples;
  const Tolerance tolerance = ToleranceOf(kRelativeTolerance, equations.peak_V);
  const StateRate rate = [&](const State& s, State& derivative, double t) {
    budget.Spend();
    equations.rate_at(s, t, derivative);
  };
  State state{};
  auto record = [&](const State& s, double t) {
    budget.Spend();
    const double i = equations.path(s, t);
    const double out = equations.filter.load_V(equations.node, s, i);
    const double load_store = s[watched];
    if (!r.time_to_target_s && load_store >= r.target_V) {
      // Between the last sample and this one, linearly.
      if (w.time_s.empty()) {
        r.time_to_target_s = t;
      } else {
        r.time_to_target_s = w.time_s.back() + (t - w.time_s.back()) * (r.target_V - previous_state) /
                                                    (load_store - previous_state);
      }
    }
    previous_state = load_store;
    w.time_s.push_back(t);
    w.secondary_V.push_back(equations.emf(t));
    w.output_V.push_back(out);
    w.diode_A.push_back(i);
    w.secondary_A.push_back(i);
  };
  // Half period by half period, to the end of the mains period that reaches the target.
  std::vector<double> times(samples + 1);
  State period_start_state{};
  bool ended = false;
  for (int part = 0; part < 2 * kSwitchOnMaxPeriods && !ended; ++part) {
    for (int k = 0; k <= samples; ++k) times[k] = part * half + k * dt;
    // The first sample of a half period is the last of the one before it.
    bool first = part > 0;
    IntegrateAt(rate, state, times, dt, tolerance, [&](const State& s, double t) {
      if (first) {
        first = false;
        return;
      }
      record(s, t);
    });
    if (part == 0) {
      // The first half period's I2t, by the trapezoid rule, and its peak:
      // the first pulse, which the diodes' surge rating is for.
      for (std::size_t k = 0; k + 1 < w.diode_A.size(); ++k) {
        r.i2t_A2s += 0.5 * (w.diode_A[k] * w.diode_A[k] + w.diode_A[k + 1] * w.diode_A[k + 1]) * dt;
      }
      r.peak_A = *std::max_element(w.diode_A.begin(), w.diode_A.end());
    }
    if (part % 2 == 1) {
      if (r.time_to_target_s) {
        ended = true;
        break;
      }
      // Settled below the target (a cold limiter left in the loop): no use going on.
      double change = 0;
      for (int k = 0; k < equations.filter.states; ++k) {
        change = std::max(change, std::abs(state[k] - period_start_state[k]));
      }
      if (change <= kSettledShare * equations.peak_V) ended = true;
      period_start_state = state;
    }
  }
  // Still charging after the longest run it may follow.
  if (!ended) throw SimulationRefused(Refusal::SwitchOnTooLong);
  // A choke at the input starts without current: its highest comes later,
  // as the choke and the capacitor ring, and is the run's.
  if (equations.filter.path_state >= 0) r.peak_A = *std::max_element(w.diode_A.begin(), w.diode_A.end());
  return r;
}

}  // namespace

SwitchOnRun SimulateSwitchOn(const Circuit& c, double steady_mean_V, WorkBudget& budget, int samples) {
  CheckSimulable(c);
  if (samples < 2) throw std::invalid_argument("at least two samples per half period");
  try {
    return FollowSwitchOn(c, steady_mean_V, budget, samples);
  } catch (const SimulationRefused& refused) {
    // The run's budget ran out here: the switch-on's own reason.
    if (refused.reason == Refusal::TooManySteps) throw SimulationRefused(Refusal::SwitchOnTooLong);
    throw;
  }
}

SwitchOnRun SimulateSwitchOn(const Circuit& c, double steady_mean_V, int samples) {
  WorkBudget budget;
  return SimulateSwitchOn(c, steady_mean_V, budget, samples);
}

double LimiterResistance(const Circuit& c, double limit_A) {
  if (!(limit_A > 0)) throw std::invalid_argument("a surge limit must be positive");
  const CircuitEquations equations = SwitchedOn(c);
  // At t = 0 the capacitor is empty: the EMF's peak drives limit_A through
  // the loop when peak = limit (loop + R) + diodes n Vt ln(1 + limit / Is).
  const DiodeModel& d = c.diode;
  const double diodes_V =
      equations.rectifier.factors.diodes_in_path * d.emission * kThermalVoltage * std::log1p(limit_A / d.saturation_A);
  const double driving_V = equations.rectifier.driving_emf_V(equations.emf(0));
  return std::max(0.0, (driving_V - diodes_V) / limit_A - equations.loop_ohm);
}

Circuit WithSeriesResistance(Circuit c, double ohm) {
  c.source.winding_ohm += ohm;
  return c;
}

SwitchOn SwitchOnOf(const Circuit& c, const SimulationResult& steady, std::optional<double> limit_A) {
  WorkBudget budget;
  return SwitchOnOf(c, steady, limit_A, budget);
}

SwitchOn SwitchOnOf(const Circuit& c, const SimulationResult& steady, std::optional<double> limit_A,
                    WorkBudget& budget, int samples) {
  SwitchOn s;
  s.bare = SimulateSwitchOn(c, steady.mean_output_V, budget, samples);
  if (!limit_A) return s;
  s.limit_A = limit_A;
  // A choke at the filter's input starts without current and brings the
  // peak later, the run's: within the limit no limiter is needed. Above it
  // the loop's rule sizes one as if the choke were not there, which errs
  // on the safe side.
  const bool choke_within = CaseOf(c.filter.kind).path_state >= 0 && s.bare.peak_A <= *limit_A;
  s.ntc_cold_ohm = choke_within ? 0.0 : LimiterResistance(c, *limit_A);
  s.ntc_energy_J = 0.5 * c.filter.capacitance_F * steady.max_output_V * steady.max_output_V;
  // The steady state with the NTC hot is the same as without it: the run
  // aims at the same output. No limiter needed: the same circuit, the same run.
  s.with_ntc = *s.ntc_cold_ohm > 0 ? SimulateSwitchOn(WithSeriesResistance(c, *s.ntc_cold_ohm), steady.mean_output_V, budget, samples)
                                   : s.bare;
  return s;
}

}  // namespace dorvantel::simulation
