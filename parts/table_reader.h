#pragma once
// The one reader of a parts table's text, row by row, that every table of
// data/ goes through (transformer_table.h, regulator_table.h,
// diode_surge.h, capacitor_table.h): the checks that all tables share are
// made here once, so that a new table is its columns and its own rows.
//
// The text: UTF-8 (a byte order mark before the header is passed over), CSV
// as parts/csv_records.h reads it, lines ending in LF or CR LF (a CR alone
// is refused, naming its line), blank lines at the end passed over (one
// between rows is refused). The header must be exactly the documented
// columns, in order; each row has as many fields, each field is UTF-8
// without a byte 0, and each cell obeys its column's rule
// (table_columns.h): a required one is given; a number is written
//   [-]digits[.digits]       ("12", "0.95", "-40"; not "1e3", "inf", "1,5")
// and lies in its range; a choice is one of its words; a text has no blanks
// at its ends. The key columns (a name, or maker and part) are unique,
// checked with a hash set as the rows come.
//
// Every refusal is a TableError (table_refusal.h) with the table, its path,
// the line the row starts on and the column.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "parts/csv_records.h"
#include "parts/table_columns.h"
#include "parts/table_refusal.h"

namespace dorvantel {

class PartsTableReader {
 public:
  // Reads the header of `text` (which must outlive the reader, as must
  // `columns` and `key`). `key` lists the columns that together must be
  // unique; `path` is what the refusals name.
  PartsTableReader(std::string_view text, PartsTable table, std::filesystem::path path,
                   std::span<const ColumnRule> columns, std::span<const std::size_t> key);

  // Reads the next row, every cell checked; false at the table's end.
  bool NextRow();

  // The current row's cell in `column` (an index into the columns).
  const std::string& Cell(std::size_t column) const { return fields_[column]; }
  // The same, moved out: a text column kept in the row (the cell is empty after).
  std::string TakeCell(std::size_t column) { return std::move(fields_[column]); }
  // A guess at the rows to come, from the text's line ends, to reserve for.
  std::size_t RowsExpected() const { return rows_expected_; }
  // A number column's value, nothing where the cell is empty.
  std::optional<double> Number(std::size_t column) const;
  // The line, from 1, that the current row starts on.
  int Line() const { return line_; }

  // Refuses the current row for a rule that ties `column` to `other`.
  [[noreturn]] void RefuseRule(RowRule rule, std::size_t column, std::size_t other) const;
  // Refuses the current row's `column` as out of [low, high] (a rule that
  // depends on another cell).
  [[noreturn]] void RefuseRange(std::size_t column, double low, double high, bool low_open, bool high_open) const;

 private:
  std::optional<CsvRecord> NextRecord();
  void CheckCell(std::size_t column);
  TableRefusal Refusal(TableProblem problem, std::string column = {}, std::string text = {}) const;

  CsvRecords records_;
  PartsTable table_;
  std::filesystem::path path_;
  std::span<const ColumnRule> columns_;
  std::span<const std::size_t> key_;
  std::unordered_map<std::string, int> seen_;  // a key -> the line of its first row
  std::vector<std::string> fields_;
  std::vector<double> numbers_;  // the current row's number cells, read once by CheckCell
  int line_ = 1;
  std::size_t rows_expected_ = 0;
};

// The text with a UTF-8 byte order mark at its start passed over.
std::string_view WithoutByteOrderMark(std::string_view text);

// Whether `text` is well-formed UTF-8: no stray continuation byte, no
// overlong form, no surrogate, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

}  // namespace dorvantel
