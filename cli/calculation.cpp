#include "cli/calculation.h"

#include "catalog/diode_matching.h"
#include "core/number_text.h"
#include "design/recalculate.h"

namespace dorvantel::cli {

FieldRecord Calculate(const DiodeBase& base, char separator, int volts, int milliamps, int millivolts) {
  FieldRecord fields(separator);
  fields.setText(Field::OutputVoltage, IntegerText(volts));
  fields.setText(Field::OutputCurrent, IntegerText(milliamps));
  fields.setText(Field::Ripple, IntegerText(millivolts));
  Recalculate(fields, base);
  return fields;
}

void PickDiode(FieldRecord& fields, const DiodeBase& base, int index) {
  fields.selectItem(index);
  DiodeChoiceChanged(fields, base);
}

}  // namespace dorvantel::cli
