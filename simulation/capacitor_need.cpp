#include "simulation/capacitor_need.h"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>

#include "design/capacitor.h"
#include "simulation/steady_state.h"
#include "simulation/supply_model.h"
#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

// The ripple needs far fewer samples than the plots.
constexpr int kSamples = 400;
constexpr double kLogTolerance = 1e-3;
// Beyond this many times the ideal filter's capacitance the search gives up.
constexpr double kLargestOverIdeal = 1e4;
// Below the series' smallest entry the search stops: every part is enough.
constexpr double kSmallest_F = 1e-6;
// The share of what is left of the run's budget that the search may spend.
constexpr double kNeedShareOfBudget = 0.25;

}  // namespace

double RippleWith(const Circuit& circuit, double capacitance_F, bool esr_follows_capacitance, WorkBudget& budget) {
  Circuit c = circuit;
  c.filter.capacitance_F = capacitance_F;
  if (esr_follows_capacitance) c.filter.esr_ohm = EstimatedEsr(capacitance_F);
  return Simulate(c, budget, kSamples).ripple_pp_V;
}

double RippleWith(const Circuit& circuit, double capacitance_F, bool esr_follows_capacitance) {
  WorkBudget budget;
  return RippleWith(circuit, capacitance_F, esr_follows_capacitance, budget);
}

namespace {

CapacitorNeed Search(const Circuit& c, double asked_ripple_pp_V, bool esr_follows, WorkBudget& budget);

}  // namespace

CapacitorNeed NeededCapacitance(const Circuit& c, double asked_ripple_pp_V, bool esr_follows, WorkBudget& budget) {
  // A share of the run's budget: the search simulates the circuit a dozen
  // times or more, and a need left unknown costs the run less than the
  // corners and the switch-on that come after it.
  WorkBudget part = budget.Part(kNeedShareOfBudget);
  const long part_evaluations = part.Left();
  try {
    CapacitorNeed need = Search(c, asked_ripple_pp_V, esr_follows, part);
    budget.SpendPart(part, part_evaluations);
    return need;
  } catch (const SimulationRefused&) {
    budget.SpendPart(part, part_evaluations);
    // The circuit's own steady state was found, but not that of every
    // capacitance tried on the way, or not within the search's share: the
    // need stays unknown rather than resting on a figure that does not
    // repeat.
    CapacitorNeed unknown;
    unknown.asked_ripple_pp_V = asked_ripple_pp_V;
    return unknown;
  }
}

namespace {

CapacitorNeed Search(const Circuit& c, double asked_ripple_pp_V, bool esr_follows, WorkBudget& budget) {
  CapacitorNeed need;
  need.asked_ripple_pp_V = asked_ripple_pp_V;
  const double asked = need.asked_ripple_pp_V;
  const double load_A = std::isinf(c.load_ohm) ? 0.0 : std::sqrt(2.0) * c.source.emf_rms_V / c.load_ohm;
  if (!(asked > 0) || load_A <= 0) return need;

  // Excess ripple over the asked one, as a function of ln C.
  const auto excess = [&](double log_C) { return RippleWith(c, std::exp(log_C), esr_follows, budget) - asked; };
  const double ideal_F = FilterCaseOf(c)
                             .ideal_capacitance_F(load_A, CaseOf(c.rectifier).factors.pulses_per_period,
                                                  c.source.mains_hz, asked);
  double high = std::log(ideal_F);
  double at_high = excess(high);
  const double ceiling = std::log(kLargestOverIdeal * ideal_F);
  while (at_high > 0) {
    if (high > ceiling) return need;
    high += std::log(4.0);
    at_high = excess(high);
  }
  double low = high - std::log(4.0);
  double at_low = excess(low);
  while (at_low <= 0) {
    if (low < std::log(kSmallest_F)) {
      need.exact_uF = kSmallest_F * 1e6;
      need.standard_uF = CapacitorSeries.front();
      return need;
    }
    high = low;
    at_high = at_low;
    low -= std::log(4.0);
    at_low = excess(low);
  }
  std::uintmax_t iterations = 40;
  const auto close = [](double a, double b) { return std::abs(a - b) <= kLogTolerance; };
  const auto [a, b] = boost::math::tools::toms748_solve(excess, low, high, at_low, at_high, close, iterations);
  // The upper end keeps the ripple within the asked one.
  need.exact_uF = std::exp(b) * 1e6;
  const auto standard = std::find_if(CapacitorSeries.begin(), CapacitorSeries.end(),
                                     [&](double uF) { return uF >= *need.exact_uF; });
  if (standard != CapacitorSeries.end()) need.standard_uF = *standard;
  return need;
}

}  // namespace

CapacitorNeed NeededCapacitance(const Circuit& c, double asked_ripple_pp_V, bool esr_follows) {
  WorkBudget budget;
  return NeededCapacitance(c, asked_ripple_pp_V, esr_follows, budget);
}

}  // namespace dorvantel::simulation
