#pragma once
// A parts table of data/ (transformers.csv, regulators.csv) read row by row:
// its header checked against the documented columns, each row's field count,
// and its numbers. Every refusal is std::invalid_argument and reads
// "<table> line <n>: <what>", n the line the row starts on.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv_records.h"

namespace dorvantel::simulation {

class PartsTableReader {
 public:
  // Reads the header of `csv` (which must outlive the reader) and refuses one
  // that is not exactly `columns`, in order. `table` is the name that the
  // refusals start with.
  PartsTableReader(std::string_view csv, std::string table, std::span<const std::string_view> columns);

  // The next row's fields, one per column, or nothing at the table's end.
  std::optional<std::vector<std::string>> NextRow();

  // Refuses the row last read (the header before any).
  [[noreturn]] void Refuse(const std::string& what) const;

  // A field that may stay empty (nothing), else a finite number not below 0;
  // anything else is refused as "<column> \"<text>\" is not a number".
  std::optional<double> Number(const std::string& text, std::string_view column) const;
  // The same, where the field must be given: "<column> is missing".
  double Required(const std::string& text, std::string_view column) const;

 private:
  // The next record; an open quote refused at its line.
  std::optional<CsvRecord> NextRecord();

  CsvRecords records_;
  std::string table_;
  std::span<const std::string_view> columns_;
  int line_ = 1;
};

}  // namespace dorvantel::simulation
