#pragma once
// What --simulate and --netlist deliver for one calculation.
#include <optional>
#include <string>

#include "cli/arguments.h"
#include "core/field_set.h"

namespace dorvantel::cli {

// What one calculation delivers: the text for the output and, with
// --waveform, the samples as CSV for that file. Nothing is written while they
// are made, so that a run that fails half way (a table that does not read, a
// part not in it) leaves every file as it was.
struct Rendered {
  std::string text;
  std::optional<std::string> waveformCsv;
};

// --simulate: the simulated figures beside the design's (UTF-8 text), or with
// --json one object: the figures under the keys of simulation/figures.h at
// the top level, "model" (the estimates in SI units: secondary_rated_rms_V,
// secondary_open_circuit_rms_V, winding_resistance_ohm, diode_saturation_A, diode_emission, diode_series_ohm,
// capacitance_uF, esr_ohm, load_ohm, mains_hz), "asked_ripple_pp_V",
// "corners" (simulation/corners.h: low_mains {min_output_V, mean_output_V,
// ripple_pp_V}, high_mains_no_load {max_output_V, diode_reverse_peak_V},
// high_mains_full_load {mean_output_V, diode_rms_A, transformer_VA}) and
// "warnings" (Russian lines) and "switch_on" (simulation/switch_on.h: peak_A,
// i2t_A2s, time_to_90_ms, diode_surge_A, ntc_cold_ohm, ntc_energy_J,
// peak_with_ntc_A; null where unknown) and "transformer" (the standard part
// of transformers.csv that simulation/transformer_choice.h chooses, or the
// one --transformer names: name, series, construction, VA, connection,
// secondary_V, secondary_A, regulation_pct (null where the datasheet gives
// none), regulation_used_pct, regulation_from, source, secondary_rms_A,
// used_VA, load_ratio, capacitor_input_factor, model {secondary_rated_rms_V,
// secondary_open_circuit_rms_V, winding_resistance_ohm} and figures (the
// keys above, simulated with the part); null when none fits, with a warning,
// or with --transformer none or without the table); the text ends in the
// switch-on's section and the transformer's. The NTC is sized for --surge-limit-A, else for the diode type's
// rating in diode_surge.csv. With --regulator, also "regulator"
// (cli/regulator_output.h) and its section at the text's end. --netlist: the SPICE netlist, with --switch-on
// the switch-on's. With --waveform, also the three mains periods' samples as
// CSV (with --switch-on, the switch-on's). Every table the run needs is read
// before it returns.
Rendered RenderSimulation(const Arguments& arguments, const FieldRecord& fields);

}  // namespace dorvantel::cli
