#include "cli/parts_tables.h"

#include "cli/usage_error.h"
#include "parts/table_file.h"
#include "platform/data_files.h"
#include "wording/parts_words.h"

namespace dorvantel::cli {

std::optional<TransformerTableFile> TransformerTable(const Arguments& a) {
  std::optional<std::filesystem::path> file;
  if (a.transformers) {
    file = *a.transformers;
  } else {
    file = FindTableFile(PartsTable::Transformers, DataSearchFolders());
  }
  if (!file) return std::nullopt;
  try {
    return TransformerTableFile{file->string(), ReadTransformerFile(*file)};
  } catch (const TableError& error) {
    throw RunError(words::TableRefusalText(error.refusal()));
  }
}

std::optional<DiodeSurgeTable> DiodeSurgeTableFile() {
  const auto file = FindTableFile(PartsTable::DiodeSurge, DataSearchFolders());
  if (!file) return std::nullopt;
  try {
    return ReadDiodeSurgeFile(*file);
  } catch (const TableError& error) {
    throw RunError(words::TableRefusalText(error.refusal()));
  }
}

}  // namespace dorvantel::cli
