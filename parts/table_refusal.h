#pragma once
// The tables of real parts in data/ and why one of them is refused, as codes
// and numbers that wording/parts_words.h puts into words: the file's full
// path, the line and the column, and what stands there.
//
// Every reader of a table (table_file.h, table_reader.h) throws TableError
// and nothing else; its what() is no text for a user.
#include <cstddef>
#include <exception>
#include <filesystem>
#include <string>

#include "catalog/catalog_reader.h"

namespace dorvantel {

enum class PartsTable { Transformers, Regulators, DiodeSurge, Capacitors, CapacitorSeries };

// The table's file name in the current folder or the data folder.
const char* TableFileName(PartsTable table);

// The most bytes a table's file may hold: as the catalog's 1 414 000 for the
// small tables, whose thousand rows with their long sources take far less;
// 8 MiB for the capacitors, some ten thousand rows of a few hundred bytes.
// A file past it (or /dev/zero behind a link) is refused after reading that much.
inline constexpr std::size_t kSmallTableBytes = 1'414'000;
inline constexpr std::size_t kCapacitorTableBytes = 8 * 1024 * 1024;
std::size_t TableLimitBytes(PartsTable table);

enum class TableProblem {
  // At the opening, before anything is read:
  Missing,             // nothing at the path
  DanglingLink,        // a symbolic link to nothing
  IsAFolder,
  LinkLoop,            // the path's links lead round in a circle
  NoReadPermission,    // the file may not be read
  NoFolderPermission,  // a folder on the path may not be entered
  NotARegularFile,     // a named pipe, a device or a socket: kind
  CannotOpen,          // another reason: system_error
  // While reading the file:
  ReadError,           // system_error
  TooLong,             // more than limit_bytes
  // The text:
  Empty,               // not even a header
  WrongHeader,         // text: the header found; expected: the documented one
  LoneCarriageReturn,  // a CR not followed by LF: line
  BlankLine,           // an empty line between rows
  FieldCount,          // count fields where the header has expected_count
  UnclosedQuote,       // a quoted field open to the end, from line
  NotUtf8,             // column: bytes that are no UTF-8
  ZeroByte,            // column: a byte 0
  // A cell (column, text):
  EmptyCell,           // a figure every row needs
  NotANumber,          // not digits with an optional point and sign
  OutOfRange,          // outside low..high (low_open, high_open)
  NotAChoice,          // not one of expected ("a|b|c")
  BlanksAtEnds,        // a name with blanks before or after it
  Duplicate,           // the key text again; its first row is first_line
  // Cells that contradict each other: rule, column and other_column.
  RowRule,
};

// Rules that tie the cells of one row together (scripts/check_parts_tables.py
// applies the same).
enum class RowRule {
  OffLoadNotAboveRated,   // off_load_V not above secondary_V
  FixedWithoutOutput,     // a fixed regulator without output_V
  FixedWithRange,         // a fixed regulator with output_min_V or output_max_V
  AdjustableWithOutput,   // an adjustable regulator with output_V
  AdjustableWithoutMin,   // an adjustable regulator without output_min_V
  RangeNotRising,         // column (the maximum) not above other_column (the minimum)
  NoInputRating,          // neither input_max_V nor input_output_max_V
  BothInputRatings,
  DropoutIncomplete,      // dropout_V, dropout_at_A, dropout_is not all given or all empty
  InputNotAboveOutput,    // input_max_V not above output_V
  MinAboveMax,            // a series rule's minimum above its maximum
};

struct TableRefusal {
  PartsTable table = PartsTable::Transformers;
  std::filesystem::path path;  // absolute
  TableProblem problem = TableProblem::Missing;
  int line = 0;        // from 1; 0 for the file as a whole
  std::string column;  // the column's name, where one is at fault
  std::string text;    // the cell, or the header, as found
  std::string expected;  // WrongHeader: the documented header; NotAChoice: "a|b|c"
  double low = 0, high = 0;  // OutOfRange
  bool low_open = true, high_open = false;
  int count = 0, expected_count = 0;  // FieldCount
  int first_line = 0;                 // Duplicate
  FileKind kind = FileKind::Device;   // NotARegularFile
  int system_error = 0;               // CannotOpen, ReadError
  std::size_t limit_bytes = 0;        // TooLong
  RowRule rule = RowRule::OffLoadNotAboveRated;
  std::string other_column, other_text;  // RowRule
};

class TableError : public std::exception {
 public:
  explicit TableError(TableRefusal refusal) : refusal_(std::move(refusal)) {}
  const TableRefusal& refusal() const { return refusal_; }
  // For a debugger only: programs word refusal() (wording/parts_words.h).
  const char* what() const noexcept override { return "parts table refused"; }

 private:
  TableRefusal refusal_;
};

}  // namespace dorvantel
