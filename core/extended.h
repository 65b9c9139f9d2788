#pragma once
// The number type of every calculation step.
//
// Figures are computed in extended precision (64-bit significand, 15-bit
// exponent, one rounding per operation, round to nearest, ties to even).
// Double precision changes shown results: 21.10 x 2.55 must give "53.81", not
// "53.80". Where the processor's long double is exactly this format (the x87
// 80-bit type of x86 and x86-64) it is used as is; everywhere else (aarch64's
// 128-bit quad, ppc64el's double-double, a plain double) the software type
// of core/soft_extended.h takes its place, and DORVANTEL_SOFT_EXTENDED forces
// it on x86-64 too, so that it is built and tested there.
//
// Code that computes in Extended compiles with either type: no long double
// literals, and only the functions below instead of the <cmath> ones.
#include <cfloat>
#include <limits>

#include "core/significant_digits.h"

#if !defined(DORVANTEL_SOFT_EXTENDED) && (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && \
    LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381
#define DORVANTEL_HARDWARE_EXTENDED 1
#include <cmath>
#else
#include "core/soft_extended.h"
#endif

namespace dorvantel {

#ifdef DORVANTEL_HARDWARE_EXTENDED
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64 && std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::min_exponent == -16381 && std::numeric_limits<Extended>::has_denorm,
              "the hardware number type must be the x87 80-bit format");

inline Extended Sqrt(Extended x) { return std::sqrt(x); }
inline bool IsNaN(Extended x) { return std::isnan(x); }
inline bool IsInf(Extended x) { return std::isinf(x); }
inline bool IsFinite(Extended x) { return std::isfinite(x); }
inline Extended Abs(Extended x) { return std::fabs(x); }
// |x| of a finite non-zero x taken apart; the digits come from the C
// library's exact conversion (glibc's printf rounds ties to even).
BinaryParts Decompose(Extended x);
SignificantDigits ExactDigits(Extended x);
// 10^k rounded to nearest, for k >= 0; infinity above the range.
Extended PowerOfTen(int k);
#else
using Extended = SoftExtended;
inline Extended PowerOfTen(int k) { return SoftExtended::PowerOfTen(k); }
#endif

// Constants that the formulas write as decimals are the doubles nearest those
// decimals, widened exactly (3.141592 is not pi).
constexpr Extended Decimal(double nearestDouble) { return nearestDouble; }

}  // namespace dorvantel
