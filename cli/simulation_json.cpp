/*
 * Copies finished simulation results into JSON objects; nothing is simulated here, and figures are
 * at most rescaled to the unit their key names. Optional figures become null rather than vanish,
 * while ModelJson leaves out the parts that the chosen filter does not have. A table's transformer
 * and one to order share most keys and the same helpers for model and figures, so a reader can
 * handle both alike. The objects keep the order of insertion, which makes the order of statements
 * part of the output.
 */
#include "cli/simulation_json.h"

#include <string>

#include "core/number_text.h"
#include "simulation/topologies.h"

namespace dorvantel::cli {
namespace {

using namespace dorvantel::simulation;

// These strings are part of the output format. TransformerOrderJson writes "single" and
// "centre_tap" as its own literals, so a change here must be made there too.
const char* ConnectionKey(WindingConnection connection) {
  switch (connection) {
    case WindingConnection::Single:
      return "single";
    case WindingConnection::Series:
      return "series";
    case WindingConnection::Parallel:
      return "parallel";
    case WindingConnection::CentreTap:
      return "centre_tap";
  }
  // Reached only by a value that no case names; without it the function would end with no return
  // value, which is undefined behaviour.
  return "";
}

// "estimate" is also written directly by TransformerOrderJson and must stay the same in both
// places.
const char* RegulationFromKey(RegulationFrom from) {
  switch (from) {
    case RegulationFrom::Datasheet:
      return "datasheet";
    case RegulationFrom::OffLoadVoltage:
      return "off_load_V";
    case RegulationFrom::Estimate:
      return "estimate";
  }
  return "";
}

// The winding as the part's model has it.
nlohmann::ordered_json WindingModelJson(const SupplyModel& m) {
  // The keys and their sources match the first three of ModelJson, so a transformer's winding can
  // be compared directly with the design's own.
  return {{"secondary_rated_rms_V", m.secondary.rated_rms_V},
          {"secondary_open_circuit_rms_V", m.circuit.source.emf_rms_V},
          {"winding_resistance_ohm", m.circuit.source.winding_ohm}};
}

}  // namespace

// Values are held in SI units and scaled for the keys: 0.0022 F is written as 2200 in
// capacitance_uF, and a choke of 0.01 H as 10 in choke_mH.
nlohmann::ordered_json ModelJson(const SupplyModel& m) {
  const Circuit& c = m.circuit;
  nlohmann::ordered_json o = {{"secondary_rated_rms_V", m.secondary.rated_rms_V},
                              {"secondary_open_circuit_rms_V", c.source.emf_rms_V},
                              {"winding_resistance_ohm", c.source.winding_ohm},
                              {"diode_saturation_A", c.diode.saturation_A},
                              {"diode_emission", c.diode.emission},
                              {"diode_series_ohm", c.diode.series_ohm},
                              {"capacitance_uF", c.filter.capacitance_F * 1e6},
                              {"esr_ohm", c.filter.esr_ohm},
                              {"load_ohm", c.load_ohm},
                              {"mains_hz", c.source.mains_hz}};
  // The filter's own parts, those of the chosen filter only.
  if (c.filter.kind == Filter::Crc) {
    o["filter_ohm"] = c.filter.filter_ohm;
    o["second_capacitance_uF"] = c.filter.second_capacitance_F * 1e6;
  }
  // Both filters with a choke share these keys. Only Clc has a second capacitor as well, added
  // after them; a filter kind named in no branch adds nothing, and its keys are absent, not null.
  if (c.filter.kind == Filter::ChokeInput || c.filter.kind == Filter::Clc) {
    o["choke_mH"] = c.filter.choke_H * 1e3;
    o["choke_ohm"] = c.filter.choke_ohm;
  }
  if (c.filter.kind == Filter::Clc) o["second_capacitance_uF"] = c.filter.second_capacitance_F * 1e6;
  return o;
}

// The corners do not share one set of keys: ripple and minimum output are given at low mains only,
// and the corner without load has just its two peak voltages.
nlohmann::ordered_json CornersJson(const CornerResults& k) {
  // Every corner's highest voltages: the ratings are checked against the
  // highest of them.
  return {{"low_mains",
           {{"min_output_V", k.low_mains.min_output_V},
            {"mean_output_V", k.low_mains.mean_output_V},
            {"ripple_pp_V", k.low_mains.ripple_pp_V},
            {"max_output_V", k.low_mains.max_output_V},
            {"diode_reverse_peak_V", k.low_mains.diode_reverse_peak_V}}},
          {"high_mains_no_load",
           {{"max_output_V", k.high_mains_no_load.max_output_V},
            {"diode_reverse_peak_V", k.high_mains_no_load.diode_reverse_peak_V}}},
          {"high_mains_full_load",
           {{"mean_output_V", k.high_mains_full_load.mean_output_V},
            {"diode_rms_A", k.high_mains_full_load.diode_rms_A},
            {"transformer_VA", k.high_mains_full_load.transformer_VA},
            {"max_output_V", k.high_mains_full_load.max_output_V},
            {"diode_reverse_peak_V", k.high_mains_full_load.diode_reverse_peak_V}}}};
}

nlohmann::ordered_json SwitchOnJson(const SwitchOn& s, std::optional<double> surge_A) {
  const auto number = [](std::optional<double> x) { return x ? nlohmann::ordered_json(*x) : nullptr; };
  // The plain keys describe the switch-on without a thermistor, even when one is simulated; its
  // peak has a key of its own. The time is scaled inside the optional, so 0.05 s becomes 50 ms and
  // a target not reached stays null. The surge rating comes from the caller, as SwitchOn is not
  // asked for it.
  return {{"peak_A", s.bare.peak_A},
          {"i2t_A2s", s.bare.i2t_A2s},
          {"time_to_90_ms", number(s.bare.time_to_target_s ? std::optional(*s.bare.time_to_target_s * 1e3)
                                                           : std::nullopt)},
          {"diode_surge_A", number(surge_A)},
          {"ntc_cold_ohm", number(s.ntc_cold_ohm)},
          {"ntc_energy_J", number(s.ntc_energy_J)},
          {"peak_with_ntc_A", number(s.with_ntc ? std::optional(s.with_ntc->peak_A) : std::nullopt)}};
}

nlohmann::ordered_json FigureValuesJson(const std::vector<FigureRow>& rows) {
  // Made an object from the start: a default JSON value is null, and an empty list of rows would
  // then be written as null instead of {}.
  nlohmann::ordered_json figures = nlohmann::ordered_json::object();
  for (const FigureRow& r : rows) {
    // A figure without a simulated value keeps its key with null. A key that occurs twice keeps
    // the later row's value.
    figures[std::string(FigureKey(r.figure))] = r.simulated.value ? nlohmann::ordered_json(*r.simulated.value) : nullptr;
  }
  return figures;
}

// `with_part` must be the check run with this same part, since the model and the figures come from
// it and everything else from `u`. regulation_pct is the table's own percentage, or null;
// regulation_used_pct is the fraction the winding was modelled with, times 100, so 0.08 is written
// as 8. regulation_from tells where that fraction came from.
nlohmann::ordered_json TransformerJson(const TransformerUse& u, const DesignCheck& with_part) {
  const TransformerRow& row = u.offer.row;
  return {{"kind", "table"},
          {"name", row.name},
          {"series", row.maker_series},
          {"construction", row.construction == TransformerConstruction::Toroidal ? "toroidal" : "EI"},
          {"VA", row.VA},
          {"connection", ConnectionKey(u.offer.connection)},
          {"secondary_V", u.offer.rated_V},
          {"secondary_A", u.offer.rated_A},
          {"regulation_pct", row.regulation_pct ? nlohmann::ordered_json(*row.regulation_pct) : nullptr},
          {"regulation_used_pct", 100 * u.winding.regulation},
          {"regulation_from", RegulationFromKey(u.winding.from)},
          {"source", row.source},
          {"secondary_rms_A", u.secondary_rms_A},
          {"used_VA", u.used_VA},
          {"load_ratio", u.load_ratio},
          {"capacitor_input_factor", u.capacitor_input_factor},
          {"model", WindingModelJson(with_part.model)},
          {"figures", FigureValuesJson(with_part.rows)}};
}

nlohmann::ordered_json TransformerJson(const TransformerCheck& t) {
  // Both halves are needed: a part without its check has no model or figures to show, so the whole
  // object becomes null.
  if (!t.use || !t.check) return nullptr;
  return TransformerJson(*t.use, *t.check);
}

// The transformer to order, under the keys of a table's part: name and
// series describe it, source names whose VA steps and regulation it takes.
nlohmann::ordered_json TransformerOrderJson(const TransformerOrder& o) {
  // Any step source other than R10 is described as the maker's series, so a new VaStepSource value
  // needs its own texts here.
  const bool r10 = o.step.source == VaStepSource::PreferredNumbersR10;
  // The decimal separator is fixed to a point, whatever the user chose for text, so the name reads
  // the same in every run. Two windings of 12 V at a step of 30 VA give "to order: 2x12 V, 30 VA".
  const std::string volts = (o.windings == 2 ? "2x" : "") + GeneralText(o.rated_V, '.');
  // What an unbuilt part cannot have, a construction and a datasheet regulation, is null, so the
  // keys of a table's part are all present. off_load_V is the one key added to them, and
  // capacitor_input_factor takes its value from va_per_dc_W.
  return {{"kind", "to_order"},
          {"name", "to order: " + volts + " V, " + GeneralText(o.step.VA, '.') + " VA"},
          {"series", r10 ? "R10 preferred numbers (ISO 3)" : "Breve TEZ"},
          {"construction", nullptr},
          {"VA", o.step.VA},
          {"connection", o.windings == 2 ? "centre_tap" : "single"},
          {"secondary_V", o.rated_V},
          {"secondary_A", o.rated_A},
          {"regulation_pct", nullptr},
          {"regulation_used_pct", 100 * o.regulation},
          {"regulation_from", "estimate"},
          {"source", std::string(r10 ? "VA step: ISO 3 R10 preferred numbers, no maker's steps being readable above 16 VA"
                                     : "VA step: Breve TEZ series as KiCad's library describes it "
                                       "(datasheet http://www.breve.pl/pdf/ANG/TEZ_ang.pdf)") +
                         "; regulation: the model's estimate by power"},
          {"off_load_V", o.off_load_V},
          {"secondary_rms_A", o.secondary_rms_A},
          {"used_VA", o.used_VA},
          {"load_ratio", o.load_ratio},
          {"capacitor_input_factor", o.va_per_dc_W},
          {"model", WindingModelJson(o.check.model)},
          {"figures", FigureValuesJson(o.check.rows)}};
}

}  // namespace dorvantel::cli
