#include "simulation/design_check.h"

#include <cmath>

#include "simulation/netlist.h"
#include "simulation/topologies.h"

namespace dorvantel::simulation {

DesignCheck CheckDesign(const DesignValues& design, const DesignOverrides& overrides,
                        const CornerTolerances& tolerances) {
  WorkBudget budget;
  return CheckDesign(design, overrides, tolerances, budget);
}

DesignCheck CheckDesign(const DesignValues& design, const DesignOverrides& overrides,
                        const CornerTolerances& tolerances, WorkBudget& budget) {
  DesignCheck check;
  check.model = SupplyFromDesign(design, overrides);
  check.result = Simulate(check.model.circuit, budget);
  // A transformer's power is rated at its rated voltage, not at the higher
  // open-circuit EMF that the circuit carries.
  const double windings = CaseOf(check.model.circuit.rectifier).windings;
  check.result.transformer_VA = windings * check.result.secondary_rms_A * check.model.secondary.rated_rms_V;
  TidyFigures(check.result);
  check.need = NeededCapacitance(check.model.circuit, AskedRipplePeakToPeak_V(design), !overrides.esr_ohm, budget);
  check.rows = FigureRows(design, check.model.circuit, check.result, check.need);
  check.corners = SimulateCorners(check.model.circuit, tolerances, budget);
  for (SimulationResult* corner : {&check.corners.low_mains, &check.corners.high_mains_no_load,
                                   &check.corners.high_mains_full_load}) {
    corner->transformer_VA = windings * corner->secondary_rms_A * check.model.secondary.rated_rms_V;
    TidyFigures(*corner);
  }
  check.warnings = Warnings(design, check.model, check.result);
  for (const Warning& w : CornerWarnings(check.model, check.corners)) check.warnings.push_back(w);
  return check;
}

std::string NetlistTitle(const DesignValues& v, const Circuit& c) {
  return "Dorvantel: " + SpiceNumber(v.output_voltage_V) + " V, " + SpiceNumber(v.output_current_mA) + " mA, " +
         SpiceNumber(v.ripple_mV) + " mV; " + std::to_string(std::lround(c.filter.capacitance_F * 1e6)) + " uF; " +
         v.diode.name;
}

}  // namespace dorvantel::simulation
