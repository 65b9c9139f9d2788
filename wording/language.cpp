#include "wording/language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace dorvantel::words {

namespace {

const LanguageRow& RowOf(Language language) {
  for (const LanguageRow& row : kLanguages) {
    if (row.language == language) return row;
  }
  return kLanguages[0];
}

}  // namespace

std::string_view LanguageCode(Language language) { return RowOf(language).code; }

std::string_view HelpDocumentOf(Language language) { return RowOf(language).help_document; }

std::optional<Language> LanguageOfCode(std::string_view code) {
  for (const LanguageRow& row : kLanguages) {
    if (code == row.code) return row.language;
  }
  return std::nullopt;
}

std::optional<Language> LanguageOption(std::span<const std::string> args) {
  std::optional<Language> chosen;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") break;
    std::string_view value;
    if (args[i] == "--lang" && i + 1 < args.size()) {
      value = args[++i];
    } else if (args[i].starts_with("--lang=")) {
      value = std::string_view(args[i]).substr(7);
    } else {
      continue;
    }
    if (const std::optional<Language> language = LanguageOfCode(value)) chosen = language;
  }
  return chosen;
}

std::optional<Language> LanguageOfLocale(std::string_view name) {
  // The language is what comes before the territory, the code set and the
  // modifier: "en" of "en_US.UTF-8@x" or of Qt's "en-US".
  const std::string_view language = name.substr(0, name.find_first_of("_-.@"));
  for (const LanguageRow& row : kLanguages) {
    const bool same = language.size() == row.code.size() &&
                      std::equal(language.begin(), language.end(), row.code.begin(),
                                 [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    if (same) return row.language;
  }
  return std::nullopt;
}

std::vector<std::string> DesktopLanguages(Environment environment) {
  std::vector<std::string> languages;
  if (const char* list = environment("LANGUAGE")) {
    std::string_view rest(list);
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string_view entry = rest.substr(0, colon);
      if (!entry.empty()) languages.emplace_back(entry);
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(name);
    if (value != nullptr && *value != '\0') {
      languages.emplace_back(value);
      break;
    }
  }
  return languages;
}

Language ChooseLanguage(std::span<const std::string> desktop) {
  for (const std::string& entry : desktop) {
    if (const std::optional<Language> language = LanguageOfLocale(entry)) return *language;
  }
  return Language::Russian;
}

Language ProgramLanguage(std::span<const std::string> args) {
  if (const std::optional<Language> option = LanguageOption(args)) return *option;
  return ChooseLanguage(DesktopLanguages([](const char* name) -> const char* { return std::getenv(name); }));
}

}  // namespace dorvantel::words
