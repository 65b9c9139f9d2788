#pragma once
// The parts of a design chosen together: the capacitors from the table of
// real parts, then the transformer from its table or one to order. The
// capacitors are first chosen on the design's estimated winding; where the
// transformer's own winding then draws more ripple than a part carries (a
// transformer to order regulates better than the estimate, so its peaks are
// higher), they are chosen once more on the design simulated with the
// transformer, and the transformer again with them.
#include <optional>
#include <vector>

#include "simulation/capacitor_choice.h"
#include "simulation/transformer_choice.h"
#include "simulation/transformer_order.h"

namespace dorvantel::simulation {

inline constexpr int kPartsChoiceRounds = 2;

struct PartsChoice {
  DesignOverrides overrides;  // the user's, with the chosen capacitor's ESR
  DesignCheck check;          // the design with them: the figures shown
  CapacitorCheck capacitors;
  TransformerCheck transformer;
  std::optional<TransformerOrder> order;  // no row fits an Auto request
  int rounds = 0;
  // The design simulated with the transformer: the table's part or the one
  // to order; nothing without either.
  const DesignCheck* WithTransformer() const;
};

// The share of the ripple each chosen part carries in `with`, above its
// rating: the first position whose part is overloaded, or nothing.
std::optional<std::size_t> OverloadedPosition(const CapacitorCheck& capacitors, const DesignCheck& with);

// `estimated` is CheckDesign of the design with `overrides`. Without a
// catalog (or with a None request) no capacitor is chosen; `rows` are the
// transformers offered. Throws as CheckDesign does.
PartsChoice ChooseParts(const DesignValues& design, const DesignOverrides& overrides,
                        const CornerTolerances& tolerances, DesignCheck estimated, const CapacitorCatalog* catalog,
                        const CapacitorRequest& capacitor_request, double ambient_C,
                        const std::vector<TransformerRow>* rows, const TransformerRequest& transformer_request,
                        WorkBudget& budget);

}  // namespace dorvantel::simulation
