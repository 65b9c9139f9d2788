#pragma once
// Finding and reading a parts table's file, as strictly as the catalog's
// (catalog/catalog_reader.h): a regular file only, looked at before it is
// opened and opened without waiting (a named pipe would make open() wait
// for a writer, and a device such as /dev/zero gives bytes without end), at
// most TableLimitBytes(table) bytes. Every refusal names the full path and
// the reason: a folder, a link to nothing, a loop of links, no permission.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "parts/table_refusal.h"

namespace dorvantel {

// The table's file in the first of `folders` where anything at all stands at
// its name: a file, a folder, a pipe or a link, even one to nothing, so that
// what the user put in the current folder is read (and refused) rather than
// silently passed over for the data folder's copy. Nothing when no folder
// has it.
std::optional<std::filesystem::path> FindTableFile(PartsTable table,
                                                   const std::vector<std::filesystem::path>& folders);

// The file's bytes. Throws TableError for anything but a readable regular
// file of at most TableLimitBytes(table) bytes.
std::string ReadTableFile(PartsTable table, const std::filesystem::path& path);

}  // namespace dorvantel
