#pragma once
// The simulated figures beside the design's own, and the warnings, as codes
// and numbers: wording/simulation_words.h words them for the window's table
// and the command line's text; the JSON takes the numbers under the keys.
//
// JSON keys (numbers in the units that end them; null where there is none):
//   mean_output_V, ripple_pp_V, min_output_V, max_output_V, diode_peak_A,
//   diode_mean_A, diode_rms_A, diode_reverse_peak_V, conduction_angle_deg,
//   capacitor_ripple_rms_A, secondary_rms_A, transformer_VA,
//   needed_capacitance_uF (exact), needed_standard_uF (from the window's
//   series; null above it); with a negative rail (Rectifier::Dual) also
//   negative_mean_output_V and negative_ripple_pp_V.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "design/design_values.h"
#include "simulation/capacitor_need.h"
#include "simulation/corners.h"
#include "simulation/steady_state.h"
#include "simulation/supply_model.h"

namespace dorvantel::simulation {

// The rows, in the order shown.
enum class Figure {
  MeanOutput,
  RipplePeakToPeak,
  MinOutput,
  MaxOutput,
  DiodePeak,
  DiodeMean,
  DiodeRms,
  DiodeReversePeak,
  ConductionAngle,
  CapacitorRippleRms,
  SecondaryRms,
  TransformerPower,
  NeededCapacitance,
  NeededStandardCapacitance,
  // Of a rectifier with a negative rail only, shown after MaxOutput.
  NegativeMeanOutput,
  NegativeRipplePeakToPeak,
};

// The JSON key.
std::string_view FigureKey(Figure figure);

// How a number is shown: fixed with `decimals` digits after the separator,
// or with kGeneralForm the shortest text (a standard capacitance, "4,7").
inline constexpr int kGeneralForm = -1;
struct ShownNumber {
  std::optional<double> value;  // nothing: there is none ("Нет вариантов")
  int decimals = 0;
};

struct FigureRow {
  Figure figure;
  ShownNumber simulated;
  std::optional<ShownNumber> designed;  // nothing: the design has no such figure
};

std::vector<FigureRow> FigureRows(const DesignValues& design, const Circuit& circuit, const SimulationResult& result,
                                  const CapacitorNeed& need);

// The corners' rows: each figure a corner answers, with a cell per corner in
// the order of Corner (low mains; high mains, no load; high mains, full
// load); nothing where that corner does not answer it.
struct CornerRow {
  Figure figure;
  std::array<std::optional<ShownNumber>, 3> cells;
};
std::vector<CornerRow> CornerRows(const CornerResults& corners);

// Estimated ripple-current rating of an aluminium electrolytic at 120 Hz:
// about 0.007 A x sqrt(C in uF x U in V), a fit to general-purpose 85 C
// series (2200 uF 35 V: 1.9 A; 1000 uF 25 V: 1.1 A), within about a third.
double EstimatedRippleRating_A(double capacitance_F, double rated_V);

// What the simulation found beyond the design or the parts' ratings, each
// with what was found (`value`) and what it exceeds (`limit`).
enum class WarningKind {
  RippleFarAboveAsked,        // the ripple more than twice the asked peak-to-peak
  DiodeMeanCurrentAboveRating,
  DiodeReverseAboveRating,
  CapacitorRippleCurrentAboveRating,  // the limit estimated (EstimatedRippleRating_A)
  CapacitorVoltageAboveRating,
  MeanOutputFarBelowAsked,  // the mean output below kFarBelowAskedShare of the asked voltage
  // The highest of the corners (corners.h): with a choke input the loaded
  // corner's resonance can rise above the no-load one's peak.
  CapacitorVoltageAboveRatingAtCorners,
  DiodeReverseAboveRatingAtCorners,
  // The regulator after the capacitor (regulator_check.h).
  RegulatorTroughBelowNeed,    // low mains' trough below output + dropout
  RegulatorTroughBelowOutput,  // the dropout unknown: the trough below the output itself
  RegulatorInputAboveRating,   // the highest output of the corners
  RegulatorCurrentAboveRating,
  RegulatorNoHeatSinkEnough,   // limit: what an ideal heat sink would let it dissipate
  // The choke input (supply_model.h, CriticalInductance_H): values in mH.
  ChokeBelowCriticalInductance,  // its current stops in each interval
  ChokeCurrentAlwaysStops,       // the half-wave rectifier: no inductance keeps it flowing; limit 0
  MeanOutputFarAboveAsked,  // the mean output above kFarAboveAskedShare of the asked voltage
};
// The mean output at nominal mains may stray this far from the asked
// voltage, below or above, before a warning says so.
inline constexpr double kFarBelowAskedShare = 0.9;
inline constexpr double kFarAboveAskedShare = 1.1;
struct Warning {
  WarningKind kind;
  double value;
  double limit;
  bool operator==(const Warning&) const = default;
};

std::vector<Warning> Warnings(const DesignValues& design, const SupplyModel& model, const SimulationResult& result);

// What the corners (corners.h) put on the parts beyond their ratings: the
// highest capacitor voltage and diode reverse voltage of any corner.
std::vector<Warning> CornerWarnings(const SupplyModel& model, const CornerResults& corners);

// At least `decimals` digits after the separator, and more for a small
// value, so that it keeps two significant digits: a 0.0123 VA transformer
// shows as 0.012 where 1 decimal would make it 0.0.
int DecimalsShowing(double value, int decimals);

// The figures as they are shown: a quantity that cannot be negative (a
// voltage of the positive rail, a current's peak, mean or RMS) and came out
// a hair below zero from the solver's rounding is zero, and no figure is a
// negative zero, which the JSON would print as -0.0.
void TidyFigures(SimulationResult& result);

}  // namespace dorvantel::simulation
