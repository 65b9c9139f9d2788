#include "simulation/regulator_table.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "simulation/parts_table.h"

namespace dorvantel::simulation {
namespace {

constexpr std::array<std::string_view, 16> kColumns = {
    "name",       "polarity",    "kind",       "output_V",          "output_min_V",  "output_max_V",
    "dropout_V",  "dropout_at_A", "dropout_is", "input_max_V",      "input_output_max_V",
    "current_max_A", "package",  "junction_case_K_per_W", "junction_max_C", "source"};

}  // namespace

std::vector<RegulatorRow> ReadRegulatorTable(std::string_view csv) {
  PartsTableReader table(csv, kRegulatorFileName, kColumns);
  std::vector<RegulatorRow> rows;
  while (const std::optional<std::vector<std::string>> row = table.NextRow()) {
    const std::vector<std::string>& f = *row;
    RegulatorRow r;
    r.name = f[0];
    if (r.name.empty()) table.Refuse("name is missing");
    if (f[1] == "positive" || f[1] == "negative") {
      r.polarity = f[1] == "positive" ? RegulatorPolarity::Positive : RegulatorPolarity::Negative;
    } else {
      table.Refuse("polarity \"" + f[1] + "\" is neither positive nor negative");
    }
    if (f[2] == "fixed") {
      r.kind = RegulatorKind::Fixed;
    } else if (f[2] == "adjustable") {
      r.kind = RegulatorKind::Adjustable;
    } else if (f[2] == "low-dropout") {
      r.kind = RegulatorKind::LowDropout;
    } else {
      table.Refuse("kind \"" + f[2] + "\" is not fixed, adjustable or low-dropout");
    }
    r.output_V = table.Number(f[3], kColumns[3]);
    r.output_min_V = table.Number(f[4], kColumns[4]);
    r.output_max_V = table.Number(f[5], kColumns[5]);
    if (r.kind == RegulatorKind::Fixed && !r.output_V) table.Refuse("a fixed regulator without output_V");
    r.dropout_V = table.Number(f[6], kColumns[6]);
    r.dropout_at_A = table.Number(f[7], kColumns[7]);
    if (r.dropout_V.has_value() != r.dropout_at_A.has_value()) table.Refuse("dropout_V and dropout_at_A go together");
    if (r.dropout_V && f[8] != "typical" && f[8] != "maximum") {
      table.Refuse("dropout_is \"" + f[8] + "\" is neither typical nor maximum");
    }
    if (!r.dropout_V && !f[8].empty()) table.Refuse("dropout_is without a dropout");
    r.dropout_is_maximum = f[8] == "maximum";
    r.input_max_V = table.Number(f[9], kColumns[9]);
    r.input_output_max_V = table.Number(f[10], kColumns[10]);
    if (r.input_max_V.has_value() == r.input_output_max_V.has_value()) {
      table.Refuse("exactly one of input_max_V and input_output_max_V is given");
    }
    r.current_max_A = table.Required(f[11], kColumns[11]);
    r.package = f[12];
    r.junction_case_K_per_W = table.Required(f[13], kColumns[13]);
    r.junction_max_C = table.Required(f[14], kColumns[14]);
    r.source = f[15];
    if (r.source.empty()) table.Refuse("source is missing: every row names its datasheet");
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
