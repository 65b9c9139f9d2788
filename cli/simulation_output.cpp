#include "cli/simulation_output.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

#include "catalog/diode_surge.h"
#include "cli/json_fields.h"
#include "cli/output.h"
#include "cli/regulator_output.h"
#include "cli/usage_error.h"
#include "core/number_text.h"
#include "core/translate.h"
#include "platform/data_files.h"
#include "simulation/design_check.h"
#include "simulation/netlist.h"
#include "simulation/switch_on.h"
#include "simulation/topologies.h"
#include "simulation/transformer_choice.h"
#include "simulation/waveform_csv.h"
#include "wording/simulation_words.h"

namespace dorvantel::cli {
namespace {

using words::translate;

using namespace dorvantel::simulation;

constexpr int kWaveformPeriods = 3;

std::string Padded(const std::string& text, std::size_t width) {
  // Columns count characters, not UTF-8 bytes.
  std::size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  return text + std::string(width > characters ? width - characters : 1, ' ');
}

// "3.45E-7": three digits are plenty for a fitted current.
std::string Scientific(double x, char sep) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2E", x);
  std::string text = buffer;
  std::replace(text.begin(), text.end(), '.', sep);
  return text;
}

std::string Text(double x, int decimals, char sep) { return FixedText(static_cast<Extended>(x), decimals, sep); }

// The corners beside the nominal case: a row per figure that a corner
// answers, a column per corner.
std::string CornersText(const CornerTolerances& t, const CornerResults& k, char sep) {
  constexpr std::size_t kNameWidth = 40, kCellWidth = 26;
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on a
  // literal + std::string chain here.
  std::string text = "\n";
  text += words::CornersTitle();
  text += '\n';
  text += Padded(translate("SimulationOutput", "Показатель"), kNameWidth);
  for (Corner corner : {Corner::LowMains, Corner::HighMainsNoLoad}) {
    text += Padded(words::CornerHeading(corner, t, sep), kCellWidth);
  }
  text += words::CornerHeading(Corner::HighMainsFullLoad, t, sep) + "\n";
  for (const CornerRow& row : CornerRows(k)) {
    std::string line = Padded(words::FigureName(row.figure), kNameWidth);
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      const std::string cell = row.cells[i] ? words::ShownText(*row.cells[i], sep) : "—";
      line += i + 1 < row.cells.size() ? Padded(cell, kCellWidth) : cell;
    }
    text += line + "\n";
  }
  return text;
}

nlohmann::ordered_json CornersJson(const CornerResults& k) {
  return {{"low_mains",
           {{"min_output_V", k.low_mains.min_output_V},
            {"mean_output_V", k.low_mains.mean_output_V},
            {"ripple_pp_V", k.low_mains.ripple_pp_V}}},
          {"high_mains_no_load",
           {{"max_output_V", k.high_mains_no_load.max_output_V},
            {"diode_reverse_peak_V", k.high_mains_no_load.diode_reverse_peak_V}}},
          {"high_mains_full_load",
           {{"mean_output_V", k.high_mains_full_load.mean_output_V},
            {"diode_rms_A", k.high_mains_full_load.diode_rms_A},
            {"transformer_VA", k.high_mains_full_load.transformer_VA}}}};
}

std::string FiguresText(const DesignValues& v, const SupplyModel& m, const std::vector<FigureRow>& rows,
                        const CornerTolerances& tolerances, const CornerResults& corners,
                        const std::vector<Warning>& warnings, char sep) {
  const Circuit& c = m.circuit;
  std::string t;
  t += translate("SimulationOutput", "Моделирование: ") + GeneralText(v.output_voltage_V, sep) +
       translate("SimulationOutput", " В, ") + GeneralText(v.output_current_mA, sep) +
       translate("SimulationOutput", " мА, пульсации ") + GeneralText(v.ripple_mV, sep) +
       translate("SimulationOutput", " мВ; диод ") + v.diode.name + translate("SimulationOutput", "; конденсатор ") +
       Text(c.filter.capacitance_F * 1e6, 0, sep) + translate("SimulationOutput", " мкФ; сеть ") +
       Text(c.source.mains_hz, 0, sep) + translate("SimulationOutput", " Гц\n");
  // The bridge is the design's own circuit; another is named, and its
  // secondary figures are of each half of the winding for the centre tap
  // and the ± rails, whose load is on each rail.
  if (c.rectifier != Rectifier::Bridge)
    t += translate("SimulationOutput", "Схема: ") + words::RectifierName(c.rectifier) + "\n";
  // Likewise a filter other than the design's capacitor, with its parts.
  if (c.filter.kind != Filter::Capacitor)
    t += translate("SimulationOutput", "Фильтр: ") + words::FilterName(c.filter, sep) + "\n";
  t += translate("SimulationOutput", "Модель: вторичная обмотка ") + Text(m.secondary.rated_rms_V, 2, sep) +
       translate("SimulationOutput", " В при ") + Text(m.secondary.rated_A, 2, sep) +
       translate("SimulationOutput", " А, без нагрузки ") + Text(c.source.emf_rms_V, 2, sep) +
       translate("SimulationOutput", " В; обмотка ") + Text(c.source.winding_ohm, 3, sep) +
       translate("SimulationOutput", " Ом, ESR ") + Text(c.filter.esr_ohm, 4, sep) +
       translate("SimulationOutput", " Ом, нагрузка ") + Text(c.load_ohm, 2, sep) +
       translate("SimulationOutput", " Ом, диод Is = ") + Scientific(c.diode.saturation_A, sep) +
       translate("SimulationOutput", " А, n = ") + GeneralText(c.diode.emission, sep) +
       ", Rs = " + Text(c.diode.series_ohm, 4, sep) + translate("SimulationOutput", " Ом\n\n");
  t += Padded(translate("SimulationOutput", "Показатель"), 46) +
       Padded(translate("SimulationOutput", "Моделирование"), 16) + translate("SimulationOutput", "Расчёт\n");
  for (const FigureRow& row : rows) {
    t += Padded(words::FigureName(row.figure), 46) + Padded(words::ShownText(row.simulated, sep), 16) +
         words::DesignedText(row, sep) + "\n";
  }
  t += CornersText(tolerances, corners, sep);
  for (const Warning& warning : warnings)
    t += translate("SimulationOutput", "\nВнимание: ") + words::WarningText(warning, sep);
  if (!warnings.empty()) t += "\n";
  return t;
}

nlohmann::ordered_json FiguresJson(const SupplyModel& m, const CapacitorNeed& need, const std::vector<FigureRow>& rows,
                                   const CornerResults& corners, const std::vector<Warning>& warnings, char sep) {
  const Circuit& c = m.circuit;
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  o["topology"] = CaseOf(c.rectifier).key;
  o["filter"] = CaseOf(c.filter.kind).key;
  // The choke input's critical inductance: below it the choke's current
  // stops in each interval; none for the half-wave rectifier.
  if (c.filter.kind == Filter::ChokeInput) {
    const std::optional<double> critical_H = CriticalInductance_H(c);
    o["critical_inductance_mH"] = critical_H ? nlohmann::ordered_json(*critical_H * 1e3) : nullptr;
  }
  for (const FigureRow& row : rows) {
    o[std::string(FigureKey(row.figure))] = row.simulated.value ? nlohmann::ordered_json(*row.simulated.value) : nullptr;
  }
  o["asked_ripple_pp_V"] = need.asked_ripple_pp_V;
  o["model"] = {{"secondary_rated_rms_V", m.secondary.rated_rms_V},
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
    o["model"]["filter_ohm"] = c.filter.filter_ohm;
    o["model"]["second_capacitance_uF"] = c.filter.second_capacitance_F * 1e6;
  }
  if (c.filter.kind == Filter::ChokeInput || c.filter.kind == Filter::Clc) {
    o["model"]["choke_mH"] = c.filter.choke_H * 1e3;
    o["model"]["choke_ohm"] = c.filter.choke_ohm;
  }
  if (c.filter.kind == Filter::Clc) o["model"]["second_capacitance_uF"] = c.filter.second_capacitance_F * 1e6;
  o["corners"] = CornersJson(corners);
  nlohmann::ordered_json lines = nlohmann::ordered_json::array();
  for (const Warning& warning : warnings) lines.push_back(words::WarningText(warning, sep));
  o["warnings"] = std::move(lines);
  return o;
}

// The design's diode's surge rating from the shipped table, found as the
// catalog is (platform/data_files.h); nothing without a table or a row.
std::optional<DiodeSurge> DiodeSurgeOf(const DesignValues& v) {
  const auto file = FindDataFile(kDiodeSurgeFileName, DataSearchFolders());
  if (!file) return std::nullopt;
  try {
    return SurgeOf(ReadDiodeSurgeFile(*file), v.diode.name);
  } catch (const DiodeSurgeError& error) {
    throw RunError(std::string(translate("SimulationOutput", "таблица ударных токов диодов не читается: ")) +
                   error.what());
  }
}

std::string SwitchOnText(const SwitchOn& s, std::optional<double> surge_A, char sep) {
  std::string t = translate("SimulationOutput", "\nВключение (сеть на пике ЭДС, конденсатор пуст):\n");
  for (const words::SwitchOnRow& row : words::SwitchOnRows(s, surge_A, sep)) {
    t += Padded(row.name, 46) + row.text + "\n";
  }
  return t;
}

nlohmann::ordered_json SwitchOnJson(const SwitchOn& s, std::optional<double> surge_A) {
  const auto number = [](std::optional<double> x) { return x ? nlohmann::ordered_json(*x) : nullptr; };
  return {{"peak_A", s.bare.peak_A},
          {"i2t_A2s", s.bare.i2t_A2s},
          {"time_to_90_ms", number(s.bare.time_to_target_s ? std::optional(*s.bare.time_to_target_s * 1e3)
                                                           : std::nullopt)},
          {"diode_surge_A", number(surge_A)},
          {"ntc_cold_ohm", number(s.ntc_cold_ohm)},
          {"ntc_energy_J", number(s.ntc_energy_J)},
          {"peak_with_ntc_A", number(s.with_ntc ? std::optional(s.with_ntc->peak_A) : std::nullopt)}};
}

// The standard transformers' table, found as the catalog is; nothing without one.
std::optional<std::vector<TransformerRow>> TransformerTable() {
  const auto file = FindDataFile(kTransformerFileName, DataSearchFolders());
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in && !in.eof())
    throw RunError(translate("SimulationOutput", "таблица трансформаторов ") + file->string() +
                   translate("SimulationOutput", " не читается"));
  try {
    return ReadTransformerTable(text);
  } catch (const std::invalid_argument& error) {
    throw RunError(std::string(translate("SimulationOutput", "таблица трансформаторов не читается: ")) + error.what());
  }
}

// --transformer: auto by default where the table is; a name not in it is a
// usage error, as any wrong value of an option.
TransformerRequest RequestOf(const std::optional<std::string>& option,
                             const std::optional<std::vector<TransformerRow>>& table, Rectifier rectifier) {
  if (option == "none" || (!option && !table)) return {TransformerRequest::Kind::None, {}};
  if (!table)
    throw RunError(std::string(translate("SimulationOutput", "--transformer: таблица ")) + kTransformerFileName +
                   translate("SimulationOutput", " не найдена"));
  if (!option || *option == "auto") return {TransformerRequest::Kind::Auto, {}};
  const auto named = [&](const TransformerRow& row) { return row.name == *option; };
  if (std::none_of(table->begin(), table->end(), named)) {
    throw UsageError("--transformer: \"" + *option + translate("SimulationOutput", "\" — нет в таблице ") +
                     kTransformerFileName + translate("SimulationOutput", "; задаётся auto, none или тип из неё"));
  }
  const TransformerRow& row = *std::find_if(table->begin(), table->end(), named);
  if (Connections(row, rectifier).empty()) {
    throw UsageError(
        translate("SimulationOutput", "--transformer: у \"") + *option +
        translate("SimulationOutput", "\" одна вторичная обмотка, а выпрямителю со средней точкой нужны две"));
  }
  return {TransformerRequest::Kind::Named, *option};
}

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
  return "";
}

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

nlohmann::ordered_json TransformerJson(const TransformerCheck& t) {
  if (!t.use || !t.check) return nullptr;
  const TransformerUse& u = *t.use;
  const TransformerRow& row = u.offer.row;
  const Circuit& c = t.check->model.circuit;
  nlohmann::ordered_json figures = nlohmann::ordered_json::object();
  for (const FigureRow& r : t.check->rows) {
    figures[std::string(FigureKey(r.figure))] = r.simulated.value ? nlohmann::ordered_json(*r.simulated.value) : nullptr;
  }
  return {{"name", row.name},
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
          {"model",
           {{"secondary_rated_rms_V", t.check->model.secondary.rated_rms_V},
            {"secondary_open_circuit_rms_V", c.source.emf_rms_V},
            {"winding_resistance_ohm", c.source.winding_ohm}}},
          {"figures", std::move(figures)}};
}

std::string TransformerText(const TransformerCheck& t, char sep) {
  std::string text = translate("SimulationOutput", "\nТрансформатор из таблицы:\n");
  if (t.use && t.check) {
    for (const words::TransformerLine& line : words::TransformerLines(*t.use, t.check->result, sep)) {
      text += Padded(line.name, 46) + line.text + "\n";
    }
  }
  for (const std::string& note : words::TransformerNotes(t, sep))
    text += translate("SimulationOutput", "Внимание: ") + note + "\n";
  return text;
}

}  // namespace

std::string RenderSimulation(const Arguments& a, const FieldRecord& fields) {
  const DesignValues design = ReadDesignValues(fields);
  const char sep = fields.decimalSeparator();
  SupplyModel m;
  try {
    m = SupplyFromDesign(design, a.overrides);
  } catch (const std::invalid_argument&) {
    // The options' values were checked; left to fail are an open-circuit
    // voltage below the rated one and the diode's fit.
    const double rated_V = a.overrides.secondary_rated_V.value_or(design.secondary_voltage_V);
    if (a.overrides.secondary_open_V && !a.overrides.winding_resistance_ohm && *a.overrides.secondary_open_V < rated_V) {
      throw UsageError(translate("SimulationOutput", "--secondary-open-v: напряжение без нагрузки ниже номинального ") +
                       GeneralText(rated_V, sep) +
                       translate("SimulationOutput", " В; задайте его не ниже или задайте и --winding-ohm"));
    }
    throw UsageError(translate(
        "SimulationOutput", "--diode-rs-ohm: сопротивление больше, чем допускает прямое падение диода при его токе"));
  }
  if (a.netlist) {
    const SimulationResult result = Simulate(m.circuit);
    if (a.switchOn) {
      const SwitchOnRun run = SimulateSwitchOn(m.circuit, result.mean_output_V);
      if (a.waveform) WriteFileAtomically(*a.waveform, WaveformCsv(run.waveform));
      return SwitchOnNetlist(m.circuit, run, NetlistTitle(design, m.circuit) + " switch-on");
    }
    if (a.waveform) WriteFileAtomically(*a.waveform, WaveformCsv(MainsPeriods(result, kWaveformPeriods)));
    return Netlist(m.circuit, SteadyFilterState(m.circuit, result), NetlistTitle(design, m.circuit));
  }
  DesignCheck c = CheckDesign(design, a.overrides, a.tolerances);
  std::optional<RegulatorCheck> regulator;
  if (a.regulator) {
    regulator = RegulatorCheckOf(a, design.output_current_mA * 1e-3, c.corners, sep);
    for (const Warning& w : RegulatorWarnings(*regulator)) c.warnings.push_back(w);
  }
  if (a.waveform) WriteFileAtomically(*a.waveform, WaveformCsv(MainsPeriods(c.result, kWaveformPeriods)));
  const std::optional<DiodeSurge> surge = DiodeSurgeOf(design);
  const std::optional<double> surge_A = surge ? std::optional(surge->surge_A) : std::nullopt;
  const SwitchOn switchOn = SwitchOnOf(c.model.circuit, c.result, a.surgeLimit_A ? a.surgeLimit_A : surge_A);
  // Switched off, the table is not even read.
  const std::optional<std::vector<TransformerRow>> table =
      a.transformer == "none" ? std::nullopt : TransformerTable();
  const TransformerRequest request = RequestOf(a.transformer, table, a.overrides.rectifier);
  const TransformerCheck transformer =
      CheckTransformer(design, a.overrides, a.tolerances, c, table ? *table : std::vector<TransformerRow>{}, request);
  const bool transformerShown = request.kind != TransformerRequest::Kind::None;
  if (a.json) {
    nlohmann::ordered_json o = FiguresJson(c.model, c.need, c.rows, c.corners, c.warnings, sep);
    o["switch_on"] = SwitchOnJson(switchOn, surge_A);
    o["transformer"] = TransformerJson(transformer);
    if (transformerShown) {
      for (const std::string& note : words::TransformerNotes(transformer, sep)) o["warnings"].push_back(note);
    }
    if (regulator) o["regulator"] = RegulatorJson(*regulator);
    return JsonText(o);
  }
  return FiguresText(design, c.model, c.rows, a.tolerances, c.corners, c.warnings, sep) +
         SwitchOnText(switchOn, surge_A, sep) + (transformerShown ? TransformerText(transformer, sep) : std::string()) +
         (regulator ? RegulatorText(*regulator, sep) : std::string());
}

}  // namespace dorvantel::cli
