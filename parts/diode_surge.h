#pragma once
// The diodes' surge ratings, data/diode_surge.csv (its columns and sources
// are in data/README.md), read through the one reader (table_reader.h): for
// each type that a datasheet rates, the non-repetitive peak forward surge
// current of one half sine, that half sine's length and the I2t for fusing
// where given. A type without a row has no known rating. The catalog file
// itself holds no surge figure.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "parts/table_refusal.h"

namespace dorvantel {

inline constexpr const char* kDiodeSurgeFileName = "diode_surge.csv";

struct DiodeSurge {
  double surge_A = 0;
  double half_sine_ms = 0;
  std::optional<double> i2t_A2s;  // where the datasheet gives it
  std::string source;             // the datasheet
  int line = 0;                   // the table's line
};

// Type (UTF-8, as the catalog spells it) -> its rating.
using DiodeSurgeTable = std::map<std::string, DiodeSurge>;

// Reads the table: the header type,surge_A,surge_ms,i2t_A2s,source; surge_A
// in (0, 10000] A, surge_ms 8.3 or 10, i2t_A2s in (0, 1e6] A²s or empty, a
// source on every row, each type once. Throws TableError with `path`.
DiodeSurgeTable ReadDiodeSurge(std::string_view text, const std::filesystem::path& path = kDiodeSurgeFileName);
// The same from a file read by table_file.h.
DiodeSurgeTable ReadDiodeSurgeFile(const std::filesystem::path& path);

// The rating of `type`, nothing for a type without a row.
std::optional<DiodeSurge> SurgeOf(const DiodeSurgeTable& table, const std::string& type);

}  // namespace dorvantel
