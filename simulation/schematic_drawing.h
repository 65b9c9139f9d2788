#pragma once
// The drawing's pieces: two-terminal symbols between points, wires, junction
// dots, ground marks and labels, each part with the numbers that its caption
// shows. Coordinates are grid units, x to the right and y down. A header of
// its own so that the rectifiers' and filters' cases (topologies.h) can draw
// their parts without knowing the whole drawing (schematic.h), which asks
// the cases.
#include <string>
#include <vector>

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

}  // namespace dorvantel::simulation
