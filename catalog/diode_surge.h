#pragma once
// The diodes' surge ratings, data/diode_surge.csv (its columns and sources
// are in data/README.md): for each type that a datasheet rates, the
// non-repetitive peak forward surge current of one half sine, that half
// sine's length and the I2t for fusing where given. A type without a row has
// no known rating. The catalog file itself holds no surge figure.
#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace dorvantel {

inline constexpr const char* kDiodeSurgeFileName = "diode_surge.csv";

struct DiodeSurge {
  double surge_A = 0;
  double half_sine_ms = 0;
  std::optional<double> i2t_A2s;  // where the datasheet gives it
  std::string source;             // the datasheet
};

// Type (UTF-8, as the catalog spells it) -> its rating.
using DiodeSurgeTable = std::map<std::string, DiodeSurge>;

struct DiodeSurgeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the table: CSV as core/csv_records.h reads it, the header naming the columns type,
// surge_A, surge_ms, i2t_A2s and source in any order. Throws DiodeSurgeError
// (naming the line) for a missing column, a row of another width, a number
// that is not one, an unclosed quote or a type given twice.
DiodeSurgeTable ReadDiodeSurge(std::istream& in);
// The same from a file; throws DiodeSurgeError when it cannot be opened.
DiodeSurgeTable ReadDiodeSurgeFile(const std::filesystem::path& path);

// The rating of `type`, nothing for a type without a row.
std::optional<DiodeSurge> SurgeOf(const DiodeSurgeTable& table, const std::string& type);

}  // namespace dorvantel
