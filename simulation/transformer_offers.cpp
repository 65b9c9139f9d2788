// Which transformers may be offered (simulation/transformer_offers.h).
#include "simulation/transformer_offers.h"

#include "simulation/supply_model.h"
#include "simulation/transformer_choice.h"

namespace dorvantel::simulation {
namespace {

bool Within(double x, const OverrideLimits& limits) { return x >= limits.min && x <= limits.max; }

}  // namespace

TransformerRows RowsToOffer(const std::vector<TransformerRow>& rows, Rectifier rectifier, double mains_V) {
  TransformerRows sorted;
  for (const TransformerRow& row : rows) {
    if (!PrimaryFitsMains(row, mains_V)) {
      sorted.set_aside.push_back(
          {row, SetAsideWhy::PrimaryNotMains, row.primary_V, mains_V * (1 - kPrimaryMatch), mains_V * (1 + kPrimaryMatch)});
      continue;
    }
    std::optional<SetAsideRow> unusable;
    for (const TransformerOffer& offer : Connections(row, rectifier)) {
      const TransformerWinding winding = WindingOf(offer);
      if (!Within(winding.winding_ohm, kResistanceOhmLimits)) {
        unusable = {row, SetAsideWhy::WindingOutOfModel, winding.winding_ohm, kResistanceOhmLimits.min,
                    kResistanceOhmLimits.max};
      } else if (!Within(winding.open_circuit_V, kSecondaryVoltageLimits) ||
                 !Within(offer.rated_V, kSecondaryVoltageLimits)) {
        unusable = {row, SetAsideWhy::OpenCircuitOutOfModel, winding.open_circuit_V, kSecondaryVoltageLimits.min,
                    kSecondaryVoltageLimits.max};
      }
      if (unusable) break;
    }
    if (unusable) {
      sorted.set_aside.push_back(std::move(*unusable));
    } else {
      sorted.offered.push_back(row);
    }
  }
  return sorted;
}

}  // namespace dorvantel::simulation
