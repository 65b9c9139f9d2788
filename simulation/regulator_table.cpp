#include "simulation/regulator_table.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace dorvantel::simulation {
namespace {

constexpr std::array<std::string_view, 16> kColumns = {
    "name",       "polarity",    "kind",       "output_V",          "output_min_V",  "output_max_V",
    "dropout_V",  "dropout_at_A", "dropout_is", "input_max_V",      "input_output_max_V",
    "current_max_A", "package",  "junction_case_K_per_W", "junction_max_C", "source"};

[[noreturn]] void Refuse(int line, const std::string& what) {
  throw std::invalid_argument("regulators.csv line " + std::to_string(line) + ": " + what);
}

// One record's fields from `at`, which is left at the next record's start.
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

double Required(const std::string& text, std::string_view column, int line) {
  const std::optional<double> value = Number(text, column, line);
  if (!value) Refuse(line, std::string(column) + " is missing");
  return *value;
}

}  // namespace

std::vector<RegulatorRow> ReadRegulatorTable(std::string_view csv) {
  std::size_t at = 0;
  const std::vector<std::string> header = Record(csv, at, 1);
  if (!std::equal(header.begin(), header.end(), kColumns.begin(), kColumns.end())) {
    Refuse(1, "the header is not the documented columns");
  }
  std::vector<RegulatorRow> rows;
  for (int line = 2; at < csv.size(); ++line) {
    const std::vector<std::string> f = Record(csv, at, line);
    if (f.size() != kColumns.size()) {
      Refuse(line, std::to_string(f.size()) + " fields, not " + std::to_string(kColumns.size()));
    }
    RegulatorRow r;
    r.name = f[0];
    if (r.name.empty()) Refuse(line, "name is missing");
    if (f[1] == "positive" || f[1] == "negative") {
      r.polarity = f[1] == "positive" ? RegulatorPolarity::Positive : RegulatorPolarity::Negative;
    } else {
      Refuse(line, "polarity \"" + f[1] + "\" is neither positive nor negative");
    }
    if (f[2] == "fixed") {
      r.kind = RegulatorKind::Fixed;
    } else if (f[2] == "adjustable") {
      r.kind = RegulatorKind::Adjustable;
    } else if (f[2] == "low-dropout") {
      r.kind = RegulatorKind::LowDropout;
    } else {
      Refuse(line, "kind \"" + f[2] + "\" is not fixed, adjustable or low-dropout");
    }
    r.output_V = Number(f[3], kColumns[3], line);
    r.output_min_V = Number(f[4], kColumns[4], line);
    r.output_max_V = Number(f[5], kColumns[5], line);
    if (r.kind == RegulatorKind::Fixed && !r.output_V) Refuse(line, "a fixed regulator without output_V");
    r.dropout_V = Number(f[6], kColumns[6], line);
    r.dropout_at_A = Number(f[7], kColumns[7], line);
    if (r.dropout_V.has_value() != r.dropout_at_A.has_value()) Refuse(line, "dropout_V and dropout_at_A go together");
    if (r.dropout_V && f[8] != "typical" && f[8] != "maximum") {
      Refuse(line, "dropout_is \"" + f[8] + "\" is neither typical nor maximum");
    }
    if (!r.dropout_V && !f[8].empty()) Refuse(line, "dropout_is without a dropout");
    r.dropout_is_maximum = f[8] == "maximum";
    r.input_max_V = Number(f[9], kColumns[9], line);
    r.input_output_max_V = Number(f[10], kColumns[10], line);
    if (r.input_max_V.has_value() == r.input_output_max_V.has_value()) {
      Refuse(line, "exactly one of input_max_V and input_output_max_V is given");
    }
    r.current_max_A = Required(f[11], kColumns[11], line);
    r.package = f[12];
    r.junction_case_K_per_W = Required(f[13], kColumns[13], line);
    r.junction_max_C = Required(f[14], kColumns[14], line);
    r.source = f[15];
    if (r.source.empty()) Refuse(line, "source is missing: every row names its datasheet");
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<RegulatorRow> ReadRegulatorFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) throw std::invalid_argument(path.string() + ": cannot be read");
  return ReadRegulatorTable(text.str());
}

}  // namespace dorvantel::simulation
