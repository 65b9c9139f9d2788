#pragma once
// The results of one calculation as plain numbers, for scripts: JSON numbers
// ("." as the decimal point, no units or words) under names that carry their
// unit. The same numbers feed the "values" object of --json and the extra
// columns of --values.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_set.h"

namespace dorvantel::cli {

struct NumberKey {
  std::string_view name;     // "secondary_voltage_V"
  std::string_view meaning;  // for --help, in Russian
};

// Every key in output order.
const std::vector<NumberKey>& NumberKeys();

// One entry per NumberKeys() item, in that order: the number the field shows
// (an integer where the text has no decimal part), or null where it shows no
// number ("?", "Нет вариантов").
nlohmann::ordered_json FieldNumbers(const FieldRecord& fields);

// The n-th (0-based) number written in `text` with the decimal `separator`
// ("не менее 25,13", "2200 мкФ х 35 В"), or null.
nlohmann::ordered_json NumberInText(std::string_view text, char separator, int n = 0);

// The description of the keys for --help: one line per key.
std::string NumberKeysHelp();

}  // namespace dorvantel::cli
