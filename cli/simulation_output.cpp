#include "cli/simulation_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/capacitor_output.h"
#include "cli/json_fields.h"
#include "cli/output.h"
#include "cli/parts_tables.h"
#include "cli/regulator_output.h"
#include "cli/simulation_json.h"
#include "cli/usage_error.h"
#include "core/ascii.h"
#include "core/number_text.h"
#include "parts/diode_surge.h"
#include "parts/part_names.h"
#include "parts/table_file.h"
#include "core/translate.h"
#include "platform/data_files.h"
#include "simulation/design_check.h"
#include "simulation/netlist.h"
#include "simulation/switch_on.h"
#include "simulation/topologies.h"
#include "simulation/transformer_choice.h"
#include "simulation/transformer_offers.h"
#include "simulation/parts_choice.h"
#include "simulation/transformer_order.h"
#include "simulation/waveform_csv.h"
#include "wording/capacitor_words.h"
#include "wording/parts_words.h"
#include "wording/simulation_words.h"
#include "wording/transformer_order_words.h"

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

// "не более 0.05 Ом для 10A2 ...": the limit rounded down to three
// significant digits, so that the value printed is itself accepted.
std::string DiodeSeriesLimitText(const DesignValues& v, char sep) {
  const double largest = LargestDiodeSeriesOhm(v);
  const double scale = std::pow(10.0, 2 - std::floor(std::log10(largest)));
  const DiodePoint point = DiodePointOf(v);
  // Without a fitting type the model stands on a 1 V diode at the required current.
  const std::string diode = v.diode.name.empty() || v.diode.name == "?" ? translate("SimulationOutput", "без типа из каталога")
                                                                         : v.diode.name;
  return translate("SimulationOutput", "не более ") + GeneralText(std::floor(largest * scale * (1 + 1e-12)) / scale, sep) +
         translate("SimulationOutput", " Ом для диода ") + diode +
         translate("SimulationOutput", ": сопротивление может взять не больше половины его прямого падения ") +
         GeneralText(point.drop_V, sep) + translate("SimulationOutput", " В при токе ") +
         GeneralText(point.current_A, sep) +
         translate("SimulationOutput", " А, иначе ток насыщения модели диода несоразмерно велик");
}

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
  o["model"] = ModelJson(m);
  o["corners"] = CornersJson(corners);
  nlohmann::ordered_json lines = nlohmann::ordered_json::array();
  for (const Warning& warning : warnings) lines.push_back(words::WarningText(warning, sep));
  o["warnings"] = std::move(lines);
  return o;
}

// The design's diode's surge rating from the shipped table; nothing without
// a table or a row.
std::optional<DiodeSurge> DiodeSurgeOf(const DesignValues& v) {
  const std::optional<DiodeSurgeTable> table = DiodeSurgeTableFile();
  return table ? SurgeOf(*table, v.diode.name) : std::nullopt;
}

std::string SwitchOnText(const SwitchOn& s, std::optional<double> surge_A, char sep) {
  std::string t = translate("SimulationOutput", "\nВключение (сеть на пике ЭДС, конденсатор пуст):\n");
  for (const words::SwitchOnRow& row : words::SwitchOnRows(s, surge_A, sep)) {
    t += Padded(row.name, 46) + row.text + "\n";
  }
  return t;
}

// --transformer: auto by default where the table is; a name not in it (as
// parts/part_names.h finds names), or one set aside for the mains or the
// model, is a usage error, as any wrong value of an option.
TransformerRequest RequestOf(const std::optional<std::string>& option, const std::optional<TransformerTableFile>& table,
                             const TransformerRows& rows, Rectifier rectifier) {
  if (option == "none" || (!option && !table)) return {TransformerRequest::Kind::None, {}};
  if (!table)
    throw RunError(std::string(translate("SimulationOutput", "--transformer: таблица ")) + kTransformerFileName +
                   translate("SimulationOutput", " не найдена"));
  if (!option || *option == "auto") return {TransformerRequest::Kind::Auto, {}};
  const NameMatch match =
      MatchPart(table->rows, [](const TransformerRow& row) { return std::string_view(row.name); }, *option);
  if (!match.candidates.empty()) {
    std::vector<std::string> names;
    for (std::size_t i : match.candidates) names.push_back(table->rows[i].name);
    throw UsageError("--transformer: " + words::AmbiguousNameText(*option, names));
  }
  if (!match.found) {
    throw UsageError("--transformer: \"" + *option + translate("SimulationOutput", "\" — нет в таблице ") +
                     kTransformerFileName + translate("SimulationOutput", "; задаётся auto, none или тип из неё"));
  }
  const TransformerRow& row = table->rows[*match.found];
  for (const SetAsideRow& aside : rows.set_aside) {
    if (aside.row.line == row.line) throw UsageError("--transformer: " + words::SetAsideText(aside, table->path));
  }
  if (Connections(row, rectifier).empty()) {
    throw UsageError(
        translate("SimulationOutput", "--transformer: у \"") + row.name +
        translate("SimulationOutput", "\" одна вторичная обмотка, а выпрямителю со средней точкой нужны две"));
  }
  return {TransformerRequest::Kind::Named, row.name};
}

std::string TransformerText(const TransformerCheck& t, const std::vector<std::string>& setAside, char sep) {
  std::string text = translate("SimulationOutput", "\nТрансформатор из таблицы:\n");
  if (t.use && t.check) {
    for (const words::TransformerLine& line : words::TransformerLines(*t.use, t.check->result, sep)) {
      text += Padded(line.name, 46) + line.text + "\n";
    }
  }
  for (const std::string& note : words::TransformerNotes(t, sep))
    text += translate("SimulationOutput", "Внимание: ") + note + "\n";
  for (const std::string& note : setAside) text += translate("SimulationOutput", "Внимание: ") + note + "\n";
  return text;
}

// --waveform's CSV of `samples`; nothing without the option.
std::optional<std::string> WaveformOf(const Arguments& a, const Waveform& samples) {
  return a.waveform ? std::optional(WaveformCsv(samples)) : std::nullopt;
}

std::string TransformerOrderText(const TransformerOrder& o, char sep) {
  return Padded(translate("SimulationOutput", "Трансформатор под заказ"), 46) + words::TransformerOrderLine(o, sep) + "\n";
}

}  // namespace

Rendered RenderSimulation(const Arguments& a, const FieldRecord& fields) {
  const DesignValues design = ReadDesignValues(fields);
  const char sep = fields.decimalSeparator();
  SupplyModel m;
  try {
    m = SupplyFromDesign(design, a.overrides);
  } catch (const std::invalid_argument&) {
    // The options' values were checked; left to fail are an open-circuit
    // voltage below the rated one and a series resistance above what the
    // design's diode allows.
    const double rated_V = a.overrides.secondary_rated_V.value_or(design.secondary_voltage_V *
                                                                  ScalingFor(a.overrides.rectifier).voltage);
    if (a.overrides.secondary_open_V && *a.overrides.secondary_open_V < rated_V) {
      throw UsageError(translate("SimulationOutput", "--secondary-open-v: напряжение без нагрузки ниже номинального ") +
                       GeneralText(rated_V, sep) + translate("SimulationOutput", " В; задайте его не ниже"));
    }
    throw UsageError("--diode-rs-ohm: " + DiodeSeriesLimitText(design, sep));
  }
  // Everything this run simulates spends from one budget: it ends within
  // about a second or is refused.
  WorkBudget budget;
  if (a.netlist) {
    const SimulationResult result = Simulate(m.circuit, budget);
    if (a.switchOn) {
      const SwitchOnRun run = SimulateSwitchOn(m.circuit, result.mean_output_V, budget);
      return {SwitchOnNetlist(m.circuit, run, NetlistTitle(design, m.circuit) + " switch-on"),
              WaveformOf(a, run.waveform)};
    }
    return {Netlist(m.circuit, SteadyFilterState(m.circuit, result), NetlistTitle(design, m.circuit)),
            WaveformOf(a, MainsPeriods(result, kWaveformPeriods))};
  }
  // The tables first: a broken one or a part not in it is refused before
  // the simulation's time is spent.
  const std::optional<DiodeSurge> surge = DiodeSurgeOf(design);
  const std::optional<double> surge_A = surge ? std::optional(surge->surge_A) : std::nullopt;
  // Switched off, the table is not even read.
  const std::optional<TransformerTableFile> table = a.transformer == "none" ? std::nullopt : TransformerTable(a);
  const TransformerRows rows = table ? RowsToOffer(table->rows, a.overrides.rectifier) : TransformerRows{};
  const TransformerRequest request = RequestOf(a.transformer, table, rows, a.overrides.rectifier);
  const CapacitorSetup capacitorSetup = CapacitorSetupOf(a);
  // The capacitors and the transformer: everything after them is simulated
  // with the chosen part's ESR.
  PartsChoice parts = ChooseParts(design, a.overrides, a.tolerances, CheckDesign(design, a.overrides, a.tolerances, budget),
                                  &capacitorSetup.catalog, capacitorSetup.request, a.ambient_C,
                                  request.kind == TransformerRequest::Kind::None ? nullptr : &rows.offered, request,
                                  budget);
  DesignCheck& c = parts.check;
  const CapacitorCheck& capacitors = parts.capacitors;
  const TransformerCheck& transformer = parts.transformer;
  const std::optional<TransformerOrder>& order = parts.order;
  std::optional<RegulatorCheck> regulator;
  if (a.regulator) {
    regulator = RegulatorCheckOf(a, design.output_current_mA * 1e-3, c.corners, sep);
    for (const Warning& w : RegulatorWarnings(*regulator)) c.warnings.push_back(w);
  }
  const SwitchOn switchOn = SwitchOnOf(c.model.circuit, c.result, a.surgeLimit_A ? a.surgeLimit_A : surge_A, budget);
  const bool transformerShown = request.kind != TransformerRequest::Kind::None;
  // A part chosen again on the transformer's simulation may still not carry
  // its share there (a named part, or the second round's); it is warned of.
  std::vector<std::string> capacitorNotes = CapacitorWarnings(capacitors, a.overrides.rectifier, sep);
  const DesignCheck* withTransformer = order ? &order->check : transformer.check ? &*transformer.check : nullptr;
  if (withTransformer) {
    for (const CapacitorChoice& choice : capacitors.positions) {
      if (!choice.pick) continue;
      const double ripple_A = CapacitorRippleCurrent_A(*withTransformer, choice.duty.position);
      if (ripple_A / choice.pick->count > choice.pick->ripple_rating_A) {
        capacitorNotes.push_back(
            words::CapacitorOverloadedByTransformerText(choice, ripple_A, a.overrides.rectifier, sep));
      }
    }
  }
  std::vector<std::string> setAside;
  if (transformerShown) {
    for (const SetAsideRow& aside : rows.set_aside) setAside.push_back(words::SetAsideText(aside, table->path));
  }
  if (a.json) {
    nlohmann::ordered_json o = FiguresJson(c.model, c.need, c.rows, c.corners, c.warnings, sep);
    o["switch_on"] = SwitchOnJson(switchOn, surge_A);
    o["transformer"] = order ? TransformerOrderJson(*order) : TransformerJson(transformer);
    if (capacitors.positions.empty()) {
      o["capacitor_part"] = nullptr;
    } else {
      o["capacitor_part"] = CapacitorJson(capacitors.positions.front(), a.ambient_C);
      if (capacitors.positions.size() > 1) o["second_capacitor_part"] = CapacitorJson(capacitors.positions[1], a.ambient_C);
      for (const std::string& note : capacitorNotes) o["warnings"].push_back(note);
    }
    if (transformerShown) {
      for (const std::string& note : words::TransformerNotes(transformer, sep)) o["warnings"].push_back(note);
      for (const std::string& note : setAside) o["warnings"].push_back(note);
    }
    if (regulator) o["regulator"] = RegulatorJson(*regulator);
    return {JsonText(o), WaveformOf(a, MainsPeriods(c.result, kWaveformPeriods))};
  }
  return {FiguresText(design, c.model, c.rows, a.tolerances, c.corners, c.warnings, sep) +
         SwitchOnText(switchOn, surge_A, sep) +
         (capacitors.positions.empty() ? std::string()
                                       : CapacitorText(capacitors, a.overrides.rectifier, a.ambient_C, capacitorNotes, sep)) +
         (transformerShown ? TransformerText(transformer, setAside, sep) : std::string()) +
         (order ? TransformerOrderText(*order, sep) : std::string()) +
         (regulator ? RegulatorText(*regulator, sep) : std::string()),
          WaveformOf(a, MainsPeriods(c.result, kWaveformPeriods))};
}

}  // namespace dorvantel::cli
