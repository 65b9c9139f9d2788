#pragma once
// The smoothing capacitors one can buy (data/capacitors.csv), one row per
// part number, and the rules of each series that its datasheet gives for the
// whole series rather than per part (data/capacitor_series.csv: the ripple
// current's multipliers by frequency and temperature, the dissipation
// factor, the life). Both read through the one reader (table_reader.h).
// Only published figures: an empty cell is a figure the datasheet does not
// give, and stays empty here.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parts/table_refusal.h"

namespace dorvantel {

struct CapacitorPart {
  std::string part;    // the maker's part number; with the maker, unique in the table
  std::string maker;
  std::string series;
  double capacitance_uF = 0;
  double rated_V = 0;
  std::optional<double> ripple_A, ripple_at_C, ripple_at_Hz;  // rated ripple current, RMS
  std::optional<double> tan_delta, tan_delta_at_Hz;          // dissipation factor
  std::optional<double> esr_ohm, esr_at_Hz, esr_at_C;
  std::optional<double> diameter_mm, length_mm;
  std::optional<double> life_h, life_at_C;  // endurance at the rated ripple and temperature
  std::string source;
  int line = 0;  // the table's line
};

enum class SeriesRuleKind { RippleMultiplier, TanDelta, TanDeltaPer1000uF, LifeHours };

// One figure that holds for the parts of a series within the bounds given:
// an empty bound is open, the bounds are inclusive.
struct CapacitorSeriesRule {
  std::string maker;
  std::string series;
  SeriesRuleKind kind = SeriesRuleKind::RippleMultiplier;
  std::optional<double> rated_V_min, rated_V_max;
  std::optional<double> capacitance_uF_min, capacitance_uF_max;
  std::optional<double> diameter_mm_min, diameter_mm_max;
  std::optional<double> length_mm_min, length_mm_max;
  std::optional<double> frequency_Hz;
  std::optional<double> temperature_C;
  double value = 0;  // a multiplier or tan δ in (0, 10]; hours in (0, 1e6]
  std::string source;
  int line = 0;
};

// The rows; `path` is what refusals name. Throws TableError for what
// table_reader.h refuses, a figure out of its range (data/README.md) or a
// (maker, part) given twice.
std::vector<CapacitorPart> ReadCapacitorTable(std::string_view text,
                                              const std::filesystem::path& path = "capacitors.csv");
std::vector<CapacitorPart> ReadCapacitorFile(const std::filesystem::path& path);

// The rules; also refuses a bound whose minimum lies above its maximum.
std::vector<CapacitorSeriesRule> ReadCapacitorSeriesTable(std::string_view text,
                                                          const std::filesystem::path& path = "capacitor_series.csv");
std::vector<CapacitorSeriesRule> ReadCapacitorSeriesFile(const std::filesystem::path& path);

// Whether a rule's bounds hold the part (its series' maker and name aside).
bool RuleCovers(const CapacitorSeriesRule& rule, const CapacitorPart& part);

}  // namespace dorvantel
