#include "simulation/figures.h"

#include <cmath>
#include <numbers>

#include "core/number_text.h"

namespace dorvantel::simulation {
namespace {

constexpr double kRippleRatingCoefficient = 0.007;
constexpr double kFarAboveAsked = 2.0;

std::string Text(double value, int decimals, char separator) {
  return FixedText(static_cast<Extended>(value), decimals, separator);
}

double Number(const FieldRecord& fields, Field field) {
  return static_cast<double>(ParseNumber(fields.text(field), fields.decimalSeparator()));
}

}  // namespace

std::vector<FigureRow> FigureRows(const FieldRecord& fields, const SimulationResult& r, const CapacitorNeed& need) {
  const char sep = fields.decimalSeparator();
  const double asked_V = Number(fields, Field::Ripple) * 1e-3;
  const double designed_V = Number(fields, Field::OutputVoltage);
  std::vector<FigureRow> rows;
  auto add = [&](const char* key, const char* label, const char* unit, double value, int decimals,
                 std::string designed) {
    rows.push_back({key, label, unit, value, Text(value, decimals, sep), std::move(designed)});
  };
  add("mean_output_V", "Среднее выходное напряжение", "В", r.mean_output_V, 2, fields.text(Field::OutputVoltage));
  add("ripple_pp_V", "Размах пульсаций", "В", r.ripple_pp_V, 3, Text(2 * asked_V, 3, sep));
  add("min_output_V", "Наименьшее выходное напряжение", "В", r.min_output_V, 2, Text(designed_V - asked_V, 2, sep));
  add("max_output_V", "Наибольшее выходное напряжение", "В", r.max_output_V, 2, Text(designed_V + asked_V, 2, sep));
  add("diode_peak_A", "Пиковый ток диода", "А", r.diode_peak_A, 2, "");
  add("diode_mean_A", "Средний ток диода", "А", r.diode_mean_A, 2, fields.text(Field::NeededForwardCurrent));
  add("diode_rms_A", "Действующий ток диода", "А", r.diode_rms_A, 2, "");
  add("diode_reverse_peak_V", "Обратное напряжение диода", "В", r.diode_reverse_peak_V, 2, fields.text(Field::NeededReverseVoltage));
  add("conduction_angle_deg", "Угол проводимости диода", "°", r.conduction_angle_deg, 1, "180");
  add("capacitor_ripple_rms_A", "Ток пульсаций конденсатора", "А", r.capacitor_ripple_rms_A, 2, "");
  add("secondary_rms_A", "Ток вторичной обмотки", "А", r.secondary_rms_A, 2, fields.text(Field::SecondaryCurrent));
  add("transformer_VA", "Мощность трансформатора", "В·А", r.transformer_VA, 1, fields.text(Field::SecondaryPower));

  const std::string none(kNoVariants);
  FigureRow exact{"needed_capacitance_uF", "Ёмкость для заданных пульсаций", "мкФ", need.exact_uF,
                  need.exact_uF ? Text(*need.exact_uF, 0, sep) : none, fields.text(Field::NeededCapacitance)};
  rows.push_back(exact);
  const std::string cond = fields.text(Field::StandardCapacitor);
  const std::size_t unit = cond.find(" мкФ");
  FigureRow standard{"needed_standard_uF", "Стандартная ёмкость", "мкФ", need.standard_uF,
                     need.standard_uF ? GeneralText(*need.standard_uF, sep) : none,
                     unit == std::string::npos ? cond : cond.substr(0, unit)};
  rows.push_back(standard);
  return rows;
}

double EstimatedRippleRating_A(double capacitance_F, double rated_V) {
  return kRippleRatingCoefficient * std::sqrt(capacitance_F * 1e6 * rated_V);
}

std::vector<std::string> Warnings(const SupplyDesign& d, const SimulationResult& r, char sep) {
  std::vector<std::string> lines;
  const double asked_pp = 2 * d.asked_ripple_amplitude_V;
  if (r.ripple_pp_V > kFarAboveAsked * asked_pp) {
    lines.push_back("Размах пульсаций " + Text(r.ripple_pp_V, 3, sep) + " В намного больше заданного " +
                    Text(asked_pp, 3, sep) + " В.");
  }
  if (d.diode_rated_current_A > 0 && r.diode_mean_A > d.diode_rated_current_A) {
    lines.push_back("Средний ток диода " + Text(r.diode_mean_A, 2, sep) + " А больше допустимого " +
                    GeneralText(d.diode_rated_current_A, sep) + " А.");
  }
  if (d.diode_rated_reverse_V > 0 && r.diode_reverse_peak_V > d.diode_rated_reverse_V) {
    lines.push_back("Обратное напряжение диода " + Text(r.diode_reverse_peak_V, 2, sep) + " В больше допустимого " +
                    GeneralText(d.diode_rated_reverse_V, sep) + " В.");
  }
  const double voltage = d.capacitor_rated_V > 0 ? d.capacitor_rated_V : std::numbers::sqrt2 * d.secondary_rms_V;
  const double rating = EstimatedRippleRating_A(d.capacitance_F, voltage);
  if (r.capacitor_ripple_rms_A > rating) {
    lines.push_back("Ток пульсаций конденсатора " + Text(r.capacitor_ripple_rms_A, 2, sep) +
                    " А больше допустимого для него (около " + Text(rating, 1, sep) + " А).");
  }
  if (d.capacitor_rated_V > 0 && r.max_output_V > d.capacitor_rated_V) {
    lines.push_back("Напряжение на конденсаторе " + Text(r.max_output_V, 2, sep) + " В больше его номинального " +
                    GeneralText(d.capacitor_rated_V, sep) + " В.");
  }
  return lines;
}

}  // namespace dorvantel::simulation
