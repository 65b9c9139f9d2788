#pragma once
// The supply at the ends of what its mains and its capacitor may be, besides
// the nominal case: the questions a designer asks of it are whether the
// output still holds up at low mains and whether the parts survive high
// mains with the load removed.
//
// The mains may be `mains_pct` above or below its nominal voltage; the
// transformer passes that on, so the secondary's open-circuit EMF scales by
// (1 +- mains_pct / 100) while its winding resistance stays. An electrolytic
// may be `capacitor_pct` below its nominal capacitance (makers give -20 %):
// at low mains every capacitor of the filter is taken so, its ESR kept. The corners:
// - low mains, full load, the smallest capacitance: the ripple's trough;
// - high mains, no load (the load resistor removed): the capacitor charges
//   to the EMF's peak, the highest voltage on it and across the idle diodes;
// - high mains, full load: the highest currents, the most heat, and with a
//   choke input near resonance the highest voltage, above the no-load peak.
#include "simulation/circuit.h"
#include "simulation/steady_state.h"

namespace dorvantel::simulation {

inline constexpr double kDefaultMainsTolerancePct = 10;
inline constexpr double kDefaultCapacitorTolerancePct = 20;

struct CornerTolerances {
  double mains_pct = kDefaultMainsTolerancePct;         // both ways
  double capacitor_pct = kDefaultCapacitorTolerancePct;  // downwards
};

enum class Corner { LowMains, HighMainsNoLoad, HighMainsFullLoad };

// The nominal circuit moved to a corner.
Circuit CornerCircuit(const Circuit& nominal, Corner corner, const CornerTolerances& tolerances);

struct CornerResults {
  SimulationResult low_mains;
  SimulationResult high_mains_no_load;
  SimulationResult high_mains_full_load;
};

// Throws as Simulate does; a corner's refusal as CornerRefused, which names
// the corner. The second spends from the run's `budget`.
CornerResults SimulateCorners(const Circuit& nominal, const CornerTolerances& tolerances);
CornerResults SimulateCorners(const Circuit& nominal, const CornerTolerances& tolerances, WorkBudget& budget);

// The highest output of the three corners: with no load at high mains as a
// rule, but a choke input's resonance can carry the loaded corner above it.
double HighestOutput_V(const CornerResults& corners);

// The solver refused a corner's circuit though it took the nominal one: the
// reason and which corner, so that the message can say where.
class CornerRefused : public SimulationRefused {
 public:
  CornerRefused(const SimulationRefused& refused, Corner corner, const CornerTolerances& tolerances)
      : SimulationRefused(refused), corner(corner), tolerances(tolerances) {}
  Corner corner;
  CornerTolerances tolerances;
};

}  // namespace dorvantel::simulation
