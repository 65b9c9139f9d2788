#include "wording/simulation_words.h"

#include "core/field_set.h"
#include "core/number_text.h"
#include "wording/translate.h"

namespace dorvantel::words {
namespace {

using simulation::Figure;
using simulation::WarningKind;

constexpr const char* kContext = "SimulationWords";

std::string Fixed(double value, int decimals, char separator) {
  return FixedText(static_cast<Extended>(value), decimals, separator);
}

}  // namespace

std::string FigureName(Figure figure) {
  switch (figure) {
    case Figure::MeanOutput:
      return translate(kContext, "Среднее выходное напряжение, В");
    case Figure::RipplePeakToPeak:
      return translate(kContext, "Размах пульсаций, В");
    case Figure::MinOutput:
      return translate(kContext, "Наименьшее выходное напряжение, В");
    case Figure::MaxOutput:
      return translate(kContext, "Наибольшее выходное напряжение, В");
    case Figure::DiodePeak:
      return translate(kContext, "Пиковый ток диода, А");
    case Figure::DiodeMean:
      return translate(kContext, "Средний ток диода, А");
    case Figure::DiodeRms:
      return translate(kContext, "Действующий ток диода, А");
    case Figure::DiodeReversePeak:
      return translate(kContext, "Обратное напряжение диода, В");
    case Figure::ConductionAngle:
      return translate(kContext, "Угол проводимости диода, °");
    case Figure::CapacitorRippleRms:
      return translate(kContext, "Ток пульсаций конденсатора, А");
    case Figure::SecondaryRms:
      return translate(kContext, "Ток вторичной обмотки, А");
    case Figure::TransformerPower:
      return translate(kContext, "Мощность трансформатора, В·А");
    case Figure::NeededCapacitance:
      return translate(kContext, "Ёмкость для заданных пульсаций, мкФ");
    case Figure::NeededStandardCapacitance:
      return translate(kContext, "Стандартная ёмкость, мкФ");
  }
  return {};
}

std::string CornerHeading(simulation::Corner corner, const simulation::CornerTolerances& t, char separator) {
  const std::string mains = GeneralText(t.mains_pct, separator);
  switch (corner) {
    case simulation::Corner::LowMains:
      return Fill(translate(kContext, "Сеть −%1 %, C −%2 %"), {mains, GeneralText(t.capacitor_pct, separator)});
    case simulation::Corner::HighMainsNoLoad:
      return Fill(translate(kContext, "Сеть +%1 %, без нагрузки"), {mains});
    case simulation::Corner::HighMainsFullLoad:
      return Fill(translate(kContext, "Сеть +%1 %, нагрузка"), {mains});
  }
  return {};
}

std::string CornersTitle() { return translate(kContext, "Крайние случаи"); }

std::string ShownText(const simulation::ShownNumber& number, char separator) {
  if (!number.value) return std::string(kNoVariants);
  if (number.decimals == simulation::kGeneralForm) return GeneralText(*number.value, separator);
  return Fixed(*number.value, number.decimals, separator);
}

std::string DesignedText(const simulation::FigureRow& row, char separator) {
  return row.designed ? ShownText(*row.designed, separator) : std::string();
}

std::string WarningText(const simulation::Warning& w, char separator) {
  switch (w.kind) {
    case WarningKind::RippleFarAboveAsked:
      return Fill(translate(kContext, "Размах пульсаций %1 В намного больше заданного %2 В."),
                  {Fixed(w.value, 3, separator), Fixed(w.limit, 3, separator)});
    case WarningKind::DiodeMeanCurrentAboveRating:
      return Fill(translate(kContext, "Средний ток диода %1 А больше допустимого %2 А."),
                  {Fixed(w.value, 2, separator), GeneralText(w.limit, separator)});
    case WarningKind::DiodeReverseAboveRating:
      return Fill(translate(kContext, "Обратное напряжение диода %1 В больше допустимого %2 В."),
                  {Fixed(w.value, 2, separator), GeneralText(w.limit, separator)});
    case WarningKind::CapacitorRippleCurrentAboveRating:
      return Fill(translate(kContext, "Ток пульсаций конденсатора %1 А больше допустимого для него (около %2 А)."),
                  {Fixed(w.value, 2, separator), Fixed(w.limit, 1, separator)});
    case WarningKind::CapacitorVoltageAboveRating:
      return Fill(translate(kContext, "Напряжение на конденсаторе %1 В больше его номинального %2 В."),
                  {Fixed(w.value, 2, separator), GeneralText(w.limit, separator)});
    case WarningKind::CapacitorVoltageAboveRatingAtHighMains:
      return Fill(translate(kContext, "При повышенном напряжении сети без нагрузки напряжение на конденсаторе %1 В "
                                      "больше его номинального %2 В."),
                  {Fixed(w.value, 2, separator), GeneralText(w.limit, separator)});
    case WarningKind::DiodeReverseAboveRatingAtHighMains:
      return Fill(translate(kContext, "При повышенном напряжении сети без нагрузки обратное напряжение диода %1 В "
                                      "больше допустимого %2 В."),
                  {Fixed(w.value, 2, separator), GeneralText(w.limit, separator)});
    case WarningKind::MeanOutputFarBelowAsked:
      return Fill(translate(kContext, "Среднее выходное напряжение %1 В намного ниже заданного %2 В: %3 % от него."),
                  {Fixed(w.value, 3, separator), GeneralText(w.limit, separator),
                   Fixed(100 * w.value / w.limit, 1, separator)});
  }
  return {};
}

std::string RefusalText(simulation::Refusal refusal) {
  switch (refusal) {
    case simulation::Refusal::NotConverged:
      return translate(kContext,
                       "установившийся режим не найден: напряжение не повторяется от периода к периоду или ток "
                       "диодов не сходится с током нагрузки, и цифры были бы неверны");
    case simulation::Refusal::TooManySteps:
      return translate(kContext,
                       "постоянные времени схемы намного меньше периода сети, и расчёт потребовал бы слишком "
                       "много шагов; он остановлен");
  }
  return {};
}

std::string SimulationFailure(std::string_view reason) {
  return Fill(translate(kContext, "Схему не удалось промоделировать: %1"), {reason});
}

}  // namespace dorvantel::words
