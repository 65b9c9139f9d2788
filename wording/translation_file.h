#pragma once
// The compiled translations (translations/dorvantel_<code>.qm, made by
// lrelease at build time) and their loading with Qt Core's QTranslator: the
// command line, which has no application object, looks its words up here;
// the window installs the same file into its application.
#include <filesystem>
#include <optional>
#include <vector>

#include "wording/language.h"

namespace dorvantel::words {

// "translations/dorvantel_en.qm": the file's place in the data folder.
std::filesystem::path TranslationFileName(Language language);

// Where the running program's translations lie: its data folder
// (platform/data_files.h), translations/ of the build folder or of the
// installed data folder.
std::vector<std::filesystem::path> TranslationFolders();

// The translation file of `language` in the first of `folders` that holds
// it; nothing for Russian, which needs none, and when no folder holds it.
std::optional<std::filesystem::path> FindTranslationFile(Language language,
                                                         const std::vector<std::filesystem::path>& folders);

// Loads `file` and installs it as translate()'s translator for `language`,
// for the rest of the run (words that a lower layer or the report make
// through translate() come out in that language). False, and Russian kept,
// when the file cannot be loaded.
bool InstallTranslationFile(Language language, const std::filesystem::path& file);

// Back to the Russian source texts.
void RemoveTranslation();

}  // namespace dorvantel::words
