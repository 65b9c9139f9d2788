#include "simulation/topology_pieces.h"

#include <utility>

#include "simulation/netlist.h"

namespace dorvantel::simulation {

std::string FirstCapacitorLines(const FilterParts& parts, const std::string& node, const std::string& r) {
  return "RESR" + r + " " + node + r + " cap" + r + " " + SpiceResistance(parts.esr_ohm) + "\n" + "C1" + r + " cap" +
         r + " 0 " + SpiceNumber(parts.capacitance_F) + "\n";
}

std::string SecondCapacitorLine(const FilterParts& parts, const std::string& r) {
  return "C2" + r + " out" + r + " 0 " + SpiceNumber(parts.second_capacitance_F) + "\n";
}

std::string StackLines(const FilterParts& parts, const std::string& node, const std::string& r) {
  const std::string esr = SpiceResistance(parts.esr_ohm), c = SpiceNumber(parts.capacitance_F);
  return "RESRA" + r + " " + node + r + " capa" + r + " " + esr + "\n" + "C1A" + r + " capa" + r + " m" + r + " " + c +
         "\n" + "C1B" + r + " m" + r + " capb" + r + " " + c + "\n" + "RESRB" + r + " capb" + r + " 0 " + esr + "\n" +
         "ESTACK" + r + " stack" + r + " 0 capa" + r + " capb" + r + " 1\n";
}

Point DrawSecondStage(Schematic& s, const FilterParts& parts, Point top, double step, Symbol series, PartRole role,
                      std::vector<PartValue> values) {
  const Point second{top.x + step, top.y};
  s.parts.push_back({series, role, top, second, std::move(values), Side::Above});
  s.parts.push_back({Symbol::Capacitor, PartRole::Capacitor, second, {second.x, second.y + 2},
                     {{Quantity::Microfarads, parts.second_capacitance_F * 1e6}}, Side::Right});
  s.grounds.push_back({second.x, second.y + 2});
  s.junctions.push_back(second);
  return second;
}

}  // namespace dorvantel::simulation
