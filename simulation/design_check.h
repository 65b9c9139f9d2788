#pragma once
// One whole check of a design, as the command line and the window show it:
// the model from the fields, its steady state, the capacitance the asked
// ripple needs, the rows of figures and the warnings.
#include <string>
#include <vector>

#include "simulation/capacitor_need.h"
#include "simulation/figures.h"
#include "simulation/steady_state.h"

namespace dorvantel::simulation {

struct DesignCheck {
  SupplyDesign design;
  SimulationResult result;
  CapacitorNeed need;
  std::vector<FigureRow> rows;
  std::vector<std::string> warnings;
};

// Throws as DesignFromFields does.
DesignCheck CheckDesign(const FieldRecord& fields, const DesignOverrides& overrides);

// The netlist's title line: inputs, capacitance and diode type, in ASCII
// but for the type's name.
std::string NetlistTitle(const FieldRecord& fields, const SupplyDesign& design);

}  // namespace dorvantel::simulation
