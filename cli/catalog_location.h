#pragma once
// Which catalog file a run of the command line reads.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dorvantel::cli {

struct CatalogLocation {
  std::string path;  // what the loader opens and the messages name
  // The folders looked in when the catalog was looked up and found in none
  // of them; empty otherwise.
  std::vector<std::filesystem::path> searched;
};

// The file named with --catalog, as given; without it the shipped catalog's
// name in the first of `folders` that holds it (platform/data_files.h), or,
// when none does, the bare name with the folders looked in.
CatalogLocation LocateCatalog(const std::optional<std::string>& given,
                              const std::vector<std::filesystem::path>& folders);

}  // namespace dorvantel::cli
