// Reading a parts table's rows and numbers (simulation/parts_table.h).
#include "simulation/parts_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace dorvantel::simulation {

PartsTableReader::PartsTableReader(std::string_view csv, std::string table, std::span<const std::string_view> columns)
    : records_(csv), table_(std::move(table)), columns_(columns) {
  const std::optional<CsvRecord> header = NextRecord();
  const std::vector<std::string> none;
  const std::vector<std::string>& names = header ? header->fields : none;
  if (!std::equal(names.begin(), names.end(), columns_.begin(), columns_.end())) {
    Refuse("the header is not the documented columns");
  }
}

std::optional<CsvRecord> PartsTableReader::NextRecord() {
  try {
    return records_.Next();
  } catch (const CsvUnclosedQuote& open) {
    line_ = open.line();
    Refuse("a quoted field is not closed");
  }
}

std::optional<std::vector<std::string>> PartsTableReader::NextRow() {
  std::optional<CsvRecord> record = NextRecord();
  if (!record) return std::nullopt;
  line_ = record->line;
  if (record->fields.size() != columns_.size()) {
    Refuse(std::to_string(record->fields.size()) + " fields, not " + std::to_string(columns_.size()));
  }
  return std::move(record->fields);
}

void PartsTableReader::Refuse(const std::string& what) const {
  throw std::invalid_argument(table_ + " line " + std::to_string(line_) + ": " + what);
}

std::optional<double> PartsTableReader::Number(const std::string& text, std::string_view column) const {
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
    Refuse(std::string(column) + " \"" + text + "\" is not a number");
  }
  return value;
}

double PartsTableReader::Required(const std::string& text, std::string_view column) const {
  const std::optional<double> value = Number(text, column);
  if (!value) Refuse(std::string(column) + " is missing");
  return *value;
}

}  // namespace dorvantel::simulation
