// The tables' names and limits (parts/table_refusal.h).
#include "parts/table_refusal.h"

#include "parts/table_columns.h"

namespace dorvantel {

const char* TableFileName(PartsTable table) {
  switch (table) {
    case PartsTable::Transformers:
      return "transformers.csv";
    case PartsTable::Regulators:
      return "regulators.csv";
    case PartsTable::DiodeSurge:
      return "diode_surge.csv";
    case PartsTable::Capacitors:
      return "capacitors.csv";
    case PartsTable::CapacitorSeries:
      // The last table leaves the switch for the return below, so that every path returns a name;
      // with no default, a compiler can warn when the enumeration gains a table this switch lacks.
      break;
  }
  return "capacitor_series.csv";
}

// Both capacitor tables may hold 8 * 1024 * 1024 = 8 388 608 bytes; a table not named here falls
// to the small limit.
std::size_t TableLimitBytes(PartsTable table) {
  return table == PartsTable::Capacitors || table == PartsTable::CapacitorSeries ? kCapacitorTableBytes
                                                                                 : kSmallTableBytes;
}

std::span<const ColumnRule> ColumnsOf(PartsTable table) {
  switch (table) {
    case PartsTable::Transformers:
      return ColumnsOfTransformers();
    case PartsTable::Regulators:
      return ColumnsOfRegulators();
    case PartsTable::DiodeSurge:
      return ColumnsOfDiodeSurge();
    case PartsTable::Capacitors:
      return ColumnsOfCapacitors();
    case PartsTable::CapacitorSeries:
      // As in TableFileName, the series table is served by the return after the switch.
      break;
  }
  return ColumnsOfCapacitorSeries();
}

}  // namespace dorvantel
