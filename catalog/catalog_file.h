#pragma once
// The catalog's file name: what the programs look for in their folders
// (platform/data_files.h) and what the window's texts about the catalog name
// (wording/catalog_words.h).

namespace dorvantel {

inline constexpr const char* kCatalogFileName = "Diode_Base.diod";

}  // namespace dorvantel
