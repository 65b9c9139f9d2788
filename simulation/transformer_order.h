#pragma once
// The transformer to order when no row of the table fits: described by what
// one tells a maker, and the design simulated again with it.
//
// - Rated secondary voltage (of each half for a centre-tapped secondary):
//   the design's rated secondary voltage, up to the next half volt.
// - Rated VA: the windings' used VA, windings x that voltage x the simulated
//   RMS secondary current, up to the next step of kOrderVaSteps. No maker's
//   VA steps above 16 VA could be read first-hand (the project's research on
//   transformers, section 1.8): the steps up to 16 VA are those of Breve's
//   TEZ series as the KiCad library's descriptions give them (second hand,
//   naming the datasheet TEZ_ang.pdf); above, the R10 preferred numbers of
//   ISO 3 (20, 25, 31.5 ... 1000 VA), which are no maker's steps, and the
//   result says which source it took.
// - Its regulation, hence its off-load voltage U (1 + k): the model's
//   estimate by power (TransformerRegulation) of the rated VA, marked as an
//   estimate; no maker's regulation figure was readable for these sizes.
// - The VA per DC watt: the used VA over the DC watts at the load, with
//   the part.
#include <optional>
#include <span>
#include <string_view>

#include "simulation/design_check.h"

namespace dorvantel::simulation {

enum class VaStepSource { BreveTez, PreferredNumbersR10 };

// The largest VA offered; beyond it nothing is ordered.
inline constexpr double kLargestOrderVA = 10000;

// The step at or above `va`, and whose steps they are.
struct VaStep {
  double VA = 0;
  VaStepSource source = VaStepSource::BreveTez;
};
std::optional<VaStep> VaStepAbove(double va);

// Up to the next half volt: 17.77 -> 18, 17.2 -> 17.5, 18 -> 18.
double HalfVoltAbove(double volts);

struct TransformerOrder {
  double rated_V = 0;   // of each half for a centre-tapped secondary
  int windings = 1;     // 2: a centre-tapped secondary
  VaStep step;
  double rated_A = 0;   // step.VA / (windings x rated_V)
  double regulation = 0;  // the estimate by power
  double off_load_V = 0;  // rated_V (1 + regulation)
  double secondary_rms_A = 0;  // simulated with it
  double used_VA = 0;
  double load_ratio = 0;
  double va_per_dc_W = 0;
  DesignOverrides overrides;  // the user's with its figures, as it was simulated
  DesignCheck check;  // the design simulated with it
};

// The transformer to order for `check` (the design's check with the same
// overrides), simulated with its figures; the VA is chosen again should it
// then draw more (kOrderRounds at most). Nothing beyond kLargestOrderVA.
inline constexpr int kOrderRounds = 3;
std::optional<TransformerOrder> OrderTransformer(const DesignValues& design, const DesignOverrides& overrides,
                                                 const CornerTolerances& tolerances, const DesignCheck& check);
// The same, spending from the run's budget.
std::optional<TransformerOrder> OrderTransformer(const DesignValues& design, const DesignOverrides& overrides,
                                                 const CornerTolerances& tolerances, const DesignCheck& check,
                                                 WorkBudget& budget);

}  // namespace dorvantel::simulation
