#pragma once
// The standard mains transformers one can buy, read from data/transformers.csv
// (its columns: data/README.md) through the one reader (table_reader.h).
// Only what the datasheet gives is filled: an empty regulation or off-load
// voltage stays empty, never a guess.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parts/table_refusal.h"

namespace dorvantel {

inline constexpr const char* kTransformerFileName = "transformers.csv";

// The mains that the programs design for: 230 V RMS (IEC 60038). A row's
// primary fits it within kPrimaryMatch, so that a 220 V or 240 V primary,
// as the older and the British mains have it, still counts; a 115 V, 120 V
// or 12 V one does not.
inline constexpr double kMainsRms_V = 230;
inline constexpr double kPrimaryMatch = 0.05;

enum class TransformerConstruction { Toroidal, LaminatedEI };

struct TransformerRow {
  std::string maker_series;
  std::string name;  // the maker's part number, unique in the table with its series
  TransformerConstruction construction = TransformerConstruction::Toroidal;
  double VA = 0;
  double primary_V = 0;
  double secondary_V = 0;  // at full load, per winding
  int secondaries = 1;     // 1, or 2 equal windings
  double secondary_A = 0;  // per winding
  std::optional<double> regulation_pct;  // (off-load - full-load) / full-load
  std::optional<double> off_load_V;      // per winding
  std::string source;                    // the datasheet
  int line = 0;                          // the table's line, for the words that name the row
};

// The rows of the table's text; `path` is what refusals name. Throws
// TableError for what table_reader.h refuses, a rating out of the ranges
// of data/README.md, a name given twice in its series, or an off-load
// voltage not above the full-load one.
std::vector<TransformerRow> ReadTransformerTable(std::string_view text,
                                                 const std::filesystem::path& path = kTransformerFileName);
// The same from a file read by table_file.h.
std::vector<TransformerRow> ReadTransformerFile(const std::filesystem::path& path);

// Whether the row's primary is made for a mains of `mains_V`.
bool PrimaryFitsMains(const TransformerRow& row, double mains_V = kMainsRms_V);

}  // namespace dorvantel
