#include "design_fields.h"

#include <string>

#include "catalog/load_diode_base.h"
#include "core/number_text.h"
#include "design/recalculate.h"

namespace dorvantel::simulation::testing {

FieldRecord DesignedFields(int volts, int milliamps, int millivolts, bool catalog) {
  static const DiodeBase shipped = [] {
    DiodeBase base;
    CatalogLog log;
    LoadDiodeBase(base, std::string(DORVANTEL_DATA) + "/Diode_Base.diod", log);
    return base;
  }();
  static const DiodeBase empty;
  FieldRecord fields('.');
  fields.setText(Field::OutputVoltage, IntegerText(volts));
  fields.setText(Field::OutputCurrent, IntegerText(milliamps));
  fields.setText(Field::Ripple, IntegerText(millivolts));
  Recalculate(fields, catalog ? shipped : empty);
  return fields;
}

DesignValues Designed(int volts, int milliamps, int millivolts, bool catalog) {
  return ReadDesignValues(DesignedFields(volts, milliamps, millivolts, catalog));
}

}  // namespace dorvantel::simulation::testing
