#pragma once
// What the rectifier and filter cases (rectifier_cases.cpp,
// filter_cases.cpp, stacked_filter_cases.cpp) share: where the doubler's
// stack has its midpoint in a drawing, the stacked filters that the plain
// ones name as their variants, and the netlist lines and the drawing of the
// pieces that several filters are made of.
#include <string>
#include <vector>

#include "simulation/topologies.h"

namespace dorvantel::simulation {

// Where the stack's midpoint is, from the stacked filter's input.
inline constexpr Point kStackMidpointFromInput{1.5, 2};

// The filters after the doubler's stack (stacked_filter_cases.cpp).
extern const FilterCase kDoublerCapacitor;
extern const FilterCase kDoublerCrc;
extern const FilterCase kDoublerClc;

// SPICE lines; every name but ground `0` ends in `rail` (topologies.h).
// The first capacitor C1 behind its ESR, from `node` through `cap` to ground.
std::string FirstCapacitorLines(const FilterParts& parts, const std::string& node, const std::string& rail);
// The second capacitor C2 across `out`.
std::string SecondCapacitorLine(const FilterParts& parts, const std::string& rail);
// The doubler's stack from `node`: the upper ESR to `capa`, the capacitors
// C1A and C1B through the midpoint `m`, the lower ESR from `capb` to ground.
// The ESRs sit outside the pair, so that v(capa) - v(capb) is the stack's
// own voltage; ESTACK copies it to the node `stack` for .meas, which takes
// no difference of nodes.
std::string StackLines(const FilterParts& parts, const std::string& node, const std::string& rail);

// The second stage of a pi filter (C-R-C, C-L-C), drawn from the first
// capacitor's top `top`: the series part along the top, `step` units long,
// captioned above, then C2 down to ground. Returns C2's top, where the load
// hangs.
Point DrawSecondStage(Schematic& schematic, const FilterParts& parts, Point top, double step, Symbol series,
                      PartRole role, std::vector<PartValue> values);

}  // namespace dorvantel::simulation
