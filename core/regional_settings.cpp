#include "core/regional_settings.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace dorvantel {

char RegionalDecimalSeparator() {
  // A locale object of its own, so that the process's locale (which the C
  // library's number formatting uses) stays "C".
  locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (numeric == static_cast<locale_t>(nullptr)) return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
  char separator = '.';
  if (radix != nullptr && std::strlen(radix) == 1) separator = radix[0];
  freelocale(numeric);
  return separator;
}

}  // namespace dorvantel
