#pragma once
// Number texts: how every figure is written into a field and read back.
//
// Every result travels between calculation steps as the text that the window
// shows, so these rules decide the last digit of every figure. The decimal
// separator is passed in by the caller (the user's regional setting); no text
// ever holds a thousands separator.
//
// Rounding is half away from zero, decided on the 18 significant digits of
// the value (its exact binary value rounded to 18 digits, ties to even):
//   FixedText(15.625, 2, '.')         -> "15.63"
//   FixedText(0.125, 2, '.')          -> "0.13"
//   FixedText(4, 1, '.')              -> "4.0"
//   FixedText(-0.004, 2, '.')         -> "0.00"      (a zero has no sign)
//   FixedText(50000, 2, '.')          -> "50000.00"  (never grouped)
//   FixedText(-65843620800, 2, ',')   -> "-6,58436208E10"  (11 digits before the separator)
//   GeneralText(4.7, ',')             -> "4,7"       (15 significant digits)
//   GeneralText(0.00005, '.')         -> "5E-5"
//   GeneralText(1e15, '.')            -> "1E15"
//   GeneralText(1.0 / 3, '.')         -> "0.333333333333333"
//   IntegerText(-1)                   -> "-1"
//   ParseNumber(" 4.70 ", '.')        -> the extended value nearest 4.7
//   ParseNumber("4,70", '.')          -> throws "'4,70' is not a valid floating point value"
//   ParseDouble("1,5E-20", ',')       -> 1.5e-20, the double nearest the text's value
//   ParseInteger("16.0")              -> throws "'16.0' is not a valid integer value"
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/extended.h"

namespace dorvantel {

// A text that does not read as a number. Ends the running handler; the window
// shows its message.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A calculation that left the finite numbers (division by zero, overflow,
// invalid operation). Shown like a conversion error.
class FloatingPointError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fixed point with exactly `decimals` digits after the separator. At most 10
// significant digits are kept; a value with more than 10 digits before the
// separator is written like GeneralText with 10 significant digits, which for
// such a value is always the scientific form ("1,23456789E10").
std::string FixedText(Extended x, int decimals, char separator);

// The shortest text that gives x to 15 significant digits: no trailing zeros,
// no separator for whole numbers, scientific form ("1,5E20", "5E-5") from
// 1E15 up and below 0.0001.
std::string GeneralText(double x, char separator);

// Decimal digits of n, with "-" when negative; no grouping, no plus sign.
std::string IntegerText(std::int32_t n);

// [blanks] [+|-] digits [separator digits] [(E|e) [+|-] digits] [blanks].
// All digits form one integer (exact while below 2^64), scaled by 10^k with a
// single multiplication or division by 10^|k| (itself rounded to nearest),
// rounded once. Throws ConversionError on
// anything else, on overflow and on an empty text.
Extended ParseNumber(std::string_view text, char separator);

// The double nearest the value of `text`, which ParseNumber reads (and
// refuses) the same way. Not ParseNumber's result rounded to double: that is
// rounded twice and can miss the nearest double by one unit in the last
// place for a text of more than five decimals (for "0.002877" it gives
// 0.0028770000000000002). Beyond the doubles' range it is that rounded
// result (an infinity or a zero).
double ParseDouble(std::string_view text, char separator);

// [blanks] [+|-] digits, within the 32-bit signed range; throws
// ConversionError otherwise.
std::int32_t ParseInteger(std::string_view text);

// The 18 significant digits of a finite non-zero |x|: digits in [1e17, 1e18)
// and the decimal exponent E with 10^(E-1) <= |x| < 10^E, after rounding the
// exact value to 18 digits (ties to even). Exposed for tests.
SignificantDigits EighteenDigits(Extended x);

}  // namespace dorvantel
