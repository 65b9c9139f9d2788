#include "simulation/corners.h"

#include <algorithm>
#include <limits>

namespace dorvantel::simulation {

Circuit CornerCircuit(const Circuit& nominal, Corner corner, const CornerTolerances& t) {
  Circuit c = nominal;
  const double mains = t.mains_pct / 100;
  switch (corner) {
    case Corner::LowMains:
      c.source.emf_rms_V *= 1 - mains;
      // Every electrolytic at its lower tolerance: the CRC and CLC filters'
      // second capacitor too, which divides the ripple the first leaves.
      c.filter.capacitance_F *= 1 - t.capacitor_pct / 100;
      c.filter.second_capacitance_F *= 1 - t.capacitor_pct / 100;
      break;
    case Corner::HighMainsNoLoad:
      c.source.emf_rms_V *= 1 + mains;
      c.load_ohm = std::numeric_limits<double>::infinity();
      break;
    case Corner::HighMainsFullLoad:
      c.source.emf_rms_V *= 1 + mains;
      break;
  }
  return c;
}

CornerResults SimulateCorners(const Circuit& nominal, const CornerTolerances& t) {
  WorkBudget budget;
  return SimulateCorners(nominal, t, budget);
}

CornerResults SimulateCorners(const Circuit& nominal, const CornerTolerances& t, WorkBudget& budget) {
  // The figures of a corner are a few numbers: a coarser sampling than the
  // nominal case's plotted interval keeps the four runs quick.
  constexpr int kCornerSamples = 500;
  const auto simulate = [&](Corner corner) {
    try {
      return Simulate(CornerCircuit(nominal, corner, t), budget, kCornerSamples);
    } catch (const SimulationRefused& refused) {
      throw CornerRefused(refused, corner, t);
    }
  };
  return {simulate(Corner::LowMains), simulate(Corner::HighMainsNoLoad), simulate(Corner::HighMainsFullLoad)};
}

double HighestOutput_V(const CornerResults& k) {
  return std::max({k.low_mains.max_output_V, k.high_mains_no_load.max_output_V, k.high_mains_full_load.max_output_V});
}

}  // namespace dorvantel::simulation
