#include "simulation/figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

constexpr double kRippleRatingCoefficient = 0.007;
constexpr double kFarAboveAsked = 2.0;

constexpr std::array<std::string_view, 16> kKeys = {
    "mean_output_V",        "ripple_pp_V",            "min_output_V",      "max_output_V",
    "diode_peak_A",         "diode_mean_A",           "diode_rms_A",       "diode_reverse_peak_V",
    "conduction_angle_deg", "capacitor_ripple_rms_A", "secondary_rms_A",   "transformer_VA",
    "needed_capacitance_uF", "needed_standard_uF",   "negative_mean_output_V", "negative_ripple_pp_V"};
static_assert(kKeys.size() == static_cast<std::size_t>(Figure::NegativeRipplePeakToPeak) + 1);

}  // namespace

std::string_view FigureKey(Figure figure) { return kKeys[static_cast<std::size_t>(figure)]; }

std::vector<FigureRow> FigureRows(const DesignValues& v, const Circuit& /*circuit*/, const SimulationResult& r,
                                  const CapacitorNeed& need) {
  const double asked_V = v.ripple_mV * 1e-3;
  const double designed_V = v.output_voltage_V;
  const auto shown = [](double value, int decimals) { return ShownNumber{value, decimals}; };
  using enum Figure;
  std::vector<FigureRow> rows{
      {MeanOutput, shown(r.mean_output_V, 2), shown(designed_V, 0)},
      {RipplePeakToPeak, shown(r.ripple_pp_V, 3), shown(AskedRipplePeakToPeak_V(v), 3)},
      {MinOutput, shown(r.min_output_V, 2), shown(designed_V - asked_V, 2)},
      {MaxOutput, shown(r.max_output_V, 2), shown(designed_V + asked_V, 2)},
      {DiodePeak, shown(r.diode_peak_A, 2), std::nullopt},
      {DiodeMean, shown(r.diode_mean_A, 2), shown(v.required_forward_current_A, 2)},
      {DiodeRms, shown(r.diode_rms_A, 2), std::nullopt},
      {DiodeReversePeak, shown(r.diode_reverse_peak_V, 2), shown(v.required_reverse_voltage_V, 2)},
      // The design's rules make no conduction angle of their own.
      {ConductionAngle, shown(r.conduction_angle_deg, 1), std::nullopt},
      {CapacitorRippleRms, shown(r.capacitor_ripple_rms_A, 2), std::nullopt},
      {SecondaryRms, shown(r.secondary_rms_A, 2), shown(v.secondary_current_A, 2)},
      {TransformerPower, shown(r.transformer_VA, DecimalsShowing(r.transformer_VA, 1)), shown(v.secondary_power_W, 2)},
      {NeededCapacitance, {need.exact_uF, 0}, shown(v.required_capacitance_uF, 2)},
      {NeededStandardCapacitance, {need.standard_uF, kGeneralForm},
       ShownNumber{v.capacitor ? std::optional(v.capacitor->capacitance_uF) : std::nullopt, kGeneralForm}},
  };
  if (r.negative_mean_output_V && r.negative_ripple_pp_V) {
    // The negative rail is asked for the same output, below zero.
    const auto after = rows.begin() + static_cast<std::ptrdiff_t>(MaxOutput) + 1;
    rows.insert(after, {{NegativeMeanOutput, shown(*r.negative_mean_output_V, 2), shown(-designed_V, 0)},
                        {NegativeRipplePeakToPeak, shown(*r.negative_ripple_pp_V, 3),
                         shown(AskedRipplePeakToPeak_V(v), 3)}});
  }
  return rows;
}

std::vector<CornerRow> CornerRows(const CornerResults& k) {
  const auto shown = [](double value, int decimals) { return std::optional(ShownNumber{value, decimals}); };
  const std::optional<ShownNumber> none;
  using enum Figure;
  return {
      {MeanOutput, {shown(k.low_mains.mean_output_V, 2), none, shown(k.high_mains_full_load.mean_output_V, 2)}},
      {MinOutput, {shown(k.low_mains.min_output_V, 2), none, none}},
      {RipplePeakToPeak, {shown(k.low_mains.ripple_pp_V, 3), none, none}},
      // Every corner's highest voltages: the ratings are checked against the
      // highest of them (CornerWarnings).
      {MaxOutput,
       {shown(k.low_mains.max_output_V, 2), shown(k.high_mains_no_load.max_output_V, 2),
        shown(k.high_mains_full_load.max_output_V, 2)}},
      {DiodeReversePeak,
       {shown(k.low_mains.diode_reverse_peak_V, 2), shown(k.high_mains_no_load.diode_reverse_peak_V, 2),
        shown(k.high_mains_full_load.diode_reverse_peak_V, 2)}},
      {DiodeRms, {none, none, shown(k.high_mains_full_load.diode_rms_A, 2)}},
      {TransformerPower,
       {none, none,
        shown(k.high_mains_full_load.transformer_VA, DecimalsShowing(k.high_mains_full_load.transformer_VA, 1))}},
  };
}

double EstimatedRippleRating_A(double capacitance_F, double rated_V) {
  return kRippleRatingCoefficient * std::sqrt(capacitance_F * 1e6 * rated_V);
}

std::vector<Warning> Warnings(const DesignValues& v, const SupplyModel& m, const SimulationResult& r) {
  std::vector<Warning> found;
  const Circuit& c = m.circuit;
  const double asked_pp = AskedRipplePeakToPeak_V(v);
  if (r.ripple_pp_V > kFarAboveAsked * asked_pp) found.push_back({WarningKind::RippleFarAboveAsked, r.ripple_pp_V, asked_pp});
  if (m.ratings.diode_forward_current_A > 0 && r.diode_mean_A > m.ratings.diode_forward_current_A) {
    found.push_back({WarningKind::DiodeMeanCurrentAboveRating, r.diode_mean_A, m.ratings.diode_forward_current_A});
  }
  if (m.ratings.diode_reverse_V > 0 && r.diode_reverse_peak_V > m.ratings.diode_reverse_V) {
    found.push_back({WarningKind::DiodeReverseAboveRating, r.diode_reverse_peak_V, m.ratings.diode_reverse_V});
  }
  const double voltage = m.ratings.capacitor_V > 0 ? m.ratings.capacitor_V : std::numbers::sqrt2 * c.source.emf_rms_V;
  const double rating = EstimatedRippleRating_A(c.filter.capacitance_F, voltage);
  if (r.capacitor_ripple_rms_A > rating) {
    found.push_back({WarningKind::CapacitorRippleCurrentAboveRating, r.capacitor_ripple_rms_A, rating});
  }
  if (m.ratings.capacitor_V > 0 && r.max_output_V > m.ratings.capacitor_V) {
    found.push_back({WarningKind::CapacitorVoltageAboveRating, r.max_output_V, m.ratings.capacitor_V});
  }
  if (r.mean_output_V < kFarBelowAskedShare * v.output_voltage_V) {
    found.push_back({WarningKind::MeanOutputFarBelowAsked, r.mean_output_V, v.output_voltage_V});
  }
  if (r.mean_output_V > kFarAboveAskedShare * v.output_voltage_V) {
    found.push_back({WarningKind::MeanOutputFarAboveAsked, r.mean_output_V, v.output_voltage_V});
  }
  if (c.filter.kind == Filter::ChokeInput) {
    const std::optional<double> critical_H = CriticalInductance_H(c);
    if (!critical_H) {
      found.push_back({WarningKind::ChokeCurrentAlwaysStops, c.filter.choke_H * 1e3, 0});
    } else if (c.filter.choke_H < *critical_H) {
      found.push_back({WarningKind::ChokeBelowCriticalInductance, c.filter.choke_H * 1e3, *critical_H * 1e3});
    }
  }
  return found;
}

std::vector<Warning> CornerWarnings(const SupplyModel& m, const CornerResults& k) {
  std::vector<Warning> found;
  const double highest_V = HighestOutput_V(k);
  const double reverse_V = std::max({k.low_mains.diode_reverse_peak_V, k.high_mains_no_load.diode_reverse_peak_V,
                                     k.high_mains_full_load.diode_reverse_peak_V});
  if (m.ratings.capacitor_V > 0 && highest_V > m.ratings.capacitor_V) {
    found.push_back({WarningKind::CapacitorVoltageAboveRatingAtCorners, highest_V, m.ratings.capacitor_V});
  }
  if (m.ratings.diode_reverse_V > 0 && reverse_V > m.ratings.diode_reverse_V) {
    found.push_back({WarningKind::DiodeReverseAboveRatingAtCorners, reverse_V, m.ratings.diode_reverse_V});
  }
  return found;
}

int DecimalsShowing(double value, int decimals) {
  constexpr int kMostDecimals = 9;
  if (!(std::abs(value) > 0) || !std::isfinite(value)) return decimals;
  const int leading = static_cast<int>(std::floor(std::log10(std::abs(value))));
  return std::clamp(1 - leading, decimals, std::max(decimals, kMostDecimals));
}

void TidyFigures(SimulationResult& r) {
  // What the solver's tolerances leave of a zero: far below any shown digit
  // of a circuit whose EMF is at least the smallest secondary's 0.1 V.
  constexpr double kHair = 1e-7;
  const auto not_negative = [](double& x) {
    if (x < 0 && x > -kHair) x = 0;
  };
  for (double* x : {&r.mean_output_V, &r.ripple_pp_V, &r.min_output_V, &r.max_output_V, &r.diode_peak_A,
                    &r.diode_mean_A, &r.diode_rms_A, &r.diode_reverse_peak_V, &r.conduction_angle_deg,
                    &r.capacitor_ripple_rms_A, &r.secondary_rms_A, &r.transformer_VA}) {
    not_negative(*x);
    *x += 0.0;  // -0.0 + 0.0 is +0.0
  }
  for (std::optional<double>* x : {&r.negative_mean_output_V, &r.negative_ripple_pp_V}) {
    if (*x) **x += 0.0;
  }
  if (r.negative_ripple_pp_V) not_negative(*r.negative_ripple_pp_V);
}

}  // namespace dorvantel::simulation
