#pragma once
// What --propose delivers for one calculation: the search of
// simulation/proposal.h run on the calculation's design with the tables the
// simulation reads, as a text or as JSON.
//
// The JSON: {"proposal": P or null, "no_proposal": null or {"requirement":
// the key that failed the most candidates, "nearest_miss": P or null},
// "candidates": [{"topology", "filter", "passed", "failed": R or null}],
// "notes": [sentences]}, where
//   R = {"requirement": RequirementKey, "value", "min" (or null), "max" (or
//       null), "met", and for a capacitor's requirement "position" (0 the
//       first capacitor, 1 the second)};
//   P = {"requirements": [R], "topology", "filter" (as --topology and
//       --filter name them), "model" (as --simulate writes it, see
//       cli/simulation_json.h), "capacitor_part" and, for a second capacitor,
//       "second_capacitor_part" (as --simulate writes them), "diode_type"
//       {name, forward_V, reverse_V, forward_A, surge_A, ntc_cold_ohm},
//       "transformer" (as --simulate: of the table or to order), "choke"
//       {inductance_mH, current_A, resistance_ohm} or null, "regulator" (as
//       --simulate) or null, "corners", "switch_on", "loss_W",
//       "capacitor_volume_mm3", "binding" [{"part": "capacitor" or
//       "secondary", "smaller", "requirement" (or null), "value", "min",
//       "max"}] and, in the proposal only, "alternatives" [P]}.
#include "catalog/diode_base.h"
#include "cli/arguments.h"
#include "cli/simulation_output.h"
#include "core/field_set.h"

namespace dorvantel::cli {

// Reads every table the search needs (the capacitors, the transformers, the
// surge ratings, the regulators for --regulator) before it runs. Throws
// UsageError for a regulator name that the table does not hold or a
// --regulated-V outside its part's range, RunError for a table refused.
Rendered RenderProposal(const Arguments& arguments, const FieldRecord& fields, const DiodeBase& base);

}  // namespace dorvantel::cli
