#pragma once
// The programs' words are Russian and written once, in this folder: the
// lower layers hand up codes and numbers, and the window and the command line
// show what these functions make of them. Every text is passed through
// translate(context, source), which Qt's lupdate finds by its name and
// extracts into translations/dorvantel_ru.ts together with the window's own
// tr() texts; at run time it returns the source unless the window has
// installed Qt's translation.
//
//   translate("CatalogWords", "Файл %1 не найден")  -> "Файл %1 не найден"
//   Fill("%1 В больше %2 В", {"40,00", "35"})       -> "40,00 В больше 35 В"
#include <initializer_list>
#include <string>
#include <string_view>

namespace dorvantel::words {

// Looks a source text up in the translation of its context. Installed once,
// before any thread starts, by the program that has a translation to offer.
using Translator = std::string (*)(const char* context, const char* source);
void InstallTranslator(Translator translator);

// The translation of `source` in `context`, or `source` itself. Both must be
// string literals for lupdate to see them.
std::string translate(const char* context, const char* source);

// `pattern` with %1 ... %9 replaced by the arguments in order. A % not
// followed by the number of a given argument stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace dorvantel::words
