#pragma once
// The supply as the simulation sees it: plain numbers in SI units, each
// either taken from the design's fields or estimated by a stated rule.
//
// The estimates (every one can be overridden, see DesignOverrides):
// - Winding resistance. The secondary is an ideal sine of RMS `Uent` (the
//   designed voltage taken as the open-circuit voltage) behind the winding
//   resistance, all of the transformer's copper referred to the secondary.
//   Its size follows the regulation of small mains transformers, the rise of
//   the secondary voltage from full load to no load, which makers' tables give
//   as about 20 % at 10 VA, 10 % at 100 VA and 5 % at 1 kVA:
//     regulation = 0.2 x (P / 10 VA)^-0.3, within [0.03, 0.3],
//     R_winding  = regulation x Uent / Ient       (P = `Ptr`).
//   The defaults (78.90 W, 17.77 V, 4.44 A) give 10.7 % and 0.43 Ohm.
// - Diode. Each diode is Shockley's exponential with a series resistance,
//   i = Is (exp(v_j / (n Vt)) - 1), v = v_j + i Rs, Vt = kT/q at 27 C. One
//   catalog point (`Upad` at `Ipr`) fixes one of three parameters, so the
//   emission coefficient is taken as n = 1.8 (silicon rectifiers), the series
//   resistance carries 20 % of the drop at the rated current, Rs = 0.2 Upad /
//   Ipr, and Is follows from the point. Without a fitting diode type ("?"),
//   a 1 V diode rated for the required `Idir` stands in.
// - Capacitor. The value in `Cond`, or `Ccond` when `Cond` says "Нет
//   вариантов". Its ESR follows from the loss factor of aluminium
//   electrolytics, which makers give at 120 Hz (tan d about 0.15 for
//   low-voltage general-purpose parts): ESR = 0.15 / (2 pi 120 Hz C).
// - Load. The resistor Un / In (`Edit1` V over `Edit2` mA).
#include <optional>

#include "core/field_set.h"

namespace dorvantel::simulation {

inline constexpr double kDefaultMainsHz = 50.0;
// Thermal voltage kT/q at 27 C (300.15 K), the temperature that SPICE
// simulators assume by default.
inline constexpr double kThermalVoltage = 1.380649e-23 * 300.15 / 1.602176634e-19;
inline constexpr double kDiodeEmission = 1.8;
inline constexpr double kDiodeOhmicShare = 0.2;
inline constexpr double kCapacitorLossFactor = 0.15;
inline constexpr double kLossFactorHz = 120.0;
// Stand-in forward drop when no catalog type fits.
inline constexpr double kStandInDiodeDropV = 1.0;

// The fitted diode: i = Is (exp(v_j / (n Vt)) - 1), v = v_j + i Rs.
struct DiodeModel {
  double saturation_A = 1e-9;
  double emission = kDiodeEmission;
  double series_ohm = 0.0;
};

// Fits Is so that the diode drops `drop_V` at `current_A` with the given n
// and Rs. Needs drop_V > Rs current_A.
DiodeModel FitDiode(double drop_V, double current_A, double emission, double series_ohm);

struct SupplyDesign {
  double secondary_rms_V = 0;      // open-circuit EMF of the secondary
  double winding_resistance_ohm = 0;
  DiodeModel diode;
  double capacitance_F = 0;
  double esr_ohm = 0;
  double load_ohm = 0;             // infinity: no load
  double mains_hz = kDefaultMainsHz;

  // Design figures the simulation is compared with (for the tables and
  // warnings; the model itself does not use them).
  double asked_ripple_amplitude_V = 0;   // `Edit3`
  double designed_output_V = 0;          // `Edit1`
  double designed_current_A = 0;         // `Edit2`
  double diode_rated_current_A = 0;      // `Ipr` (0 when unknown)
  double diode_rated_reverse_V = 0;      // `Uobr` (0 when unknown)
  double capacitor_rated_V = 0;          // from `Cond` (0 without a standard part)
};

// What the user may set instead of the estimates.
struct DesignOverrides {
  std::optional<double> mains_hz;
  std::optional<double> winding_resistance_ohm;
  std::optional<double> esr_ohm;
  std::optional<double> capacitance_uF;
  std::optional<double> diode_emission;
  std::optional<double> diode_series_ohm;
};

// The rules above, exposed for the tests and the help.
double TransformerRegulation(double power_W);
double EstimatedEsr(double capacitance_F);

// The supply that the fields (after a recalculation) describe. Reads them
// through text() and shownText() only. Throws ConversionError when a field
// that should hold a number does not, std::invalid_argument for an override
// out of its range (frequency, resistance, capacitance, n not positive).
SupplyDesign DesignFromFields(const FieldRecord& fields, const DesignOverrides& overrides = {});

}  // namespace dorvantel::simulation
