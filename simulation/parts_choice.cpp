#include "simulation/parts_choice.h"

#include <utility>

namespace dorvantel::simulation {

const DesignCheck* PartsChoice::WithTransformer() const {
  if (order) return &order->check;
  return transformer.check ? &*transformer.check : nullptr;
}

std::optional<std::size_t> OverloadedPosition(const CapacitorCheck& capacitors, const DesignCheck& with) {
  for (std::size_t i = 0; i < capacitors.positions.size(); ++i) {
    const CapacitorChoice& choice = capacitors.positions[i];
    if (!choice.pick) continue;
    if (CapacitorRippleCurrent_A(with, choice.duty.position) / choice.pick->count > choice.pick->ripple_rating_A) {
      return i;
    }
  }
  return std::nullopt;
}

namespace {

// The overrides the transformer's simulation ran with.
std::optional<DesignOverrides> TransformerOverrides(const PartsChoice& p) {
  if (p.order) return p.order->overrides;
  if (p.transformer.use) return WithTransformer(p.overrides, p.transformer.use->winding, p.transformer.use->offer);
  return std::nullopt;
}

}  // namespace

PartsChoice ChooseParts(const DesignValues& design, const DesignOverrides& overrides,
                        const CornerTolerances& tolerances, DesignCheck estimated, const CapacitorCatalog* catalog,
                        const CapacitorRequest& capacitor_request, double ambient_C,
                        const std::vector<TransformerRow>* rows, const TransformerRequest& transformer_request,
                        WorkBudget& budget) {
  PartsChoice p;
  p.overrides = overrides;
  p.check = std::move(estimated);
  const bool choosing = catalog && capacitor_request.kind != CapacitorRequest::Kind::None;
  // What the capacitors are chosen on: first the estimate, then the design
  // with the transformer.
  DesignOverrides basis_overrides = overrides;
  std::optional<DesignCheck> basis;
  for (p.rounds = 1; p.rounds <= kPartsChoiceRounds; ++p.rounds) {
    if (choosing) {
      p.capacitors = CheckCapacitors(design, basis_overrides, tolerances, basis ? *basis : p.check, *catalog,
                                     capacitor_request, ambient_C, budget);
      if (p.capacitors.check) {
        p.overrides.esr_ohm = p.capacitors.check->model.circuit.filter.esr_ohm;
        // On the estimate its check is the design's; on the transformer's
        // simulation it is not, and the design runs again with the ESR.
        p.check = basis ? CheckDesign(design, p.overrides, tolerances, budget) : std::move(*p.capacitors.check);
        p.capacitors.check.reset();
      }
      if (!p.capacitors.positions.empty() && p.capacitors.positions.front().pick) {
        // The part's own rating is checked instead of the estimate of a
        // rating for the design's standard value.
        std::erase_if(p.check.warnings,
                      [](const Warning& w) { return w.kind == WarningKind::CapacitorRippleCurrentAboveRating; });
      }
    }
    if (!rows) break;
    p.transformer = CheckTransformer(design, p.overrides, tolerances, p.check, *rows, transformer_request, budget);
    p.order.reset();
    if (transformer_request.kind == TransformerRequest::Kind::Auto && !p.transformer.use && !p.transformer.failed) {
      p.order = OrderTransformer(design, p.overrides, tolerances, p.check, budget);
    }
    const DesignCheck* with = p.WithTransformer();
    if (!choosing || !with || !OverloadedPosition(p.capacitors, *with) || p.rounds == kPartsChoiceRounds) break;
    basis = *with;
    basis_overrides = *TransformerOverrides(p);
    basis_overrides.esr_ohm = overrides.esr_ohm;
  }
  return p;
}

}  // namespace dorvantel::simulation
