#pragma once
// The words of the search for a design that passes (simulation/proposal.h),
// for the window and the command line: the requirements' names with their
// units, their figures and bounds, what bound a proposal, and a line for
// each part of it.
//
//   RequirementName(Requirement::Ripple)
//     -> "Амплитуда пульсаций при пониженной сети и наименьшей ёмкости, В"
//   RequirementFigures({Ripple, 0.0812, {}, 0.1}, ',') -> {"0,081", "не более 0,100"}
//   RequirementLine({OutputVoltage, 12.04, 11.4, 12.6}, ',')
//     -> "Среднее выходное напряжение при номинальной сети, В: 12,04 (от 11,40 до 12,60) — выполнено"
//   BindingText({Capacitor, "2 x EEUFR1V391", {Ripple, 0.112, {}, 0.1}}, ',')
//     -> "конденсатор 2 x EEUFR1V391 не проходит по требованию «Амплитуда пульсаций …, В»: 0,112 (не более 0,100)"
//   BindingText({Secondary, "17 V", {OutputVoltage, …}}, ',')
//     -> "вторичная обмотка на 1 В ниже не проходит по требованию «…»: …"
//   ProposalTitle(Bridge, filter C, ',')
//     -> "Предложение: мостовой выпрямитель (четыре диода), фильтр: конденсатор"
#include <optional>
#include <string>

#include "simulation/proposal.h"

namespace dorvantel::words {

// The requirement's name, its unit after a comma where it has one; a
// capacitor's requirement of the first position.
std::string RequirementName(simulation::Requirement requirement);
// The same, naming the capacitor's position (the second capacitor's).
std::string RequirementName(const simulation::RequirementCheck& check);

// Whether the requirement holds: a refused simulation never does, whatever
// its figures.
bool RequirementMet(const simulation::RequirementCheck& check);

// The figure and its bound as two texts, with the same number of decimals:
// "от 11,40 до 12,60", "не более 0,100", "не менее 13,50"; the bound empty
// where no rating is known (a surge rating that no table gives), both for a
// refused simulation.
struct RequirementTexts {
  std::string value;
  std::string bound;
};
RequirementTexts RequirementFigures(const simulation::RequirementCheck& check, char separator);

// "выполнено" or "не выполнено".
std::string RequirementVerdict(bool met);

// The name, the figures and the verdict in one line (see the top).
std::string RequirementLine(const simulation::RequirementCheck& check, char separator);

// What a smaller part fails, starting in lower case (see the top); without
// a failed requirement, that there is no smaller part or that it passes too.
std::string BindingText(const simulation::Binding& binding, char separator);
// "Связывает: " and the binding's text.
std::string BindingLine(const simulation::Binding& binding, char separator);

// The candidate's rectifier and filter (with the filter's parts):
//   CandidateName(Bridge, filter C, ',') -> "мостовой выпрямитель (четыре диода), фильтр: конденсатор"
std::string CandidateName(simulation::Rectifier rectifier, const simulation::FilterParts& filter, char separator);
// "Предложение: " and the candidate's name.
std::string ProposalTitle(simulation::Rectifier rectifier, const simulation::FilterParts& filter, char separator);
// "Вариант 2: " and the candidate's name; `number` counts from 1 after the proposal.
std::string AlternativeTitle(int number, simulation::Rectifier rectifier, const simulation::FilterParts& filter,
                             char separator);
// "Ни один вариант не проходит: <requirement's name>".
std::string NothingPassesText(simulation::Requirement requirement);
// "Ближе всех к требованиям: " and the candidate's name.
std::string NearestMissTitle(simulation::Rectifier rectifier, const simulation::FilterParts& filter, char separator);
// What was asked, in one line:
//   "Подбор: 12 В, 1000 мА, пульсации 100 мВ; сеть 50 Гц ± 10 %, ёмкость −20 %, воздух 40 °C"
std::string ProposalInputsLine(const simulation::ProposalRequest& request, char separator);
// The regulator asked for, or that none was:
//   "Стабилизатор L7812CV на 12 В" / "Без стабилизатора"
std::string ProposalRegulatorLine(const simulation::ProposalRequest& request, char separator);

// The filter alone, by its kind: "конденсатор", "CRC", "CLC", "LC (дроссель на входе)".
std::string FilterKindName(simulation::Filter filter);
// A candidate and how it ended:
//   "мостовой выпрямитель (четыре диода), фильтр CRC: проходит"
//   "однополупериодный выпрямитель (один диод), фильтр конденсатор: не проходит — Обратное напряжение диода, В"
std::string CandidateOutcomeLine(const simulation::CandidateOutcome& outcome);
// The headings of the requirements' table: the requirement, its figure, its bound, the verdict.
struct RequirementHeadings {
  std::string name, value, bound, verdict;
};
RequirementHeadings RequirementTableHeadings();
// "Испробованы:", before the candidates' lines.
std::string CandidatesTitle();
// --regulator auto with no fixed part for the asked voltage:
//   "В таблице стабилизаторов нет стабилизатора на 13 В: схема подобрана без стабилизатора."
std::string NoRegulatorForAutoText(double volts, char separator);

// The parts, a line each: a name, a colon and the part.
//   DiodesLine(4, "1N5408", {1, 1000, 3}, 200, ',')
//     -> "Диоды: 4 × 1N5408 (Uпр 1 В, Uобр 1000 В, Iпр 3 А, ударный ток 200 А)"
std::string DiodesLine(int count, const ChosenDiode& diode, std::optional<double> surge_A, char separator);
//   "Трансформатор под заказ: 18 В, 50 ВА (…)"
std::string TransformerOrderPartLine(const simulation::TransformerOrder& order, char separator);
//   "Дроссель под заказ: 22 мГн, ток 1,25 А, сопротивление обмотки не более 0,45 Ом"
std::string ChokeLine(const simulation::ChokeSpec& choke, char separator);
//   "Резистор фильтра: 0,68 Ом, около 0,68 Вт при полной нагрузке"
std::string FilterResistorLine(double resistance_ohm, double load_A, char separator);
//   "Термистор NTC: 4,7 Ом в холодном состоянии, энергия включения 0,52 Дж"
std::string NtcLine(double cold_ohm, std::optional<double> energy_J, char separator);
//   "Стабилизатор: L7812CV на 12 В, радиатор не более 5,2 К/Вт" (or "без радиатора", "радиатора, который
//   удержал бы его, нет")
std::string RegulatorPartLine(const simulation::RegulatorCheck& check, char separator);
//   "Потери при номинальной сети: 3,21 Вт"
std::string LossLine(double loss_W, char separator);
//   "Объём конденсаторов: 12 500 мм³"
std::string CapacitorVolumeLine(double volume_mm3, char separator);

}  // namespace dorvantel::words
