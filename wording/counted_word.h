#pragma once
// A counted noun in the form that Russian agrees with the number:
//   CountedWord(1, "ошибка", "ошибки", "ошибок")   -> "ошибка"  (also 21, 101)
//   CountedWord(3, ...)                            -> "ошибки"  (2 to 4, 22, 122)
//   CountedWord(12, ...)                           -> "ошибок"  (0, 5 to 20, 111 to 114)
// Translated into English (TranslationLanguage() "en"), the form for 1 for
// exactly 1 and the form for 5 for any other count: "1 error", "21 errors".
#include <string>

namespace dorvantel::words {

// The form for `count` of the three: those for 1, 2 and 5.
std::string CountedWord(int count, const std::string& one, const std::string& two, const std::string& five);

}  // namespace dorvantel::words
