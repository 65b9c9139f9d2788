#pragma once
// The one time stepper of the simulation, for the steady state
// (steady_state.cpp) and the switch-on (switch_on.cpp): Boost.Odeint's
// Dormand-Prince 5(4) stepper with step control, and its dense output where
// the waveform is sampled. Both integrate the same equations and must agree
// to the same accuracy, so the stepper and its tolerances are set up here
// once; Odeint's templates are compiled in ode_solver.cpp alone.
//
// Step control: a step is kept when its error estimate stays within
// absolute + relative x |state| for the state; the absolute part is the
// relative tolerance times the EMF's peak, so that the error is a share of
// the circuit's own voltages whatever their size.
#include <array>
#include <functional>
#include <vector>

namespace dorvantel::simulation {

// The state of the circuit's energy stores: each capacitor's voltage and each
// choke's current, as many entries as the filter and the rectifier have
// (topologies.h); the entries beyond them stay 0 and change nothing, not
// even the step control, which looks at the largest error of any entry.
// Six are enough for the largest circuit, the dual rails with a C-L-C filter
// on each.
inline constexpr int kMaxStates = 6;
using State = std::array<double, kMaxStates>;

// d state / dt at time t. It may throw; the integration ends with it.
using StateRate = std::function<void(const State& state, State& rate, double t)>;
using StateObserver = std::function<void(const State& state, double t)>;

// The circuit's voltages to 1e-9 of the EMF's peak; where that does not
// give a repeating interval the steady state tries once more to 1e-12.
inline constexpr double kRelativeTolerance = 1e-9;
inline constexpr double kFinerTolerance = 1e-12;

struct Tolerance {
  double absolute;
  double relative;
};

// `relative` of the state, and of the EMF's peak `peak_V` absolutely.
constexpr Tolerance ToleranceOf(double relative, double peak_V) { return {relative * peak_V, relative}; }

// Carries `state` from time `from` to `to`, starting with the step `first_step`.
void Integrate(const StateRate& rate, State& state, double from, double to, double first_step, Tolerance tolerance);

// Carries `state` along `times` (rising; the first is the start) and hands
// the state at each of them, interpolated by the dense output, to `observe`.
void IntegrateAt(const StateRate& rate, State& state, const std::vector<double>& times, double first_step,
                 Tolerance tolerance, const StateObserver& observe);

}  // namespace dorvantel::simulation
