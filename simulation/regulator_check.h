#pragma once
// The linear regulator after the smoothing capacitor, checked against the
// corners (corners.h): does it still regulate in the ripple's trough at low
// mains, does its input survive high mains with no load, how much heat does
// it make at high mains with the full load and what heat sink takes it away.
//
// Voltages are magnitudes, as in the table: a negative regulator is checked
// as it would sit on the mirrored negative rail of the same supply.
//
//   headroom_min_V    = low mains' trough - regulated output - dropout
//   input_max_V       = high mains, no load: the highest output
//   input_limit_V     = input_max_V of a fixed part; for an adjustable one,
//                       regulated output + input_output_max_V
//   dissipation_max_W = (high mains, full load mean output - regulated) x I
//   heatsink_K_per_W  = (junction_max - ambient) / P - junction_case - case_to_sink
// A negative heat sink figure means that no heat sink can hold the junction
// below its limit: even an ideal one (0 K/W) leaves it too hot.
#include <optional>
#include <string>
#include <vector>

#include "simulation/corners.h"
#include "simulation/figures.h"
#include "parts/regulator_table.h"

namespace dorvantel::simulation {

inline constexpr double kDefaultAmbientC = 40;
// Case to heat sink of a TO-220 (every row of the table is one) mounted with
// a thermal pad or a film of grease; the makers' mounting notes give 0.2 to
// 1 K/W for these, a dry mica washer up to 2.
inline constexpr double kCaseToSinkKPerW = 0.5;

// What the regulated output may be set to: the fixed part's own voltage, or
// the adjustable one's range; a bound the datasheet does not give is empty.
struct RegulatedRange {
  std::optional<double> min_V, max_V;
};
RegulatedRange RegulatedRangeOf(const RegulatorRow& row);

// The row that `name` names as parts/part_names.h finds it (letter case
// aside, a unique start or generic number); nothing when none or several do.
std::optional<RegulatorRow> FindRegulator(const std::vector<RegulatorRow>& rows, std::string_view name);

enum class HeatSinkNeed {
  None,        // nothing to dissipate: the input never rises above the output
  Needed,      // heatsink_K_per_W is the largest sink resistance that holds it
  Impossible,  // heatsink_K_per_W is negative: no sink can
};

struct RegulatorCheck {
  std::string name;
  double regulated_V = 0;
  double ambient_C = kDefaultAmbientC;
  double case_to_sink_K_per_W = kCaseToSinkKPerW;
  std::optional<double> dropout_V;       // the row's; nothing where the datasheet gives none
  bool dropout_is_maximum = false;       // otherwise typical
  std::optional<double> headroom_min_V;  // nothing without a dropout
  double trough_V = 0;                   // low mains, full load, smallest capacitance
  double input_max_V = 0;
  double input_limit_V = 0;
  double load_A = 0;
  double current_max_A = 0;
  double junction_case_K_per_W = 0;
  double junction_max_C = 0;
  double dissipation_max_W = 0;
  HeatSinkNeed heatsink = HeatSinkNeed::None;
  std::optional<double> heatsink_K_per_W;  // nothing when none is needed
  std::string source;
};

// `regulated_V` is the output the regulator holds (a fixed part's own for
// a fixed one); `load_A` the design's load current.
RegulatorCheck CheckRegulator(const RegulatorRow& row, double regulated_V, double load_A, double ambient_C,
                              const CornerResults& corners);

// What the check finds beyond the regulator's needs and ratings: the trough
// below its output plus dropout (below the output alone where the dropout is
// unknown), the input above its limit, the load above its current and a
// dissipation that no heat sink can hold (its limit: what an ideal, 0 K/W,
// sink would let the junction dissipate).
std::vector<Warning> RegulatorWarnings(const RegulatorCheck& check);

}  // namespace dorvantel::simulation
