#include "cli/simulation_output.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/json_fields.h"
#include "cli/output.h"
#include "cli/usage_error.h"
#include "core/number_text.h"
#include "simulation/design_check.h"
#include "simulation/netlist.h"
#include "simulation/waveform_csv.h"

namespace dorvantel::cli {
namespace {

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

std::string FiguresText(const FieldRecord& fields, const SupplyDesign& d, const std::vector<FigureRow>& rows,
                        const std::vector<std::string>& warnings) {
  const char sep = fields.decimalSeparator();
  std::string t;
  t += "Моделирование: " + fields.text(Field::OutputVoltage) + " В, " + fields.text(Field::OutputCurrent) + " мА, пульсации " +
       fields.text(Field::Ripple) + " мВ; диод " + fields.shownText() + "; конденсатор " +
       Text(d.capacitance_F * 1e6, 0, sep) + " мкФ; сеть " + Text(d.mains_hz, 0, sep) + " Гц\n";
  t += "Модель: обмотка " + Text(d.winding_resistance_ohm, 3, sep) + " Ом, ESR " + Text(d.esr_ohm, 4, sep) +
       " Ом, нагрузка " + Text(d.load_ohm, 2, sep) + " Ом, диод Is = " + Scientific(d.diode.saturation_A, sep) +
       " А, n = " + GeneralText(d.diode.emission, sep) + ", Rs = " + Text(d.diode.series_ohm, 4, sep) + " Ом\n\n";
  t += Padded("Показатель", 46) + Padded("Моделирование", 16) + "Расчёт\n";
  for (const FigureRow& row : rows) {
    t += Padded(row.label + ", " + row.unit, 46) + Padded(row.simulated, 16) + row.designed + "\n";
  }
  for (const std::string& warning : warnings) t += "\nВнимание: " + warning;
  if (!warnings.empty()) t += "\n";
  return t;
}

nlohmann::ordered_json FiguresJson(const SupplyDesign& d, const CapacitorNeed& need,
                                   const std::vector<FigureRow>& rows, const std::vector<std::string>& warnings) {
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  for (const FigureRow& row : rows) o[row.key] = row.value ? nlohmann::ordered_json(*row.value) : nullptr;
  o["asked_ripple_pp_V"] = need.asked_ripple_pp_V;
  o["model"] = {{"secondary_rms_V", d.secondary_rms_V},
                {"winding_resistance_ohm", d.winding_resistance_ohm},
                {"diode_saturation_A", d.diode.saturation_A},
                {"diode_emission", d.diode.emission},
                {"diode_series_ohm", d.diode.series_ohm},
                {"capacitance_uF", d.capacitance_F * 1e6},
                {"esr_ohm", d.esr_ohm},
                {"load_ohm", d.load_ohm},
                {"mains_hz", d.mains_hz}};
  o["warnings"] = warnings;
  return o;
}

}  // namespace

std::string RenderSimulation(const Arguments& a, const FieldRecord& fields) {
  SupplyDesign d;
  try {
    d = DesignFromFields(fields, a.overrides);
  } catch (const std::invalid_argument&) {
    // The options' values were checked; only the diode's fit is left to fail.
    throw UsageError("--diode-rs-ohm: сопротивление больше, чем допускает прямое падение диода при его токе");
  }
  if (a.netlist) {
    const SimulationResult result = Simulate(d);
    if (a.waveform) WriteFileAtomically(*a.waveform, WaveformCsv(MainsPeriods(result, kWaveformPeriods)));
    return Netlist(d, SteadyCapacitorVoltage(d, result), NetlistTitle(fields, d));
  }
  const DesignCheck c = CheckDesign(fields, a.overrides);
  if (a.waveform) WriteFileAtomically(*a.waveform, WaveformCsv(MainsPeriods(c.result, kWaveformPeriods)));
  return a.json ? JsonText(FiguresJson(c.design, c.need, c.rows, c.warnings))
                : FiguresText(fields, c.design, c.rows, c.warnings);
}

}  // namespace dorvantel::cli
