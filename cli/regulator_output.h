#pragma once
// The regulator after the capacitor on the command line: its row found in
// the shipped table (regulators.csv, looked for as the catalog is), its
// check as a text section and as the JSON object "regulator", and the list
// that "--regulator list" prints.
#include <optional>
#include <string>
#include <nlohmann/json.hpp>

#include "cli/arguments.h"
#include "simulation/corners.h"
#include "simulation/regulator_check.h"

namespace dorvantel::cli {

// The table's names, one a line with the part's output, kind and current.
// Throws RunError without a readable table.
std::string RegulatorListText(char separator);

// The regulator that --regulator names and the output it holds: a fixed
// part's own, an adjustable one's --regulated-V. With "auto" (--propose),
// the first fixed positive part of the table whose output is `asked_V`, or
// nothing when the table has none. Nothing without --regulator. Throws as
// RegulatorCheckOf.
struct ChosenRegulator {
  RegulatorRow row;
  double regulated_V = 0;
};
std::optional<ChosenRegulator> RegulatorOf(const Arguments& arguments, double asked_V, char separator);

// The check of --regulator at the corners, for the design's load current.
// Throws UsageError for a name not in the table, a --regulated-V missing for
// an adjustable part, given for a fixed one or outside the part's range;
// RunError without a readable table.
simulation::RegulatorCheck RegulatorCheckOf(const Arguments& arguments, double load_A,
                                            const simulation::CornerResults& corners, char separator);

// "Стабилизатор …" rows (wording/simulation_words.h), after a blank line.
std::string RegulatorText(const simulation::RegulatorCheck& check, char separator);

// {name, regulated_V, dropout_V, dropout_is, headroom_min_V, input_max_V,
// input_limit_V, load_A, current_max_A, dissipation_max_W, heatsink,
// heatsink_K_per_W, case_to_sink_K_per_W, ambient_C, source}: numbers in
// the units that end the keys, null where unknown (dropout_V, dropout_is,
// headroom_min_V without a datasheet's dropout; heatsink_K_per_W when none
// is needed). heatsink: "none" (nothing to dissipate), "needed" or
// "impossible" (heatsink_K_per_W negative: no heat sink can).
nlohmann::ordered_json RegulatorJson(const simulation::RegulatorCheck& check);

}  // namespace dorvantel::cli
