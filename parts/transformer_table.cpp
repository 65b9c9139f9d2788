// The transformers' table (parts/transformer_table.h).
#include "parts/transformer_table.h"

#include <array>
#include <cmath>

#include "parts/table_columns.h"
#include "parts/table_file.h"
#include "parts/table_reader.h"

namespace dorvantel {
namespace {

// The indexes follow the order of kColumns, from kMakerSeries = 0 to kSource = 10; a column moved
// in one list and not in the other would make Cell and Number read the wrong cell.
enum Column : std::size_t {
  kMakerSeries, kName, kConstruction, kVA, kPrimary, kSecondary, kSecondaries, kSecondaryA, kRegulation, kOffLoad,
  kSource
};

// secondary_A is required here, where the script lets it be empty: the
// model's winding needs the current.
constexpr std::array<ColumnRule, 11> kColumns = {
    TextColumn("maker_series", true),
    TextColumn("name", true),
    ChoiceColumn("construction", "toroidal|EI"),
    NumberColumn("VA", 0, 10000, true),
    NumberColumn("primary_V", 0, 500, true),
    NumberColumn("secondary_V", 0, 500, true),
    ChoiceColumn("secondaries", "1|2"),
    NumberColumn("secondary_A", 0, 200, true),
    NumberColumn("regulation_pct", 0, 100, false, true, true),
    NumberColumn("off_load_V", 0, 600),
    TextColumn("source", true),
};
// Series and name form the key together, so the same name may stand in two series.
constexpr std::array<std::size_t, 2> kKey = {kMakerSeries, kName};

}  // namespace

std::span<const ColumnRule> ColumnsOfTransformers() { return kColumns; }

std::vector<TransformerRow> ReadTransformerTable(std::string_view text, const std::filesystem::path& path) {
  PartsTableReader table(text, PartsTable::Transformers, path, kColumns, kKey);
  std::vector<TransformerRow> rows;
  while (table.NextRow()) {
    TransformerRow r;
    r.maker_series = table.Cell(kMakerSeries);
    r.name = table.Cell(kName);
    // The column admits "toroidal" and "EI" alone, so whatever is not the first is the second.
    r.construction = table.Cell(kConstruction) == "toroidal" ? TransformerConstruction::Toroidal
                                                             : TransformerConstruction::LaminatedEI;
    // Dereferenced without a test because kColumns marks this figure as required; regulation and
    // off-load voltage may be empty and stay optional.
    r.VA = *table.Number(kVA);
    r.primary_V = *table.Number(kPrimary);
    r.secondary_V = *table.Number(kSecondary);
    r.secondaries = table.Cell(kSecondaries) == "1" ? 1 : 2;
    r.secondary_A = *table.Number(kSecondaryA);
    r.regulation_pct = table.Number(kRegulation);
    r.off_load_V = table.Number(kOffLoad);
    // An empty cell passes; equal figures are refused, so 12 V off load beside 12 V rated does not
    // stand.
    if (r.off_load_V && !(*r.off_load_V > r.secondary_V)) {
      table.RefuseRule(RowRule::OffLoadNotAboveRated, kOffLoad, kSecondary);
    }
    r.source = table.Cell(kSource);
    r.line = table.Line();
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<TransformerRow> ReadTransformerFile(const std::filesystem::path& path) {
  const std::string text = ReadTableFile(PartsTable::Transformers, path);
  return ReadTransformerTable(text, std::filesystem::absolute(path));
}

// At 230 V the margin is 0.05 * 230 = 11.5 V, so 218.5 to 241.5 V fits: 220 V is 10 V off and
// passes, 115 V is 115 V off and does not.
bool PrimaryFitsMains(const TransformerRow& row, double mains_V) {
  return std::abs(row.primary_V - mains_V) <= kPrimaryMatch * mains_V;
}

}  // namespace dorvantel
