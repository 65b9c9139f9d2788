#pragma once
// The three inputs on the command line: a value or a range FROM:TO, within
// the limits and steps of the window's spin buttons.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_set.h"
#include "core/translate.h"

namespace dorvantel::cli {

// An input as the command line names it and speaks of it.
struct InputArgument {
  std::string_view name;  // "VOLTS", as the usage line names it
  InputLimits limits;
  std::string_view quantity;  // "напряжение", in messages
  std::string_view role;      // "выходное напряжение", in --help
  std::string_view unit;      // "В"
};

// The words are translated where they are used (context "InputRange").
inline constexpr InputArgument kVoltsArgument{"VOLTS", kVoltsInput, QT_TRANSLATE_NOOP("InputRange", "напряжение"),
                                              QT_TRANSLATE_NOOP("InputRange", "выходное напряжение"),
                                              QT_TRANSLATE_NOOP("InputRange", "В")};
inline constexpr InputArgument kMilliampsArgument{"MILLIAMPS", kMilliampsInput, QT_TRANSLATE_NOOP("InputRange", "ток"),
                                                  QT_TRANSLATE_NOOP("InputRange", "ток нагрузки"),
                                                  QT_TRANSLATE_NOOP("InputRange", "мА")};
inline constexpr InputArgument kMillivoltsArgument{
    "MILLIVOLTS", kMillivoltsInput, QT_TRANSLATE_NOOP("InputRange", "амплитуда пульсаций"),
    QT_TRANSLATE_NOOP("InputRange", "амплитуда пульсаций"), QT_TRANSLATE_NOOP("InputRange", "мВ")};
inline constexpr std::array<const InputArgument*, 3> kInputArguments = {&kVoltsArgument, &kMilliampsArgument,
                                                                        &kMillivoltsArgument};

// What the argument accepts, for messages: "напряжение задаётся от 1 до 100 В с шагом 1".
std::string InputRule(const InputArgument& input);
// Its line in --help: "выходное напряжение, В: от 1 до 100", with ", кратно 100"
// where the step is not 1.
std::string InputHelp(const InputArgument& input);
// Its range in a sentence: "напряжение (от 1 до 100 В)", "ток (от 100 до
// 10000 мА с шагом 100)".
std::string InputSummary(const InputArgument& input);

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
InputRange ParseInputRange(std::string_view text, const InputArgument& input);

}  // namespace dorvantel::cli
