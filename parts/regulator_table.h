#pragma once
// The linear regulators that may follow the smoothing capacitor, read from
// data/regulators.csv (its columns: data/README.md) through the one reader
// (table_reader.h). Only what the datasheet gives is filled: an empty field
// stays empty, never a guess.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parts/table_refusal.h"

namespace dorvantel {

// The table's name in the programs' data folder (platform/data_files.h).
inline constexpr const char* kRegulatorFileName = "regulators.csv";

enum class RegulatorPolarity { Positive, Negative };
enum class RegulatorKind { Fixed, Adjustable, LowDropout };

struct RegulatorRow {
  std::string name;
  RegulatorPolarity polarity = RegulatorPolarity::Positive;
  RegulatorKind kind = RegulatorKind::Fixed;
  std::optional<double> output_V;  // fixed regulators
  std::optional<double> output_min_V, output_max_V;  // adjustable ones, where bounded
  std::optional<double> dropout_V;
  std::optional<double> dropout_at_A;
  bool dropout_is_maximum = false;  // otherwise a typical figure
  // A fixed regulator is rated by its input, an adjustable one by the
  // input-output difference: exactly one of the two is given.
  std::optional<double> input_max_V;
  std::optional<double> input_output_max_V;
  double current_max_A = 0;
  std::string package;
  double junction_case_K_per_W = 0;
  double junction_max_C = 0;
  std::string source;
  int line = 0;  // the table's line, for the words that name the row
};

// The rows of the table's text; `path` is what refusals name. Throws
// TableError (parts/table_refusal.h) for what table_reader.h refuses, a
// figure out of the ranges of data/README.md, a name given twice, and the
// rules of scripts/check_parts_tables.py that tie a row's cells together (a
// fixed regulator has output_V and no range, an adjustable one a range; a
// dropout with its current and its kind; exactly one input rating, above
// the output).
std::vector<RegulatorRow> ReadRegulatorTable(std::string_view text,
                                             const std::filesystem::path& path = kRegulatorFileName);
// The same from a file read by table_file.h.
std::vector<RegulatorRow> ReadRegulatorFile(const std::filesystem::path& path);

}  // namespace dorvantel
