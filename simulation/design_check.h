#pragma once
// One whole check of a design, as the command line and the window show it:
// the supply's model from the design, its steady state, the capacitance the
// asked ripple needs, the rows of figures, the corners and the warnings (the
// nominal case's, then the corners').
#include <string>
#include <vector>

#include "simulation/capacitor_need.h"
#include "simulation/corners.h"
#include "simulation/figures.h"
#include "simulation/steady_state.h"

namespace dorvantel::simulation {

struct DesignCheck {
  SupplyModel model;
  SimulationResult result;
  CapacitorNeed need;
  std::vector<FigureRow> rows;
  CornerResults corners;
  std::vector<Warning> warnings;
};

// Throws as SupplyFromDesign and Simulate do. The second spends from the
// run's `budget` (work_budget.h), the first has one of its own.
DesignCheck CheckDesign(const DesignValues& design, const DesignOverrides& overrides,
                        const CornerTolerances& tolerances = {});
DesignCheck CheckDesign(const DesignValues& design, const DesignOverrides& overrides,
                        const CornerTolerances& tolerances, WorkBudget& budget);

// The netlist's title line: inputs, capacitance and diode type, in ASCII
// but for the type's name.
std::string NetlistTitle(const DesignValues& design, const Circuit& circuit);

}  // namespace dorvantel::simulation
