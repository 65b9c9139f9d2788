#pragma once
// The three inputs on the command line: a value or a range FROM:TO, within
// the limits and steps of the window's spin buttons.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvantel::cli {

struct InputLimits {
  std::string_view argument;  // "VOLTS", as the usage line names it
  int minimum;
  int maximum;
  int step;
  std::string_view rule;  // what the argument accepts, for messages
};

inline constexpr InputLimits kVoltsLimits{"VOLTS", 1, 100, 1, "напряжение задаётся от 1 до 100 В с шагом 1"};
inline constexpr InputLimits kMilliampsLimits{"MILLIAMPS", 100, 10000, 100,
                                              "ток задаётся от 100 до 10000 мА с шагом 100"};
inline constexpr InputLimits kMillivoltsLimits{"MILLIVOLTS", 1, 1000, 1,
                                               "амплитуда пульсаций задаётся от 1 до 1000 мВ с шагом 1"};

// The values an input takes, from `from` to `to` by `step`. A single value is
// a range of one that was not written as a range.
struct InputRange {
  int from = 0;
  int to = 0;
  int step = 1;
  bool writtenAsRange = false;

  std::vector<int> values() const;
};

// A plain decimal integer: digits only, leading zeros allowed in any number.
// Nothing for any other text or a value above 999 999 999.
std::optional<int> ReadDecimal(std::string_view text);

// "16" or "1:100". Throws UsageError naming the argument and its rule for a
// text that is not a plain decimal integer (no sign, point, exponent or
// blank), a value outside the limits or off the step, or a range whose start
// lies above its end.
InputRange ParseInputRange(std::string_view text, const InputLimits& limits);

}  // namespace dorvantel::cli
