#include "core/extended.h"

#ifdef DORVANTEL_HARDWARE_EXTENDED
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dorvantel {

BinaryParts Decompose(Extended x) {
  // The x87 format: a 64-bit significand with an explicit leading bit and a
  // 15-bit biased exponent; a subnormal has the exponent of the smallest
  // normal value and no leading bit.
  unsigned char bytes[sizeof(Extended)];
  std::memcpy(bytes, &x, sizeof bytes);
  std::uint64_t significand = 0;
  std::uint16_t biased = 0;
  std::memcpy(&significand, bytes, sizeof significand);
  std::memcpy(&biased, bytes + 8, sizeof biased);
  biased &= 0x7FFF;
  return {significand, (biased == 0 ? 1 : biased) - 16383 - 63};
}

SignificantDigits ExactDigits(Extended x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", Abs(x));
  std::uint64_t digits = 0;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits = digits * 10 + static_cast<unsigned>(*p - '0');
  }
  return {digits, std::atoi(p + 1) + 1};
}

Extended PowerOfTen(int k) {
  static const Extended kTable[32] = {
      1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
      1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
      1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
  if (k < 32) return kTable[k];
  // The C library's reading of "1e<k>" is correctly rounded; powl is not
  // (it misses by an ulp for 474 of the exponents in range).
  char text[16];
  std::snprintf(text, sizeof text, "1e%d", k);
  return std::strtold(text, nullptr);
}

}  // namespace dorvantel
#endif
