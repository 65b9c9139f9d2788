// The software extended type against the x87 long double, which it must
// match bit for bit: every operation, conversion and decimal digit, on many
// random values from the whole range (subnormals, ties, the edges of the
// exponent range included). Built only where long double is the x87 format.
#include "core/soft_extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "the reference must be the x87 80-bit long double");

namespace dorvantel {
namespace {

constexpr int kRandomPairs = 200000;

// The soft value of a long double, built exactly: its 64-bit integer
// significand scaled by powers of two that doubles hold.
SoftExtended Soft(long double x) {
  if (std::isnan(x)) return std::numeric_limits<SoftExtended>::quiet_NaN();
  if (std::isinf(x)) return x < 0 ? -SoftExtended::Infinity() : SoftExtended::Infinity();
  if (x == 0) return std::signbit(x) ? -SoftExtended(0.0) : SoftExtended(0.0);
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(x), &exponent);  // in [0.5, 1)
  SoftExtended r(static_cast<std::uint64_t>(std::ldexp(fraction, 64)));
  for (int e = exponent - 64; e != 0;) {
    const int step = e > 1000 ? 1000 : e < -1000 ? -1000 : e;
    r = r * std::ldexp(1.0, step);  // exact: the target is representable
    e -= step;
  }
  return x < 0 ? -r : r;
}

// The long double of a soft value, exactly.
long double Hard(const SoftExtended& x) {
  if (IsNaN(x)) return std::numeric_limits<long double>::quiet_NaN();
  if (IsInf(x)) return x < 0 ? -HUGE_VALL : HUGE_VALL;
  if (x == 0) return 1 / x < 0 ? -0.0L : 0.0L;  // the sign of a zero
  const BinaryParts parts = Decompose(x);
  const long double magnitude = std::ldexp(static_cast<long double>(parts.significand), parts.exponent);
  return x < 0 ? -magnitude : magnitude;
}

// Equal as bit patterns, except that every NaN equals every NaN.
::testing::AssertionResult Same(long double expected, long double actual) {
  if (std::isnan(expected) && std::isnan(actual)) return ::testing::AssertionSuccess();
  if (std::memcmp(&expected, &actual, 10) == 0) return ::testing::AssertionSuccess();
  char e[64], a[64];
  std::snprintf(e, sizeof e, "%La", expected);
  std::snprintf(a, sizeof a, "%La", actual);
  return ::testing::AssertionFailure() << "expected " << e << ", soft type gave " << a;
}

std::string Hex(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", x);
  return text;
}

// Kinds of operands, each for a reason.
using Generator = std::function<long double(std::mt19937_64&)>;

long double RandomSignificand(std::mt19937_64& random, int exponent) {
  const std::uint64_t m = random() | (std::uint64_t{1} << 63);
  return std::ldexp(static_cast<long double>(m), exponent - 63) * ((random() & 1) != 0 ? -1 : 1);
}

const std::vector<Generator>& Generators() {
  static const std::vector<Generator> kinds = {
      // anywhere in the range: over- and underflow of products and quotients
      [](std::mt19937_64& r) { return RandomSignificand(r, static_cast<int>(r() % 32766) - 16382); },
      // the figures of a calculation: operands of like size, where sums round
      [](std::mt19937_64& r) { return RandomSignificand(r, static_cast<int>(r() % 80) - 40); },
      // subnormals: fewer significant bits, rounding at the bottom of the range
      [](std::mt19937_64& r) {
        return std::ldexp(static_cast<long double>(r() >> (r() % 64)), -16445) * ((r() & 1) != 0 ? -1 : 1);
      },
      // just above the subnormals and just below overflow
      [](std::mt19937_64& r) { return RandomSignificand(r, -16382 + static_cast<int>(r() % 4)); },
      [](std::mt19937_64& r) { return RandomSignificand(r, 16383 - static_cast<int>(r() % 4)); },
      // short values (integers, halves): exact results and ties of sums
      [](std::mt19937_64& r) { return std::ldexp(static_cast<long double>(r() % 2001) - 1000, -static_cast<int>(r() % 4)); },
      // 64-bit integers: a sum with a half is a tie
      [](std::mt19937_64& r) { return static_cast<long double>(r() | (std::uint64_t{1} << 63)); },
      // odd 33-bit integers: products of 65 bits, which are ties
      [](std::mt19937_64& r) { return static_cast<long double>((r() >> 31) | (std::uint64_t{1} << 32) | 1); },
      // doubles (the catalog's values) and zeros
      [](std::mt19937_64& r) { return static_cast<long double>(std::bit_cast<double>(r())); },
      [](std::mt19937_64& r) { return (r() & 1) != 0 ? -0.0L : 0.0L; },
  };
  return kinds;
}

long double RandomValue(std::mt19937_64& random) {
  const auto& kinds = Generators();
  const long double x = kinds[random() % kinds.size()](random);
  return std::isnan(x) ? 1.5L : x;  // NaNs from random doubles: checked on their own below
}

struct Operation {
  const char* name;
  long double (*hard)(long double, long double);
  SoftExtended (*soft)(const SoftExtended&, const SoftExtended&);
};

class OperationTest : public ::testing::TestWithParam<Operation> {};

TEST_P(OperationTest, RoundsLikeTheX87OnRandomOperands) {
  const Operation& op = GetParam();
  std::mt19937_64 random(20261217);
  for (int i = 0; i < kRandomPairs; ++i) {
    const long double a = RandomValue(random);
    const long double b = RandomValue(random);
    ASSERT_TRUE(Same(op.hard(a, b), Hard(op.soft(Soft(a), Soft(b))))) << Hex(a) << " " << op.name << " " << Hex(b);
  }
}

TEST_P(OperationTest, RoundsTiesToEven) {
  const Operation& op = GetParam();
  std::mt19937_64 random(7);
  for (int i = 0; i < kRandomPairs / 10; ++i) {
    // A 64-bit integer and a half: the sum and difference lie halfway between
    // two neighbours; odd 33-bit integers whose product has 65 bits likewise.
    const long double big = static_cast<long double>(random() | (std::uint64_t{1} << 63));
    const long double half = static_cast<long double>(2 * (random() % 8) + 1) / 2;
    const long double odd = static_cast<long double>((random() >> 31) | (std::uint64_t{1} << 32) | 1);
    const int scale = static_cast<int>(random() % 200) - 100;
    for (auto [a, b] : {std::pair{big, half}, std::pair{odd, odd + 2}}) {
      a = std::ldexp(a, scale);
      b = std::ldexp(b, scale);
      ASSERT_TRUE(Same(op.hard(a, b), Hard(op.soft(Soft(a), Soft(b))))) << Hex(a) << " " << op.name << " " << Hex(b);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, OperationTest,
    ::testing::Values(Operation{"+", [](long double a, long double b) { return a + b; },
                                [](const SoftExtended& a, const SoftExtended& b) { return a + b; }},
                      Operation{"-", [](long double a, long double b) { return a - b; },
                                [](const SoftExtended& a, const SoftExtended& b) { return a - b; }},
                      Operation{"*", [](long double a, long double b) { return a * b; },
                                [](const SoftExtended& a, const SoftExtended& b) { return a * b; }},
                      Operation{"/", [](long double a, long double b) { return a / b; },
                                [](const SoftExtended& a, const SoftExtended& b) { return a / b; }}),
    [](const ::testing::TestParamInfo<Operation>& info) {
      return std::string(info.param.name) == "+"   ? "Sum"
             : std::string(info.param.name) == "-" ? "Difference"
             : std::string(info.param.name) == "*" ? "Product"
                                                   : "Quotient";
    });

TEST(SoftExtended, SubnormalResultsRoundLikeTheX87) {
  // Halving an odd multiple of the smallest subnormal is a tie at the bottom
  // of the range; a product that lands among the subnormals loses low bits.
  std::mt19937_64 random(11);
  for (int i = 0; i < kRandomPairs / 10; ++i) {
    const long double tiny = std::ldexp(static_cast<long double>(random() >> (random() % 60)), -16445);
    const long double factor = std::ldexp(static_cast<long double>(random() | 1), -64 - static_cast<int>(random() % 8));
    ASSERT_TRUE(Same(tiny * 0.5L, Hard(Soft(tiny) * 0.5))) << Hex(tiny);
    ASSERT_TRUE(Same(tiny * factor, Hard(Soft(tiny) * Soft(factor)))) << Hex(tiny) << " * " << Hex(factor);
    ASSERT_TRUE(Same(tiny / 3, Hard(Soft(tiny) / 3))) << Hex(tiny);
  }
}

TEST(SoftExtended, SquareRootsMatch) {
  std::mt19937_64 random(3);
  for (int i = 0; i < kRandomPairs; ++i) {
    const long double x = RandomValue(random);
    ASSERT_TRUE(Same(std::sqrt(x), Hard(Sqrt(Soft(x))))) << Hex(x);
  }
  EXPECT_TRUE(Same(std::sqrt(2.0L), Hard(Sqrt(SoftExtended(2)))));
}

TEST(SoftExtended, ComparisonsMatch) {
  std::mt19937_64 random(5);
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  for (int i = 0; i < kRandomPairs; ++i) {
    long double a = RandomValue(random);
    long double b = (random() % 4) == 0 ? a : RandomValue(random);
    if (random() % 50 == 0) ((random() & 1) != 0 ? a : b) = nan;  // unordered
    const SoftExtended sa = Soft(a), sb = Soft(b);
    ASSERT_EQ(a < b, sa < sb) << Hex(a) << " < " << Hex(b);
    ASSERT_EQ(a <= b, sa <= sb) << Hex(a) << " <= " << Hex(b);
    ASSERT_EQ(a > b, sa > sb) << Hex(a) << " > " << Hex(b);
    ASSERT_EQ(a >= b, sa >= sb) << Hex(a) << " >= " << Hex(b);
    ASSERT_EQ(a == b, sa == sb) << Hex(a) << " == " << Hex(b);
    ASSERT_EQ(a != b, sa != sb) << Hex(a) << " != " << Hex(b);
  }
}

TEST(SoftExtended, ConvertsDoublesAndIntegersExactly) {
  std::mt19937_64 random(13);
  for (int i = 0; i < kRandomPairs; ++i) {
    const double d = std::bit_cast<double>(random());  // every class: subnormal, infinite, NaN
    ASSERT_TRUE(Same(static_cast<long double>(d), Hard(SoftExtended(d)))) << d;
    const std::uint64_t u = random() >> (random() % 64);
    const std::int64_t s = static_cast<std::int64_t>(random());
    ASSERT_TRUE(Same(static_cast<long double>(u), Hard(SoftExtended(u)))) << u;
    ASSERT_TRUE(Same(static_cast<long double>(s), Hard(SoftExtended(s)))) << s;
  }
  EXPECT_TRUE(Same(-0.0L, Hard(SoftExtended(-0.0))));
  EXPECT_TRUE(Same(static_cast<long double>(INT64_MIN), Hard(SoftExtended(INT64_MIN))));
}

TEST(SoftExtended, RoundsToDoubleLikeTheX87) {
  std::mt19937_64 random(17);
  for (int i = 0; i < kRandomPairs; ++i) {
    long double x = RandomValue(random);
    if (random() % 3 == 0) {
      // Halfway between two doubles: the 11 bits below a double's significand are 10000000000.
      x = std::ldexp(static_cast<long double>(((random() | (std::uint64_t{1} << 63)) & ~std::uint64_t{0x7FF}) | 0x400),
                     static_cast<int>(random() % 2300) - 1150 - 63);
    }
    const double expected = static_cast<double>(x);
    const double actual = static_cast<double>(Soft(x));
    ASSERT_EQ(std::bit_cast<std::uint64_t>(expected), std::bit_cast<std::uint64_t>(actual)) << Hex(x);
  }
}

// The reference digits: glibc's printf of the exact binary value, rounded to
// 18 digits with ties to even.
SignificantDigits PrintfDigits(long double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(x));
  std::uint64_t digits = 0;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits = digits * 10 + static_cast<unsigned>(*p - '0');
  }
  return {digits, std::atoi(p + 1) + 1};
}

TEST(SoftExtended, DecimalDigitsMatchTheCLibrary) {
  std::mt19937_64 random(19);
  for (int i = 0; i < kRandomPairs; ++i) {
    long double x = RandomValue(random);
    if (random() % 3 == 0) {
      // 19-digit integers ending in 5, times a power of two: a decimal tie at
      // the 18th digit when the scale is 1.
      const std::uint64_t n = (1000000000000000000ULL + random() % 8000000000000000000ULL) / 10 * 10 + 5;
      x = std::ldexp(static_cast<long double>(n), (random() & 1) != 0 ? 0 : static_cast<int>(random() % 60) - 30);
    }
    if (x == 0) continue;
    const SignificantDigits expected = PrintfDigits(x);
    const SignificantDigits actual = ExactDigits(Soft(x));
    ASSERT_EQ(expected.digits, actual.digits) << Hex(x);
    ASSERT_EQ(expected.exponent, actual.exponent) << Hex(x);
  }
}

TEST(SoftExtended, PowersOfTenAreTheNearestValues) {
  // The C library's strtold rounds correctly; the soft type's powers must be
  // the same values, up to and beyond overflow.
  for (int k = 0; k <= 5000; ++k) {
    const std::string text = "1e" + std::to_string(k);
    ASSERT_TRUE(Same(std::strtold(text.c_str(), nullptr), Hard(SoftExtended::PowerOfTen(k)))) << text;
  }
}

TEST(SoftExtended, NonFiniteValuesBehaveLikeTheX87) {
  const SoftExtended inf = std::numeric_limits<SoftExtended>::infinity();
  const SoftExtended zero;
  EXPECT_TRUE(IsInf(SoftExtended(1) / zero));
  EXPECT_TRUE(IsNaN(zero / zero));
  EXPECT_TRUE(IsNaN(inf - inf));
  EXPECT_TRUE(IsNaN(Sqrt(SoftExtended(-1))));
  EXPECT_TRUE(IsInf(Soft(LDBL_MAX) * 2));
  EXPECT_TRUE(IsFinite(Soft(LDBL_MAX)));
  EXPECT_FALSE(IsFinite(std::numeric_limits<SoftExtended>::quiet_NaN()));
}

}  // namespace
}  // namespace dorvantel
