#pragma once
// A generated capacitors' table for tests and the benchmark: `count` rows
// of plausible figures with sources as long as the real tables' (about 250
// bytes a row), part numbers EEU-FC1V0001 upward.
#include <cstdio>
#include <string>

namespace dorvantel::testing {

inline const char* const kCapacitorHeader =
    "part,maker,series,capacitance_uF,rated_V,ripple_A,ripple_at_C,ripple_at_Hz,tan_delta,tan_delta_at_Hz,esr_ohm,"
    "esr_at_Hz,esr_at_C,diameter_mm,length_mm,life_h,life_at_C,source\n";

inline std::string CapacitorRows(int count) {
  std::string text = kCapacitorHeader;
  text.reserve(static_cast<std::size_t>(count) * 260 + 200);
  char row[512];
  for (int i = 1; i <= count; ++i) {
    std::snprintf(row, sizeof row,
                  "EEU-FC1V%04d,Maker,FC,%d,%d,%.3f,105,100000,0.12,120,%.3f,100000,20,%d,%d,%d,105,"
                  "\"Maker, FC series datasheet, Rev. %d: Table 2 (rated ripple current at 100 kHz and 105 °C), "
                  "Table 3 (impedance at 100 kHz and 20 °C), endurance\"\n",
                  i, 10 + i % 1000, 6 + i % 60, 0.1 + (i % 50) * 0.05, 0.01 + (i % 90) * 0.01, 5 + i % 20,
                  11 + i % 30, 1000 + i % 9000, i % 7);
    text += row;
  }
  return text;
}

}  // namespace dorvantel::testing
