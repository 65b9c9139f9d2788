#pragma once
// Windows-1251, the code page of the catalog and of the report.
//
// The conversion runs through the C library's iconv. Windows-1251 leaves the
// byte 0x98 unassigned; it maps to U+0098 and back, so that every byte
// string survives a round trip and names that differ as bytes stay different.
#include <stdexcept>
#include <string>
#include <string_view>

namespace dorvantel {

class EncodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Windows-1251 bytes to UTF-8. Never fails.
std::string DecodeCp1251(std::string_view bytes);

// UTF-8 to Windows-1251 bytes. Throws EncodingError for a character that the
// code page lacks or for text that is not UTF-8.
std::string EncodeCp1251(std::string_view utf8);

}  // namespace dorvantel
