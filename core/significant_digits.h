#pragma once
// How a finite extended value is taken apart for its decimal text.
#include <cstdint>

namespace dorvantel {

// |x| = significand * 2^exponent exactly. For a normal value the top bit of
// the significand is set.
struct BinaryParts {
  std::uint64_t significand;
  int exponent;
};

// The 18 significant digits of a finite non-zero |x|: digits in [1e17, 1e18)
// and the decimal exponent E with 10^(E-1) <= |x| < 10^E, after rounding the
// exact value to 18 digits (ties to even).
struct SignificantDigits {
  std::uint64_t digits;
  int exponent;
};

}  // namespace dorvantel
