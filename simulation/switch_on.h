#pragma once
// The switch-on: the mains switched on at the peak of the EMF with the
// filter empty (the capacitor at 0 V), followed until the store the load
// hangs on first reaches 90 % of the steady state's mean output (in the
// steady state no DC flows through a capacitor: its mean is the output's). The same circuit and equations
// as the steady state (steady_state.h, the cases of topologies.h), only
// started from a zero state and with the source's phase shifted by the
// rectifier's `switch_on_phase_deg`.
//
// At t = 0 the empty capacitor is a short behind its ESR: the whole EMF
// peak drives the loop of winding, diodes and ESR, so the first current is
// the highest of the run, limited by nothing but those resistances. That is
// what a diode's non-repetitive surge rating is compared with: the first
// peak, the highest current of the first half mains period (later pulses of
// a C-L-C filter may grow towards the steady state's repetitive peak). A
// choke at the filter's input (the choke-input filter) starts without
// current and lets it rise over the first periods: its highest current
// comes later, as the choke and the capacitor ring, and is the run's
// highest.
//
// The inrush limiter: an NTC thermistor in series in the loop, at its cold
// resistance, which the switch-on is simulated with again (the NTC added to
// the winding resistance). Its cold resistance is the one that brings the
// first peak down to the limit; while it cools the capacitor, charged
// through it, leaves in it about as much energy as the capacitor stores,
// C V^2 / 2 at the steady state's highest output.
#include <optional>

#include "simulation/circuit.h"
#include "simulation/steady_state.h"
#include "simulation/work_budget.h"

namespace dorvantel::simulation {

// The share of the steady state's mean output that ends the run.
inline constexpr double kSwitchOnShare = 0.9;
// Samples per half mains period.
inline constexpr int kSwitchOnSamplesPerHalfPeriod = 2000;
// The run ends when a period no longer changes the state (it settled below
// the share, as a cold limiter may keep it); after so many mains periods
// still charging it is refused (Refusal::SwitchOnTooLong).
inline constexpr int kSwitchOnMaxPeriods = 200;

struct SwitchOnRun {
  // The first peak: the highest current of the conducting path, through its
  // diodes, in the first half mains period; with a choke at the filter's
  // input the highest of the run.
  double peak_A = 0;
  // Integral of the path's current squared over the first half mains
  // period: what each of the diodes conducting then carries at most.
  double i2t_A2s = 0;
  // From switch-on until the store the load hangs on (FilterCase::load_state)
  // first reaches target_V, kSwitchOnShare of the steady mean output;
  // nothing when it does not (a cold limiter in the loop may keep it below
  // for good).
  std::optional<double> time_to_target_s;
  double target_V = 0;
  // From t = 0 (the switch-on) to the end of the mains period in which the
  // target is reached: secondary_V the EMF, output_V node `out`, diode_A
  // and secondary_A the path's current.
  Waveform waveform;
};

// The switch-on of `circuit` towards kSwitchOnShare x `steady_mean_V`,
// spending from the run's `budget` (the second: a budget of its own).
// Throws std::invalid_argument where Simulate does, and
// SimulationRefused(SwitchOnTooLong) when the budget or kSwitchOnMaxPeriods
// runs out before the run ends.
SwitchOnRun SimulateSwitchOn(const Circuit& circuit, double steady_mean_V, WorkBudget& budget,
                             int samples_per_half_period = kSwitchOnSamplesPerHalfPeriod);
SwitchOnRun SimulateSwitchOn(const Circuit& circuit, double steady_mean_V,
                             int samples_per_half_period = kSwitchOnSamplesPerHalfPeriod);

// The series resistance that makes the first peak `limit_A` (0 when the
// peak stays below it already).
double LimiterResistance(const Circuit& circuit, double limit_A);

// The circuit with an extra series resistance in the loop.
Circuit WithSeriesResistance(Circuit circuit, double ohm);

struct SwitchOn {
  SwitchOnRun bare;
  // The limit the NTC is sized for, and what follows: nothing without a limit.
  std::optional<double> limit_A;
  std::optional<double> ntc_cold_ohm;
  std::optional<double> ntc_energy_J;  // C V^2 / 2 at `highest_output_V`
  std::optional<SwitchOnRun> with_ntc;
};

// The switch-on, and the NTC for `limit_A` when a limit is known. `steady`
// is the steady state of the same circuit. With no limiter needed (0 Ohm)
// `with_ntc` is the bare run itself, not run again.
SwitchOn SwitchOnOf(const Circuit& circuit, const SimulationResult& steady, std::optional<double> limit_A);
SwitchOn SwitchOnOf(const Circuit& circuit, const SimulationResult& steady, std::optional<double> limit_A,
                    WorkBudget& budget, int samples_per_half_period = kSwitchOnSamplesPerHalfPeriod);

}  // namespace dorvantel::simulation
