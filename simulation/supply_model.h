#pragma once
// The supply as the simulation sees it: the circuit, each of its figures
// either taken from the design or estimated by a stated rule, and the parts'
// ratings that the warnings compare with.
//
// The estimates (every one can be overridden, see DesignOverrides):
// - The secondary. Makers rate a secondary at full load: its rated RMS
//   voltage U_r (the design's `Uent`) is what it gives at its rated current
//   I_r (`Ient`). Open-circuit it gives more, by the transformer's
//   regulation, the rise of the secondary voltage from full load to no load
//   relative to the full-load voltage. The model is an ideal sine of RMS U_0
//   (the open-circuit EMF) behind the winding resistance R, all of the
//   transformer's copper referred to the secondary; taking the drop as
//   resistive and in phase with the EMF, U_0 - R I_r = U_r, so
//     U_0 = U_r (1 + regulation),   R = (U_0 - U_r) / I_r = regulation U_r / I_r.
//   The regulation of small mains transformers in makers' tables is about
//   20 % at 10 VA, 10 % at 100 VA and 5 % at 1 kVA:
//     regulation = 0.2 x (P / 10 VA)^-0.3, within [0.03, 0.3]   (P = `Ptr`).
//   The defaults (78.90 W, 17.77 V, 4.44 A) give 10.7 %, R = 0.43 Ohm and
//   U_0 = 19.68 V. Overrides: a given R gives U_0 = U_r + R I_r; a given U_0
//   gives R = (U_0 - U_r) / I_r; both given are taken as they are. U_0
//   below U_r is refused either way: no winding gives less open-circuit than
//   loaded. A given rated voltage replaces `Uent` in all of it.
// - Diode. Each diode is Shockley's exponential with a series resistance,
//   i = Is (exp(v_j / (n Vt)) - 1), v = v_j + i Rs, Vt = kT/q at 27 C. One
//   catalog point (`Upad` at `Ipr`) fixes one of three parameters, so the
//   emission coefficient is taken as n = 1.8 (silicon rectifiers), the series
//   resistance carries 20 % of the drop at the rated current, Rs = 0.2 Upad /
//   Ipr, and Is follows from the point. Without a fitting diode type ("?"),
//   a 1 V diode rated for the required `Idir` stands in. A given series
//   resistance may take at most half of the drop at Ipr
//   (LargestDiodeSeriesOhm): the more it takes, the less is left to the
//   junction, and Is grows towards Ipr (0.0999 Ohm of a 1 V, 10 A diode fits
//   hundreds of amperes); such a diode conducts backwards by Is in SPICE,
//   which the simulation's conducting-or-blocking paths do not model.
// - Capacitor. The value in `Cond`, or `Ccond` when `Cond` says "Нет
//   вариантов". Its ESR follows from the loss factor of aluminium
//   electrolytics, which makers give at 120 Hz (tan d about 0.15 for
//   low-voltage general-purpose parts): ESR = 0.15 / (2 pi 120 Hz C).
// - Load. The resistor Un / In (`Edit1` V over `Edit2` mA).
// - Another rectifier than the bridge (DesignOverrides::rectifier). The
//   design's figures are the bridge's; a designer scales them for the
//   circuit, and so does the model, before the rules above:
//   - half-wave: the same secondary voltage. Its winding carries the DC and
//     one pulse per period: for a capacitor input the DC is about 0.385 of
//     the winding's RMS current against 0.62 for the bridge, so the
//     transformer is rated for 0.62 / 0.385 = 1.61 times the current and
//     power (I_r, P). One pulse per period needs twice the capacitance for
//     the same ripple: two of the design's capacitors in parallel (2 C, the
//     ESR by the rule from 2 C, half of one part's).
//   - centre tap: each half of the secondary the design's voltage U_r. Each
//     half carries the pulses of one half period, the bridge's winding
//     those of both: each half is rated for I_r / sqrt(2), the whole
//     transformer for sqrt(2) P. The capacitor as the design's.
//   - ± rails (dual): each rail the design's output voltage and current,
//     each half of the secondary the design's voltage U_r. Each half
//     carries a pulse of each rail in turn, as the bridge's winding carries
//     both pulses of its one output: each half is rated for I_r, the whole
//     transformer for 2 P (two rails). Each rail's capacitor as the
//     design's.
//   - voltage doubler: each capacitor of the stack charges to the EMF's
//     peak less one diode drop, the output is both: the secondary half the
//     design's voltage, U_r / 2 (exactly half of the bridge's rule, which
//     has two drops in the path). The winding carries the load's whole
//     charge of a period in each half period's pulse, twice the bridge's:
//     2 I_r, the power P as the bridge's. Each capacitor is recharged once
//     per period, and between pulses the output falls at 2 I / C for half a
//     period, a ripple of I / (f C) against the bridge's I / (2 f C): each
//     capacitor twice the design's capacitance (2 C, the ESR by the rule
//     from 2 C).
//   An override replaces the scaled figure (the capacitance as given).
// - The CRC filter (DesignOverrides::filter). The second capacitor is the
//   first one's value, and the series resistor drops kFilterDropShare (5 %)
//   of the output at the load current: Rf = 0.05 R_load. The design's
//   output voltage is then about 5 % lower, the price of the ripple divided
//   by about w Rf C2 (w the ripple's angular frequency).
// - The choke-input filter (Filter::ChokeInput). The choke is about twice
//   the critical inductance (CriticalInductance_H, R_load / (3 w) for the
//   full-wave rectifiers), rounded up to the E6 series (1, 1.5, 2.2, 3.3,
//   4.7, 6.8 in each decade): the current then stays continuous down to
//   about half the load current. For the half-wave rectifier, whose choke
//   current stops in every period at any inductance, the same value as for
//   the full-wave ones. The choke's winding drops kChokeDropShare (3 %) of
//   the output at the load current, RL = 0.03 R_load: a filter choke wound
//   for its current has a copper resistance of a few per cent of the load.
//   The capacitor stays the design's. With the choke the output is about
//   the rectified EMF's mean, 0.90 of the secondary's RMS for the full-wave
//   rectifiers, against about 1.4 with the capacitor: the design's
//   secondary gives a lower output.
// - The CLC (pi) filter (Filter::Clc). The second capacitor is the first
//   one's value, as for the CRC filter; the choke and it divide the ripple
//   at the first capacitor by about w^2 L C2 - 1 at the ripple's angular
//   frequency w = 2 pi p f (p pulses per mains period), and the choke is
//   the one that divides it by kPiChokeRippleDivision (10):
//   L = (1 + 10) / (w^2 C2), rounded up to the E6 series; its winding as
//   the choke input's, RL = 0.03 R_load.
#include <optional>

#include "design/design_values.h"
#include "simulation/circuit.h"

namespace dorvantel::simulation {

inline constexpr double kDiodeEmission = 1.8;
inline constexpr double kDiodeOhmicShare = 0.2;
inline constexpr double kCapacitorLossFactor = 0.15;
inline constexpr double kLossFactorHz = 120.0;
// Stand-in forward drop when no catalog type fits.
inline constexpr double kStandInDiodeDropV = 1.0;
// The DC output current over the winding's RMS current of a capacitor-input
// filter with a large capacitor (see the half-wave's scaling above).
inline constexpr double kBridgeCurrentRatio = 0.62;
inline constexpr double kHalfWaveCurrentRatio = 0.385;

// Fits Is so that the diode drops `drop_V` at `current_A` with the given n
// and Rs. Needs drop_V > Rs current_A.
DiodeModel FitDiode(double drop_V, double current_A, double emission, double series_ohm);

// The junction keeps at least this share of the forward drop at the rated
// current, whatever series resistance is given. At half of a silicon
// rectifier's 1 V, with n = 1.8, Is is 2e-5 of the rated current, the
// order of such a part's reverse current hot (1N4007: 50 uA at 1 A,
// 100 C); at the default 0.8 of the drop it is 3e-8.
inline constexpr double kDiodeJunctionShareMin = 0.5;
// The point the diode's model is fitted to: the catalog type's drop at its
// rated current, or the stand-in's.
struct DiodePoint {
  double drop_V;
  double current_A;
};
DiodePoint DiodePointOf(const DesignValues& design);
// The largest series resistance the design's diode may be given:
// (1 - kDiodeJunctionShareMin) Upad / Ipr.
double LargestDiodeSeriesOhm(const DesignValues& design);

// What the parts are rated for, as far as the design knows: 0 where it does
// not (no fitting type, a catalog figure not given, no standard capacitor or
// another capacitance than the standard one's).
struct PartRatings {
  double diode_forward_current_A = 0;  // `Ipr`
  double diode_reverse_V = 0;          // `Uobr`
  double capacitor_V = 0;              // from `Cond`
};

// The secondary as rated; the circuit's source holds the open-circuit EMF.
struct SecondaryRating {
  double rated_rms_V = 0;  // at the rated current
  double rated_A = 0;
};

struct SupplyModel {
  Circuit circuit;
  PartRatings ratings;
  SecondaryRating secondary;
};

// What the user may set instead of the estimates.
struct DesignOverrides {
  // The circuit: the design's is the bridge.
  Rectifier rectifier = Rectifier::Bridge;
  std::optional<double> mains_hz;
  std::optional<double> winding_resistance_ohm;
  std::optional<double> secondary_rated_V;  // instead of `Uent`
  std::optional<double> secondary_open_V;   // the open-circuit EMF instead of the regulation's
  std::optional<double> esr_ohm;
  std::optional<double> capacitance_uF;
  std::optional<double> diode_emission;
  std::optional<double> diode_series_ohm;
  // The filter: the design's is the capacitor; its other parts, where it
  // has them.
  Filter filter = Filter::Capacitor;
  std::optional<double> filter_ohm;
  std::optional<double> second_capacitance_uF;
  std::optional<double> choke_mH;
  std::optional<double> choke_ohm;
};

// The range each override may take: what a mains, a winding, a capacitor and
// a silicon diode can be. Beyond it the model stops meaning anything (a 1 Hz
// "mains", a farad-sized capacitor "of 1 pF") and the steady state can take
// the solver millions of steps, so the command line refuses such values with
// the limit named.
struct OverrideLimits {
  double min;
  double max;
};
inline constexpr OverrideLimits kMainsHzLimits{10, 1000};
inline constexpr OverrideLimits kResistanceOhmLimits{0, 100};  // ESR; a transformer table's winding
// A winding given for the model: a small secondary of high voltage has
// kilohms (1.5 VA at 100 V, some 2 kOhm by the regulation's rule).
inline constexpr OverrideLimits kWindingOhmLimits{0, 10000};
inline constexpr OverrideLimits kSecondaryVoltageLimits{0.1, 1000};  // rated or open-circuit, RMS
inline constexpr OverrideLimits kCapacitanceUfLimits{1, 1e6};
inline constexpr OverrideLimits kDiodeEmissionLimits{1, 4};
inline constexpr OverrideLimits kDiodeSeriesOhmLimits{0, 10};
inline constexpr OverrideLimits kFilterOhmLimits{0.001, 10000};  // a CRC filter's series resistor
inline constexpr OverrideLimits kChokeMhLimits{0.1, 100000};  // a choke's inductance, mH
inline constexpr OverrideLimits kChokeOhmLimits{0, 10000};    // a choke's winding

// The CRC filter's series resistor drops this share of the output at the
// load current.
inline constexpr double kFilterDropShare = 0.05;
// The choke-input filter's choke: its winding drops this share of the
// output at the load current, and it is this many times the critical
// inductance before rounding up to the E6 series.
inline constexpr double kChokeDropShare = 0.03;
inline constexpr double kChokeCriticalMultiple = 2;
// The CLC filter's choke and second capacitor divide the ripple by this.
inline constexpr double kPiChokeRippleDivision = 10;

// The critical inductance of a choke input: below it the choke's current
// stops in each repeat interval. A p-pulse rectified sine is its mean V0
// plus harmonics at k p w (w = 2 pi f) of amplitude 2 V0 / (k^2 p^2 - 1);
// the current stays continuous while the lowest one's current peak through
// the choke, 2 V0 / ((p^2 - 1) p w L), stays below the load's V0 / R:
//   L_crit = 2 R / (p (p^2 - 1) w),   R / (3 w) for p = 2,
// the textbook choke-input (L-section) filter's critical inductance
// (Millman and Halkias, Integrated Electronics, the L-section filter; the
// ARRL Handbook's R / 1130 H at 60 Hz). For the half-wave rectifier (p = 1)
// there is none: over a whole period the EMF's mean is 0, and a choke
// whose current never stopped would leave no DC at the load. Nothing then,
// and without a load.
std::optional<double> CriticalInductance_H(const Circuit& circuit);
// The default chokes by the rules above, in henries: the choke input's for
// a load and a mains, the CLC filter's for its second capacitor and the
// ripple's angular frequency.
double DefaultChoke_H(double load_ohm, double mains_hz);
double DefaultPiChoke_H(double second_capacitance_F, double ripple_rad_s);
// An inductance up to the E6 series (1, 1.5, 2.2, 3.3, 4.7, 6.8 in each decade).
double E6Above_H(double henries);

// The rules above, exposed for the tests and the help.
double TransformerRegulation(double power_W);
// What the rated voltage, current and power of the secondary (of each half
// for the centre tap and the ± rails) are multiplied by, and the capacitance, for `rectifier`.
struct RectifierScaling {
  double voltage = 1;
  double current = 1;
  double power = 1;
  double capacitance = 1;
};
RectifierScaling ScalingFor(Rectifier rectifier);
double EstimatedEsr(double capacitance_F);

// The supply of a design (after a recalculation) with the rules above.
// Throws std::invalid_argument for an override outside its limits above, for
// an open-circuit voltage below the rated one, and for a series resistance
// above LargestDiodeSeriesOhm.
SupplyModel SupplyFromDesign(const DesignValues& design, const DesignOverrides& overrides = {});

}  // namespace dorvantel::simulation
