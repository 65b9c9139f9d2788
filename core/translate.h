#pragma once
// The programs' words are Russian and written once: in wording/ for the
// codes and numbers that the lower layers hand up, in report/ for the report,
// in cli/ and ui/ for the programs' own texts. Every text is passed through
// translate(context, source), which Qt's lupdate finds by its name and
// extracts into translations/dorvantel_ru.ts and dorvantel_en.ts together with
// the window's own tr() texts; at run time it returns the source unless a
// program has installed a translation (wording/translation_file.h).
//
//   translate("CatalogWords", "Файл %1 не найден")  -> "Файл %1 не найден"
//   Fill("%1 В больше %2 В", {"40,00", "35"})       -> "40,00 В больше 35 В"
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text kept in a table for lupdate, which finds it by this name, to
// be passed through translate() where it is used; defined as Qt defines it,
// so that both definitions may meet.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace dorvantel::words {

// Looks a source text up in the translation of its context. Installed once,
// before any thread starts, by the program that has a translation to offer,
// with the code of the language it translates into ("en"; "ru" when not
// given: a test's stand-in translator keeps the Russian grammar); nullptr puts the
// Russian source texts back.
using Translator = std::string (*)(const char* context, const char* source);
void InstallTranslator(Translator translator, std::string_view language = "ru");

// The translation of `source` in `context`, or `source` itself. Both must be
// string literals for lupdate to see them.
std::string translate(const char* context, const char* source);

// The code of the language that translate() answers in: "ru", the source
// texts' language, until a translator is installed.
const std::string& TranslationLanguage();

// `pattern` with %1 ... %9 replaced by the arguments in order. A % not
// followed by the number of a given argument stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace dorvantel::words
