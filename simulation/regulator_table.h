#pragma once
// The linear regulators that may follow the smoothing capacitor, read from
// the text of data/regulators.csv (its columns: data/README.md). Only what
// the datasheet gives is filled: an empty field stays empty, never a guess.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvantel::simulation {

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
};

// The rows of the table's text (CSV as core/csv_records.h reads it: fields
// in double quotes may hold commas and doubled quotes; lines end in LF or
// CR LF). Throws
// std::invalid_argument naming the line for a header other than the
// documented one, a row of another length, a word or number that does not
// read, a required figure missing or a dropout without its current.
std::vector<RegulatorRow> ReadRegulatorTable(std::string_view csv);
// The same from a file; throws std::invalid_argument naming the file when
// it cannot be read, or as above.
std::vector<RegulatorRow> ReadRegulatorFile(const std::filesystem::path& path);

}  // namespace dorvantel::simulation
