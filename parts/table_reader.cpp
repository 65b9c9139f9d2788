// The one reader of a parts table's text (parts/table_reader.h).
#include "parts/table_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace dorvantel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// [-]digits[.digits], as the tables write their numbers.
bool WrittenAsNumber(std::string_view text) {
  // Digits must stand before the point and, if there is one, after it: "-", ".5", "5." and "+5"
  // are all refused.
  std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > from;
  };
  if (!digits()) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

// Compares whole words, so "max" isn't "maximum". For "maximum" in "typical|maximum" the first
// word fails, its 8 characters with the bar are dropped, and the rest, having no bar, is compared
// as the last word.
bool IsChoice(std::string_view choices, std::string_view text) {
  while (true) {
    const std::size_t bar = choices.find('|');
    if (choices.substr(0, bar) == text) return true;
    if (bar == std::string_view::npos) return false;
    choices.remove_prefix(bar + 1);
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Joined(std::span<const ColumnRule> columns) {
  std::string text;
  for (const ColumnRule& c : columns) {
    if (!text.empty()) text += ',';
    text += c.name;
  }
  return text;
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

// Takes the payload bits of the lead byte, then six from each byte after it: C2 B2 gives 0x02,
// then 0x02 << 6 | 0x32 = 0xB2, the "²".
bool IsUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int more = 0;
    unsigned int code = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      more = 1, code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2, code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3, code = c & 0x07;
    } else {
      return false;  // a continuation byte first, an overlong C0/C1, F5..FF
    }
    // `end - p` counts the lead byte too, so a sequence cut off by the text's end is refused
    // before the loop could read past it.
    if (end - p <= more) return false;
    for (int k = 1; k <= more; ++k) {
      if ((p[k] & 0xC0) != 0x80) return false;
      code = (code << 6) | (p[k] & 0x3F);
    }
    // The lead byte alone can't rule these out: E0 80 80 decodes to 0, an overlong form, and F4 90
    // 80 80 to 0x110000, above the last code point.
    if ((more == 2 && code < 0x800) || (more == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    p += more + 1;
  }
  return true;
}

PartsTableReader::PartsTableReader(std::string_view text, PartsTable table, std::filesystem::path path,
                                   std::span<const ColumnRule> columns, std::span<const std::size_t> key)
    : records_(WithoutByteOrderMark(text)), table_(table), path_(std::move(path)), columns_(columns), key_(key) {
  // A CR alone ends no line here; refused before it glues lines together.
  const std::string_view body = WithoutByteOrderMark(text);
  // The scan knows nothing of quotes, so a lone CR inside a quoted cell is refused as well.
  for (std::size_t at = body.find('\r'); at != std::string_view::npos; at = body.find('\r', at + 1)) {
    if (at + 1 == body.size() || body[at + 1] != '\n') {
      line_ = 1 + static_cast<int>(std::count(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
      throw TableError(Refusal(TableProblem::LoneCarriageReturn));
    }
  }
  // Counts the header's line end, blank lines and line ends inside quotes too, so it serves for
  // reserving and not as a number of rows.
  rows_expected_ = static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n'));
  const std::optional<CsvRecord> header = NextRecord();
  if (!header || (header->fields.size() == 1 && header->fields[0].empty())) {
    throw TableError(Refusal(TableProblem::Empty));
  }
  const std::vector<std::string>& names = header->fields;
  const auto same = [](const std::string& found, const ColumnRule& rule) { return found == rule.name; };
  // With both ends given, std::equal compares the lengths too: a column too few or too many fails
  // like a misspelt one.
  if (!std::equal(names.begin(), names.end(), columns_.begin(), columns_.end(), same)) {
    std::string found;
    for (const std::string& name : names) found += (found.empty() ? "" : ",") + name;
    // A header that isn't UTF-8 is left out of the refusal, so that no broken bytes reach its
    // text.
    TableRefusal refusal = Refusal(TableProblem::WrongHeader, {}, IsUtf8(found) ? found : std::string());
    refusal.expected = Joined(columns_);
    throw TableError(std::move(refusal));
  }
}

TableRefusal PartsTableReader::Refusal(TableProblem problem, std::string column, std::string text) const {
  TableRefusal refusal;
  refusal.table = table_;
  refusal.path = path_;
  refusal.problem = problem;
  refusal.line = line_;
  refusal.column = std::move(column);
  refusal.text = std::move(text);
  return refusal;
}

// Both the header and the rows are read through here, so an unclosed quote in either becomes a
// TableError with the line the exception gives.
std::optional<CsvRecord> PartsTableReader::NextRecord() {
  try {
    return records_.Next();
  } catch (const CsvUnclosedQuote& open) {
    line_ = open.line();
    throw TableError(Refusal(TableProblem::UnclosedQuote));
  }
}

bool PartsTableReader::NextRow() {
  std::optional<CsvRecord> record = NextRecord();
  // Blank lines: passed over at the end, refused between rows.
  std::optional<int> blank;
  while (record && record->fields.size() == 1 && record->fields[0].empty()) {
    if (!blank) blank = record->line;
    record = NextRecord();
  }
  if (!record) return false;
  if (blank) {
    line_ = *blank;
    throw TableError(Refusal(TableProblem::BlankLine));
  }
  line_ = record->line;
  fields_ = std::move(record->fields);
  // Must come before CheckCell() and the key, which index fields_ by the columns' positions.
  if (fields_.size() != columns_.size()) {
    TableRefusal refusal = Refusal(TableProblem::FieldCount);
    refusal.count = static_cast<int>(fields_.size());
    refusal.expected_count = static_cast<int>(columns_.size());
    throw TableError(std::move(refusal));
  }
  numbers_.resize(columns_.size());
  for (std::size_t column = 0; column < columns_.size(); ++column) CheckCell(column);
  if (key_.empty()) return true;
  std::string key;
  // The separator after each part keeps the keys apart: "AB" with "C" and "A" with "BC" would
  // otherwise both be "ABC".
  for (std::size_t column : key_) key += fields_[column] + '\x1F';
  // emplace leaves an existing entry alone, so `first` holds the line of the earlier row. The key
  // may have been moved from by then, so the text shown is built anew from the cells.
  const auto [first, fresh] = seen_.emplace(std::move(key), line_);
  if (!fresh) {
    std::string shown;
    for (std::size_t column : key_) shown += (shown.empty() ? "" : " ") + fields_[column];
    TableRefusal refusal = Refusal(TableProblem::Duplicate, std::string(columns_[key_.back()].name), shown);
    refusal.first_line = first->second;
    throw TableError(std::move(refusal));
  }
  return true;
}

void PartsTableReader::CheckCell(std::size_t column) {
  const ColumnRule& rule = columns_[column];
  const std::string& text = fields_[column];
  const std::string name(rule.name);
  // These two checks come first and pass no text on, so the refusals further down quote only valid
  // UTF-8 without a zero byte.
  if (text.find('\0') != std::string::npos) throw TableError(Refusal(TableProblem::ZeroByte, name));
  if (!IsUtf8(text)) throw TableError(Refusal(TableProblem::NotUtf8, name));
  // An optional empty cell skips its rule and leaves numbers_ as an earlier row set it.
  if (text.empty()) {
    if (rule.required) throw TableError(Refusal(TableProblem::EmptyCell, name));
    return;
  }
  switch (rule.kind) {
    case CellKind::Text:
      if (IsBlank(text.front()) || IsBlank(text.back())) throw TableError(Refusal(TableProblem::BlanksAtEnds, name, text));
      return;
    case CellKind::Choice:
      if (!IsChoice(rule.choices, text)) {
        TableRefusal refusal = Refusal(TableProblem::NotAChoice, name, text);
        refusal.expected = rule.choices;
        throw TableError(std::move(refusal));
      }
      return;
    case CellKind::Number: {
      // Must precede from_chars, which would take "1e3" and "inf" and stop quietly at the comma of
      // "1,5".
      if (!WrittenAsNumber(text)) throw TableError(Refusal(TableProblem::NotANumber, name, text));
      double value = 0;
      // On overflow `value` stays 0, which may lie inside the range, so the error is tested as
      // well.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // With the ends (0, 20], 0 is refused and 20 passes; with low_open false, as for
      // junction_max_C, the low end of 100 passes too.
      const bool above = rule.low_open ? value > rule.low : value >= rule.low;
      const bool below = rule.high_open ? value < rule.high : value <= rule.high;
      // Hundreds of digits overflow a double: out of range as well.
      if (error != std::errc() || !std::isfinite(value) || !above || !below) {
        RefuseRange(column, rule.low, rule.high, rule.low_open, rule.high_open);
      }
      numbers_[column] = value;
      return;
    }
  }
}

// The cell's text decides, since numbers_ may still hold an earlier row's value. Only for number
// columns: a filled text or choice cell would give 0.
std::optional<double> PartsTableReader::Number(std::size_t column) const {
  if (fields_[column].empty()) return std::nullopt;
  return numbers_[column];
}

// Quotes both cells as they stand now, so a table must check its rules before it moves either cell
// out with TakeCell().
void PartsTableReader::RefuseRule(RowRule rule, std::size_t column, std::size_t other) const {
  TableRefusal refusal = Refusal(TableProblem::RowRule, std::string(columns_[column].name), fields_[column]);
  refusal.rule = rule;
  refusal.other_column = columns_[other].name;
  refusal.other_text = fields_[other];
  throw TableError(std::move(refusal));
}

// Tests nothing itself: the caller has found the value outside. CheckCell() passes the column's
// own ends.
void PartsTableReader::RefuseRange(std::size_t column, double low, double high, bool low_open, bool high_open) const {
  TableRefusal refusal = Refusal(TableProblem::OutOfRange, std::string(columns_[column].name), fields_[column]);
  refusal.low = low;
  refusal.high = high;
  refusal.low_open = low_open;
  refusal.high_open = high_open;
  throw TableError(std::move(refusal));
}

}  // namespace dorvantel
