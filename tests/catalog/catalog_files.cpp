#include "catalog_files.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace dorvantel::testing {

TemporaryCatalog::TemporaryCatalog(const std::string& bytes) {
  std::string pattern = (std::filesystem::temp_directory_path() / "catalog-XXXXXX").string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("cannot create a temporary catalog");
  close(fd);
  path_ = pattern;
  std::ofstream(path_, std::ios::binary) << bytes;
}

TemporaryCatalog::~TemporaryCatalog() {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

std::string FillerRecords(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "F%03d 1 0.01 0.1 0.5\r\n", i);
    text += line;
  }
  return text;
}

}  // namespace dorvantel::testing
