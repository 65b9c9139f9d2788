#include "cli/catalog_location.h"

#include "catalog/load_diode_base.h"
#include "platform/data_files.h"

namespace dorvantel::cli {

CatalogLocation LocateCatalog(const std::optional<std::string>& given,
                              const std::vector<std::filesystem::path>& folders) {
  if (given) return {*given, {}};
  if (const auto found = FindDataFile(kCatalogFileName, folders)) return {found->string(), {}};
  return {kCatalogFileName, folders};
}

}  // namespace dorvantel::cli
