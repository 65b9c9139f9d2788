#pragma once
// The capacitance that keeps the simulated ripple within what was asked.
//
// The asked ripple is the design's peak-to-peak swing
// (AskedRipplePeakToPeak_V, twice `Edit3`). The ripple falls as the
// capacitance grows; the exact value is found by a bracketed root search
// (TOMS 748) on its logarithm, starting from the ideal filter's capacitance
// (for the capacitor filter I / (pulses f C)), to 0.1 %. When the ESR was
// estimated it follows the capacitance by the same rule; an overridden ESR
// stays as given.
#include <optional>

#include "simulation/circuit.h"
#include "simulation/work_budget.h"

namespace dorvantel::simulation {

struct CapacitorNeed {
  double asked_ripple_pp_V = 0;
  // 1 when even 1 uF keeps within the ripple asked (every standard part
  // does); nothing when even 10^4 times the ideal filter's capacitance leaves more
  // ripple (an ESR set too high), or when the solver refused (steady_state.h)
  // a capacitance tried on the way or the search's share of the budget ran out.
  std::optional<double> exact_uF;
  // The smallest entry of CapacitorSeries not below the exact value; nothing
  // above the series' end.
  std::optional<double> standard_uF;
};

// Spends at most a quarter of what is left of the run's `budget`; beyond
// that the need is unknown, as for a refusal. Without one, a budget of its own.
CapacitorNeed NeededCapacitance(const Circuit& circuit, double asked_ripple_pp_V, bool esr_follows_capacitance,
                                WorkBudget& budget);
CapacitorNeed NeededCapacitance(const Circuit& circuit, double asked_ripple_pp_V, bool esr_follows_capacitance);

// Peak-to-peak ripple of the circuit with another capacitance. Throws as
// Simulate does.
double RippleWith(const Circuit& circuit, double capacitance_F, bool esr_follows_capacitance, WorkBudget& budget);
double RippleWith(const Circuit& circuit, double capacitance_F, bool esr_follows_capacitance);

}  // namespace dorvantel::simulation
