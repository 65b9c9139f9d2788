/*
 * Finds a compiled translation on disk and hooks it into translate() through one process-wide
 * QTranslator. The folders from TranslationFolders() go to FindTranslationFile(), and the path it
 * finds goes to InstallTranslationFile().
 */
#include "wording/translation_file.h"

#include <QFile>
#include <QTranslator>
#include <memory>

#include "core/translate.h"
#include "platform/data_files.h"

namespace dorvantel::words {
namespace {

// Set before any thread starts and only read afterwards: QTranslator's
// lookups are const and safe from several threads.
std::unique_ptr<QTranslator>& Installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

std::string TranslateWithFile(const char* context, const char* source) {
  const QString text = Installed()->translate(context, source);
  // QTranslator returns an empty string for a text it lacks, so that text stays Russian.
  return text.isEmpty() ? std::string(source) : text.toStdString();
}

}  // namespace

std::vector<std::filesystem::path> TranslationFolders() {
  return {DataFolderOf(RunningExecutable().value_or(std::filesystem::path()))};
}

std::filesystem::path TranslationFileName(Language language) {
  return std::filesystem::path("translations") / ("dorvantel_" + std::string(LanguageCode(language)) + ".qm");
}

std::optional<std::filesystem::path> FindTranslationFile(Language language,
                                                         const std::vector<std::filesystem::path>& folders) {
  if (language == Language::Russian) return std::nullopt;
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    const std::filesystem::path file = folder / TranslationFileName(language);
    // With the error_code overload, a missing or unreadable folder counts as no match instead of
    // throwing, and the search goes on.
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

bool InstallTranslationFile(Language language, const std::filesystem::path& file) {
  // Loaded into a local first, so a failed load leaves the current translator in place.
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QFile::decodeName(file.c_str()))) return false;
  // Stored before the hook is set, because TranslateWithFile dereferences it without a null check.
  Installed() = std::move(translator);
  InstallTranslator(TranslateWithFile, LanguageCode(language));
  return true;
}

void RemoveTranslation() {
  // Unhook before freeing, for the same reason.
  InstallTranslator(nullptr);
  Installed().reset();
}

}  // namespace dorvantel::words
