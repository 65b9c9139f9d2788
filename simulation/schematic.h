#pragma once
// The simulated circuit as a drawing (schematic_drawing.h), for the
// simulation window to paint. Made from the circuit; the parts of each
// rectifier and filter come from its case (topologies.h). The words and the
// number texts are the window's.
#include <string>

#include "simulation/circuit.h"
#include "simulation/schematic_drawing.h"

namespace dorvantel::simulation {

// The circuit's drawing; `diode_type` names the diodes (the catalog type, or
// the list's text when none fits).
Schematic SchematicOf(const Circuit& circuit, const std::string& diode_type);

}  // namespace dorvantel::simulation
