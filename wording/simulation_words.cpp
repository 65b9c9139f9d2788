/*
 * Turns simulation results into text for display: names of figures, rows of a name and a value,
 * warnings, notes and reasons for refusal. Numbers become strings first, through Fixed for a set
 * count of decimals or GeneralText for the general form, and Fill then puts those strings into the
 * %1, %2 places of a phrase from translate. The functions keep no state and need no order of
 * calls; they depend on their arguments, with the decimal separator passed down to wherever a
 * number is formatted. Warnings that set a figure against a limit mostly go through BeyondTexts,
 * which picks the rounding so that the printed pair agrees with the sentence around it.
 */
#include "wording/simulation_words.h"

#include <cmath>

#include "core/field_set.h"
#include "core/number_text.h"
#include "wording/fixed_number.h"
#include "wording/translate.h"

namespace dorvantel::words {
namespace {

using simulation::Figure;
using simulation::WarningKind;

// A warning's figure and the limit it passes, shown so that they never read
// as the wrong way round ("20.09 А больше допустимого 20.1 А"): both with
// `decimals`, rounded to nearest; where the two texts would meet or cross,
// an estimated limit rounded towards the figure's side of it (down for a
// figure above, up for one below), and failing that more digits for both.
// An exact rating (`exact_limit`) is shown as it is.
struct Beyond {
  // The order matters: BeyondTexts fills this by position, and the warning phrases expect the
  // figure as %1 and the limit as %2.
  std::string value, limit;
};
// Tries one count of decimals after another and returns at the first where the two rounded numbers
// still stand in their true order. With one decimal, 20.094 against an estimated 20.06 rounds to
// 20.1 and 20.1; the limit is then floored to 20.0, and the pair reads 20.1 over 20.0. An exact
// rating of 35 against 35.001 cannot be moved, so two decimals fail (35.00 is not above 35) and
// three give 35.001 over 35.
Beyond BeyondTexts(double value, double limit, int decimals, bool exact_limit, char separator) {
  // Bounds the search: figures that are equal, or differ only past the sixth decimal, would
  // otherwise never come out in order and the loop would not end.
  constexpr int kMostDecimals = 6;
  // A limit that is a round number already (7 V, not 7.0000000001) stays it.
  constexpr double kNudge = 1e-6;
  // The direction comes from the numbers and not from the kind of warning, so the same code serves
  // "above" and "below" sentences. Equal numbers count as below.
  const bool above = value > limit;
  // The comparison is strict because two equal texts would contradict a sentence that says one
  // number is larger than the other.
  const auto ordered = [&](double shown_value, double shown_limit) {
    return above ? shown_value > shown_limit : shown_value < shown_limit;
  };
  // Fixed gets the original value and not the rounded one that was compared, so the check holds
  // for the printed text only while Fixed rounds to nearest as std::round does. An exact limit
  // ignores both arguments and keeps its general form whatever the digits of the figure.
  const auto texts = [&](int d, double shown_limit) {
    return Beyond{Fixed(value, d, separator),
                  exact_limit ? GeneralText(limit, separator) : Fixed(shown_limit, d, separator)};
  };
  // There is no condition in the loop header; the way out is one of the two returns, the second of
  // which fires at kMostDecimals at the latest. A start above that limit still gets one full pass.
  for (int d = decimals;; ++d) {
    const double scale = std::pow(10.0, d);
    const double shown_value = std::round(value * scale) / scale;
    const double nearest = exact_limit ? limit : std::round(limit * scale) / scale;
    // Nearest rounding of the limit is preferred, since it is the closest text; the directed
    // rounding below is only for a pair that fails here.
    if (ordered(shown_value, nearest)) return texts(d, nearest);
    // The division by scale belongs to the estimated branch alone; an exact limit passes through
    // unscaled. The nudge absorbs binary error: 0.29 * 100 comes out just under 29, and a bare
    // floor would show 0.28. Going up, 14.996 against 15.004 with two decimals gives ceil(1500.4)
    // = 1501, so the pair reads 15.00 under 15.01.
    const double towards =
        exact_limit ? limit : (above ? std::floor(limit * scale + kNudge) : std::ceil(limit * scale - kNudge)) / scale;
    // At the last count of decimals the pair is returned even when it is not in order, so equal
    // inputs end here with matching numbers.
    if (ordered(shown_value, towards) || d >= kMostDecimals) return texts(d, towards);
  }
}

}  // namespace

// The unit is part of the name, which is why ShownText returns a bare number; a change of unit
// here has to go with a change of the value in the row.
std::string FigureName(Figure figure) {
  switch (figure) {
    case Figure::MeanOutput:
      return translate("SimulationWords", "Среднее выходное напряжение, В");
    case Figure::RipplePeakToPeak:
      return translate("SimulationWords", "Размах пульсаций, В");
    case Figure::MinOutput:
      return translate("SimulationWords", "Наименьшее выходное напряжение, В");
    case Figure::MaxOutput:
      return translate("SimulationWords", "Наибольшее выходное напряжение, В");
    case Figure::DiodePeak:
      return translate("SimulationWords", "Пиковый ток диода, А");
    case Figure::DiodeMean:
      return translate("SimulationWords", "Средний ток диода, А");
    case Figure::DiodeRms:
      return translate("SimulationWords", "Действующий ток диода, А");
    case Figure::DiodeReversePeak:
      return translate("SimulationWords", "Обратное напряжение диода, В");
    case Figure::ConductionAngle:
      return translate("SimulationWords", "Угол проводимости диода, °");
    case Figure::CapacitorRippleRms:
      return translate("SimulationWords", "Ток пульсаций конденсатора, А");
    case Figure::SecondaryRms:
      return translate("SimulationWords", "Ток вторичной обмотки, А");
    case Figure::TransformerPower:
      return translate("SimulationWords", "Мощность трансформатора, В·А");
    case Figure::NeededCapacitance:
      return translate("SimulationWords", "Ёмкость для заданных пульсаций, мкФ");
    case Figure::NeededStandardCapacitance:
      return translate("SimulationWords", "Стандартная ёмкость, мкФ");
    case Figure::NegativeMeanOutput:
      return translate("SimulationWords", "Среднее напряжение отрицательного плеча, В");
    case Figure::NegativeRipplePeakToPeak:
      return translate("SimulationWords", "Размах пульсаций отрицательного плеча, В");
  }
  // Reached only by a value outside the listed enumerators. The switch has no default, so a
  // compiler that checks switches over enums can point out a newly added figure that has no name
  // yet.
  return {};
}

// The tolerances are percentages already (10 means 10 %) and are printed without scaling. Their
// signs are written in the phrases, so the numbers are expected to be positive magnitudes. Only
// the low mains heading mentions the capacitor's tolerance.
std::string CornerHeading(simulation::Corner corner, const simulation::CornerTolerances& t, char separator) {
  const std::string mains = GeneralText(t.mains_pct, separator);
  switch (corner) {
    case simulation::Corner::LowMains:
      return Fill(translate("SimulationWords", "Сеть −%1 %, C −%2 %"), {mains, GeneralText(t.capacitor_pct, separator)});
    case simulation::Corner::HighMainsNoLoad:
      return Fill(translate("SimulationWords", "Сеть +%1 %, без нагрузки"), {mains});
    case simulation::Corner::HighMainsFullLoad:
      return Fill(translate("SimulationWords", "Сеть +%1 %, нагрузка"), {mains});
  }
  return {};
}

std::string CornersTitle() { return translate("SimulationWords", "Крайние случаи"); }

std::string RectifierName(simulation::Rectifier rectifier) {
  switch (rectifier) {
    case simulation::Rectifier::Bridge:
      return translate("SimulationWords", "мостовой выпрямитель (четыре диода)");
    case simulation::Rectifier::HalfWave:
      return translate("SimulationWords", "однополупериодный выпрямитель (один диод)");
    case simulation::Rectifier::CentreTap:
      return translate("SimulationWords", "двухполупериодный выпрямитель со средней точкой (два диода)");
    case simulation::Rectifier::Dual:
      return translate("SimulationWords", "двуполярный выпрямитель ± (мост на обмотке со средней точкой)");
    case simulation::Rectifier::Doubler:
      return translate("SimulationWords", "удвоитель напряжения (два диода, два конденсатора последовательно)");
  }
  return {};
}

// Reads only the parts that belong to the given kind, so the other fields may hold anything.
// Values arrive in farads and henries and are scaled to the units in the phrase: 0.0022 F * 1e6 is
// shown as 2200 µF, and 0.01 H * 1e3 as 10 mH. Resistances are in ohms on both sides.
std::string FilterName(const simulation::FilterParts& parts, char separator) {
  switch (parts.kind) {
    case simulation::Filter::Capacitor:
      return translate("SimulationWords", "фильтр: конденсатор");
    case simulation::Filter::Crc:
      return Fill(translate("SimulationWords", "фильтр CRC: резистор %1 Ом, второй конденсатор %2 мкФ"),
                  {GeneralText(parts.filter_ohm, separator), GeneralText(parts.second_capacitance_F * 1e6, separator)});
    case simulation::Filter::Clc:
      return Fill(translate("SimulationWords", "фильтр CLC: дроссель %1 мГн, %2 Ом, второй конденсатор %3 мкФ"),
                  {GeneralText(parts.choke_H * 1e3, separator), GeneralText(parts.choke_ohm, separator),
                   GeneralText(parts.second_capacitance_F * 1e6, separator)});
    case simulation::Filter::ChokeInput:
      return Fill(translate("SimulationWords", "фильтр LC (дроссель на входе): дроссель %1 мГн, %2 Ом"),
                  {GeneralText(parts.choke_H * 1e3, separator), GeneralText(parts.choke_ohm, separator)});
  }
  return {};
}

std::string ShownText(const simulation::ShownNumber& number, char separator) {
  // An absent number is answered before anything reads it; zero is a number like any other and
  // goes on to be formatted.
  if (!number.value) return translate("SimulationWords", "Нет вариантов");
  // kGeneralForm is a marker stored in place of a count of decimals, so it has to be caught before
  // Fixed would take it for a real count.
  if (number.decimals == simulation::kGeneralForm) return GeneralText(*number.value, separator);
  return Fixed(*number.value, number.decimals, separator);
}

// Two kinds of absence stay apart here: a row without a designed figure gives an empty cell, while
// a designed figure that holds no value gives the "no variants" text of ShownText.
std::string DesignedText(const simulation::FigureRow& row, char separator) {
  return row.designed ? ShownText(*row.designed, separator) : std::string();
}

// Each case chooses how its limit is shown. Limits printed as they stand go through rating,
// calculated ones through estimate, and cases that need neither call Fill directly. A new kind of
// warning has to make the same choice, as rounding a rating would misquote it.
std::string WarningText(const simulation::Warning& w, char separator) {
  // The figure with `decimals` against an exact rating, or against an
  // estimated limit shown alike.
  const auto rating = [&](int decimals) { return BeyondTexts(w.value, w.limit, decimals, true, separator); };
  // Lets BeyondTexts round the limit, which suits a calculated number whose further digits mean
  // little; rating leaves the limit untouched and can only add digits to the figure.
  const auto estimate = [&](int decimals) { return BeyondTexts(w.value, w.limit, decimals, false, separator); };
  const auto fill = [](const std::string& text, const Beyond& b) { return Fill(text, {b.value, b.limit}); };
  switch (w.kind) {
    case WarningKind::RippleFarAboveAsked:
      // More than twice the asked: the two never meet in their digits.
      return Fill(translate("SimulationWords", "Размах пульсаций %1 В намного больше заданного %2 В."),
                  {Fixed(w.value, 3, separator), Fixed(w.limit, 3, separator)});
    case WarningKind::DiodeMeanCurrentAboveRating:
      return fill(translate("SimulationWords", "Средний ток диода %1 А больше допустимого %2 А."), rating(2));
    case WarningKind::DiodeReverseAboveRating:
      return fill(translate("SimulationWords", "Обратное напряжение диода %1 В больше допустимого %2 В."), rating(2));
    case WarningKind::CapacitorRippleCurrentAboveRating:
      return fill(translate("SimulationWords", "Ток пульсаций конденсатора %1 А больше допустимого для него (около %2 А)."),
                  estimate(2));
    case WarningKind::CapacitorVoltageAboveRating:
      return fill(translate("SimulationWords", "Напряжение на конденсаторе %1 В больше его номинального %2 В."), rating(2));
    case WarningKind::CapacitorVoltageAboveRatingAtCorners:
      return fill(translate("SimulationWords", "В крайних случаях напряжение на конденсаторе доходит до %1 В, больше его "
                                               "номинального %2 В."),
                  rating(2));
    case WarningKind::DiodeReverseAboveRatingAtCorners:
      return fill(translate("SimulationWords", "В крайних случаях обратное напряжение диода доходит до %1 В, больше "
                                               "допустимого %2 В."),
                  rating(2));
    // The percentage is the share of the asked voltage that was reached: 9 V of 12 V gives 100 * 9
    // / 12, shown as 75.0 %. The limit is the divisor, so it must not be zero. The asked voltage
    // keeps its general form and reads 12, while the simulated one has three decimals. The case
    // for far above works the same way and gives more than 100 %.
    case WarningKind::MeanOutputFarBelowAsked:
      return Fill(translate("SimulationWords", "Среднее выходное напряжение %1 В намного ниже заданного %2 В: %3 % от него."),
                  {Fixed(w.value, 3, separator), GeneralText(w.limit, separator),
                   Fixed(100 * w.value / w.limit, 1, separator)});
    case WarningKind::MeanOutputFarAboveAsked:
      return Fill(translate("SimulationWords", "Среднее выходное напряжение %1 В намного выше заданного %2 В: %3 % от него."),
                  {Fixed(w.value, 3, separator), GeneralText(w.limit, separator),
                   Fixed(100 * w.value / w.limit, 1, separator)});
    // The need is a sum of the output and the dropout, so it is shown as an estimate and may be
    // rounded up, away from the trough. The next case compares with the output voltage alone,
    // which is quoted exactly.
    case WarningKind::RegulatorTroughBelowNeed:
      return fill(translate("SimulationWords", "При пониженном напряжении сети провал пульсаций %1 В ниже нужного "
                                               "стабилизатору %2 В (выход и падение напряжения): он выйдет из "
                                               "стабилизации."),
                  estimate(2));
    case WarningKind::RegulatorTroughBelowOutput:
      return fill(translate("SimulationWords", "При пониженном напряжении сети провал пульсаций %1 В ниже выходного "
                                               "напряжения стабилизатора %2 В: он выйдет из стабилизации."),
                  rating(2));
    case WarningKind::RegulatorInputAboveRating:
      return fill(translate("SimulationWords", "В крайних случаях напряжение на входе стабилизатора доходит до %1 В, "
                                               "больше допустимого %2 В."),
                  rating(2));
    case WarningKind::RegulatorCurrentAboveRating:
      return Fill(translate("SimulationWords", "Ток нагрузки %1 А больше допустимого для стабилизатора %2 А."),
                  {GeneralText(w.value, separator), GeneralText(w.limit, separator)});
    case WarningKind::RegulatorNoHeatSinkEnough:
      return fill(translate("SimulationWords", "Мощность на стабилизаторе %1 Вт не отвести никаким радиатором: "
                                               "даже идеальный позволяет не больше %2 Вт."),
                  estimate(2));
    // Only the limit's text is taken from the pair, but the choke's value still decides its
    // rounding. A 10 mH choke against 10.04 mH would read 10.0 on both sides, so the limit becomes
    // 10.1; against 12.34 mH nearest rounding is enough and gives 12.3.
    case WarningKind::ChokeBelowCriticalInductance: {
      // The choke as given, the critical inductance rounded up beside it.
      const Beyond b = estimate(1);
      return Fill(translate("SimulationWords", "Индуктивность дросселя %1 мГн меньше критической %2 мГн: ток дросселя "
                                               "прерывается, и выходное напряжение растёт при уменьшении нагрузки."),
                  {GeneralText(w.value, separator), b.limit});
    }
    // Uses the inductance alone; the warning's limit is not read, as the sentence says that no
    // inductance would be enough.
    case WarningKind::ChokeCurrentAlwaysStops:
      return Fill(translate("SimulationWords", "С однополупериодным выпрямителем ток дросселя %1 мГн прерывается в "
                                               "каждом периоде при любой индуктивности: выходное напряжение зависит "
                                               "от нагрузки, как без дросселя."),
                  {GeneralText(w.value, separator)});
  }
  return {};
}

// The reasons start in lower case and have no full stop because they are set after a colon, in
// SimulationFailure or behind a corner's heading.
std::string RefusalText(simulation::Refusal refusal) {
  switch (refusal) {
    case simulation::Refusal::NotConverged:
      return translate("SimulationWords",
                       "установившийся режим не найден: напряжение не повторяется от периода к периоду или ток "
                       "диодов не сходится с током нагрузки, и цифры были бы неверны");
    case simulation::Refusal::TooManySteps:
      return translate("SimulationWords",
                       "постоянные времени схемы намного меньше периода сети, и расчёт потребовал бы слишком "
                       "много шагов; он остановлен");
    case simulation::Refusal::StackEmptied:
      return translate("SimulationWords",
                       "нагрузка разряжает конденсатор удвоителя так глубоко, что второй диод открывается в том же "
                       "полупериоде и заряжает его в обратную сторону: для такой нагрузки ёмкость удвоителя слишком "
                       "мала");
    case simulation::Refusal::SwitchOnTooLong:
      return translate("SimulationWords",
                       "включение не удалось проследить до 90 % выходного напряжения: на это не хватило шагов, "
                       "отведённых расчёту, — схема заряжается слишком много периодов сети");
  }
  return {};
}

std::string RefusalText(const simulation::SimulationRefused& refused, char separator) {
  // The pointer form of dynamic_cast gives null for a plain refusal instead of throwing. The
  // object has to arrive by reference to its real type: a copy made as the base would lose the
  // corner, and the text would no longer say which circuit was refused.
  const auto* corner = dynamic_cast<const simulation::CornerRefused*>(&refused);
  if (corner == nullptr) return RefusalText(refused.reason);
  return Fill(translate("SimulationWords", "в крайнем случае «%1»: %2"),
              {CornerHeading(corner->corner, corner->tolerances, separator), RefusalText(refused.reason)});
}

// The reason is inserted as given and not translated here, so a reason meant for the user should
// be translated already, as those of RefusalText are.
std::string SimulationFailure(std::string_view reason) {
  return Fill(translate("SimulationWords", "Схему не удалось промоделировать: %1"), {reason});
}

std::string UnknownText() { return translate("SimulationWords", "неизвестно"); }

// Returns seven rows, and an eighth when there is a run with the thermistor. Missing numbers
// become words and not gaps, so a reader can tell "unknown" from "not needed" and "not reached".
std::vector<SwitchOnRow> SwitchOnRows(const simulation::SwitchOn& s, std::optional<double> diode_surge_A,
                                      char separator) {
  const auto shown = [&](std::optional<double> value, int decimals) {
    return value ? Fixed(*value, decimals, separator) : UnknownText();
  };
  // An absent time means that the run never got to its target, which is a result in itself, so it
  // has its own wording and not that of UnknownText. Seconds become milliseconds: 0.0234 s is
  // shown as 23.4.
  const auto time_ms = [&](const simulation::SwitchOnRun& run) {
    return run.time_to_target_s ? Fixed(*run.time_to_target_s * 1e3, 1, separator)
                                : translate("SimulationWords", "не достигается");
  };
  std::vector<SwitchOnRow> rows;
  rows.push_back({translate("SimulationWords", "Первый пик тока диодов, А"), Fixed(s.bare.peak_A, 2, separator)});
  rows.push_back({translate("SimulationWords", "I²t первого полупериода, А²·с"), Fixed(s.bare.i2t_A2s, 3, separator)});
  rows.push_back({translate("SimulationWords", "Время до 90 % выхода, мс"), time_ms(s.bare)});
  // The surge rating comes from the caller and not from the simulation, and is shown in whole
  // amperes. Below it, a cold resistance of exactly zero is the signal for "not needed", while an
  // absent one means unknown; testing only for presence would print 0.00 ohm.
  rows.push_back({translate("SimulationWords", "Ударный ток диода, А"), shown(diode_surge_A, 0)});
  // A peak already below the limit needs no limiter.
  rows.push_back({translate("SimulationWords", "Термистор NTC холодный, Ом"),
                  s.ntc_cold_ohm && *s.ntc_cold_ohm == 0 ? translate("SimulationWords", "не нужен")
                                                          : shown(s.ntc_cold_ohm, 2)});
  rows.push_back({translate("SimulationWords", "Энергия в термисторе, Дж"), shown(s.ntc_energy_J, 2)});
  // The peak's row stays even without a thermistor run and then reads "unknown". Wrapping the peak
  // in an optional gives both branches a type that shown accepts.
  rows.push_back({translate("SimulationWords", "Пик тока с термистором, А"),
                  shown(s.with_ntc ? std::optional<double>(s.with_ntc->peak_A) : std::nullopt, 2)});
  // Unlike the peak, this row is left out without a run: time_ms needs a run to read, and "not
  // reached" would be untrue of one that was not made.
  if (s.with_ntc) rows.push_back({translate("SimulationWords", "До 90 % с термистором, мс"), time_ms(*s.with_ntc)});
  return rows;
}

// Series and CentreTap both put the two windings in series; the second wording adds the midpoint,
// which sets the two connections apart for someone wiring them.
std::string ConnectionWord(simulation::WindingConnection connection) {
  switch (connection) {
    case simulation::WindingConnection::Single:
      return translate("SimulationWords", "одна обмотка");
    case simulation::WindingConnection::Series:
      return translate("SimulationWords", "две обмотки последовательно");
    case simulation::WindingConnection::Parallel:
      return translate("SimulationWords", "две обмотки параллельно");
    case simulation::WindingConnection::CentreTap:
      return translate("SimulationWords", "две обмотки последовательно, средняя точка");
  }
  return {};
}

namespace {

// These are short phrases for the brackets after the regulation percentage, so the reader sees
// whether the number is a datasheet's or an estimate.
std::string RegulationFromWord(simulation::RegulationFrom from) {
  switch (from) {
    case simulation::RegulationFrom::Datasheet:
      return translate("SimulationWords", "по паспорту");
    case simulation::RegulationFrom::OffLoadVoltage:
      return translate("SimulationWords", "по напряжению без нагрузки");
    case simulation::RegulationFrom::Estimate:
      return translate("SimulationWords", "оценка по мощности");
  }
  return {};
}

}  // namespace

// The last two rows come from with_part and the others from u, so the caller has to pass the
// simulation made with this same transformer. Regulation and load ratio are fractions and are
// multiplied by 100: a ratio of 0.853 is shown as 85.3.
std::vector<TransformerLine> TransformerLines(const simulation::TransformerUse& u,
                                              const simulation::SimulationResult& with_part, char separator) {
  const simulation::TransformerOffer& o = u.offer;
  return {
      {translate("SimulationWords", "Трансформатор"), o.row.name},
      {translate("SimulationWords", "Серия"), o.row.maker_series},
      {translate("SimulationWords", "Мощность, ВА"), GeneralText(o.row.VA, separator)},
      {translate("SimulationWords", "Обмотки"), ConnectionWord(o.connection)},
      {translate("SimulationWords", "Номинальное напряжение, В"), Fixed(o.rated_V, 2, separator)},
      {translate("SimulationWords", "Номинальный ток, А"), Fixed(o.rated_A, 3, separator)},
      {translate("SimulationWords", "Рост напряжения без нагрузки, %"),
       Fixed(100 * u.winding.regulation, 1, separator) + " (" + RegulationFromWord(u.winding.from) + ")"},
      {translate("SimulationWords", "Действующий ток обмотки, А"), Fixed(u.secondary_rms_A, 3, separator)},
      {translate("SimulationWords", "Загрузка по мощности, %"), Fixed(100 * u.load_ratio, 1, separator)},
      {translate("SimulationWords", "ВА обмотки на Вт нагрузки"), Fixed(u.capacitor_input_factor, 2, separator)},
      {translate("SimulationWords", "Среднее выходное напряжение с ним, В"), Fixed(with_part.mean_output_V, 3, separator)},
      {translate("SimulationWords", "Размах пульсаций с ним, В"), Fixed(with_part.ripple_pp_V, 3, separator)},
  };
}

// Formats its numbers with the same decimals and scaling as TransformerLines, so the window and
// the command line show the same figures for one part; change both together.
std::string TransformerSummary(const simulation::TransformerUse& u, char separator) {
  return Fill(translate("SimulationWords", "Трансформатор %1: %2 ВА, %3, %4 В; загрузка %5 %, ВА/Вт %6"),
              {u.offer.row.name, GeneralText(u.offer.row.VA, separator), ConnectionWord(u.offer.connection),
               Fixed(u.offer.rated_V, 2, separator), Fixed(100 * u.load_ratio, 1, separator),
               Fixed(u.capacitor_input_factor, 2, separator)});
}

// Works through three outcomes in order: a failed circuit, no fitting part, and a chosen part. The
// first two return early, so the checks on a chosen part can rely on t.use being there. An empty
// list means a chosen part with nothing to remark on.
std::vector<std::string> TransformerNotes(const simulation::TransformerCheck& t, char separator) {
  std::vector<std::string> notes;
  // Volt-amperes with two significant digits at least: 0.011 VA is not 0.0.
  const auto va = [&](double x) { return Fixed(x, simulation::DecimalsShowing(x, 1), separator); };
  // Comes first because the current of a circuit that misses its voltage says nothing about the
  // power needed; notes on the need or on a part would rest on that current.
  if (t.failed) {
    notes.push_back(Fill(translate("SimulationWords",
                                   "Трансформатор из таблицы не подобран: схема даёт в среднем %1 В из заданных %2 В, "
                                   "и её ток ничего не говорит о нужной мощности."),
                         {Fixed(t.failed->mean_output_V, 3, separator), GeneralText(t.failed->asked_V, separator)}));
    return notes;
  }
  // The voltage range runs from the need up to the need plus the allowed excess, which is a
  // fraction: an excess of 0.2 would turn 10 V into 12 V.
  if (!t.use) {
    notes.push_back(Fill(translate("SimulationWords",
                                   "Ни один трансформатор из таблицы не подходит: нужно %1 В (до %2 В) и не меньше %3 ВА."),
                         {Fixed(t.need_V, 2, separator),
                          Fixed(t.need_V * (1 + simulation::kVoltageExcessMax), 2, separator), va(t.need_VA)}));
    // Adds how far the last part tried was overloaded, as a second note after the need. This part
    // is not a choice, so it is reported only here, where t.use is empty.
    if (t.overloaded) {
      const simulation::TransformerUse& o = *t.overloaded;
      notes.push_back(Fill(translate("SimulationWords",
                                     "С трансформатором %1 (%2 В) обмотка нагружена на %3 ВА при номинальных %4 ВА."),
                           {o.offer.row.name, Fixed(o.offer.rated_V, 2, separator), va(o.used_VA),
                            GeneralText(o.offer.row.VA, separator)}));
    }
    return notes;
  }
  const simulation::TransformerUse& u = *t.use;
  // This check and the two after it are independent, so one part can collect up to three notes, in
  // this order. A load ratio of exactly 1 is a full load and not an overload.
  if (u.load_ratio > 1) {
    notes.push_back(Fill(translate("SimulationWords", "Трансформатор %1 перегружен: %2 ВА при номинальных %3 ВА."),
                         {u.offer.row.name, va(u.used_VA), GeneralText(u.offer.row.VA, separator)}));
  }
  if (u.offer.rated_V < t.need_V) {
    notes.push_back(Fill(translate("SimulationWords", "Напряжение трансформатора %1 В ниже нужного %2 В."),
                         {Fixed(u.offer.rated_V, 2, separator), Fixed(t.need_V, 2, separator)}));
  }
  // Tells the reader that the off-load rise is an estimate. Regulation from a datasheet or from an
  // off-load voltage adds no note.
  if (u.winding.from == simulation::RegulationFrom::Estimate) {
    notes.push_back(Fill(translate("SimulationWords",
                                   "Для трансформатора %1 паспорт не даёт ни стабильности, ни напряжения без нагрузки: "
                                   "рост напряжения %2 % оценён по мощности."),
                         {u.offer.row.name, Fixed(100 * u.winding.regulation, 1, separator)}));
  }
  return notes;
}

// Always returns seven rows in a fixed order; what is missing or not needed changes the text of a
// row and not the number of rows. It borrows SwitchOnRow as a plain pair of name and text.
std::vector<SwitchOnRow> RegulatorRows(const simulation::RegulatorCheck& k, char separator) {
  const auto shown = [&](std::optional<double> value, int decimals) {
    return value ? Fixed(*value, decimals, separator) : UnknownText();
  };
  // Takes the value as text because the callers format it differently: the input voltage with two
  // decimals, the load current in general form. An input of 18.5 against 35 reads "18.50
  // (допустимо 35)".
  const auto against = [&](const std::string& value, double limit) {
    return Fill(translate("SimulationWords", "%1 (допустимо %2)"), {value, GeneralText(limit, separator)});
  };
  // Settled before the rows are built, since it fills the last of them; it would stay empty for a
  // need outside the three cases.
  std::string heatsink;
  switch (k.heatsink) {
    case simulation::HeatSinkNeed::None:
      heatsink = translate("SimulationWords", "не нужен");
      break;
    case simulation::HeatSinkNeed::Needed:
      // Needed has to come with a thermal resistance, for the optional is read here without a
      // test. The other two cases do not touch it.
      heatsink = Fixed(*k.heatsink_K_per_W, 1, separator);
      break;
    case simulation::HeatSinkNeed::Impossible:
      heatsink = translate("SimulationWords", "невозможен");
      break;
  }
  std::vector<SwitchOnRow> rows;
  rows.push_back({translate("SimulationWords", "Стабилизатор"),
                  Fill(translate("SimulationWords", "%1 на %2 В"), {k.name, GeneralText(k.regulated_V, separator)})});
  rows.push_back({translate("SimulationWords", "Падение напряжения стабилизатора, В"), shown(k.dropout_V, 2)});
  rows.push_back({translate("SimulationWords", "Запас в провале пульсаций, В"), shown(k.headroom_min_V, 2)});
  rows.push_back({translate("SimulationWords", "Наибольшее входное напряжение, В"),
                  against(Fixed(k.input_max_V, 2, separator), k.input_limit_V)});
  rows.push_back({translate("SimulationWords", "Ток стабилизатора, А"),
                  against(GeneralText(k.load_A, separator), k.current_max_A)});
  rows.push_back({translate("SimulationWords", "Рассеиваемая мощность, Вт"), Fixed(k.dissipation_max_W, 2, separator)});
  // The ambient temperature goes into the row's name because the required resistance holds only
  // for that temperature.
  rows.push_back({Fill(translate("SimulationWords", "Радиатор при %1 °C, К/Вт"), {GeneralText(k.ambient_C, separator)}),
                  heatsink});
  return rows;
}

}  // namespace dorvantel::words
