#pragma once
// The words for the capacitors chosen from the table of real parts
// (simulation/capacitor_choice.h), for the window and the command line:
//
//   CapacitorPositionName(First, Doubler) -> "Конденсаторы фильтра (каждый из двух)"
//   CapacitorSummary(pick of 5 x EEUFR1V471L( ), ',')
//     -> "5 × EEUFR1V471L( ) (Panasonic FR-A): 470 мкФ × 35 В; ток пульсаций 0,94 А
//         на каждый при допустимых 1,01 А на 100 Гц; ESR 0,034 Ом; срок службы 1 086 116 ч при 40 °C"
//   CapacitorNotes(…) -> "Ни один конденсатор из таблицы не выдерживает 600,00 В."
#include <string>
#include <vector>

#include "simulation/capacitor_choice.h"

namespace dorvantel::words {

// The position's name, saying where one choice stands for several capacitors.
std::string CapacitorPositionName(simulation::CapacitorPosition position, simulation::Rectifier rectifier);

// The part, its count and its figures in one line; `ambient_C` is the
// endurance's temperature.
std::string CapacitorSummary(const simulation::CapacitorPick& pick, double ripple_Hz, double ambient_C, char separator);

// The needs of the position, for the line of a position without a part:
//   "не подобран: нужно 2200 мкФ, не ниже 27,40 В, ток пульсаций 4,70 А на 100 Гц"
std::string CapacitorNeedText(const simulation::CapacitorDuty& duty, char separator);

// What the user should know, each a sentence: what no part of the table
// meets, what a named part fails, that the endurance holds only within the
// ripple rating, a rating taken below the series' first printed column, a
// loss factor estimated for want of a printed one.
std::vector<std::string> CapacitorNotes(const simulation::CapacitorChoice& choice, simulation::Rectifier rectifier,
                                        char separator);

// The part chosen with the design's estimated transformer carries more with
// the transformer of the table or to order (a lower winding resistance draws
// sharper pulses): "С выбранным трансформатором ток пульсаций ... больше допустимого ...".
std::string CapacitorOverloadedByTransformerText(const simulation::CapacitorChoice& choice, double ripple_A,
                                                 simulation::Rectifier rectifier, char separator);

}  // namespace dorvantel::words
