#pragma once
// Catalog files written for one test and removed after it.
#include <filesystem>
#include <string>

namespace dorvantel::testing {

class TemporaryCatalog {
 public:
  explicit TemporaryCatalog(const std::string& bytes);
  ~TemporaryCatalog();
  TemporaryCatalog(const TemporaryCatalog&) = delete;
  TemporaryCatalog& operator=(const TemporaryCatalog&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// `count` good records, one per line, each ending in CR LF: F001 ... with
// values that fit no requirement of the program's inputs.
std::string FillerRecords(int count);

}  // namespace dorvantel::testing
