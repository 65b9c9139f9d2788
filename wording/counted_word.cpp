#include "wording/counted_word.h"

#include "core/translate.h"

namespace dorvantel::words {

std::string CountedWord(int count, const std::string& one, const std::string& two, const std::string& five) {
  // English, the one translation so far, has a form for one and another for
  // every other count, which the translation gives as the 2 and 5 forms.
  if (TranslationLanguage() == "en") return count == 1 ? one : five;
  const int lastTwo = count % 100;
  const int last = count % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return five;
  if (last == 1) return one;
  if (last >= 2 && last <= 4) return two;
  return five;
}

}  // namespace dorvantel::words
