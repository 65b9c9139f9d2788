#include "simulation/design_check.h"

#include <cmath>

#include "simulation/netlist.h"

namespace dorvantel::simulation {

DesignCheck CheckDesign(const DesignValues& design, const DesignOverrides& overrides) {
  DesignCheck check;
  check.model = SupplyFromDesign(design, overrides);
  check.result = Simulate(check.model.circuit);
  check.need = NeededCapacitance(check.model.circuit, AskedRipplePeakToPeak_V(design), !overrides.esr_ohm);
  check.rows = FigureRows(design, check.model.circuit, check.result, check.need);
  check.warnings = Warnings(design, check.model, check.result);
  return check;
}

std::string NetlistTitle(const DesignValues& v, const Circuit& c) {
  return "Dorvantel: " + SpiceNumber(v.output_voltage_V) + " V, " + SpiceNumber(v.output_current_mA) + " mA, " +
         SpiceNumber(v.ripple_mV) + " mV; " + std::to_string(std::lround(c.filter.capacitance_F * 1e6)) + " uF; " +
         v.diode.name;
}

}  // namespace dorvantel::simulation
