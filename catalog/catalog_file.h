#pragma once
// The catalog's file name: what the programs look for in their folders
// (platform/data_files.h) and what the loader's messages name.

namespace dorvantel {

inline constexpr const char* kCatalogFileName = "Diode_Base.diod";

}  // namespace dorvantel
