#pragma once
// The fields of the main window as one JSON object.
#include <nlohmann/json.hpp>
#include <string>

#include "core/field_set.h"

namespace dorvantel::cli {

// Keys are the control names in window order; the list `diodsel` stands
// where the window has it, after Idir, as {"items": [...], "text": "..."}.
nlohmann::ordered_json FieldsJson(const FieldSet& fields);

// UTF-8 text, indented, with a line break at the end.
std::string JsonText(const nlohmann::ordered_json& value);

}  // namespace dorvantel::cli
