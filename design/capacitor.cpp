#include "design/capacitor.h"

#include "core/constants.h"
#include "core/number_text.h"

namespace dorvantel {

void SelectCapacitor(FieldRecord& fields) {
  const char sep = fields.decimalSeparator();
  const Extended required = ParseNumber(fields.text(Field::NeededCapacitance), sep);
  if (required > CapacitorSeries.back()) {
    fields.setText(Field::StandardCapacitor, kNoVariants);
    return;
  }

  double capacitance = CapacitorSeries.front();
  if (!(required <= CapacitorSeries.front())) {
    for (std::size_t i = 0; i + 1 < CapacitorSeries.size(); ++i) {
      if (CapacitorSeries[i] < required && required <= CapacitorSeries[i + 1]) {
        capacitance = CapacitorSeries[i + 1];
        break;
      }
    }
  }

  std::int32_t voltage = CapacitorVoltages.front();
  if (ParseInteger(fields.text(Field::OutputVoltage)) >= 4) {
    const Extended peak = ParseNumber(fields.text(Field::SecondaryVoltage), sep) * SquareRootOfTwo();
    bool found = false;
    for (std::size_t j = 0; j + 1 < CapacitorVoltages.size(); ++j) {
      if (CapacitorVoltages[j] < peak && peak <= CapacitorVoltages[j + 1]) {
        voltage = CapacitorVoltages[j + 1];
        found = true;
        break;
      }
    }
    // Outside every interval no voltage is chosen and Cond keeps its text;
    // the input ranges never get there.
    if (!found) return;
  }

  fields.setText(Field::StandardCapacitor, GeneralText(capacitance, sep) + std::string(kCapacitorBetween) +
                                               IntegerText(voltage) + std::string(kCapacitorEnd));
}

}  // namespace dorvantel
