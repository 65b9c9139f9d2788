#include "simulation/design_check.h"

#include <cmath>

namespace dorvantel::simulation {

DesignCheck CheckDesign(const FieldRecord& fields, const DesignOverrides& overrides) {
  DesignCheck check;
  check.design = DesignFromFields(fields, overrides);
  check.result = Simulate(check.design);
  check.need = NeededCapacitance(check.design, !overrides.esr_ohm);
  check.rows = FigureRows(fields, check.result, check.need);
  check.warnings = Warnings(check.design, check.result, fields.decimalSeparator());
  return check;
}

std::string NetlistTitle(const FieldRecord& fields, const SupplyDesign& d) {
  return "Dorvantel: " + fields.text(Field::OutputVoltage) + " V, " + fields.text(Field::OutputCurrent) + " mA, " +
         fields.text(Field::Ripple) + " mV; " + std::to_string(std::lround(d.capacitance_F * 1e6)) + " uF; " +
         fields.shownText();
}

}  // namespace dorvantel::simulation
