#include "cli/field_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/translate.h"

namespace dorvantel::cli {
namespace {

// Where a number comes from in the design.
struct NumberSource {
  NumberKey key;
  std::optional<double> (*number)(const DesignValues&);
};

const std::vector<NumberSource>& Sources() {
  using V = const DesignValues&;
  static const std::vector<NumberSource> sources = {
      {{"output_voltage_V", QT_TRANSLATE_NOOP("FieldNumbers", "выходное напряжение, В (Edit1, VOLTS)")},
       [](V v) { return std::optional(v.output_voltage_V); }},
      {{"output_current_mA", QT_TRANSLATE_NOOP("FieldNumbers", "ток нагрузки, мА (Edit2, MILLIAMPS)")},
       [](V v) { return std::optional(v.output_current_mA); }},
      {{"ripple_mV", QT_TRANSLATE_NOOP("FieldNumbers", "амплитуда пульсаций, мВ (Edit3, MILLIVOLTS)")},
       [](V v) { return std::optional(v.ripple_mV); }},
      {{"secondary_voltage_V",
        QT_TRANSLATE_NOOP("FieldNumbers", "напряжение вторичной обмотки трансформатора, В (Uent)")},
       [](V v) { return std::optional(v.secondary_voltage_V); }},
      {{"secondary_current_A", QT_TRANSLATE_NOOP("FieldNumbers", "ток вторичной обмотки трансформатора, А (Ient)")},
       [](V v) { return std::optional(v.secondary_current_A); }},
      {{"transformer_power_W",
        QT_TRANSLATE_NOOP("FieldNumbers", "мощность вторичной обмотки трансформатора, Вт (Ptr)")},
       [](V v) { return std::optional(v.secondary_power_W); }},
      {{"required_reverse_voltage_V",
        QT_TRANSLATE_NOOP("FieldNumbers", "обратное напряжение, которое должны выдерживать диоды, В (Urev)")},
       [](V v) { return std::optional(v.required_reverse_voltage_V); }},
      {{"required_forward_current_A",
        QT_TRANSLATE_NOOP("FieldNumbers", "прямой ток, который должны выдерживать диоды, А (Idir)")},
       [](V v) { return std::optional(v.required_forward_current_A); }},
      {{"fitting_diode_count",
        QT_TRANSLATE_NOOP("FieldNumbers", "число подходящих типов диодов (пунктов списка diodsel)")},
       [](V v) { return std::optional<double>(v.fitting_diode_count); }},
      {{"diode_forward_voltage_V",
        QT_TRANSLATE_NOOP("FieldNumbers", "прямое падение напряжения выбранного типа, В (Upad; -1 — нет в каталоге)")},
       [](V v) { return v.diode.forward_voltage_V; }},
      {{"diode_reverse_voltage_V",
        QT_TRANSLATE_NOOP("FieldNumbers", "наибольшее обратное напряжение выбранного типа, В (Uobr)")},
       [](V v) { return v.diode.max_reverse_voltage_V; }},
      {{"diode_forward_current_A", QT_TRANSLATE_NOOP("FieldNumbers", "средний прямой ток выбранного типа, А (Ipr)")},
       [](V v) { return v.diode.forward_current_A; }},
      {{"diode_reverse_current_mA", QT_TRANSLATE_NOOP("FieldNumbers", "обратный ток выбранного типа, мА (Iobr)")},
       [](V v) { return v.diode.reverse_current_mA; }},
      {{"diode_power_W", QT_TRANSLATE_NOOP("FieldNumbers", "мощность, рассеиваемая на одном диоде, Вт (Pras)")},
       [](V v) { return v.diode.power_W; }},
      {{"diodes_power_loss_W", QT_TRANSLATE_NOOP("FieldNumbers", "мощность потерь на диодах, Вт (Ppoter)")},
       [](V v) { return v.diode.loss_W; }},
      {{"heatsink_area_cm2", QT_TRANSLATE_NOOP("FieldNumbers", "площадь теплоотвода каждого диода, кв. см (Cool)")},
       [](V v) { return v.diode.heatsink_area_cm2; }},
      {{"required_capacitance_uF",
        QT_TRANSLATE_NOOP("FieldNumbers", "ёмкость конденсатора фильтра, не менее, мкФ (Ccond)")},
       [](V v) { return std::optional(v.required_capacitance_uF); }},
      {{"required_capacitor_voltage_V",
        QT_TRANSLATE_NOOP("FieldNumbers", "рабочее напряжение конденсатора, не менее, В (Ucond)")},
       [](V v) { return std::optional(v.required_capacitor_voltage_V); }},
      {{"capacitor_capacitance_uF", QT_TRANSLATE_NOOP("FieldNumbers", "ёмкость стандартного конденсатора, мкФ (Cond)")},
       [](V v) { return v.capacitor ? std::optional(v.capacitor->capacitance_uF) : std::nullopt; }},
      {{"capacitor_voltage_V",
        QT_TRANSLATE_NOOP("FieldNumbers", "рабочее напряжение стандартного конденсатора, В (Cond)")},
       [](V v) { return v.capacitor ? std::optional(v.capacitor->voltage_V) : std::nullopt; }},
  };
  return sources;
}

// Whole numbers within 64 bits are written as integers: -2^63 is one, 2^63
// is not.
constexpr double kIntegerLimit = 9223372036854775808.0;

std::optional<std::int64_t> Whole(double x) {
  if (std::trunc(x) != x || !(x >= -kIntegerLimit && x < kIntegerLimit)) return std::nullopt;
  return static_cast<std::int64_t>(x);
}

}  // namespace

const std::vector<NumberKey>& NumberKeys() {
  static const std::vector<NumberKey> keys = [] {
    std::vector<NumberKey> all;
    for (const NumberSource& source : Sources()) all.push_back(source.key);
    return all;
  }();
  return keys;
}

nlohmann::ordered_json JsonNumber(std::optional<double> number) {
  if (!number || !std::isfinite(*number)) return nullptr;
  if (const std::optional<std::int64_t> whole = Whole(*number)) return *whole;
  return *number;
}

nlohmann::ordered_json FieldNumbers(const DesignValues& design) {
  nlohmann::ordered_json numbers = nlohmann::ordered_json::object();
  for (const NumberSource& source : Sources()) numbers[std::string(source.key.name)] = JsonNumber(source.number(design));
  return numbers;
}

void AppendCsvNumbers(std::string& out, const DesignValues& design) {
  char buffer[64];
  for (const NumberSource& source : Sources()) {
    out += ',';
    const std::optional<double> number = source.number(design);
    if (!number || !std::isfinite(*number)) continue;
    char* end;
    if (const std::optional<std::int64_t> whole = Whole(*number)) {
      end = std::to_chars(buffer, buffer + sizeof buffer, *whole).ptr;
    } else {
      // nlohmann's own writer of a double, which its dump calls: the CSV
      // holds JSON's digits byte for byte, without a serializer (and its
      // buffers) made for each number of each row.
      end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, *number);
    }
    out.append(buffer, end);
  }
}

std::string NumberKeysHelp() {
  std::string text;
  for (const NumberKey& key : NumberKeys()) {
    std::string name(key.name);
    name.resize(std::max<std::size_t>(name.size() + 1, 30), ' ');
    text += "  " + name + words::translate("FieldNumbers", std::string(key.meaning).c_str()) + "\n";
  }
  return text;
}

}  // namespace dorvantel::cli
