// The one reader of comma-separated records (parts/csv_records.h).
#include "parts/csv_records.h"

namespace dorvantel {

CsvUnclosedQuote::CsvUnclosedQuote(int line)
    : std::runtime_error("line " + std::to_string(line) + ": a quoted field is not closed"), line_(line) {}

std::optional<CsvRecord> CsvRecords::Next() {
  if (at_ >= text_.size()) return std::nullopt;
  CsvRecord record{line_, std::vector<std::string>(1)};
  // Whole runs of plain bytes are appended at once: a table of ten thousand
  // rows is read in a few milliseconds rather than byte by byte.
  while (at_ < text_.size()) {
    std::string& field = record.fields.back();
    if (text_[at_] == '"' && field.empty()) {
      const int quote_line = line_;
      ++at_;
      for (;;) {
        const std::size_t quote = text_.find('"', at_);
        if (quote == std::string_view::npos) {
          at_ = text_.size();
          throw CsvUnclosedQuote(quote_line);
        }
        const std::string_view run = text_.substr(at_, quote - at_);
        for (char c : run) line_ += c == '\n';
        field.append(run);
        at_ = quote + 1;
        if (at_ < text_.size() && text_[at_] == '"') {
          field += '"';
          ++at_;
          continue;
        }
        break;
      }
      continue;
    }
    const std::size_t stop = text_.find_first_of(",\n\r", at_);
    const std::size_t end = stop == std::string_view::npos ? text_.size() : stop;
    field.append(text_.substr(at_, end - at_));
    at_ = end;
    if (at_ >= text_.size()) break;
    const char c = text_[at_++];
    if (c == ',') {
      record.fields.emplace_back();
    } else if (c == '\n') {
      ++line_;
      break;
    } else if (at_ < text_.size() && text_[at_] == '\n') {  // CR LF
      ++at_;
      ++line_;
      break;
    } else {
      field += c;  // a CR alone is data
    }
  }
  return record;
}

}  // namespace dorvantel
