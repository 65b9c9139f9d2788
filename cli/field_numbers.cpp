#include "cli/field_numbers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/ascii.h"

namespace dorvantel::cli {
namespace {

// Where a number comes from: the n-th number in a field's text, or the
// count of the diode list.
struct NumberSource {
  NumberKey key;
  Field field;
  int nth = 0;
  bool listCount = false;
};

const std::vector<NumberSource>& Sources() {
  static const std::vector<NumberSource> sources = {
      {{"output_voltage_V", "выходное напряжение, В (Edit1, VOLTS)"}, Field::OutputVoltage},
      {{"output_current_mA", "ток нагрузки, мА (Edit2, MILLIAMPS)"}, Field::OutputCurrent},
      {{"ripple_mV", "амплитуда пульсаций, мВ (Edit3, MILLIVOLTS)"}, Field::Ripple},
      {{"secondary_voltage_V", "напряжение вторичной обмотки трансформатора, В (Uent)"}, Field::SecondaryVoltage},
      {{"secondary_current_A", "ток вторичной обмотки трансформатора, А (Ient)"}, Field::SecondaryCurrent},
      {{"transformer_power_W", "мощность вторичной обмотки трансформатора, Вт (Ptr)"}, Field::SecondaryPower},
      {{"required_reverse_voltage_V", "обратное напряжение, которое должны выдерживать диоды, В (Urev)"}, Field::NeededReverseVoltage},
      {{"required_forward_current_A", "прямой ток, который должны выдерживать диоды, А (Idir)"}, Field::NeededForwardCurrent},
      {{"fitting_diode_count", "число подходящих типов диодов (пунктов списка diodsel)"}, Field::NeededForwardCurrent, 0, true},
      {{"diode_forward_voltage_V", "прямое падение напряжения выбранного типа, В (Upad; -1 — нет в каталоге)"},
       Field::DiodeForwardVoltage},
      {{"diode_reverse_voltage_V", "наибольшее обратное напряжение выбранного типа, В (Uobr)"}, Field::DiodeReverseVoltage},
      {{"diode_forward_current_A", "средний прямой ток выбранного типа, А (Ipr)"}, Field::DiodeForwardCurrent},
      {{"diode_reverse_current_mA", "обратный ток выбранного типа, мА (Iobr)"}, Field::DiodeReverseCurrent},
      {{"diode_power_W", "мощность, рассеиваемая на одном диоде, Вт (Pras)"}, Field::DiodePower},
      {{"diodes_power_loss_W", "мощность потерь на диодах, Вт (Ppoter)"}, Field::DiodesLoss},
      {{"heatsink_area_cm2", "площадь теплоотвода каждого диода, кв. см (Cool)"}, Field::HeatsinkArea},
      {{"required_capacitance_uF", "ёмкость конденсатора фильтра, не менее, мкФ (Ccond)"}, Field::NeededCapacitance},
      {{"required_capacitor_voltage_V", "рабочее напряжение конденсатора, не менее, В (Ucond)"}, Field::NeededCapacitorVoltage},
      {{"capacitor_capacitance_uF", "ёмкость стандартного конденсатора, мкФ (Cond)"}, Field::StandardCapacitor, 0},
      {{"capacitor_voltage_V", "рабочее напряжение стандартного конденсатора, В (Cond)"}, Field::StandardCapacitor, 1},
  };
  return sources;
}

// `digits` holds digits and at most one "." in between.
nlohmann::ordered_json NumberOf(const std::string& digits) {
  const char* first = digits.data();
  const char* last = first + digits.size();
  if (digits.find('.') == std::string::npos) {
    std::int64_t integer = 0;
    if (std::from_chars(first, last, integer).ec == std::errc()) return integer;
  }
  double value = 0;
  if (std::from_chars(first, last, value).ec == std::errc()) return value;
  return nullptr;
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

nlohmann::ordered_json NumberInText(std::string_view text, char separator, int n) {
  std::size_t i = 0;
  for (int index = 0;; ++index) {
    while (i < text.size() && !IsDigit(text[i])) ++i;
    if (i == text.size()) return nullptr;
    const bool negative = i > 0 && text[i - 1] == '-';
    std::string digits = negative ? "-" : "";
    for (; i < text.size(); ++i) {
      if (IsDigit(text[i])) {
        digits += text[i];
      } else if (text[i] == separator && i + 1 < text.size() && IsDigit(text[i + 1]) &&
                 digits.find('.') == std::string::npos) {
        digits += '.';
      } else {
        break;
      }
    }
    if (index == n) return NumberOf(digits);
  }
}

nlohmann::ordered_json FieldNumbers(const FieldRecord& fields) {
  nlohmann::ordered_json numbers = nlohmann::ordered_json::object();
  for (const NumberSource& source : Sources()) {
    numbers[std::string(source.key.name)] =
        source.listCount ? nlohmann::ordered_json(fields.itemCount())
                         : NumberInText(fields.text(source.field), fields.decimalSeparator(), source.nth);
  }
  return numbers;
}

std::string NumberKeysHelp() {
  std::string text;
  for (const NumberKey& key : NumberKeys()) {
    std::string name(key.name);
    name.resize(std::max<std::size_t>(name.size() + 1, 30), ' ');
    text += "  " + name + std::string(key.meaning) + "\n";
  }
  return text;
}

}  // namespace dorvantel::cli
