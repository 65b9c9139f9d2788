#pragma once
// The fields of the main window as one JSON object.
#include <nlohmann/json.hpp>
#include <string>

#include "core/field_set.h"

namespace dorvantel::cli {

// Keys are the control names in window order; the list `diodsel` stands
// where the window has it, after Idir, as {"items": [...], "text": "..."}.
nlohmann::ordered_json FieldsJson(const FieldRecord& fields);

// FieldsJson and, last, "values": the results as numbers (FieldNumbers).
// This is what --json prints after a calculation; throws ConversionError as
// ReadDesignValues does for fields that were never calculated.
nlohmann::ordered_json ResultJson(const FieldRecord& fields);

// UTF-8 text, indented, with a line break at the end.
std::string JsonText(const nlohmann::ordered_json& value);

// One element of an array that JsonText would print: indented one level
// deeper, without the line break or comma that follows it. The array
// "[\n" + element + ",\n" + element + ... + "\n]\n" is JsonText's, byte for
// byte, so that it can be written one element at a time.
void AppendJsonArrayElement(std::string& out, const nlohmann::ordered_json& value);

}  // namespace dorvantel::cli
