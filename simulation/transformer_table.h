#pragma once
// The standard mains transformers one can buy, read from the text of
// data/transformers.csv (its columns: data/README.md). Only what the
// datasheet gives is filled: an empty regulation or off-load voltage stays
// empty, never a guess.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvantel::simulation {

inline constexpr const char* kTransformerFileName = "transformers.csv";

enum class TransformerConstruction { Toroidal, LaminatedEI };

struct TransformerRow {
  std::string maker_series;
  std::string name;  // the maker's part number, unique in the table
  TransformerConstruction construction = TransformerConstruction::Toroidal;
  double VA = 0;
  double primary_V = 0;
  double secondary_V = 0;  // at full load, per winding
  int secondaries = 1;     // 1, or 2 equal windings
  double secondary_A = 0;  // per winding
  std::optional<double> regulation_pct;  // (off-load - full-load) / full-load
  std::optional<double> off_load_V;      // per winding
  std::string source;                    // the datasheet
};

// The rows of the table's text (CSV as core/csv_records.h reads it: fields
// in double quotes may hold commas and doubled quotes; lines end in LF or
// CR LF). Throws
// std::invalid_argument naming the line for a header other than the
// documented one, a row of another length, a word or number that does not
// read, a required figure missing, a name given twice or an off-load voltage
// not above the full-load one.
std::vector<TransformerRow> ReadTransformerTable(std::string_view csv);

}  // namespace dorvantel::simulation
