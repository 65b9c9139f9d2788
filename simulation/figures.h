#pragma once
// The simulated figures beside the design's own, and the warnings, as the
// window's table, the command line's text and its JSON show them.
//
// JSON keys (numbers in the units that end them; null where there is none):
//   mean_output_V, ripple_pp_V, min_output_V, max_output_V, diode_peak_A,
//   diode_mean_A, diode_rms_A, diode_reverse_peak_V, conduction_angle_deg,
//   capacitor_ripple_rms_A, secondary_rms_A, transformer_VA,
//   needed_capacitance_uF (exact), needed_standard_uF (from the window's
//   series; null above it).
#include <optional>
#include <string>
#include <vector>

#include "core/field_set.h"
#include "simulation/capacitor_need.h"
#include "simulation/steady_state.h"

namespace dorvantel::simulation {

struct FigureRow {
  std::string key;        // the JSON key
  std::string label;      // Russian, for people
  std::string unit;       // Russian unit
  std::optional<double> value;
  std::string simulated;  // the value's text with the fields' separator, or "Нет вариантов"
  std::string designed;   // the design's figure for comparison, or empty
};

std::vector<FigureRow> FigureRows(const FieldRecord& fields, const SimulationResult& result, const CapacitorNeed& need);

// Estimated ripple-current rating of an aluminium electrolytic at 120 Hz:
// about 0.007 A x sqrt(C in uF x U in V), a fit to general-purpose 85 C
// series (2200 uF 35 V: 1.9 A; 1000 uF 25 V: 1.1 A), within about a third.
double EstimatedRippleRating_A(double capacitance_F, double rated_V);

// Plain Russian lines: ripple more than twice the asked peak-to-peak, a
// diode's mean current or reverse voltage beyond its type's rating, the
// capacitor's ripple current or voltage beyond its (estimated) rating.
std::vector<std::string> Warnings(const SupplyDesign& design, const SimulationResult& result, char separator);

}  // namespace dorvantel::simulation
