#include "cli/csv.h"

#include "cli/field_numbers.h"

namespace dorvantel::cli {
namespace {

bool NeedsQuotes(std::string_view text) {
  // One pass, not find_first_of's search per character: a sweep quotes
  // hundreds of millions of fields.
  for (char c : text) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view text) {
  if (!NeedsQuotes(text)) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string CsvField(std::string_view text) {
  std::string field;
  AppendCsvField(field, text);
  return field;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    AppendCsvField(line, fields[i]);
  }
  return line + "\r\n";
}

std::vector<std::string> FieldColumns(bool numbers) {
  std::vector<std::string> columns;
  for (Field field : AllFields()) columns.emplace_back(FieldName(field));
  columns.emplace_back("diodsel");
  columns.emplace_back("diodsel_count");
  if (numbers) {
    for (const NumberKey& key : NumberKeys()) columns.emplace_back(key.name);
  }
  return columns;
}

std::vector<std::string> FieldValues(const FieldRecord& fields, bool numbers) {
  std::vector<std::string> values;
  for (Field field : AllFields()) values.push_back(fields.text(field));
  values.push_back(fields.shownText());
  values.push_back(std::to_string(fields.itemCount()));
  if (numbers) {
    for (const auto& number : FieldNumbers(ReadDesignValues(fields))) {
      values.push_back(number.is_null() ? std::string() : number.dump());
    }
  }
  return values;
}

void AppendCsvRow(std::string& out, const FieldRecord& fields, bool numbers) {
  for (Field field : AllFields()) {
    AppendCsvField(out, fields.text(field));
    out += ',';
  }
  AppendCsvField(out, fields.shownText());
  out += ',';
  out += std::to_string(fields.itemCount());
  if (numbers) AppendCsvNumbers(out, ReadDesignValues(fields));
  out += "\r\n";
}

}  // namespace dorvantel::cli
