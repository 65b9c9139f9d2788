#pragma once
// The smoothing capacitors one can order, on the command line: the table
// (capacitors.csv, looked for as the catalog is, or --capacitors FILE; the
// series' rules always from capacitor_series.csv, matched by maker and
// series, so that a user's own rows of a shipped series take its multipliers
// and tan δ, and rows of another series the rules the choice falls back on),
// --capacitor's request, the text section and the JSON object.
#include <optional>
#include <string>
#include <nlohmann/json.hpp>

#include "cli/arguments.h"
#include "simulation/capacitor_choice.h"

namespace dorvantel::cli {

// The catalog and the request that --capacitor and --capacitors make;
// nothing read for --capacitor none. Throws UsageError for a name not in the
// table (or one that several names fit: they are listed), RunError for a
// table that is refused or, for a named part, not found.
struct CapacitorSetup {
  simulation::CapacitorCatalog catalog;
  simulation::CapacitorRequest request{simulation::CapacitorRequest::Kind::None, 0};
};
CapacitorSetup CapacitorSetupOf(const Arguments& arguments);

// "Конденсаторы из таблицы:" and a line per position, then `notes` as
// "Внимание:" lines.
std::string CapacitorText(const simulation::CapacitorCheck& check, simulation::Rectifier rectifier, double ambient_C,
                          const std::vector<std::string>& notes, char separator);

// The notes of every position, for the warnings.
std::vector<std::string> CapacitorWarnings(const simulation::CapacitorCheck& check, simulation::Rectifier rectifier,
                                           char separator);

// One position: {maker, series, part, count, capacitance_uF, rated_V,
// ripple_rating_A (one part's, at ripple_Hz), ripple_A (one part's share),
// esr_ohm (of the count in parallel, at ripple_Hz), endurance_h (at
// ambient_C; null where the row gives no life), source, ripple_Hz,
// ambient_C, tan_delta, tan_delta_from ("row", "series" or "estimate"),
// needed {capacitance_uF, voltage_V, ripple_A}, unmet (of "voltage",
// "capacitance", "ripple_current")}; the part's keys null when nothing meets
// the needs.
nlohmann::ordered_json CapacitorJson(const simulation::CapacitorChoice& choice, double ambient_C);

}  // namespace dorvantel::cli
