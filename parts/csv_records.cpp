// The one reader of comma-separated records (core/csv_records.h).
#include "parts/csv_records.h"

namespace dorvantel {

CsvUnclosedQuote::CsvUnclosedQuote(int line)
    : std::runtime_error("line " + std::to_string(line) + ": a quoted field is not closed"), line_(line) {}

std::optional<CsvRecord> CsvRecords::Next() {
  if (at_ >= text_.size()) return std::nullopt;
  CsvRecord record{line_, std::vector<std::string>(1)};
  bool quoted = false;
  int quote_line = 0;
  while (at_ < text_.size()) {
    const char c = text_[at_++];
    std::string& field = record.fields.back();
    if (quoted) {
      if (c != '"') {
        if (c == '\n') ++line_;
        field += c;
      } else if (at_ < text_.size() && text_[at_] == '"') {
        field += '"';
        ++at_;
      } else {
        quoted = false;
      }
    } else if (c == '"' && field.empty()) {
      quoted = true;
      quote_line = line_;
    } else if (c == ',') {
      record.fields.emplace_back();
    } else if (c == '\n') {
      ++line_;
      break;
    } else if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') {
      ++at_;
      ++line_;
      break;
    } else {
      field += c;
    }
  }
  if (quoted) throw CsvUnclosedQuote(quote_line);
  return record;
}

}  // namespace dorvantel
