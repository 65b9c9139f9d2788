#pragma once
// The JSON objects that --simulate and --propose both write, so that a
// proposal's parts read exactly as a simulated design's: the model, the
// corners, the switch-on and the transformer of the table or to order.
#include <optional>
#include <nlohmann/json.hpp>

#include "simulation/corners.h"
#include "simulation/design_check.h"
#include "simulation/switch_on.h"
#include "simulation/transformer_choice.h"
#include "simulation/transformer_order.h"

namespace dorvantel::cli {

// The model's estimates in SI units: secondary_rated_rms_V,
// secondary_open_circuit_rms_V, winding_resistance_ohm, diode_saturation_A,
// diode_emission, diode_series_ohm, capacitance_uF, esr_ohm, load_ohm,
// mains_hz, and the chosen filter's own parts (filter_ohm,
// second_capacitance_uF, choke_mH, choke_ohm): what --netlist's overrides
// rebuild the circuit from.
nlohmann::ordered_json ModelJson(const simulation::SupplyModel& model);

// low_mains, high_mains_no_load, high_mains_full_load with their figures.
nlohmann::ordered_json CornersJson(const simulation::CornerResults& corners);

// peak_A, i2t_A2s, time_to_90_ms, diode_surge_A, ntc_cold_ohm, ntc_energy_J,
// peak_with_ntc_A; null where unknown.
nlohmann::ordered_json SwitchOnJson(const simulation::SwitchOn& switch_on, std::optional<double> surge_A);

// The figures of simulation/figures.h by their keys, null where none.
nlohmann::ordered_json FigureValuesJson(const std::vector<simulation::FigureRow>& rows);

// A part of the table as it is used, with the design simulated with it
// (`with_part`); the TransformerCheck's is null without a part or a check.
nlohmann::ordered_json TransformerJson(const simulation::TransformerUse& use, const simulation::DesignCheck& with_part);
nlohmann::ordered_json TransformerJson(const simulation::TransformerCheck& check);

// The transformer to order, under the keys of a table's part.
nlohmann::ordered_json TransformerOrderJson(const simulation::TransformerOrder& order);

}  // namespace dorvantel::cli
