/*
 * Turns the results of the design search into lines of text for display. Requirement checks pass
 * through one chain: a name with its unit, the figure and bound rounded alike, and a verdict,
 * which RequirementLine joins and BindingText reuses to say why a smaller part fails. Titles and
 * outcome lines are built from the rectifier's and filter's names, and each part of a proposal has
 * a line of its own. The functions keep no state, and where numbers are formatted the caller
 * chooses the decimal separator, so one value must be passed throughout a report.
 */
#include "wording/proposal_words.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "simulation/figures.h"
#include "wording/fixed_number.h"
#include "wording/simulation_words.h"
#include "wording/transformer_order_words.h"
#include "wording/translate.h"

namespace dorvantel::words {
namespace {

using simulation::Requirement;
using simulation::RequirementCheck;

// The decimals a requirement's figures are shown with: a ripple of a few
// millivolts needs three, a rating in volts or amperes two.
int DecimalsOf(Requirement requirement) {
  // These are the fewest decimals, not the final number: RequirementFigures passes the result on
  // as a lower limit and may show more for small values. A requirement added to the enum gets two
  // unless it has a case here.
  switch (requirement) {
    case Requirement::Ripple:
      return 3;
    case Requirement::CapacitorPart:
      return 0;
    case Requirement::TransformerVA:
    case Requirement::Transformer:
      return 1;
    default:
      return 2;
  }
}

}  // namespace

// The unit belongs to the name because the figures are printed as bare numbers; changing the unit
// a check is measured in means changing its text here. Simulation has no unit, as it has no
// figure. There is no default, and a value outside the enum gives an empty name.
std::string RequirementName(Requirement requirement) {
  switch (requirement) {
    case Requirement::OutputVoltage:
      return translate("ProposalWords", "Среднее выходное напряжение при номинальной сети, В");
    case Requirement::Ripple:
      return translate("ProposalWords", "Амплитуда пульсаций при пониженной сети и наименьшей ёмкости, В");
    case Requirement::RegulatorHeadroom:
      return translate("ProposalWords", "Провал на входе стабилизатора при пониженной сети, В");
    case Requirement::RegulatorInput:
      return translate("ProposalWords", "Входное напряжение стабилизатора при повышенной сети без нагрузки, В");
    case Requirement::RegulatorCurrent:
      return translate("ProposalWords", "Ток стабилизатора, А");
    case Requirement::RegulatorHeat:
      return translate("ProposalWords", "Мощность на стабилизаторе, которую отводит радиатор, Вт");
    case Requirement::CapacitorVoltage:
      return translate("ProposalWords", "Наибольшее напряжение на конденсаторе, В");
    case Requirement::CapacitorRipple:
      return translate("ProposalWords", "Ток пульсаций конденсатора при повышенной сети, А");
    case Requirement::CapacitorPart:
      return translate("ProposalWords", "Ёмкость, которую дают конденсаторы таблицы, мкФ");
    case Requirement::DiodeReverse:
      return translate("ProposalWords", "Обратное напряжение диода, В");
    case Requirement::DiodeCurrent:
      return translate("ProposalWords", "Средний ток диода при повышенной сети, А");
    case Requirement::DiodeSurge:
      return translate("ProposalWords", "Пик тока диода при включении, А");
    case Requirement::DiodeType:
      return translate("ProposalWords", "Средний ток, который выдерживает тип диода из каталога, А");
    case Requirement::TransformerVA:
      return translate("ProposalWords", "Мощность трансформатора, ВА");
    case Requirement::Transformer:
      return translate("ProposalWords", "Мощность трансформатора из таблицы или под заказ, ВА");
    case Requirement::Simulation:
      return translate("ProposalWords", "Моделирование схемы");
  }
  return {};
}

// Positions count from 0, and every position above it is worded as the second. Only the three
// capacitor requirements have such wording; for the others the position is ignored and the plain
// name is used.
std::string RequirementName(const RequirementCheck& check) {
  if (check.position > 0) {
    if (check.requirement == Requirement::CapacitorVoltage)
      return translate("ProposalWords", "Наибольшее напряжение на втором конденсаторе, В");
    if (check.requirement == Requirement::CapacitorRipple)
      return translate("ProposalWords", "Ток пульсаций второго конденсатора при повышенной сети, А");
    if (check.requirement == Requirement::CapacitorPart)
      return translate("ProposalWords", "Ёмкость, которую дают конденсаторы таблицы на втором месте, мкФ");
  }
  return RequirementName(check.requirement);
}

// Simulation is tested first, so met() is not even asked for it. Callers that show a verdict
// should take it from here and not from met() directly.
bool RequirementMet(const RequirementCheck& check) {
  return check.requirement != Requirement::Simulation && check.met();
}

RequirementTexts RequirementFigures(const RequirementCheck& check, char separator) {
  // A refused simulation has no figure.
  if (check.requirement == Requirement::Simulation) return {};
  // The value and its bounds with the same decimals, enough for the
  // smallest of them to keep two significant digits.
  const int least = DecimalsOf(check.requirement);
  // The magnitude is taken because the sign has no bearing on how many decimals a figure needs.
  int decimals = simulation::DecimalsShowing(std::abs(check.value), least);
  // The largest count wins, so a value and its limits can be compared digit by digit. For a ripple
  // of 0.0812 against at most 0.1 all get three decimals: 0,081 and 0,100, not 0,1.
  for (const std::optional<double>& bound : {check.min, check.max}) {
    if (bound) decimals = std::max(decimals, simulation::DecimalsShowing(std::abs(*bound), least));
  }
  const auto text = [&](double x) { return Fixed(x, decimals, separator); };
  std::string bound;
  if (!check.min && !check.max) {
    // A rating that no table gives: the figure stands alone.
  } else if (check.min && check.max) {
    // Reached only when both bounds are set, so both dereferences hold; the branches below
    // likewise read only the bound they have tested.
    bound = Fill(translate("ProposalWords", "от %1 до %2"), {text(*check.min), text(*check.max)});
  } else if (check.max) {
    bound = Fill(translate("ProposalWords", "не более %1"), {text(*check.max)});
  } else {
    bound = Fill(translate("ProposalWords", "не менее %1"), {text(*check.min)});
  }
  return {text(check.value), bound};
}

std::string RequirementVerdict(bool met) {
  return met ? translate("ProposalWords", "выполнено") : translate("ProposalWords", "не выполнено");
}

// Picks one of three patterns by which texts are present, so that no empty brackets or stray colon
// appear. A refused simulation gives "Моделирование схемы — не выполнено"; a figure without a
// known rating gets no brackets; the rest show figure, bound and verdict.
std::string RequirementLine(const RequirementCheck& check, char separator) {
  const RequirementTexts figures = RequirementFigures(check, separator);
  const std::string verdict = RequirementVerdict(RequirementMet(check));
  if (figures.value.empty()) return Fill(translate("ProposalWords", "%1 — %2"), {RequirementName(check), verdict});
  if (figures.bound.empty()) {
    return Fill(translate("ProposalWords", "%1: %2 — %3"), {RequirementName(check), figures.value, verdict});
  }
  return Fill(translate("ProposalWords", "%1: %2 (%3) — %4"),
              {RequirementName(check), figures.value, figures.bound, verdict});
}

// Explains why the proposal's part could not be smaller, in three steps: no smaller part exists,
// the smaller one passes as well, or it fails a named requirement. The text starts in lower case
// because BindingLine puts it after a colon.
std::string BindingText(const simulation::Binding& binding, char separator) {
  const bool capacitor = binding.part == simulation::Binding::Part::Capacitor;
  // An empty `smaller` means that there was nothing smaller to try. For a secondary this is the
  // only use of the field; its text is not shown.
  if (binding.smaller.empty()) {
    return capacitor ? translate("ProposalWords", "конденсатора меньше в серии нет, и он один")
                     : translate("ProposalWords", "вторичной обмотки ниже нет");
  }
  // The secondary tried is the proposal's less kBindingStep_V, said so in
  // the text's own units rather than by the search's name for it.
  const std::string smaller =
      capacitor ? binding.smaller
                : Fill(translate("ProposalWords", "на %1 В ниже"), {GeneralText(simulation::kBindingStep_V, separator)});
  // Must come before the dereference of binding.failed below: an empty one means that the smaller
  // part met everything.
  if (!binding.failed) {
    return Fill(capacitor ? translate("ProposalWords", "конденсатор %1 тоже проходит все требования")
                          : translate("ProposalWords", "вторичная обмотка %1 тоже проходит все требования"),
                {smaller});
  }
  const RequirementCheck& failed = *binding.failed;
  const RequirementTexts figures = RequirementFigures(failed, separator);
  // The pattern with %3 and %4 is taken only when both texts exist. If either is empty, the short
  // pattern names just the requirement and the figure is dropped too: a surge current without a
  // known rating gives "конденсатор X не проходит по требованию «Пик тока диода при включении,
  // А»".
  const std::string pattern =
      figures.value.empty() || figures.bound.empty()
          ? (capacitor ? translate("ProposalWords", "конденсатор %1 не проходит по требованию «%2»")
                       : translate("ProposalWords", "вторичная обмотка %1 не проходит по требованию «%2»"))
          : (capacitor ? translate("ProposalWords", "конденсатор %1 не проходит по требованию «%2»: %3 (%4)")
                       : translate("ProposalWords", "вторичная обмотка %1 не проходит по требованию «%2»: %3 (%4)"));
  // The same four arguments serve both lengths of pattern; the short ones have no place for the
  // last two.
  return Fill(pattern, {smaller, RequirementName(failed), figures.value, figures.bound});
}

std::string BindingLine(const simulation::Binding& binding, char separator) {
  return Fill(translate("ProposalWords", "Связывает: %1"), {BindingText(binding, separator)});
}

// The three titles below all take the candidate's name from here, so a proposal, an alternative
// and a nearest miss describe the same candidate in the same words.
std::string CandidateName(simulation::Rectifier rectifier, const simulation::FilterParts& filter, char separator) {
  return Fill(translate("ProposalWords", "%1, %2"), {RectifierName(rectifier), FilterName(filter, separator)});
}

std::string ProposalTitle(simulation::Rectifier rectifier, const simulation::FilterParts& filter, char separator) {
  return Fill(translate("ProposalWords", "Предложение: %1"), {CandidateName(rectifier, filter, separator)});
}

std::string AlternativeTitle(int number, simulation::Rectifier rectifier, const simulation::FilterParts& filter,
                             char separator) {
  return Fill(translate("ProposalWords", "Вариант %1: %2"),
              {std::to_string(number), CandidateName(rectifier, filter, separator)});
}

// Takes the bare requirement, with no position, so a capacitor's requirement is named as for the
// first capacitor.
std::string NothingPassesText(Requirement requirement) {
  return Fill(translate("ProposalWords", "Ни один вариант не проходит: %1"), {RequirementName(requirement)});
}

std::string NearestMissTitle(simulation::Rectifier rectifier, const simulation::FilterParts& filter, char separator) {
  return Fill(translate("ProposalWords", "Ближе всех к требованиям: %1"), {CandidateName(rectifier, filter, separator)});
}

// Names only the kind of filter, where FilterName in CandidateName is given the filter's parts.
// CRC and CLC are the same in every language and so bypass translate.
std::string FilterKindName(simulation::Filter filter) {
  switch (filter) {
    case simulation::Filter::Capacitor:
      return translate("ProposalWords", "конденсатор");
    case simulation::Filter::Crc:
      return "CRC";
    case simulation::Filter::Clc:
      return "CLC";
    case simulation::Filter::ChokeInput:
      return translate("ProposalWords", "LC (дроссель на входе)");
  }
  return {};
}

// `passed` decides first, and a failed requirement is looked at only when it is false. A candidate
// can also fail without a requirement to name, and the line then ends at "не проходит"; without
// that middle case the last return would read an empty optional.
std::string CandidateOutcomeLine(const simulation::CandidateOutcome& o) {
  if (o.passed) {
    return Fill(translate("ProposalWords", "%1, фильтр %2: проходит"),
                {RectifierName(o.rectifier), FilterKindName(o.filter)});
  }
  if (!o.failed) {
    return Fill(translate("ProposalWords", "%1, фильтр %2: не проходит"),
                {RectifierName(o.rectifier), FilterKindName(o.filter)});
  }
  return Fill(translate("ProposalWords", "%1, фильтр %2: не проходит — %3"),
              {RectifierName(o.rectifier), FilterKindName(o.filter), RequirementName(*o.failed)});
}

// The struct is filled by position, so these four must stay in the order of its members: name,
// value, bound, verdict.
RequirementHeadings RequirementTableHeadings() {
  return {translate("ProposalWords", "Требование"), translate("ProposalWords", "Значение"),
          translate("ProposalWords", "Граница"), translate("ProposalWords", "Итог")};
}

std::string CandidatesTitle() { return translate("ProposalWords", "Испробованы:"); }

std::string NoRegulatorForAutoText(double volts, char separator) {
  return Fill(translate("ProposalWords",
                        "В таблице стабилизаторов нет стабилизатора на %1 В: схема подобрана без стабилизатора."),
              {GeneralText(volts, separator)});
}

// The arguments must follow the order of %1 to %7. The mains tolerance is shown both ways and the
// capacitor's only downwards, so both percentages are expected as positive numbers: 20 gives "−20
// %".
std::string ProposalInputsLine(const simulation::ProposalRequest& r, char separator) {
  const DesignValues& d = r.design;
  return Fill(translate("ProposalWords",
                        "Подбор: %1 В, %2 мА, пульсации %3 мВ; сеть %4 Гц ± %5 %, ёмкость −%6 %, воздух %7 °C"),
              {GeneralText(d.output_voltage_V, separator), GeneralText(d.output_current_mA, separator),
               GeneralText(d.ripple_mV, separator), GeneralText(r.mains_hz, separator),
               GeneralText(r.tolerances.mains_pct, separator), GeneralText(r.tolerances.capacitor_pct, separator),
               GeneralText(r.ambient_C, separator)});
}

// Without a regulator regulated_V is not read. With one, the voltage comes from the request and
// not from the regulator's own entry, while the name comes from that entry.
std::string ProposalRegulatorLine(const simulation::ProposalRequest& r, char separator) {
  if (!r.regulator) return translate("ProposalWords", "Без стабилизатора");
  return Fill(translate("ProposalWords", "Стабилизатор %1 на %2 В"),
              {r.regulator->name, GeneralText(r.regulated_V, separator)});
}

std::string DiodesLine(int count, const ChosenDiode& diode, std::optional<double> surge_A, char separator) {
  const auto figure = [&](const std::optional<double>& x) {
    // A figure that the diode lacks is shown as a question mark, so the line keeps its shape and
    // does not pass an unknown off as zero.
    return x ? GeneralText(*x, separator) : std::string("?");
  };
  const std::string surge = surge_A ? Fill(translate("ProposalWords", "ударный ток %1 А"), {GeneralText(*surge_A, separator)})
                                    : translate("ProposalWords", "ударный ток неизвестен");
  // Both patterns share one list of arguments, so the single diode's starts at %2 and leaves the
  // count unused. A translation must keep these numbers: renumbering from %1 would print the count
  // in place of the diode's name.
  const std::string pattern = count > 1 ? translate("ProposalWords", "Диоды: %1 × %2 (Uпр %3 В, Uобр %4 В, Iпр %5 А, %6)")
                                        : translate("ProposalWords", "Диод: %2 (Uпр %3 В, Uобр %4 В, Iпр %5 А, %6)");
  return Fill(pattern, {std::to_string(count), diode.name, figure(diode.forward_voltage_V),
                        figure(diode.max_reverse_voltage_V), figure(diode.forward_current_A), surge});
}

std::string TransformerOrderPartLine(const simulation::TransformerOrder& order, char separator) {
  return Fill(translate("ProposalWords", "Трансформатор под заказ: %1"), {TransformerOrderLine(order, separator)});
}

// The current always has two decimals. The resistance has at least two and gets more when it is
// small, so that a winding of a few milliohms is not shown as 0,00.
std::string ChokeLine(const simulation::ChokeSpec& c, char separator) {
  return Fill(translate("ProposalWords",
                        "Дроссель под заказ: %1 мГн, ток %2 А, сопротивление обмотки не более %3 Ом"),
              {GeneralText(c.inductance_mH, separator), Fixed(c.current_A, 2, separator),
               Fixed(c.resistance_ohm, simulation::DecimalsShowing(c.resistance_ohm, 2), separator)});
}

std::string FilterResistorLine(double resistance_ohm, double load_A, char separator) {
  // I²R with the load current alone: 2 A through 0.5 Ohm gives 2 W. The current must be in
  // amperes; the request holds milliamperes, and passing those would make the heat a million times
  // too large. Ripple current in the resistor is not counted, which is why the text says "около".
  const double heat_W = load_A * load_A * resistance_ohm;
  return Fill(translate("ProposalWords", "Резистор фильтра: %1 Ом, около %2 Вт при полной нагрузке"),
              {GeneralText(resistance_ohm, separator), Fixed(heat_W, simulation::DecimalsShowing(heat_W, 2), separator)});
}

// The energy is optional: without it the line ends after the cold resistance. The resistance gets
// at least one decimal and the energy at least two, each more if it is small.
std::string NtcLine(double cold_ohm, std::optional<double> energy_J, char separator) {
  const std::string cold = Fixed(cold_ohm, simulation::DecimalsShowing(cold_ohm, 1), separator);
  if (!energy_J) return Fill(translate("ProposalWords", "Термистор NTC: %1 Ом в холодном состоянии"), {cold});
  return Fill(translate("ProposalWords", "Термистор NTC: %1 Ом в холодном состоянии, энергия включения %2 Дж"),
              {cold, Fixed(*energy_J, simulation::DecimalsShowing(*energy_J, 2), separator)});
}

std::string RegulatorPartLine(const simulation::RegulatorCheck& k, char separator) {
  std::string heatsink;
  switch (k.heatsink) {
    case simulation::HeatSinkNeed::None:
      heatsink = translate("ProposalWords", "без радиатора");
      break;
    case simulation::HeatSinkNeed::Needed:
      // Needed promises that heatsink_K_per_W holds a value: it is read here without a check, so
      // whoever builds the RegulatorCheck must set the two together. The figure is an upper limit,
      // since a lower thermal resistance cools better.
      heatsink = Fill(translate("ProposalWords", "радиатор не более %1 К/Вт"), {Fixed(*k.heatsink_K_per_W, 1, separator)});
      break;
    case simulation::HeatSinkNeed::Impossible:
      heatsink = translate("ProposalWords", "радиатора, который удержал бы его, нет");
      break;
  }
  return Fill(translate("ProposalWords", "Стабилизатор: %1 на %2 В, %3"),
              {k.name, GeneralText(k.regulated_V, separator), heatsink});
}

// At least two decimals are kept, and more for a small loss, as for the other powers and
// resistances computed here.
std::string LossLine(double loss_W, char separator) {
  return Fill(translate("ProposalWords", "Потери при номинальной сети: %1 Вт"),
              {Fixed(loss_W, simulation::DecimalsShowing(loss_W, 2), separator)});
}

// Rounded to a whole cubic millimetre before it is formatted, so no fraction reaches the text:
// 12499.6 is shown as 12500.
std::string CapacitorVolumeLine(double volume_mm3, char separator) {
  return Fill(translate("ProposalWords", "Объём конденсаторов: %1 мм³"), {GeneralText(std::round(volume_mm3), separator)});
}

}  // namespace dorvantel::words
