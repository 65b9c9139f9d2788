#pragma once
// Which language the programs speak: Russian, the language their texts are
// written in, or a language that translations/ translates them into. One
// table (kLanguages) names them; adding a language is a row there and its
// translations/dorvantel_<code>.ts.
//
// The desktop's choice is read as Qt reads it for QLocale::system()'s
// uiLanguages(): the list in LANGUAGE ("en_GB:en"), then the messages locale,
// the first set of LC_ALL, LC_MESSAGES and LANG. The first entry whose
// language has a translation wins; none (C, C.UTF-8, POSIX, a language without
// a translation) leaves Russian, as the programs spoke before they had any:
//
//   LANGUAGE=""       LANG=en_US.UTF-8            -> English
//   LANGUAGE="de:en"  LANG=ru_RU.UTF-8            -> English (de has none)
//   LANGUAGE=""       LC_ALL=C  LANG=en_US.UTF-8  -> Russian (C comes first)
//   LANGUAGE=""       LANG=C.UTF-8                -> Russian
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorvantel::words {

enum class Language { Russian, English };

struct LanguageRow {
  Language language;
  std::string_view code;           // ISO 639-1, as --lang takes it and the .qm file is named
  std::string_view help_document;  // in the data folder, as F1 opens it
};
inline constexpr LanguageRow kLanguages[] = {
    {Language::Russian, "ru", "Help/Help.chm"},
    {Language::English, "en", "Help/en/Help.chm"},
};

// "ru", "en".
std::string_view LanguageCode(Language language);

// "Help/Help.chm", "Help/en/Help.chm".
std::string_view HelpDocumentOf(Language language);

// The language of a code as --lang takes it: "ru", "en"; nothing otherwise.
std::optional<Language> LanguageOfCode(std::string_view code);

// The language that --lang names among a program's arguments ("--lang en",
// "--lang=en"; the last one, as the option parsers take it; none after
// "--"), read before anything is said, so that the usage and its refusals
// are already in that language; nothing without one or for a code that
// names no language (the parser then refuses it).
std::optional<Language> LanguageOption(std::span<const std::string> args);

// The language of a code as --lang takes it ("ru", "en") or of a locale name
// ("en_US.UTF-8", "en-GB", "ru_RU@euro"); nothing for "C", "POSIX" and
// languages without a translation.
std::optional<Language> LanguageOfLocale(std::string_view name);

// The desktop's languages in order, from the variables that `environment`
// returns (nullptr for an unset one): LANGUAGE's entries, then the messages
// locale. Empty entries are left out.
using Environment = const char* (*)(const char* name);
std::vector<std::string> DesktopLanguages(Environment environment);

// The first of `desktop` with a translation; Russian when none has one.
Language ChooseLanguage(std::span<const std::string> desktop);

// The language a program speaks: --lang among `args`, or else the desktop's
// from the process's environment.
Language ProgramLanguage(std::span<const std::string> args);

}  // namespace dorvantel::words
