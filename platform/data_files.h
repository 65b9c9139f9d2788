#pragma once
// Where the programs find the files they ship with (the diode catalog, the
// help document), wherever they are started from.
//
// A file is looked for in the current folder first, so that a catalog of the
// user's own beside their work wins, then in the program's data folder, found
// from where the executable itself lies:
//   /usr/bin/dorvantel            -> /usr/share/dorvantel     (installed)
//   /tmp/root/usr/bin/dorvantel   -> /tmp/root/usr/share/dorvantel
//   ~/dorvantel/build/dorvantel   -> ~/dorvantel/build         (build tree)
// Nothing here needs a window toolkit.
#include <filesystem>
#include <optional>
#include <vector>

namespace dorvantel {

// The data folder's place relative to the folder of the installed programs
// ("../share/dorvantel" for the usual layout), as the build installs them.
extern const char* const kDataFolderFromPrograms;

// The data folder of the program at `executable`: the installed data folder
// when it exists, otherwise the executable's own folder.
std::filesystem::path DataFolderOf(const std::filesystem::path& executable);

// The running program's own file, from /proc/self/exe; nothing when the
// system does not tell.
std::optional<std::filesystem::path> RunningExecutable();

// The folders to look in, in order: the current folder, then the running
// program's data folder. A folder that cannot be told (a removed current
// folder) is left out; the same folder is not listed twice.
std::vector<std::filesystem::path> DataSearchFolders();

// `name` (relative; it may hold folders, e.g. "Help/Help.chm") in the first
// of `folders` where it exists; nothing when it exists in none.
std::optional<std::filesystem::path> FindDataFile(const std::filesystem::path& name,
                                                  const std::vector<std::filesystem::path>& folders);

}  // namespace dorvantel
