#pragma once
// The simulation's words: the figures' names with their units, their number
// texts, the warnings and the failure, for the window's table and the
// command line's text, which both show them alike:
//
//   FigureName(Figure::RipplePeakToPeak)                 -> "Размах пульсаций, В"
//   ShownText({8.8734, 3}, ',')                           -> "8,873"
//   ShownText({4.7, kGeneralForm}, ',')                   -> "4,7"
//   ShownText({std::nullopt, 0}, ',')                     -> "Нет вариантов"
//   WarningText({DiodeReverseAboveRating, 40.5, 35}, ',') -> "Обратное напряжение диода 40,50 В больше допустимого 35 В."
//   SimulationFailure("the supply's figures cannot be simulated")
//       -> "Схему не удалось промоделировать: the supply's figures cannot be simulated"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/figures.h"
#include "simulation/regulator_check.h"
#include "simulation/steady_state.h"
#include "simulation/switch_on.h"
#include "simulation/transformer_choice.h"

namespace dorvantel::words {

std::string FigureName(simulation::Figure figure);

// A number as its figure shows it, with the fields' decimal separator.
std::string ShownText(const simulation::ShownNumber& number, char separator);

// The design's column of a row: empty where the design has no such figure.
std::string DesignedText(const simulation::FigureRow& row, char separator);

// A corner's column heading, short enough for a table column:
//   CornerHeading(Corner::LowMains, {10, 20}, ',') -> "Сеть −10 %, C −20 %"
std::string CornerHeading(simulation::Corner corner, const simulation::CornerTolerances& tolerances, char separator);
// What the corners' table is: "Крайние случаи".
std::string CornersTitle();

// One plain sentence, ending in a full stop.
std::string WarningText(const simulation::Warning& warning, char separator);

// Why the solver refused a circuit, as the reason in SimulationFailure.
std::string RefusalText(simulation::Refusal refusal);
// The same, and for a corner's circuit which corner:
//   "в крайнем случае «Сеть −10 %, C −20 %»: нагрузка разряжает ..."
std::string RefusalText(const simulation::SimulationRefused& refused, char separator);

// Why there are no figures: `reason` is the failure's own message.
std::string SimulationFailure(std::string_view reason);

// The switch-on's figures as rows of a name (with its unit) and a text:
// the first peak, the first half period's I2t, the time to 90 %, the diode's
// surge rating («неизвестно» without one) and the NTC's cold resistance, its
// energy and the peak with it («неизвестно» without a limit to size it for;
// «не нужен» for the NTC when the peak stays below the limit).
struct SwitchOnRow {
  std::string name;
  std::string text;
};
std::vector<SwitchOnRow> SwitchOnRows(const simulation::SwitchOn& switch_on, std::optional<double> diode_surge_A,
                                      char separator);

// The regulator's check as rows of a name and a text, as the switch-on's:
// the part and its output, its dropout («неизвестно» where the datasheet
// gives none), the headroom in the trough, the highest input against its
// limit, the load against its current, the dissipation and the heat sink
// («не нужен» with nothing to dissipate, «невозможен» when none can do).
std::vector<SwitchOnRow> RegulatorRows(const simulation::RegulatorCheck& check, char separator);

// The word for a figure that no data gives.
std::string UnknownText();

// The chosen transformer as rows of a name (with its unit) and a text, for
// the command line's section: the part, its series, its rated VA, how its
// windings are wired, the connection's rated voltage and current, its
// regulation and where that came from, the simulated RMS current, the load
// ratio, the capacitor-input factor and the output with the part:
//   "Загрузка по мощности, %" -> "85,3"
struct TransformerLine {
  std::string name;
  std::string text;
};
std::vector<TransformerLine> TransformerLines(const simulation::TransformerUse& use,
                                              const simulation::SimulationResult& with_part, char separator);

// How the row's windings are wired: "две обмотки параллельно".
std::string ConnectionWord(simulation::WindingConnection connection);

// The same in one line for the window:
//   "Трансформатор PTC7 9V×2: 7 ВА, две обмотки последовательно, 18,00 В; загрузка 85,3 %, ВА/Вт 1,62"
std::string TransformerSummary(const simulation::TransformerUse& use, char separator);

// What the user should know about the choice, each a sentence: that no
// part of the table fits (with the need), that the part is loaded beyond its
// rating (or, none fitting, how far the last part tried was), that a named
// part's voltage is below the need, that the part's
// regulation was estimated. Empty when there is nothing to say.
std::vector<std::string> TransformerNotes(const simulation::TransformerCheck& check, char separator);

// The rectifier, as a line of its own names it:
//   RectifierName(Rectifier::HalfWave) -> "однополупериодный выпрямитель (один диод)"
std::string RectifierName(simulation::Rectifier rectifier);

// The filter, with its parts, as a line of its own names it:
//   FilterName(Filter::Crc, 0.18, 2200, ',') -> "фильтр CRC: резистор 0,18 Ом, второй конденсатор 2200 мкФ"
//   FilterName(Filter::ChokeInput, 10 mH, 0.12 Ohm, ',') -> "фильтр LC (дроссель на входе): дроссель 10 мГн, 0,12 Ом"
std::string FilterName(const simulation::FilterParts& parts, char separator);

}  // namespace dorvantel::words
