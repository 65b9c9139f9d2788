#pragma once
// The extended number type in software, for processors whose long double is
// not the x87 80-bit format (and on x86-64 when the build asks for it).
//
// MPFR does every rounding: each operation runs at 64-bit precision within
// the x87 exponent range and is then passed through mpfr_subnormalize, which
// is MPFR's documented way of emulating an IEEE format exactly, subnormals
// included. The value is kept in the pieces of MPFR's custom interface (kind,
// exponent, one 64-bit limb), so that it copies like a double and needs no
// allocation; MPFR's header stays out of every other file.
//
// Only what the calculation uses is offered: + - * / and the square root,
// comparisons, exact conversion from doubles and integers, rounding to double.
#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

#include "core/significant_digits.h"

namespace dorvantel {

class SoftExtended {
 public:
  constexpr SoftExtended() = default;  // +0

  // Exact: every double is an extended value. constexpr, so that constants
  // written as decimals stay compile-time constants.
  constexpr SoftExtended(double d) {  // NOLINT(google-explicit-constructor): a widening like the hardware type's
    const auto bits = std::bit_cast<std::uint64_t>(d);
    const int sign = (bits >> 63) != 0 ? -1 : 1;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
      kind_ = fraction != 0 ? kNaN : sign * kInfinity;
    } else if (biased == 0 && fraction == 0) {
      kind_ = sign * kZero;
    } else {
      // d = m * 2^(e - 1075), m below 2^53; normalise m to the top of the limb.
      const std::uint64_t m = biased != 0 ? fraction | (std::uint64_t{1} << 52) : fraction;
      const int width = std::bit_width(m);
      kind_ = sign * kRegular;
      significand_ = m << (64 - width);
      exponent_ = (biased != 0 ? biased : 1) - 1075 + width;
    }
  }
  // Integers of up to 64 bits are exact.
  template <std::integral T>
  SoftExtended(T n) {  // NOLINT(google-explicit-constructor)
    if constexpr (std::is_signed_v<T>) {
      *this = FromSigned(n);
    } else {
      *this = FromUnsigned(n);
    }
  }
  // A long double would silently lose digits through the double constructor.
  SoftExtended(long double) = delete;

  // Rounded to the nearest double, ties to even (subnormal doubles included).
  explicit operator double() const;

  friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b);
  friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b);
  friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b);
  friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b);
  SoftExtended operator-() const {
    SoftExtended r = *this;
    if (r.kind_ != kNaN) r.kind_ = -r.kind_;
    return r;
  }
  SoftExtended& operator+=(const SoftExtended& b) { return *this = *this + b; }
  SoftExtended& operator-=(const SoftExtended& b) { return *this = *this - b; }
  SoftExtended& operator*=(const SoftExtended& b) { return *this = *this * b; }
  SoftExtended& operator/=(const SoftExtended& b) { return *this = *this / b; }

  // IEEE comparisons: a NaN is unordered, +0 equals -0.
  friend bool operator==(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) == 0; }
  friend std::partial_ordering operator<=>(const SoftExtended& a, const SoftExtended& b) {
    const int c = Compare(a, b);
    if (c == kUnordered) return std::partial_ordering::unordered;
    return c < 0 ? std::partial_ordering::less : c > 0 ? std::partial_ordering::greater
                                                       : std::partial_ordering::equivalent;
  }

  friend SoftExtended Sqrt(const SoftExtended& x);
  friend bool IsNaN(const SoftExtended& x) { return x.kind_ == kNaN; }
  friend bool IsInf(const SoftExtended& x) { return x.kind_ == kInfinity || x.kind_ == -kInfinity; }
  friend bool IsFinite(const SoftExtended& x) { return !IsNaN(x) && !IsInf(x); }
  friend SoftExtended Abs(const SoftExtended& x) { return x.kind_ < 0 ? -x : x; }

  // For the number texts, of a finite non-zero value: its exact binary parts,
  // and its 18 leading decimal digits from MPFR's exact conversion.
  friend BinaryParts Decompose(const SoftExtended& x) {
    return {x.significand_, static_cast<int>(x.exponent_ - 64)};
  }
  friend SignificantDigits ExactDigits(const SoftExtended& x);

  // 10^k rounded to nearest, for k >= 0; infinity above the range.
  static SoftExtended PowerOfTen(int k);
  static SoftExtended Infinity() { return FromKind(kInfinity); }
  static SoftExtended NaN() { return FromKind(kNaN); }

  // The file that talks to MPFR reads and writes the pieces.
  friend struct MpfrView;

 private:
  // The kinds of MPFR's custom interface, negative for a negative value.
  static constexpr int kNaN = 0, kInfinity = 1, kZero = 2, kRegular = 3;
  static constexpr int kUnordered = 2;  // Compare's answer for a NaN

  static SoftExtended FromKind(int kind) {
    SoftExtended r;
    r.kind_ = kind;
    return r;
  }
  static SoftExtended FromSigned(long long n);
  static SoftExtended FromUnsigned(unsigned long long n);
  static int Compare(const SoftExtended& a, const SoftExtended& b);

  int kind_ = kZero;
  std::int64_t exponent_ = 0;       // value = 0.significand * 2^exponent
  std::uint64_t significand_ = 0;   // top bit set for a regular value
};

}  // namespace dorvantel

template <>
class std::numeric_limits<dorvantel::SoftExtended> {
 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr int radix = 2;
  static constexpr int digits = 64;
  static constexpr int min_exponent = -16381;
  static constexpr int max_exponent = 16384;
  static dorvantel::SoftExtended infinity() { return dorvantel::SoftExtended::Infinity(); }
  static dorvantel::SoftExtended quiet_NaN() { return dorvantel::SoftExtended::NaN(); }
};
