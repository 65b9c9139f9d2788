/*
 * Turns the running program's own location into a list of folders and looks a file up in them.
 * RunningExecutable feeds DataFolderOf, whose folder DataSearchFolders puts after the current one;
 * FindDataFile then takes the first hit in the order it is given. File system failures go into
 * error codes, and the folder or file concerned is passed over.
 */
#include "platform/data_files.h"

#include <algorithm>
#include <system_error>

namespace dorvantel {

namespace fs = std::filesystem;

const char* const kDataFolderFromPrograms = DORVANTEL_DATA_FOLDER_FROM_PROGRAMS;

fs::path DataFolderOf(const fs::path& executable) {
  const fs::path programs = executable.parent_path();
  // Normalised as text alone: /usr/bin with ../share/dorvantel becomes /usr/share/dorvantel.
  const fs::path installed = (programs / kDataFolderFromPrograms).lexically_normal();
  std::error_code error;
  if (fs::is_directory(installed, error)) return installed;
  return programs;
}

std::optional<fs::path> RunningExecutable() {
  std::error_code error;
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error || executable.empty()) return std::nullopt;
  return executable;
}

std::vector<fs::path> DataSearchFolders() {
  std::vector<fs::path> folders;
  std::error_code error;
  const fs::path current = fs::current_path(error);
  if (!error) folders.push_back(current);
  if (const auto executable = RunningExecutable()) {
    const fs::path data = DataFolderOf(*executable);
    // Started in the build folder, the current folder is the data folder.
    const auto same = [&data](const fs::path& folder) {
      // A failed comparison yields false, so the data folder is then listed rather than lost.
      std::error_code ignored;
      return fs::equivalent(folder, data, ignored);
    };
    if (std::none_of(folders.begin(), folders.end(), same)) folders.push_back(data);
  }
  return folders;
}

std::optional<fs::path> FindDataFile(const fs::path& name, const std::vector<fs::path>& folders) {
  for (const fs::path& folder : folders) {
    const fs::path candidate = folder / name;
    std::error_code error;
    if (fs::exists(candidate, error)) return candidate;
  }
  return std::nullopt;
}

}  // namespace dorvantel
