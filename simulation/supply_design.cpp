#include "simulation/supply_design.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "core/number_text.h"

namespace dorvantel::simulation {
namespace {

constexpr double kRegulationAt10VA = 0.2;
constexpr double kRegulationExponent = -0.3;
constexpr double kRegulationMin = 0.03;
constexpr double kRegulationMax = 0.3;

double Number(const FieldRecord& fields, Field field) {
  return static_cast<double>(ParseNumber(fields.text(field), fields.decimalSeparator()));
}

// A catalog figure, or nothing for the "?" of an unknown one.
std::optional<double> CatalogNumber(const FieldRecord& fields, Field field) {
  const std::string text = fields.text(field);
  if (text == kUnknown) return std::nullopt;
  const double value = Number(fields, field);
  return value > 0 ? std::optional<double>(value) : std::nullopt;
}

// "2200 мкФ х 35 В": the capacitance and the voltage, or nothing for "Нет вариантов".
struct StandardCapacitor {
  double capacitance_uF;
  double voltage_V;
};
std::optional<StandardCapacitor> ChosenCapacitor(const FieldRecord& fields) {
  const std::string text = fields.text(Field::StandardCapacitor);
  constexpr std::string_view kMiddle = " мкФ х ";
  constexpr std::string_view kEnd = " В";
  const std::size_t middle = text.find(kMiddle);
  if (middle == std::string::npos || !text.ends_with(kEnd)) return std::nullopt;
  const std::size_t voltageAt = middle + kMiddle.size();
  const std::string_view all(text);
  return StandardCapacitor{
      static_cast<double>(ParseNumber(all.substr(0, middle), fields.decimalSeparator())),
      static_cast<double>(ParseInteger(all.substr(voltageAt, text.size() - kEnd.size() - voltageAt)))};
}

double Positive(double value, const char* what) {
  if (!(value > 0) || !std::isfinite(value)) throw std::invalid_argument(std::string(what) + " must be positive");
  return value;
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

double TransformerRegulation(double power_W) {
  const double rule = kRegulationAt10VA * std::pow(std::max(power_W, 1e-9) / 10.0, kRegulationExponent);
  return std::clamp(rule, kRegulationMin, kRegulationMax);
}

double EstimatedEsr(double capacitance_F) {
  return kCapacitorLossFactor / (2 * std::numbers::pi * kLossFactorHz * capacitance_F);
}

SupplyDesign DesignFromFields(const FieldRecord& fields, const DesignOverrides& overrides) {
  SupplyDesign design;
  design.secondary_rms_V = Number(fields, Field::SecondaryVoltage);
  const double secondary_A = Number(fields, Field::SecondaryCurrent);
  design.winding_resistance_ohm =
      overrides.winding_resistance_ohm
          ? NotNegative(*overrides.winding_resistance_ohm, "winding resistance")
          : TransformerRegulation(Number(fields, Field::SecondaryPower)) * design.secondary_rms_V / secondary_A;

  const std::optional<double> drop = CatalogNumber(fields, Field::DiodeForwardVoltage);
  const std::optional<double> rated = CatalogNumber(fields, Field::DiodeForwardCurrent);
  const double drop_V = drop.value_or(kStandInDiodeDropV);
  const double rated_A = rated.value_or(Number(fields, Field::NeededForwardCurrent));
  const double emission = overrides.diode_emission ? Positive(*overrides.diode_emission, "emission coefficient")
                                                   : kDiodeEmission;
  const double series = overrides.diode_series_ohm ? NotNegative(*overrides.diode_series_ohm, "series resistance")
                                                   : kDiodeOhmicShare * drop_V / rated_A;
  design.diode = FitDiode(drop_V, rated_A, emission, series);
  design.diode_rated_current_A = rated.value_or(0);
  design.diode_rated_reverse_V = CatalogNumber(fields, Field::DiodeReverseVoltage).value_or(0);

  const std::optional<StandardCapacitor> capacitor = ChosenCapacitor(fields);
  const double capacitance_uF = overrides.capacitance_uF ? Positive(*overrides.capacitance_uF, "capacitance")
                                : capacitor                ? capacitor->capacitance_uF
                                                           : Number(fields, Field::NeededCapacitance);
  design.capacitance_F = capacitance_uF * 1e-6;
  design.capacitor_rated_V = capacitor && !overrides.capacitance_uF ? capacitor->voltage_V : 0;
  design.esr_ohm = overrides.esr_ohm ? NotNegative(*overrides.esr_ohm, "ESR") : EstimatedEsr(design.capacitance_F);

  design.designed_output_V = Number(fields, Field::OutputVoltage);
  design.designed_current_A = Number(fields, Field::OutputCurrent) * 1e-3;
  design.load_ohm = design.designed_output_V / design.designed_current_A;
  design.asked_ripple_amplitude_V = Number(fields, Field::Ripple) * 1e-3;
  design.mains_hz = overrides.mains_hz ? Positive(*overrides.mains_hz, "mains frequency") : kDefaultMainsHz;
  return design;
}

}  // namespace dorvantel::simulation
