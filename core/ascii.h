#pragma once
// Character classes of the texts the program reads (numbers, catalog
// tokens), by their ASCII codes: never the locale's, which could take other
// bytes of Windows-1251 or UTF-8 for digits or blanks.

namespace dorvantel {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace dorvantel
