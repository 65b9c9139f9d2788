#include "simulation/transformer_choice.h"

#include <algorithm>
#include <stdexcept>

#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

bool MeetsVoltage(double rated_V, double need_V) { return rated_V >= need_V && rated_V <= need_V * (1 + kVoltageExcessMax); }

bool SameOffer(const TransformerOffer& a, const TransformerOffer& b) {
  return a.row.name == b.row.name && a.connection == b.connection;
}

}  // namespace

std::vector<TransformerOffer> Connections(const TransformerRow& row, Rectifier rectifier) {
  // A centre-tapped secondary: a pair in series, the joint as the tap.
  if (CaseOf(rectifier).windings == 2) {
    if (row.secondaries == 1) return {};
    return {{row, WindingConnection::CentreTap, row.secondary_V, row.secondary_A}};
  }
  if (row.secondaries == 1) return {{row, WindingConnection::Single, row.secondary_V, row.secondary_A}};
  return {{row, WindingConnection::Series, 2 * row.secondary_V, row.secondary_A},
          {row, WindingConnection::Parallel, row.secondary_V, 2 * row.secondary_A}};
}

double UsedVA(const TransformerOffer& offer, double secondary_rms_A) {
  const double windings = offer.connection == WindingConnection::CentreTap ? 2 : 1;
  return windings * offer.rated_V * secondary_rms_A;
}

std::optional<TransformerOffer> ChooseTransformer(const std::vector<TransformerRow>& rows, double need_V,
                                                  double secondary_rms_A, Rectifier rectifier) {
  std::optional<TransformerOffer> best;
  for (const TransformerRow& row : rows) {
    for (const TransformerOffer& offer : Connections(row, rectifier)) {
      if (!MeetsVoltage(offer.rated_V, need_V) || UsedVA(offer, secondary_rms_A) > row.VA) continue;
      // Strictly smaller only: at a tie the earlier row (and connection) stays.
      if (!best || row.VA < best->row.VA || (row.VA == best->row.VA && offer.rated_V < best->rated_V)) best = offer;
    }
  }
  return best;
}

std::optional<TransformerOffer> NamedTransformer(const std::vector<TransformerRow>& rows, const std::string& name,
                                                 double need_V, Rectifier rectifier) {
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const TransformerRow& r) { return r.name == name; });
  if (row == rows.end()) return std::nullopt;
  std::vector<TransformerOffer> offers = Connections(*row, rectifier);
  if (offers.empty()) return std::nullopt;
  std::sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.rated_V < b.rated_V; });
  const auto meets = std::find_if(offers.begin(), offers.end(), [&](const auto& o) { return o.rated_V >= need_V; });
  return meets != offers.end() ? *meets : offers.back();
}

TransformerWinding WindingOf(const TransformerOffer& offer) {
  TransformerWinding w;
  const TransformerRow& row = offer.row;
  if (row.regulation_pct) {
    w.regulation = *row.regulation_pct / 100;
    w.from = RegulationFrom::Datasheet;
  } else if (row.off_load_V) {
    // Per winding; the same ratio in series and in parallel.
    w.regulation = *row.off_load_V / row.secondary_V - 1;
    w.from = RegulationFrom::OffLoadVoltage;
  } else {
    w.regulation = TransformerRegulation(row.VA);
    w.from = RegulationFrom::Estimate;
  }
  w.open_circuit_V = offer.rated_V * (1 + w.regulation);
  w.winding_ohm = w.regulation * offer.rated_V / offer.rated_A;
  return w;
}

DesignOverrides WithTransformer(DesignOverrides user, const TransformerWinding& winding, const TransformerOffer& offer) {
  // A winding gives no less open-circuit than loaded, and the model refuses
  // one that would: an open-circuit voltage the user gave caps the part's
  // rated one.
  if (!user.secondary_rated_V) {
    user.secondary_rated_V =
        user.secondary_open_V ? std::min(offer.rated_V, *user.secondary_open_V) : offer.rated_V;
  }
  // Likewise a rated voltage the user gave lifts the part's open-circuit one.
  if (!user.secondary_open_V) user.secondary_open_V = std::max(winding.open_circuit_V, *user.secondary_rated_V);
  if (!user.winding_resistance_ohm) user.winding_resistance_ohm = winding.winding_ohm;
  return user;
}

TransformerCheck CheckTransformer(const DesignValues& design, const DesignOverrides& overrides,
                                  const CornerTolerances& tolerances, const DesignCheck& estimated,
                                  const std::vector<TransformerRow>& rows, const TransformerRequest& request) {
  WorkBudget budget;
  return CheckTransformer(design, overrides, tolerances, estimated, rows, request, budget);
}

TransformerCheck CheckTransformer(const DesignValues& design, const DesignOverrides& overrides,
                                  const CornerTolerances& tolerances, const DesignCheck& estimated,
                                  const std::vector<TransformerRow>& rows, const TransformerRequest& request,
                                  WorkBudget& budget) {
  TransformerCheck t;
  t.need_V = estimated.model.secondary.rated_rms_V;
  const Rectifier rectifier = overrides.rectifier;
  t.need_VA = CaseOf(rectifier).windings * t.need_V * estimated.result.secondary_rms_A;
  if (request.kind == TransformerRequest::Kind::None) return t;
  if (request.kind == TransformerRequest::Kind::Auto &&
      estimated.result.mean_output_V < kFailedOutputShare * design.output_voltage_V) {
    t.failed = TransformerCheck::FailedDesign{estimated.result.mean_output_V, design.output_voltage_V};
    return t;
  }

  std::optional<TransformerOffer> offer;
  if (request.kind == TransformerRequest::Kind::Named) {
    offer = NamedTransformer(rows, request.name, t.need_V, rectifier);
    if (!offer) throw std::invalid_argument("no transformer named " + request.name);
  } else {
    offer = ChooseTransformer(rows, t.need_V, estimated.result.secondary_rms_A, rectifier);
  }
  for (int round = 0; offer && round < kChoiceRounds; ++round) {
    const TransformerWinding winding = WindingOf(*offer);
    DesignCheck with = CheckDesign(design, WithTransformer(overrides, winding, *offer), tolerances, budget);
    TransformerUse use{*offer, winding, with.result.secondary_rms_A};
    use.used_VA = UsedVA(*offer, use.secondary_rms_A);
    use.load_ratio = use.used_VA / offer->row.VA;
    const double dc_W = with.result.mean_output_V * with.result.mean_output_V / with.model.circuit.load_ohm;
    use.capacitor_input_factor = use.used_VA / dc_W;
    t.use = use;
    t.check = std::move(with);
    if (request.kind == TransformerRequest::Kind::Named || use.load_ratio <= 1) break;
    // Loaded beyond its rating with its own figures: choose for the current it draws.
    std::optional<TransformerOffer> again = ChooseTransformer(rows, t.need_V, use.secondary_rms_A, rectifier);
    if (again && SameOffer(*again, *offer)) break;
    offer = again;
    if (!offer) {
      t.overloaded = t.use;
      t.use.reset();
      t.check.reset();
    }
  }
  return t;
}

}  // namespace dorvantel::simulation
