#pragma once
// The records of a comma-separated text, one at a time, each with the line it
// starts on: the one reader of the parts tables in data/ (the diodes' surge
// ratings, the transformers, the regulators).
//
// The text is read as RFC 4180 has it, with LF or CR LF line ends:
//   a,b,c            -> {"a", "b", "c"}
//   a,,              -> {"a", "", ""}
//   "a, b",c         -> {"a, b", "c"}         a quoted field holds commas,
//   "say ""hi""",c   -> {"say \"hi\"", "c"}   doubled quotes,
//   "one<LF>two",c   -> {"one\ntwo", "c"}     and line ends, kept as they stand
//   (an empty line)  -> {""}                  a table decides what that means
// A quote opens a quoted field only as the field's first character; anywhere
// else it is kept as it stands. A CR not followed by LF is data. The text's
// last record needs no line end, and a line end at the text's end starts no
// further record.
//
// Hand-written on purpose: libcsv (libcsv-dev) strips blanks around unquoted
// fields and drops empty lines unless told otherwise, and neither it nor the
// header-only fast-cpp-csv-parser (libfccp-dev) says on which line a record
// starts, which every refusal of a table names; the reader is forty lines.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dorvantel {

struct CsvRecord {
  int line = 0;  // the line, from 1, that the record starts on
  std::vector<std::string> fields;  // at least one
};

// A quoted field that the text leaves open: every table refuses it in its own
// words, naming `line`, the line of the quote that opened the field.
class CsvUnclosedQuote : public std::runtime_error {
 public:
  explicit CsvUnclosedQuote(int line);
  int line() const { return line_; }

 private:
  int line_;
};

// The records of `text`, which must outlive the reader, in order.
class CsvRecords {
 public:
  explicit CsvRecords(std::string_view text) : text_(text) {}

  // The next record, or nothing at the text's end; throws CsvUnclosedQuote
  // for a quoted field that runs to the text's end (the reader then stays at
  // the end).
  std::optional<CsvRecord> Next();

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

}  // namespace dorvantel
