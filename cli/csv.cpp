#include "cli/csv.h"

namespace dorvantel::cli {

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvField(fields[i]);
  }
  return line + "\r\n";
}

std::vector<std::string> FieldColumns() {
  std::vector<std::string> columns;
  for (Field field : AllFields()) columns.emplace_back(FieldName(field));
  columns.emplace_back("diodsel");
  columns.emplace_back("diodsel_count");
  return columns;
}

std::vector<std::string> FieldValues(const FieldSet& fields) {
  std::vector<std::string> values;
  for (Field field : AllFields()) values.push_back(fields.text(field));
  values.push_back(fields.shownText());
  values.push_back(std::to_string(fields.itemCount()));
  return values;
}

}  // namespace dorvantel::cli
