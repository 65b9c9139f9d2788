#include "simulation/schematic.h"

#include <algorithm>
#include <utility>

#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

// The load hangs from the filter's output to ground this far to its right,
// which leaves room for the filter's captions.
constexpr double kLoadOffset = 3.5;
constexpr double kLoadHeight = 2;

void Extend(Schematic& s, Point p) {
  s.width = std::max(s.width, p.x);
  s.height = std::max(s.height, p.y);
}

// The filter from `in` and the load after it.
void DrawRail(Schematic& s, const Circuit& circuit, Point in) {
  const Point load = FilterCaseOf(circuit).draw(s, circuit.filter, in);
  const Point top{load.x + kLoadOffset, load.y};
  const Point bottom{top.x, top.y + kLoadHeight};
  s.wires.push_back({load, top});
  s.parts.push_back({Symbol::Resistor, PartRole::Load, top, bottom, {{Quantity::Ohms, circuit.load_ohm}}, Side::Right});
  s.grounds.push_back(bottom);
}

}  // namespace

Schematic SchematicOf(const Circuit& circuit, const std::string& diode_type) {
  Schematic s;
  const RectifierCase& rectifier = CaseOf(circuit.rectifier);
  DrawRail(s, circuit, rectifier.draw(s, circuit, diode_type));
  if (rectifier.negative_rail) {
    // The same filter and load again; its capacitors' positive plates face
    // ground, the rail being below it.
    const std::size_t first = s.parts.size();
    DrawRail(s, circuit, rectifier.negative_output);
    for (std::size_t i = first; i < s.parts.size(); ++i) {
      if (s.parts[i].symbol == Symbol::Capacitor) std::swap(s.parts[i].from, s.parts[i].to);
    }
  }

  for (const SchematicPart& part : s.parts) {
    Extend(s, part.from);
    Extend(s, part.to);
  }
  for (const auto& wire : s.wires) {
    for (Point p : wire) Extend(s, p);
  }
  for (Point p : s.grounds) Extend(s, p);
  for (const SchematicLabel& label : s.labels) Extend(s, label.at);
  return s;
}

}  // namespace dorvantel::simulation
