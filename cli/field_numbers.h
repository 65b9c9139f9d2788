#pragma once
// The results of one calculation as plain numbers, for scripts: JSON numbers
// ("." as the decimal point, no units or words) under names that carry their
// unit. The same numbers feed the "values" object of --json and the extra
// columns of --values.
//
// Each number is its field's text read as a number (DesignValues); a whole
// number is written without a fraction ("2000", not "2000.0"), any other as
// JSON writes it ("17.77", "1e-05", "1.5e-20"); null (in CSV nothing) where
// the field shows no number ("?", "Нет вариантов").
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_values.h"

namespace dorvantel::cli {

struct NumberKey {
  std::string_view name;     // "secondary_voltage_V"
  std::string_view meaning;  // for --help, in Russian, translated where it is shown
};

// Every key in output order.
const std::vector<NumberKey>& NumberKeys();

// One entry per NumberKeys() item, in that order.
nlohmann::ordered_json FieldNumbers(const DesignValues& design);

// The same numbers as CSV fields, each after a comma: the text that
// FieldNumbers' dump gives each, without building the object.
void AppendCsvNumbers(std::string& out, const DesignValues& design);

// A number as JSON holds it: an integer where it is whole (within 64 bits),
// null where there is none or it is not finite.
nlohmann::ordered_json JsonNumber(std::optional<double> number);

// The description of the keys for --help: one line per key.
std::string NumberKeysHelp();

}  // namespace dorvantel::cli
