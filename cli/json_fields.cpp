#include "cli/json_fields.h"

#include "cli/field_numbers.h"

namespace dorvantel::cli {
namespace {

constexpr int kIndent = 2;

std::string Dump(const nlohmann::ordered_json& value) {
  // Texts are UTF-8 throughout; a stray byte would come out replaced rather
  // than abort the output.
  return value.dump(kIndent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

nlohmann::ordered_json FieldsJson(const FieldRecord& fields) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (Field field : AllFields()) {
    object[std::string(FieldName(field))] = fields.text(field);
    if (field == Field::NeededForwardCurrent) {
      nlohmann::ordered_json items = nlohmann::ordered_json::array();
      for (int i = 0; i < fields.itemCount(); ++i) items.push_back(fields.itemText(i));
      object["diodsel"] = {{"items", std::move(items)}, {"text", fields.shownText()}};
    }
  }
  return object;
}

nlohmann::ordered_json ResultJson(const FieldRecord& fields) {
  nlohmann::ordered_json object = FieldsJson(fields);
  object["values"] = FieldNumbers(ReadDesignValues(fields));
  return object;
}

std::string JsonText(const nlohmann::ordered_json& value) { return Dump(value) + "\n"; }

void AppendJsonArrayElement(std::string& out, const nlohmann::ordered_json& value) {
  // A dump holds line breaks only between its tokens (strings escape
  // theirs), so indenting every line indents the element.
  const std::string element = Dump(value);
  out.append(kIndent, ' ');
  for (char c : element) {
    out += c;
    if (c == '\n') out.append(kIndent, ' ');
  }
}

}  // namespace dorvantel::cli
