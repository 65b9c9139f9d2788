#include "simulation/supply_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

constexpr double kRegulationAt10VA = 0.2;
constexpr double kRegulationExponent = -0.3;
constexpr double kRegulationMin = 0.03;
constexpr double kRegulationMax = 0.3;

// A catalog figure the model can use: the catalog's -1 (not given) is none.
std::optional<double> Given(const std::optional<double>& figure) {
  return figure && *figure > 0 ? figure : std::nullopt;
}

double Within(double value, OverrideLimits limits, const char* what) {
  if (!(value >= limits.min && value <= limits.max)) {
    throw std::invalid_argument(std::string(what) + " must lie between " + std::to_string(limits.min) + " and " +
                                std::to_string(limits.max));
  }
  return value + 0.0;  // -0 is 0: the JSON would echo it as -0.0
}

double NotNegative(double value, const char* what) {
  if (!(value >= 0) || !std::isfinite(value)) throw std::invalid_argument(std::string(what) + " must not be negative");
  return value;
}

}  // namespace

DiodeModel FitDiode(double drop_V, double current_A, double emission, double series_ohm) {
  const double junction_V = drop_V - series_ohm * current_A;
  if (!(junction_V > 0)) throw std::invalid_argument("the diode's series resistance takes its whole forward drop");
  DiodeModel model;
  model.emission = emission;
  model.series_ohm = series_ohm;
  model.saturation_A = current_A / std::expm1(junction_V / (emission * kThermalVoltage));
  return model;
}

DiodePoint DiodePointOf(const DesignValues& v) {
  return {Given(v.diode.forward_voltage_V).value_or(kStandInDiodeDropV),
          Given(v.diode.forward_current_A).value_or(v.required_forward_current_A)};
}

double LargestDiodeSeriesOhm(const DesignValues& v) {
  const DiodePoint point = DiodePointOf(v);
  return std::min(kDiodeSeriesOhmLimits.max, (1 - kDiodeJunctionShareMin) * point.drop_V / point.current_A);
}

double TransformerRegulation(double power_W) {
  const double rule = kRegulationAt10VA * std::pow(std::max(power_W, 1e-9) / 10.0, kRegulationExponent);
  return std::clamp(rule, kRegulationMin, kRegulationMax);
}

double EstimatedEsr(double capacitance_F) {
  return kCapacitorLossFactor / (2 * std::numbers::pi * kLossFactorHz * capacitance_F);
}

RectifierScaling ScalingFor(Rectifier rectifier) {
  switch (rectifier) {
    case Rectifier::Bridge:
      return {};
    case Rectifier::HalfWave: {
      const double ratio = kBridgeCurrentRatio / kHalfWaveCurrentRatio;
      return {.current = ratio, .power = ratio, .capacitance = 2};
    }
    case Rectifier::CentreTap:
      return {.current = 1 / std::numbers::sqrt2, .power = std::numbers::sqrt2, .capacitance = 1};
    case Rectifier::Dual:
      return {.current = 1, .power = 2, .capacitance = 1};
    case Rectifier::Doubler:
      return {.voltage = 0.5, .current = 2, .power = 1, .capacitance = 2};
  }
  return {};
}

SupplyModel SupplyFromDesign(const DesignValues& v, const DesignOverrides& overrides) {
  SupplyModel model;
  Circuit& c = model.circuit;
  c.rectifier = overrides.rectifier;
  const RectifierScaling scaling = ScalingFor(c.rectifier);
  const double rated_V = overrides.secondary_rated_V ? Within(*overrides.secondary_rated_V, kSecondaryVoltageLimits, "rated secondary voltage")
                                                     : scaling.voltage * v.secondary_voltage_V;
  const double rated_A = v.secondary_current_A * scaling.current;
  model.secondary = {rated_V, rated_A};
  if (overrides.secondary_open_V) {
    const double open_V = Within(*overrides.secondary_open_V, kSecondaryVoltageLimits, "open-circuit secondary voltage");
    NotNegative(open_V - rated_V, "open-circuit minus rated secondary voltage");
    c.source.emf_rms_V = open_V;
    if (overrides.winding_resistance_ohm) {
      c.source.winding_ohm = Within(*overrides.winding_resistance_ohm, kWindingOhmLimits, "winding resistance");
    } else {
      c.source.winding_ohm = NotNegative((open_V - rated_V) / rated_A, "open-circuit minus rated secondary voltage");
    }
  } else {
    c.source.winding_ohm = overrides.winding_resistance_ohm
                               ? Within(*overrides.winding_resistance_ohm, kWindingOhmLimits, "winding resistance")
                               : TransformerRegulation(v.secondary_power_W * scaling.power) * rated_V / rated_A;
    c.source.emf_rms_V = rated_V + c.source.winding_ohm * rated_A;
  }

  const std::optional<double> rated = Given(v.diode.forward_current_A);
  const auto [drop_V, diode_A] = DiodePointOf(v);
  const double emission = overrides.diode_emission ? Within(*overrides.diode_emission, kDiodeEmissionLimits, "emission coefficient")
                                                   : kDiodeEmission;
  const double series = overrides.diode_series_ohm ? Within(*overrides.diode_series_ohm, kDiodeSeriesOhmLimits, "series resistance")
                                                   : kDiodeOhmicShare * drop_V / diode_A;
  // The limit as printed, rounded to a few digits, must pass.
  if (series > LargestDiodeSeriesOhm(v) * (1 + 1e-12)) {
    throw std::invalid_argument("the diode's series resistance leaves its junction less than half the forward drop");
  }
  c.diode = FitDiode(drop_V, diode_A, emission, series);
  model.ratings.diode_forward_current_A = rated.value_or(0);
  model.ratings.diode_reverse_V = Given(v.diode.max_reverse_voltage_V).value_or(0);

  const double capacitance_uF = overrides.capacitance_uF ? Within(*overrides.capacitance_uF, kCapacitanceUfLimits, "capacitance")
                                : v.capacitor              ? scaling.capacitance * v.capacitor->capacitance_uF
                                                           : scaling.capacitance * v.required_capacitance_uF;
  // Divided, not multiplied by 1e-6: 2200 uF comes back as 2200 and not
  // 2199.9999999999995 where the figures show it in uF again.
  c.filter.capacitance_F = capacitance_uF / 1e6;
  model.ratings.capacitor_V = v.capacitor && !overrides.capacitance_uF ? v.capacitor->voltage_V : 0;
  c.filter.esr_ohm = overrides.esr_ohm ? Within(*overrides.esr_ohm, kResistanceOhmLimits, "ESR") : EstimatedEsr(c.filter.capacitance_F);

  c.load_ohm = v.output_voltage_V / (v.output_current_mA * 1e-3);
  c.filter.kind = overrides.filter;
  if (overrides.filter == Filter::Crc) {
    c.filter.filter_ohm = overrides.filter_ohm ? Within(*overrides.filter_ohm, kFilterOhmLimits, "filter resistance")
                                               : kFilterDropShare * c.load_ohm;
    c.filter.second_capacitance_F =
        (overrides.second_capacitance_uF
             ? Within(*overrides.second_capacitance_uF, kCapacitanceUfLimits, "second capacitance")
             : capacitance_uF) /
        1e6;
  }
  c.source.mains_hz = overrides.mains_hz ? Within(*overrides.mains_hz, kMainsHzLimits, "mains frequency") : kDefaultMainsHz;
  if (overrides.filter == Filter::Clc) {
    c.filter.second_capacitance_F =
        (overrides.second_capacitance_uF
             ? Within(*overrides.second_capacitance_uF, kCapacitanceUfLimits, "second capacitance")
             : capacitance_uF) /
        1e6;
  }
  if (overrides.filter == Filter::ChokeInput || overrides.filter == Filter::Clc) {
    const double ripple_rad_s = 2 * std::numbers::pi * CaseOf(c.rectifier).factors.pulses_per_period * c.source.mains_hz;
    c.filter.choke_H = overrides.choke_mH ? Within(*overrides.choke_mH, kChokeMhLimits, "choke inductance") / 1e3
                       : overrides.filter == Filter::ChokeInput
                           ? DefaultChoke_H(c.load_ohm, c.source.mains_hz)
                           : DefaultPiChoke_H(c.filter.second_capacitance_F, ripple_rad_s);
    c.filter.choke_ohm = overrides.choke_ohm ? Within(*overrides.choke_ohm, kChokeOhmLimits, "choke resistance")
                                             : kChokeDropShare * c.load_ohm;
  }
  return model;
}

std::optional<double> CriticalInductance_H(const Circuit& c) {
  const int p = CaseOf(c.rectifier).factors.pulses_per_period;
  if (p < 2 || std::isinf(c.load_ohm)) return std::nullopt;
  return 2 * c.load_ohm / (p * (p * p - 1) * 2 * std::numbers::pi * c.source.mains_hz);
}

double DefaultChoke_H(double load_ohm, double mains_hz) {
  // The full-wave rectifiers' critical inductance, R / (3 w).
  return E6Above_H(kChokeCriticalMultiple * load_ohm / (3 * 2 * std::numbers::pi * mains_hz));
}

double DefaultPiChoke_H(double second_capacitance_F, double ripple_rad_s) {
  return E6Above_H((1 + kPiChokeRippleDivision) / (ripple_rad_s * ripple_rad_s * second_capacitance_F));
}

double E6Above_H(double henries) {
  const double wanted_mH = henries * 1e3;
  // E6 in whole numbers of the decade below, so that 47 mH stays 47 and
  // 4.7 mH is 47 / 10, not 4.7000000000000002.
  constexpr int kE6[] = {10, 15, 22, 33, 47, 68, 100};
  const int decade = static_cast<int>(std::floor(std::log10(wanted_mH))) - 1;
  const auto scaled = [decade](int mantissa) {
    return decade >= 0 ? mantissa * std::pow(10.0, decade) : mantissa / std::pow(10.0, -decade);
  };
  for (const int mantissa : kE6) {
    if (scaled(mantissa) >= wanted_mH * (1 - 1e-12)) return scaled(mantissa) / 1e3;
  }
  return scaled(kE6[6]) / 1e3;
}

}  // namespace dorvantel::simulation
