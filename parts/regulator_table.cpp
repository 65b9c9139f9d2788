// The regulators' table (parts/regulator_table.h).
#include "parts/regulator_table.h"

#include <array>

#include "parts/table_columns.h"
#include "parts/table_file.h"
#include "parts/table_reader.h"

namespace dorvantel {
namespace {

// Each enumerator is the index of its column in kColumns and of its cell in the row, so the two
// lists must keep one order: a column added to one alone shifts every later cell.
enum Column : std::size_t {
  kName, kPolarity, kKind, kOutput, kOutputMin, kOutputMax, kDropout, kDropoutAt, kDropoutIs, kInputMax,
  kInputOutputMax, kCurrentMax, kPackage, kJunctionCase, kJunctionMax, kSource
};

// The current and thermal figures are required here, where the script lets
// them be empty: the check of the regulator needs them.
constexpr std::array<ColumnRule, 16> kColumns = {
    TextColumn("name", true),
    ChoiceColumn("polarity", "positive|negative"),
    ChoiceColumn("kind", "fixed|adjustable|low-dropout"),
    NumberColumn("output_V", 0, 60),
    NumberColumn("output_min_V", 0, 60),
    NumberColumn("output_max_V", 0, 60),
    NumberColumn("dropout_V", 0, 10),
    NumberColumn("dropout_at_A", 0, 20),
    ChoiceColumn("dropout_is", "typical|maximum", false),
    NumberColumn("input_max_V", 0, 100),
    NumberColumn("input_output_max_V", 0, 100),
    NumberColumn("current_max_A", 0, 20, true),
    TextColumn("package", true),
    NumberColumn("junction_case_K_per_W", 0, 50, true),
    NumberColumn("junction_max_C", 100, 200, true, false),
    TextColumn("source", true),
};
// The name alone is the key, so two rows of one name are refused even when their polarity or
// package differs.
constexpr std::array<std::size_t, 1> kKey = {kName};

// The rules that tie the row's cells together, in the script's order.
void CheckRow(const PartsTableReader& table, const RegulatorRow& r) {
  // Asks the cell's text, not the row: dropout_is_maximum is false both for "typical" and for an
  // empty cell.
  const auto has = [&](std::size_t column) { return !table.Cell(column).empty(); };
  if (r.kind == RegulatorKind::Fixed) {
    if (!r.output_V) table.RefuseRule(RowRule::FixedWithoutOutput, kOutput, kKind);
    if (r.output_min_V) table.RefuseRule(RowRule::FixedWithRange, kOutputMin, kKind);
    if (r.output_max_V) table.RefuseRule(RowRule::FixedWithRange, kOutputMax, kKind);
  } else {
    // Low-dropout rows come here too: they need output_min_V and may not give output_V.
    // output_max_V may stay empty.
    if (r.output_V) table.RefuseRule(RowRule::AdjustableWithOutput, kOutput, kKind);
    if (!r.output_min_V) table.RefuseRule(RowRule::AdjustableWithoutMin, kOutputMin, kKind);
  }
  // Written as "not above", so equal ends are refused as well: 1.25 to 1.25 is no range.
  if (r.output_min_V && r.output_max_V && !(*r.output_max_V > *r.output_min_V)) {
    table.RefuseRule(RowRule::RangeNotRising, kOutputMax, kOutputMin);
  }
  if (!r.input_max_V && !r.input_output_max_V) table.RefuseRule(RowRule::NoInputRating, kInputMax, kInputOutputMax);
  if (r.input_max_V && r.input_output_max_V) table.RefuseRule(RowRule::BothInputRatings, kInputOutputMax, kInputMax);
  // The three dropout cells are given together or not at all. The refusal names the cell that is
  // lacking: 2 V without a current names dropout_at_A, 2 V at 1 A without its word names
  // dropout_is, and a current or a word without a voltage names dropout_V.
  if (!(has(kDropout) == has(kDropoutAt) && has(kDropout) == has(kDropoutIs))) {
    table.RefuseRule(RowRule::DropoutIncomplete, has(kDropout) ? (has(kDropoutAt) ? kDropoutIs : kDropoutAt) : kDropout,
                     kDropout);
  }
  // Equal is refused too: 12 V out with at most 12 V in. A row rated by input_output_max_V has no
  // input limit to compare and passes.
  if (r.output_V && r.input_max_V && !(*r.input_max_V > *r.output_V)) {
    table.RefuseRule(RowRule::InputNotAboveOutput, kInputMax, kOutput);
  }
}

}  // namespace

std::span<const ColumnRule> ColumnsOfRegulators() { return kColumns; }

std::vector<RegulatorRow> ReadRegulatorTable(std::string_view text, const std::filesystem::path& path) {
  // The reader keeps views of kColumns and kKey, which is why both are constants of the file and
  // not locals.
  PartsTableReader table(text, PartsTable::Regulators, path, kColumns, kKey);
  std::vector<RegulatorRow> rows;
  while (table.NextRow()) {
    RegulatorRow r;
    r.name = table.Cell(kName);
    // NextRow() has let through only the column's words, so whatever isn't "positive" is
    // "negative"; the kind below ends in the same way. A new word in kColumns needs its own case
    // here, or it is taken for the last one.
    r.polarity = table.Cell(kPolarity) == "positive" ? RegulatorPolarity::Positive : RegulatorPolarity::Negative;
    const std::string& kind = table.Cell(kKind);
    r.kind = kind == "fixed" ? RegulatorKind::Fixed : kind == "adjustable" ? RegulatorKind::Adjustable
                                                                            : RegulatorKind::LowDropout;
    r.output_V = table.Number(kOutput);
    r.output_min_V = table.Number(kOutputMin);
    r.output_max_V = table.Number(kOutputMax);
    r.dropout_V = table.Number(kDropout);
    r.dropout_at_A = table.Number(kDropoutAt);
    r.dropout_is_maximum = table.Cell(kDropoutIs) == "maximum";
    r.input_max_V = table.Number(kInputMax);
    r.input_output_max_V = table.Number(kInputOutputMax);
    // Number() gives nothing only for an empty cell, and NextRow() refuses that in a required
    // column. The three columns dereferenced here must therefore stay required in kColumns.
    r.current_max_A = *table.Number(kCurrentMax);
    r.package = table.Cell(kPackage);
    r.junction_case_K_per_W = *table.Number(kJunctionCase);
    r.junction_max_C = *table.Number(kJunctionMax);
    r.source = table.Cell(kSource);
    r.line = table.Line();
    // Needs the filled row and the reader still standing on it, since it looks at the cells and
    // the refusal quotes them; so it comes before the next NextRow().
    CheckRow(table, r);
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<RegulatorRow> ReadRegulatorFile(const std::filesystem::path& path) {
  // Held in a local because the reader only views the text; the rows own their strings and outlive
  // it.
  const std::string text = ReadTableFile(PartsTable::Regulators, path);
  return ReadRegulatorTable(text, std::filesystem::absolute(path));
}

}  // namespace dorvantel
