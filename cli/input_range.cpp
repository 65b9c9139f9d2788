#include "cli/input_range.h"

#include <algorithm>
#include <charconv>

#include "cli/usage_error.h"
#include "core/ascii.h"

namespace dorvantel::cli {
namespace {

using words::translate;

// A word of the arguments' table (quantity, role, unit) in the language spoken.
std::string Word(std::string_view word) { return translate("InputRange", std::string(word).c_str()); }

[[noreturn]] void Refuse(const InputArgument& input, std::string_view text, std::string_view problem = {}) {
  std::string message(input.name);
  message += ": ";
  message += Quoted(text);
  message += " — ";
  if (!problem.empty()) {
    message += problem;
    message += "; ";
  }
  message += InputRule(input);
  throw UsageError(message);
}

// "от 1 до 100"
std::string Bounds(const InputLimits& limits) {
  std::string text = translate("InputRange", "от ");
  text += std::to_string(limits.minimum);
  text += translate("InputRange", " до ");
  text += std::to_string(limits.maximum);
  return text;
}

// A plain decimal integer within the limits and on the step, or nothing.
bool ReadValue(std::string_view text, const InputLimits& limits, int& value) {
  const std::optional<int> read = ReadDecimal(text);
  if (!read) return false;
  value = *read;
  return value >= limits.minimum && value <= limits.maximum && (value - limits.minimum) % limits.step == 0;
}

}  // namespace

std::optional<int> ReadDecimal(std::string_view text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  const std::size_t firstSignificant = text.find_first_not_of('0');
  text = firstSignificant == std::string_view::npos ? text.substr(text.size() - 1) : text.substr(firstSignificant);
  if (text.size() > 9) return std::nullopt;  // 9 digits cannot overflow int
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::vector<int> InputRange::values() const {
  std::vector<int> all;
  for (int v = from; v <= to; v += step) all.push_back(v);
  return all;
}

std::string InputRule(const InputArgument& input) {
  std::string rule = Word(input.quantity);
  rule += translate("InputRange", " задаётся ");
  rule += Bounds(input.limits);
  rule += ' ';
  rule += Word(input.unit);
  rule += translate("InputRange", " с шагом ");
  rule += std::to_string(input.limits.step);
  return rule;
}

std::string InputHelp(const InputArgument& input) {
  std::string help = Word(input.role);
  help += ", ";
  help += Word(input.unit);
  help += ": ";
  help += Bounds(input.limits);
  if (input.limits.step != 1) {
    help += translate("InputRange", ", кратно ");
    help += std::to_string(input.limits.step);
  }
  return help;
}

std::string InputSummary(const InputArgument& input) {
  std::string summary = Word(input.quantity);
  summary += " (";
  summary += Bounds(input.limits);
  summary += ' ';
  summary += Word(input.unit);
  if (input.limits.step != 1) {
    summary += translate("InputRange", " с шагом ");
    summary += std::to_string(input.limits.step);
  }
  summary += ')';
  return summary;
}

InputRange ParseInputRange(std::string_view text, const InputArgument& input) {
  const InputLimits& limits = input.limits;
  InputRange range;
  range.step = limits.step;
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    if (!ReadValue(text, limits, range.from)) Refuse(input, text);
    range.to = range.from;
    return range;
  }

  range.writtenAsRange = true;
  const std::string_view from = text.substr(0, colon);
  const std::string_view to = text.substr(colon + 1);
  if (to.find(':') != std::string_view::npos) {
    Refuse(input, text, translate("InputRange", "ожидается одно значение или диапазон FROM:TO с одним двоеточием"));
  }
  if (!ReadValue(from, limits, range.from)) {
    Refuse(input, text,
           translate("InputRange", "начало диапазона ") + Quoted(from) + translate("InputRange", " не подходит"));
  }
  if (!ReadValue(to, limits, range.to))
    Refuse(input, text,
           translate("InputRange", "конец диапазона ") + Quoted(to) + translate("InputRange", " не подходит"));
  if (range.from > range.to) {
    Refuse(input, text, translate("InputRange", "начало диапазона больше его конца (FROM:TO, FROM не больше TO)"));
  }
  return range;
}

}  // namespace dorvantel::cli
