#include "simulation/ode_solver.h"

#include <boost/numeric/odeint.hpp>

namespace dorvantel::simulation {
namespace {

namespace odeint = boost::numeric::odeint;

// An array's entries one by one: the same arithmetic for each as on a lone
// number.
using Stepper = odeint::runge_kutta_dopri5<State, double, State, double, odeint::array_algebra>;

}  // namespace

void Integrate(const StateRate& rate, State& state, double from, double to, double first_step, Tolerance tolerance) {
  // Odeint copies the system it is given: a reference keeps the one function.
  const auto system = [&rate](const State& x, State& dxdt, double t) { rate(x, dxdt, t); };
  odeint::integrate_adaptive(odeint::make_controlled(tolerance.absolute, tolerance.relative, Stepper()), system,
                             state, from, to, first_step);
}

void IntegrateAt(const StateRate& rate, State& state, const std::vector<double>& times, double first_step,
                 Tolerance tolerance, const StateObserver& observe) {
  const auto system = [&rate](const State& x, State& dxdt, double t) { rate(x, dxdt, t); };
  const auto observer = [&observe](const State& x, double t) { observe(x, t); };
  odeint::integrate_times(odeint::make_dense_output(tolerance.absolute, tolerance.relative, Stepper()), system, state,
                          times.begin(), times.end(), first_step, observer);
}

}  // namespace dorvantel::simulation
