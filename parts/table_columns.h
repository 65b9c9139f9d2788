#pragma once
// A parts table's columns and what each cell may hold, as data: the reader
// (table_reader.h) checks every cell by its column's rule, and each table's
// file lists its columns once. The ranges are scripts/check_parts_tables.py's
// (tests/parts/table_ranges_test.cpp keeps the two in step): wide enough for
// any part of a mains supply of this program's size, narrow enough to catch
// a unit slip (mV for V, mA for A, K for °C).
#include <span>
#include <string_view>

#include "parts/table_refusal.h"

namespace dorvantel {

enum class CellKind { Text, Number, Choice };

struct ColumnRule {
  std::string_view name;
  CellKind kind = CellKind::Text;
  bool required = false;
  // Number: the plausible values, low < x <= high unless the ends say otherwise.
  double low = 0;
  double high = 0;
  bool low_open = true;
  bool high_open = false;
  // Choice: the words allowed, "a|b|c".
  std::string_view choices = {};
};

constexpr ColumnRule TextColumn(std::string_view name, bool required) {
  return {name, CellKind::Text, required};
}

constexpr ColumnRule NumberColumn(std::string_view name, double low, double high, bool required = false,
                                  bool low_open = true, bool high_open = false) {
  return {name, CellKind::Number, required, low, high, low_open, high_open};
}

constexpr ColumnRule ChoiceColumn(std::string_view name, std::string_view choices, bool required = true) {
  return {name, CellKind::Choice, required, 0, 0, true, false, choices};
}

// Each table's columns in the header's order, with their rules.
std::span<const ColumnRule> ColumnsOf(PartsTable table);
std::span<const ColumnRule> ColumnsOfTransformers();
std::span<const ColumnRule> ColumnsOfRegulators();
std::span<const ColumnRule> ColumnsOfDiodeSurge();
std::span<const ColumnRule> ColumnsOfCapacitors();
std::span<const ColumnRule> ColumnsOfCapacitorSeries();

}  // namespace dorvantel
