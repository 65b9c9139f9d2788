#pragma once
// The simulated circuit as a drawing, for the simulation window to paint:
// two-terminal symbols between points, wires, junction dots and ground
// marks, each part with the numbers that its caption shows. Coordinates are
// grid units, x to the right and y down. Made from the circuit; the parts of
// each rectifier and filter come from its case (topologies.h). The words
// and the number texts are the window's.
#include <string>
#include <vector>

#include "simulation/circuit.h"

namespace dorvantel::simulation {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

enum class Symbol { Winding, Diode, Capacitor, Resistor, Inductor };
inline constexpr int kSymbolCount = 5;
// What a part is in the circuit: its caption says so.
enum class PartRole { Secondary, Diode, Esr, Capacitor, FilterResistor, Choke, Load };
enum class Quantity { RmsVolts, Ohms, Microfarads, Hertz, Millihenries };

struct PartValue {
  Quantity quantity;
  double value;
};

// Where a caption stands beside what it names.
enum class Side { Left, Right, Above, Below };

struct SchematicPart {
  Symbol symbol;
  PartRole role;
  // The terminals. A diode conducts from `from` to `to`; a capacitor's
  // positive plate faces `from`.
  Point from;
  Point to;
  std::vector<PartValue> values;  // its caption, a line each; none: no caption
  Side caption_side = Side::Right;
};

// A text of its own: the diode type, named once for the whole rectifier.
struct SchematicLabel {
  Point at;
  Side side;  // the text stands on this side of `at`
  std::string text;
};

struct Schematic {
  std::vector<SchematicPart> parts;
  std::vector<std::vector<Point>> wires;  // polylines
  std::vector<Point> junctions;           // dots where a wire branches
  std::vector<Point> grounds;             // ground marks hanging below the point
  std::vector<SchematicLabel> labels;
  // The drawing lies within (0, 0) to (width, height), captions aside.
  double width = 0;
  double height = 0;
};

// The circuit's drawing; `diode_type` names the diodes (the catalog type, or
// the list's text when none fits).
Schematic SchematicOf(const Circuit& circuit, const std::string& diode_type);

}  // namespace dorvantel::simulation
