#include "design/design_values.h"

#include "core/number_text.h"
#include "design/capacitor.h"
#include "design/recalculate.h"

namespace dorvantel {
namespace {

class Reader {
 public:
  explicit Reader(const FieldRecord& fields) : fields_(fields) {}

  double number(Field field) const { return number(fields_.text(field)); }
  double number(std::string_view text) const { return ParseDouble(text, fields_.decimalSeparator()); }

  // A catalog figure or a loss: "?" where there is none.
  std::optional<double> figure(Field field) const {
    const std::string& text = fields_.text(field);
    if (text == kUnknown) return std::nullopt;
    return number(text);
  }

  // Ucond: the number after "не менее ".
  double atLeast(Field field) const {
    std::string_view text = fields_.text(field);
    if (text.starts_with(kAtLeast)) text.remove_prefix(kAtLeast.size());
    return number(text);
  }

  // Cond: "2200 мкФ х 35 В", or nothing for "Нет вариантов" (or any other
  // text without the two numbers).
  std::optional<StandardCapacitor> capacitor(Field field) const {
    const std::string_view text = fields_.text(field);
    const std::size_t between = text.find(kCapacitorBetween);
    if (between == std::string_view::npos || !text.ends_with(kCapacitorEnd)) return std::nullopt;
    const std::size_t voltageAt = between + kCapacitorBetween.size();
    if (voltageAt + kCapacitorEnd.size() > text.size()) return std::nullopt;
    return StandardCapacitor{number(text.substr(0, between)),
                             number(text.substr(voltageAt, text.size() - kCapacitorEnd.size() - voltageAt))};
  }

 private:
  const FieldRecord& fields_;
};

}  // namespace

DesignValues ReadDesignValues(const FieldRecord& fields) {
  // In window order, so that a failure names the field the recalculation
  // would have stopped at.
  const Reader read(fields);
  DesignValues v;
  v.output_voltage_V = read.number(Field::OutputVoltage);
  v.output_current_mA = read.number(Field::OutputCurrent);
  v.ripple_mV = read.number(Field::Ripple);
  v.secondary_voltage_V = read.number(Field::SecondaryVoltage);
  v.secondary_current_A = read.number(Field::SecondaryCurrent);
  v.secondary_power_W = read.number(Field::SecondaryPower);
  v.required_reverse_voltage_V = read.number(Field::NeededReverseVoltage);
  v.required_forward_current_A = read.number(Field::NeededForwardCurrent);
  v.fitting_diode_count = fields.itemCount();
  v.diode.name = fields.shownText();
  v.diode.forward_voltage_V = read.figure(Field::DiodeForwardVoltage);
  v.diode.max_reverse_voltage_V = read.figure(Field::DiodeReverseVoltage);
  v.diode.forward_current_A = read.figure(Field::DiodeForwardCurrent);
  v.diode.reverse_current_mA = read.figure(Field::DiodeReverseCurrent);
  v.diode.power_W = read.figure(Field::DiodePower);
  v.diode.loss_W = read.figure(Field::DiodesLoss);
  v.diode.heatsink_area_cm2 = read.figure(Field::HeatsinkArea);
  v.required_capacitance_uF = read.number(Field::NeededCapacitance);
  v.required_capacitor_voltage_V = read.atLeast(Field::NeededCapacitorVoltage);
  v.capacitor = read.capacitor(Field::StandardCapacitor);
  return v;
}

double AskedRipplePeakToPeak_V(const DesignValues& design) { return 2 * (design.ripple_mV * 1e-3); }

}  // namespace dorvantel
