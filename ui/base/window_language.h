#pragma once
// The window's language. Its translation is installed into the application,
// so that the window's tr() texts, the words of wording/ and the report speak
// it, Qt's own texts (the dialogs' buttons) speak it too, and QLocale's
// default follows it. Russian, the texts' own language, needs no
// translation file; English reads translations/dorvantel_en.qm.
#include <QString>
#include <filesystem>
#include <vector>

#include "wording/language.h"

class QCoreApplication;

namespace dorvantel {

// The application's property that names the language spoken ("ru", "en"),
// for the simulation window's module, which holds a copy of translate() of
// its own to install the translation into.
inline constexpr char kLanguageProperty[] = "dorvantelLanguage";

// Speaks `language` from now on, its translation file looked for in
// `folders`; without the file the window speaks Russian. Returns the language
// now spoken. Called again, it replaces the language installed before.
words::Language SpeakWindowLanguage(QCoreApplication& application, words::Language language,
                                    const std::vector<std::filesystem::path>& folders);

// The language the window speaks: Russian until SpeakWindowLanguage().
words::Language WindowLanguage();

// The help document of the window's language, as the data folder holds it:
// "Help/Help.chm", "Help/en/Help.chm".
QString HelpDocument();

}  // namespace dorvantel
