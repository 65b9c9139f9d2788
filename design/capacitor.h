#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/field_set.h"

namespace dorvantel {

// Standard capacitances (uF) and working voltages (V), ascending.
inline constexpr std::array<double, 17> CapacitorSeries = {
    4.7, 10, 22, 33, 47, 100, 220, 330, 470, 1000, 2200, 3300, 4700, 6800, 10000, 15000, 22000};
inline constexpr std::array<std::int32_t, 14> CapacitorVoltages = {6,   10,  16,  25,  35,  50,  63,
                                                                  100, 160, 200, 250, 350, 400, 450};

// Cond's text between and after the two numbers: "2200 мкФ х 35 В".
inline constexpr std::string_view kCapacitorBetween = " мкФ х ";
inline constexpr std::string_view kCapacitorEnd = " В";

// Writes Cond: the smallest standard capacitance not below the shown Ccond
// and the smallest standard voltage not below sqrt(2) x the shown Uent
// ("2200 мкФ х 35 В"), or "Нет вариантов" above 22000 uF. Below 4 V of
// output the voltage is always 6 V.
void SelectCapacitor(FieldRecord& fields);

}  // namespace dorvantel
