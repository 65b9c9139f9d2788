#include "simulation/transformer_order.h"

#include <array>
#include <cmath>

#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

// Breve TEZ, as the KiCad library's descriptions give the series.
constexpr std::array kBreveTezVA{0.5, 1.5, 2.0, 2.5, 2.6, 4.0, 6.0, 10.0, 16.0};
// ISO 3's R10 preferred numbers of one decade.
constexpr std::array kR10{1.0, 1.25, 1.6, 2.0, 2.5, 3.15, 4.0, 5.0, 6.3, 8.0};

}  // namespace

std::optional<VaStep> VaStepAbove(double va) {
  for (double step : kBreveTezVA) {
    if (step >= va) return VaStep{step, VaStepSource::BreveTez};
  }
  for (double decade = 10; decade <= kLargestOrderVA; decade *= 10) {
    for (double r : kR10) {
      const double step = r * decade;
      if (step > kBreveTezVA.back() && step >= va * (1 - 1e-12) && step <= kLargestOrderVA) {
        return VaStep{step, VaStepSource::PreferredNumbersR10};
      }
    }
  }
  return std::nullopt;
}

double HalfVoltAbove(double volts) { return std::ceil(volts * 2 - 1e-9) / 2; }

std::optional<TransformerOrder> OrderTransformer(const DesignValues& design, const DesignOverrides& overrides,
                                                 const CornerTolerances& tolerances, const DesignCheck& check) {
  WorkBudget budget;
  return OrderTransformer(design, overrides, tolerances, check, budget);
}

std::optional<TransformerOrder> OrderTransformer(const DesignValues& design, const DesignOverrides& overrides,
                                                 const CornerTolerances& tolerances, const DesignCheck& check,
                                                 WorkBudget& budget) {
  TransformerOrder o;
  o.windings = CaseOf(overrides.rectifier).windings;
  o.rated_V = HalfVoltAbove(check.model.secondary.rated_rms_V);
  double rms_A = check.result.secondary_rms_A;
  for (int round = 0; round < kOrderRounds; ++round) {
    const std::optional<VaStep> step = VaStepAbove(o.windings * o.rated_V * rms_A);
    if (!step) return std::nullopt;
    if (round > 0 && step->VA == o.step.VA) break;
    o.step = *step;
    o.rated_A = o.step.VA / (o.windings * o.rated_V);
    o.regulation = TransformerRegulation(o.step.VA);
    o.off_load_V = o.rated_V * (1 + o.regulation);
    DesignOverrides with = overrides;
    if (!with.secondary_rated_V) with.secondary_rated_V = o.rated_V;
    if (!with.secondary_open_V) with.secondary_open_V = o.off_load_V;
    if (!with.winding_resistance_ohm) with.winding_resistance_ohm = o.regulation * o.rated_V / o.rated_A;
    o.overrides = with;
    o.check = CheckDesign(design, with, tolerances, budget);
    rms_A = o.check.result.secondary_rms_A;
    o.secondary_rms_A = rms_A;
    o.used_VA = o.windings * o.rated_V * rms_A;
    o.load_ratio = o.used_VA / o.step.VA;
    const double mean_V = o.check.result.mean_output_V;
    o.va_per_dc_W = o.used_VA / (mean_V * mean_V / o.check.model.circuit.load_ohm);
    if (o.load_ratio <= 1) break;
  }
  return o;
}

}  // namespace dorvantel::simulation
