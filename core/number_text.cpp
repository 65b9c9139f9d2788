#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/ascii.h"

namespace dorvantel {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t kPow10[20] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};
constexpr std::uint64_t kLow18 = kPow10[17];   // smallest 18-digit integer
constexpr std::uint64_t kHigh18 = kPow10[18];  // one past the largest

// Significant digits kept by FixedText and by GeneralText.
constexpr int kFixedDigits = 10;
constexpr int kGeneralDigits = 15;

// The digits kept under a budget: without trailing zeros, empty for zero.
struct KeptDigits {
  std::string digits;
  int exponent = 0;
};

KeptDigits Keep(SignificantDigits sd, int budget) {
  if (budget < 0) return {};
  std::uint64_t kept = sd.digits;
  int exponent = sd.exponent;
  if (budget < 18) {
    kept = sd.digits / kPow10[18 - budget];
    const std::uint64_t next = (sd.digits / kPow10[17 - budget]) % 10;
    if (next >= 5) {
      ++kept;
      if (kept == kPow10[budget]) {  // carry out of the first place
        kept = 1;
        ++exponent;
      }
    }
  }
  if (kept == 0) return {};
  while (kept % 10 == 0) kept /= 10;
  char buffer[20];
  char* end = buffer + sizeof buffer;
  char* p = end;
  for (; kept != 0; kept /= 10) *--p = static_cast<char>('0' + kept % 10);
  return {std::string(p, end), exponent};
}

void RequireFinite(Extended x) {
  if (IsNaN(x)) throw FloatingPointError("Invalid floating point operation");
  if (IsInf(x)) throw FloatingPointError("Floating point overflow");
}

// The general form of a non-zero value's digits kept under `budget`: a value
// with more digits before the separator than the budget can keep is written
// in scientific form.
std::string GeneralForm(const KeptDigits& kept, int budget, bool negative, char separator) {
  std::string out;
  if (negative) out += '-';
  const std::string& d = kept.digits;
  const int e = kept.exponent;
  if (e > budget || e < -3) {
    out += d[0];
    if (d.size() > 1) {
      out += separator;
      out.append(d, 1);
    }
    out += 'E';
    out += std::to_string(e - 1);
  } else if (e <= 0) {
    out += '0';
    out += separator;
    out.append(static_cast<std::size_t>(-e), '0');
    out += d;
  } else {
    for (int i = 0; i < e; ++i) out += i < static_cast<int>(d.size()) ? d[i] : '0';
    if (static_cast<int>(d.size()) > e) {
      out += separator;
      out.append(d, static_cast<std::size_t>(e));
    }
  }
  return out;
}

[[noreturn]] void NotAFloat(std::string_view text) {
  throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void NotAnInteger(std::string_view text) {
  throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace

SignificantDigits EighteenDigits(Extended x) {
  const Extended ax = Abs(x);
  // ax = m * 2^-shift exactly; a subnormal (no leading bit) takes the exact
  // conversion of the number type.
  const BinaryParts parts = Decompose(ax);
  const std::uint64_t m = parts.significand;
  if ((m >> 63) == 0) return ExactDigits(ax);
  const int shift = -parts.exponent;
  // log10(2) = 0.30103; the estimate may be one off, which the loop mends.
  const int binaryExponent = parts.exponent + 63;
  int e = static_cast<int>(std::floor(binaryExponent * 0.30102999566398120)) + 1;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = 18 - e;
    if (k < 0 || k > 19 || shift <= 0 || shift >= 128) break;
    const Wide product = static_cast<Wide>(m) * kPow10[k];
    Wide truncated = product >> shift;
    if (truncated >= kHigh18) {
      ++e;
      continue;
    }
    if (truncated < kLow18) {
      --e;
      continue;
    }
    const Wide remainder = product - (truncated << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (remainder > half || (remainder == half && (truncated & 1) != 0)) ++truncated;
    if (truncated == kHigh18) {
      truncated = kLow18;
      ++e;
    }
    return {static_cast<std::uint64_t>(truncated), e};
  }
  return ExactDigits(ax);
}

std::string FixedText(Extended x, int decimals, char separator) {
  RequireFinite(x);
  KeptDigits kept;
  if (x != 0) {
    const SignificantDigits sd = EighteenDigits(x);
    kept = Keep(sd, std::min(sd.exponent + decimals, kFixedDigits));
    if (!kept.digits.empty() && kept.exponent > kFixedDigits) {
      return GeneralForm(Keep(sd, kFixedDigits), kFixedDigits, x < 0, separator);
    }
  }
  const std::string& d = kept.digits;
  const int e = kept.exponent;
  std::string out;
  if (x < 0 && !d.empty()) out += '-';
  if (d.empty() || e <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < e; ++i) out += i < static_cast<int>(d.size()) ? d[i] : '0';
  }
  if (decimals <= 0) return out;
  out += separator;
  std::string fraction;
  if (!d.empty()) {
    if (e <= 0) {
      fraction.assign(static_cast<std::size_t>(-e), '0');
      fraction += d;
    } else if (static_cast<int>(d.size()) > e) {
      fraction.assign(d, static_cast<std::size_t>(e));
    }
  }
  fraction.resize(static_cast<std::size_t>(decimals), '0');
  return out + fraction;
}

std::string GeneralText(double x, char separator) {
  RequireFinite(x);
  if (x == 0) return "0";
  return GeneralForm(Keep(EighteenDigits(x), kGeneralDigits), kGeneralDigits, x < 0, separator);
}

std::string IntegerText(std::int32_t n) { return std::to_string(n); }

Extended ParseNumber(std::string_view text, char separator) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // All digits form one integer: exact in 64 bits, then accumulated in the
  // number type like a running product.
  std::uint64_t exact = 0;
  Extended wide = 0;
  bool overflowed = false;
  int digitCount = 0;
  long fractionDigits = 0;
  auto addDigit = [&](unsigned digit) {
    if (!overflowed) {
      if (exact <= (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
        exact = exact * 10 + digit;
        return;
      }
      overflowed = true;
      wide = static_cast<Extended>(exact);
    }
    wide = wide * 10 + static_cast<Extended>(digit);
  };
  for (; i < n && IsDigit(text[i]); ++i, ++digitCount) addDigit(static_cast<unsigned>(text[i] - '0'));
  if (i < n && text[i] == separator) {
    for (++i; i < n && IsDigit(text[i]); ++i, ++digitCount, ++fractionDigits) {
      addDigit(static_cast<unsigned>(text[i] - '0'));
    }
  }
  if (digitCount == 0) NotAFloat(text);

  long exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    int exponentDigits = 0;
    for (; i < n && IsDigit(text[i]); ++i, ++exponentDigits) {
      if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (exponentDigits == 0) NotAFloat(text);
    if (negativeExponent) exponent = -exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) NotAFloat(text);

  Extended value = overflowed ? wide : static_cast<Extended>(exact);
  const long k = exponent - fractionDigits;
  // Beyond 10^5000 every power of ten is infinite in the number type.
  const int scale = static_cast<int>(std::min(k < 0 ? -k : k, 5000L));
  if (value != 0 && k > 0) value = value * PowerOfTen(scale);
  if (value != 0 && k < 0) value = value / PowerOfTen(scale);
  if (!IsFinite(value)) NotAFloat(text);
  return negative ? -value : value;
}

double ParseDouble(std::string_view text, char separator) {
  const Extended read = ParseNumber(text, separator);
  // from_chars rounds correctly but reads "." only, and no blanks or plus
  // sign before the number; ParseNumber has checked the rest.
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || (c == '+' && plain.empty())) continue;
    plain += c == separator ? '.' : c;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc() || end != plain.data() + plain.size()) return static_cast<double>(read);
  return value;
}

std::int32_t ParseInteger(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == n) NotAnInteger(text);
  std::int64_t value = 0;
  for (; i < n; ++i) {
    if (!IsDigit(text[i])) NotAnInteger(text);
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) NotAnInteger(text);
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) NotAnInteger(text);
  return static_cast<std::int32_t>(value);
}

}  // namespace dorvantel
