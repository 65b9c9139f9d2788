#pragma once
// The parts tables that --simulate and --propose both read, found as the
// catalog is (platform/data_files.h): the transformers (or the user's
// --transformers) and the diodes' surge ratings. A table that is refused is
// a RunError with the table's words.
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "parts/diode_surge.h"
#include "parts/transformer_table.h"

namespace dorvantel::cli {

struct TransformerTableFile {
  std::string path;  // as the words about its rows name it
  std::vector<TransformerRow> rows;
};
// --transformers' file, else the shipped table; nothing when there is none.
std::optional<TransformerTableFile> TransformerTable(const Arguments& arguments);

// The shipped surge ratings; nothing without the table.
std::optional<DiodeSurgeTable> DiodeSurgeTableFile();

}  // namespace dorvantel::cli
