#include "cli/json_fields.h"

namespace dorvantel::cli {

nlohmann::ordered_json FieldsJson(const FieldSet& fields) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (Field field : AllFields()) {
    object[std::string(FieldName(field))] = fields.text(field);
    if (field == Field::Idir) {
      nlohmann::ordered_json items = nlohmann::ordered_json::array();
      for (int i = 0; i < fields.itemCount(); ++i) items.push_back(fields.itemText(i));
      object["diodsel"] = {{"items", std::move(items)}, {"text", fields.shownText()}};
    }
  }
  return object;
}

std::string JsonText(const nlohmann::ordered_json& value) {
  // Texts are UTF-8 throughout; a stray byte would come out replaced rather
  // than abort the output.
  return value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace dorvantel::cli
