#pragma once
// Character classes of the texts the program reads (numbers, catalog
// tokens, option values), by their ASCII codes: never the locale's, which
// could take other bytes of Windows-1251 or UTF-8 for digits, blanks or
// letters.
#include <algorithm>
#include <string_view>

namespace dorvantel {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "AUTO" and "auto", "L7805cv" and "L7805CV": the same name whatever the
// case of its Latin letters; any other byte must match exactly.
constexpr bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace dorvantel
