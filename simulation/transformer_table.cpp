#include "simulation/transformer_table.h"

#include <algorithm>
#include <array>

#include "simulation/parts_table.h"

namespace dorvantel::simulation {
namespace {

constexpr std::array<std::string_view, 11> kColumns = {
    "maker_series",   "name",       "construction", "VA",     "primary_V", "secondary_V",
    "secondaries",    "secondary_A", "regulation_pct", "off_load_V", "source"};

// A rating every row needs, above zero.
double Rating(const PartsTableReader& table, const std::string& text, std::string_view column) {
  const double value = table.Required(text, column);
  if (!(value > 0)) table.Refuse(std::string(column) + " must be above zero");
  return value;
}

}  // namespace

std::vector<TransformerRow> ReadTransformerTable(std::string_view csv) {
  PartsTableReader table(csv, kTransformerFileName, kColumns);
  std::vector<TransformerRow> rows;
  while (const std::optional<std::vector<std::string>> row = table.NextRow()) {
    const std::vector<std::string>& f = *row;
    TransformerRow r;
    r.maker_series = f[0];
    r.name = f[1];
    if (r.name.empty()) table.Refuse("name is missing");
    const auto same = [&r](const TransformerRow& other) { return other.name == r.name; };
    if (std::any_of(rows.begin(), rows.end(), same)) table.Refuse("name \"" + r.name + "\" is given twice");
    if (f[2] == "toroidal") {
      r.construction = TransformerConstruction::Toroidal;
    } else if (f[2] == "EI") {
      r.construction = TransformerConstruction::LaminatedEI;
    } else {
      table.Refuse("construction \"" + f[2] + "\" is neither toroidal nor EI");
    }
    r.VA = Rating(table, f[3], kColumns[3]);
    r.primary_V = Rating(table, f[4], kColumns[4]);
    r.secondary_V = Rating(table, f[5], kColumns[5]);
    if (f[6] != "1" && f[6] != "2") table.Refuse("secondaries \"" + f[6] + "\" is neither 1 nor 2");
    r.secondaries = f[6] == "1" ? 1 : 2;
    r.secondary_A = Rating(table, f[7], kColumns[7]);
    r.regulation_pct = table.Number(f[8], kColumns[8]);
    r.off_load_V = table.Number(f[9], kColumns[9]);
    if (r.off_load_V && !(*r.off_load_V > r.secondary_V)) {
      table.Refuse("off_load_V must lie above secondary_V: a loaded winding gives less");
    }
    r.source = f[10];
    if (r.source.empty()) table.Refuse("source is missing: every row names its datasheet");
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace dorvantel::simulation
