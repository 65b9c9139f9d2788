// The diodes' surge ratings (parts/diode_surge.h).
#include "parts/diode_surge.h"

#include <array>

#include "parts/table_columns.h"
#include "parts/table_file.h"
#include "parts/table_reader.h"

namespace dorvantel {
namespace {

enum Column : std::size_t { kType, kSurge, kMs, kI2t, kSource };

constexpr std::array<ColumnRule, 5> kColumns = {
    TextColumn("type", true),
    NumberColumn("surge_A", 0, 10000, true),
    ChoiceColumn("surge_ms", "8.3|10"),
    NumberColumn("i2t_A2s", 0, 1e6),
    TextColumn("source", true),
};
constexpr std::array<std::size_t, 1> kKey = {kType};

}  // namespace

std::span<const ColumnRule> ColumnsOfDiodeSurge() { return kColumns; }

DiodeSurgeTable ReadDiodeSurge(std::string_view text, const std::filesystem::path& path) {
  PartsTableReader reader(text, PartsTable::DiodeSurge, path, kColumns, kKey);
  DiodeSurgeTable table;
  while (reader.NextRow()) {
    DiodeSurge s;
    s.surge_A = *reader.Number(kSurge);
    s.half_sine_ms = reader.Cell(kMs) == "10" ? 10 : 8.3;
    s.i2t_A2s = reader.Number(kI2t);
    s.source = reader.Cell(kSource);
    s.line = reader.Line();
    table.emplace(reader.Cell(kType), std::move(s));
  }
  return table;
}

DiodeSurgeTable ReadDiodeSurgeFile(const std::filesystem::path& path) {
  const std::string text = ReadTableFile(PartsTable::DiodeSurge, path);
  return ReadDiodeSurge(text, std::filesystem::absolute(path));
}

std::optional<DiodeSurge> SurgeOf(const DiodeSurgeTable& table, const std::string& type) {
  const auto found = table.find(type);
  if (found == table.end()) return std::nullopt;
  return found->second;
}

}  // namespace dorvantel
