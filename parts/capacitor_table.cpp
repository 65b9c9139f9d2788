// The capacitors' tables (parts/capacitor_table.h).
#include "parts/capacitor_table.h"

#include <array>

#include "parts/table_columns.h"
#include "parts/table_file.h"
#include "parts/table_reader.h"

namespace dorvantel {
namespace {

constexpr double kColdest_C = -55, kHottest_C = 150;

enum PartColumn : std::size_t {
  kPart, kMaker, kSeries, kCapacitance, kRated, kRipple, kRippleAtC, kRippleAtHz, kTanDelta, kTanDeltaAtHz, kEsr,
  kEsrAtHz, kEsrAtC, kDiameter, kLength, kLife, kLifeAtC, kPartSource
};

constexpr std::array<ColumnRule, 18> kPartColumns = {
    TextColumn("part", true),
    TextColumn("maker", true),
    TextColumn("series", true),
    NumberColumn("capacitance_uF", 0, 1e6, true),
    NumberColumn("rated_V", 0, 1000, true),
    NumberColumn("ripple_A", 0, 100),
    NumberColumn("ripple_at_C", kColdest_C, kHottest_C, false, false),
    NumberColumn("ripple_at_Hz", 0, 1e6),
    NumberColumn("tan_delta", 0, 2),
    NumberColumn("tan_delta_at_Hz", 0, 1e6),
    NumberColumn("esr_ohm", 0, 100),
    NumberColumn("esr_at_Hz", 0, 1e6),
    NumberColumn("esr_at_C", kColdest_C, kHottest_C, false, false),
    NumberColumn("diameter_mm", 0, 100),
    NumberColumn("length_mm", 0, 200),
    NumberColumn("life_h", 0, 1e6),
    NumberColumn("life_at_C", kColdest_C, kHottest_C, false, false),
    TextColumn("source", true),
};
constexpr std::array<std::size_t, 2> kPartKey = {kMaker, kPart};

enum RuleColumn : std::size_t {
  kRuleMaker, kRuleSeries, kKind, kRatedMin, kRatedMax, kCapacitanceMin, kCapacitanceMax, kDiameterMin,
  kDiameterMax, kLengthMin, kLengthMax, kFrequency, kTemperature, kValue, kRuleSource
};

// value's range is the widest (hours); the others' (0, 10] is checked by kind.
constexpr std::array<ColumnRule, 15> kRuleColumns = {
    TextColumn("maker", true),
    TextColumn("series", true),
    ChoiceColumn("kind", "ripple_multiplier|tan_delta|tan_delta_per_1000uF|life_h"),
    NumberColumn("rated_V_min", 0, 1000),
    NumberColumn("rated_V_max", 0, 1000),
    NumberColumn("capacitance_uF_min", 0, 1e6),
    NumberColumn("capacitance_uF_max", 0, 1e6),
    NumberColumn("diameter_mm_min", 0, 100),
    NumberColumn("diameter_mm_max", 0, 100),
    NumberColumn("length_mm_min", 0, 200),
    NumberColumn("length_mm_max", 0, 200),
    NumberColumn("frequency_Hz", 0, 1e6),
    NumberColumn("temperature_C", kColdest_C, kHottest_C, false, false),
    NumberColumn("value", 0, 1e6, true),
    TextColumn("source", true),
};
constexpr double kFactorMax = 10;

SeriesRuleKind KindOf(const std::string& word) {
  if (word == "ripple_multiplier") return SeriesRuleKind::RippleMultiplier;
  if (word == "tan_delta") return SeriesRuleKind::TanDelta;
  if (word == "tan_delta_per_1000uF") return SeriesRuleKind::TanDeltaPer1000uF;
  return SeriesRuleKind::LifeHours;
}

bool Within(std::optional<double> x, std::optional<double> min, std::optional<double> max) {
  if (!x) return !min && !max;  // a bound on a figure the part does not give does not hold it
  return (!min || *x >= *min) && (!max || *x <= *max);
}

}  // namespace

std::span<const ColumnRule> ColumnsOfCapacitors() { return kPartColumns; }
std::span<const ColumnRule> ColumnsOfCapacitorSeries() { return kRuleColumns; }

std::vector<CapacitorPart> ReadCapacitorTable(std::string_view text, const std::filesystem::path& path) {
  PartsTableReader table(text, PartsTable::Capacitors, path, kPartColumns, kPartKey);
  std::vector<CapacitorPart> rows;
  rows.reserve(table.RowsExpected());
  while (table.NextRow()) {
    CapacitorPart p;
    p.part = table.TakeCell(kPart);
    p.maker = table.TakeCell(kMaker);
    p.series = table.TakeCell(kSeries);
    p.capacitance_uF = *table.Number(kCapacitance);
    p.rated_V = *table.Number(kRated);
    p.ripple_A = table.Number(kRipple);
    p.ripple_at_C = table.Number(kRippleAtC);
    p.ripple_at_Hz = table.Number(kRippleAtHz);
    p.tan_delta = table.Number(kTanDelta);
    p.tan_delta_at_Hz = table.Number(kTanDeltaAtHz);
    p.esr_ohm = table.Number(kEsr);
    p.esr_at_Hz = table.Number(kEsrAtHz);
    p.esr_at_C = table.Number(kEsrAtC);
    p.diameter_mm = table.Number(kDiameter);
    p.length_mm = table.Number(kLength);
    p.life_h = table.Number(kLife);
    p.life_at_C = table.Number(kLifeAtC);
    p.source = table.TakeCell(kPartSource);
    p.line = table.Line();
    rows.push_back(std::move(p));
  }
  return rows;
}

std::vector<CapacitorPart> ReadCapacitorFile(const std::filesystem::path& path) {
  const std::string text = ReadTableFile(PartsTable::Capacitors, path);
  return ReadCapacitorTable(text, std::filesystem::absolute(path));
}

std::vector<CapacitorSeriesRule> ReadCapacitorSeriesTable(std::string_view text, const std::filesystem::path& path) {
  PartsTableReader table(text, PartsTable::CapacitorSeries, path, kRuleColumns, {});
  std::vector<CapacitorSeriesRule> rows;
  while (table.NextRow()) {
    CapacitorSeriesRule r;
    r.maker = table.Cell(kRuleMaker);
    r.series = table.Cell(kRuleSeries);
    r.kind = KindOf(table.Cell(kKind));
    const auto bounds = [&](std::size_t min, std::size_t max, std::optional<double>& low, std::optional<double>& high) {
      low = table.Number(min);
      high = table.Number(max);
      if (low && high && *low > *high) table.RefuseRule(RowRule::MinAboveMax, min, max);
    };
    bounds(kRatedMin, kRatedMax, r.rated_V_min, r.rated_V_max);
    bounds(kCapacitanceMin, kCapacitanceMax, r.capacitance_uF_min, r.capacitance_uF_max);
    bounds(kDiameterMin, kDiameterMax, r.diameter_mm_min, r.diameter_mm_max);
    bounds(kLengthMin, kLengthMax, r.length_mm_min, r.length_mm_max);
    r.frequency_Hz = table.Number(kFrequency);
    r.temperature_C = table.Number(kTemperature);
    r.value = *table.Number(kValue);
    if (r.kind != SeriesRuleKind::LifeHours && r.value > kFactorMax) table.RefuseRange(kValue, 0, kFactorMax, true, false);
    r.source = table.TakeCell(kRuleSource);
    r.line = table.Line();
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<CapacitorSeriesRule> ReadCapacitorSeriesFile(const std::filesystem::path& path) {
  const std::string text = ReadTableFile(PartsTable::CapacitorSeries, path);
  return ReadCapacitorSeriesTable(text, std::filesystem::absolute(path));
}

bool RuleCovers(const CapacitorSeriesRule& rule, const CapacitorPart& part) {
  return Within(part.rated_V, rule.rated_V_min, rule.rated_V_max) &&
         Within(part.capacitance_uF, rule.capacitance_uF_min, rule.capacitance_uF_max) &&
         Within(part.diameter_mm, rule.diameter_mm_min, rule.diameter_mm_max) &&
         Within(part.length_mm, rule.length_mm_min, rule.length_mm_max);
}

}  // namespace dorvantel
