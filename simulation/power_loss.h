#pragma once
// The power a supply loses between the secondary's EMF and the load, from
// its simulated steady state: what the proposals are ranked by.
//
// - The windings: each carries the simulated RMS current through its
//   resistance, I^2 R.
// - The diodes: each diode's instantaneous loss v(i) i over the periodic
//   interval, v(i) the model's drop (n Vt ln(1 + i / Is) + Rs i), times the
//   share of the intervals in which it conducts, times the diodes.
// - The first capacitor's ESR: its RMS ripple current squared, each
//   capacitor of the doubler's stack.
// - The CRC filter's resistor and a choke's winding: the DC load current
//   squared (the ripple's share is small against it).
// - A regulator after the filter: the mean output over its regulated
//   voltage times the load current.
// For the ± rails every figure of a rail counts twice.
#include <optional>

#include "simulation/circuit.h"
#include "simulation/steady_state.h"

namespace dorvantel::simulation {

// `regulated_V`: the regulator's output, nothing without one.
double NominalLoss_W(const Circuit& circuit, const SimulationResult& nominal, std::optional<double> regulated_V);

}  // namespace dorvantel::simulation
