#include "simulation/regulator_check.h"

#include <algorithm>

#include "parts/part_names.h"


namespace dorvantel::simulation {

RegulatedRange RegulatedRangeOf(const RegulatorRow& row) {
  if (row.kind == RegulatorKind::Fixed) return {row.output_V, row.output_V};
  return {row.output_min_V, row.output_max_V};
}

std::optional<RegulatorRow> FindRegulator(const std::vector<RegulatorRow>& rows, std::string_view name) {
  const NameMatch match = MatchPart(rows, [](const RegulatorRow& row) { return std::string_view(row.name); }, name);
  if (!match.found) return std::nullopt;
  return rows[*match.found];
}

RegulatorCheck CheckRegulator(const RegulatorRow& row, double regulated_V, double load_A, double ambient_C,
                              const CornerResults& corners) {
  RegulatorCheck c;
  c.name = row.name;
  c.regulated_V = regulated_V;
  c.ambient_C = ambient_C;
  c.dropout_V = row.dropout_V;
  c.dropout_is_maximum = row.dropout_is_maximum;
  c.trough_V = corners.low_mains.min_output_V;
  if (row.dropout_V) c.headroom_min_V = c.trough_V - regulated_V - *row.dropout_V;
  c.input_max_V = corners.high_mains_no_load.max_output_V;
  c.input_limit_V = row.input_max_V ? *row.input_max_V : regulated_V + row.input_output_max_V.value_or(0);
  c.load_A = load_A;
  c.current_max_A = row.current_max_A;
  c.junction_case_K_per_W = row.junction_case_K_per_W;
  c.junction_max_C = row.junction_max_C;
  // Below its output the regulator passes what it gets and drops little;
  // its heat is no question then, its headroom is.
  c.dissipation_max_W = std::max(0.0, (corners.high_mains_full_load.mean_output_V - regulated_V) * load_A);
  if (c.dissipation_max_W > 0) {
    c.heatsink_K_per_W = (row.junction_max_C - ambient_C) / c.dissipation_max_W - row.junction_case_K_per_W -
                         c.case_to_sink_K_per_W;
    c.heatsink = *c.heatsink_K_per_W < 0 ? HeatSinkNeed::Impossible : HeatSinkNeed::Needed;
  }
  c.source = row.source;
  return c;
}

std::vector<Warning> RegulatorWarnings(const RegulatorCheck& c) {
  std::vector<Warning> found;
  if (c.headroom_min_V && *c.headroom_min_V < 0) {
    found.push_back({WarningKind::RegulatorTroughBelowNeed, c.trough_V, c.regulated_V + *c.dropout_V});
  } else if (!c.dropout_V && c.trough_V < c.regulated_V) {
    found.push_back({WarningKind::RegulatorTroughBelowOutput, c.trough_V, c.regulated_V});
  }
  if (c.input_max_V > c.input_limit_V) {
    found.push_back({WarningKind::RegulatorInputAboveRating, c.input_max_V, c.input_limit_V});
  }
  if (c.load_A > c.current_max_A) found.push_back({WarningKind::RegulatorCurrentAboveRating, c.load_A, c.current_max_A});
  if (c.heatsink == HeatSinkNeed::Impossible) {
    // Against what an ideal heat sink (0 K/W) would let it dissipate.
    const double most_W = (c.junction_max_C - c.ambient_C) / (c.junction_case_K_per_W + c.case_to_sink_K_per_W);
    found.push_back({WarningKind::RegulatorNoHeatSinkEnough, c.dissipation_max_W, std::max(0.0, most_W)});
  }
  return found;
}

}  // namespace dorvantel::simulation
