#include "simulation/transformer_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace dorvantel::simulation {
namespace {

constexpr std::array<std::string_view, 11> kColumns = {
    "maker_series",   "name",       "construction", "VA",     "primary_V", "secondary_V",
    "secondaries",    "secondary_A", "regulation_pct", "off_load_V", "source"};

[[noreturn]] void Refuse(int line, const std::string& what) {
  throw std::invalid_argument(std::string(kTransformerFileName) + " line " + std::to_string(line) + ": " + what);
}

// One record's fields from `at`, which is left at the next record's start;
// the same reading of RFC 4180 as the regulators' table.
std::vector<std::string> Record(std::string_view csv, std::size_t& at, int line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  while (at < csv.size()) {
    const char c = csv[at++];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (at < csv.size() && csv[at] == '"') {
        fields.back() += '"';
        ++at;
      } else {
        quoted = false;
      }
    } else if (c == '"' && fields.back().empty()) {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c == '\n') {
      break;
    } else if (c == '\r' && at < csv.size() && csv[at] == '\n') {
      ++at;
      break;
    } else {
      fields.back() += c;
    }
  }
  if (quoted) Refuse(line, "a quoted field is not closed");
  return fields;
}

std::optional<double> Number(const std::string& text, std::string_view column, int line) {
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
    Refuse(line, std::string(column) + " \"" + text + "\" is not a number");
  }
  return value;
}

// A rating every row needs, above zero.
double Rating(const std::string& text, std::string_view column, int line) {
  const std::optional<double> value = Number(text, column, line);
  if (!value) Refuse(line, std::string(column) + " is missing");
  if (!(*value > 0)) Refuse(line, std::string(column) + " must be above zero");
  return *value;
}

}  // namespace

std::vector<TransformerRow> ReadTransformerTable(std::string_view csv) {
  std::size_t at = 0;
  const std::vector<std::string> header = Record(csv, at, 1);
  if (!std::equal(header.begin(), header.end(), kColumns.begin(), kColumns.end())) {
    Refuse(1, "the header is not the documented columns");
  }
  std::vector<TransformerRow> rows;
  for (int line = 2; at < csv.size(); ++line) {
    const std::vector<std::string> f = Record(csv, at, line);
    if (f.size() != kColumns.size()) {
      Refuse(line, std::to_string(f.size()) + " fields, not " + std::to_string(kColumns.size()));
    }
    TransformerRow r;
    r.maker_series = f[0];
    r.name = f[1];
    if (r.name.empty()) Refuse(line, "name is missing");
    const auto same = [&r](const TransformerRow& other) { return other.name == r.name; };
    if (std::any_of(rows.begin(), rows.end(), same)) Refuse(line, "name \"" + r.name + "\" is given twice");
    if (f[2] == "toroidal") {
      r.construction = TransformerConstruction::Toroidal;
    } else if (f[2] == "EI") {
      r.construction = TransformerConstruction::LaminatedEI;
    } else {
      Refuse(line, "construction \"" + f[2] + "\" is neither toroidal nor EI");
    }
    r.VA = Rating(f[3], kColumns[3], line);
    r.primary_V = Rating(f[4], kColumns[4], line);
    r.secondary_V = Rating(f[5], kColumns[5], line);
    if (f[6] != "1" && f[6] != "2") Refuse(line, "secondaries \"" + f[6] + "\" is neither 1 nor 2");
    r.secondaries = f[6] == "1" ? 1 : 2;
    r.secondary_A = Rating(f[7], kColumns[7], line);
    r.regulation_pct = Number(f[8], kColumns[8], line);
    r.off_load_V = Number(f[9], kColumns[9], line);
    if (r.off_load_V && !(*r.off_load_V > r.secondary_V)) {
      Refuse(line, "off_load_V must lie above secondary_V: a loaded winding gives less");
    }
    r.source = f[10];
    if (r.source.empty()) Refuse(line, "source is missing: every row names its datasheet");
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace dorvantel::simulation
