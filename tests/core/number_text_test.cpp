#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

namespace dorvantel {
namespace {

const Extended kRoot2 = Sqrt(Extended(2));

// The extended value nearest n / d (one rounding).
Extended Ratio(std::int64_t n, std::int64_t d) { return Extended(n) / d; }

struct FixedCase {
  Extended value;
  int decimals;
  char separator;
  const char* expected;
};

void PrintTo(const FixedCase& c, std::ostream* os) { *os << '"' << c.expected << '"'; }

class FixedTextTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextTest, Formats) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(FixedText(c.value, c.decimals, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedTextTest,
    ::testing::Values(
        FixedCase{0.125, 2, '.', "0.13"},           // a binary half rounds away from zero
        FixedCase{15.625, 2, '.', "15.63"},
        FixedCase{Ratio(53805, 1000), 2, '.', "53.81"},          // the nearest extended lies just below the half
        FixedCase{4, 1, '.', "4.0"},
        FixedCase{Ratio(4, 1000), 2, '.', "0.00"},
        FixedCase{Ratio(-4, 1000), 2, '.', "0.00"},           // a zero has no sign
        FixedCase{Ratio(-5, 1000), 2, '.', "-0.01"},
        FixedCase{0, 2, ',', "0,00"},
        FixedCase{50000, 2, '.', "50000.00"},         // never grouped
        FixedCase{16 * (Decimal(3.141592) / (kRoot2 * 2)), 2, ',', "17,77"},
        FixedCase{Ratio(5, 100), 2, '.', "0.05"},
        FixedCase{Ratio(995, 1000), 2, '.', "1.00"},            // a carry out of the first place
        FixedCase{Ratio(996, 100), 1, '.', "10.0"},
        FixedCase{Ratio(99999999, 1000), 2, '.', "100000.00"},
        FixedCase{Ratio(123399, 100), 2, '.', "1233.99"},
        FixedCase{Ratio(49, 10000), 2, '.', "0.00"},
        FixedCase{0.5, 0, '.', "1"},
        FixedCase{Ratio(123456789126, 1000), 2, '.', "123456789.10"},  // at most 10 significant digits
        // More than 10 digits before the separator: 10 significant digits in
        // scientific form, never a whole number of 11 to 15 digits.
        FixedCase{12345678901.0, 2, '.', "1.23456789E10"},
        FixedCase{-65843620800.0, 2, ',', "-6,58436208E10"},  // heat-sink area of a forward drop of -1234567890
        FixedCase{999999999999999.0, 2, '.', "1E15"},           // 15 nines round up to the next power of ten
        FixedCase{123456789912345.0, 1, ',', "1,234567899E14"},  // rounded to the tenth digit
        FixedCase{9999999999.5, 2, '.', "1E10"},               // a carry past 10 integer digits
        FixedCase{Ratio(99999999994, 10), 2, '.', "9999999999.00"},  // 10 integer digits stay fixed point
        FixedCase{1e20, 2, '.', "1E20"}));

struct GeneralCase {
  double value;
  char separator;
  const char* expected;
};

void PrintTo(const GeneralCase& c, std::ostream* os) { *os << '"' << c.expected << '"'; }

class GeneralTextTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralTextTest, Formats) {
  const GeneralCase& c = GetParam();
  EXPECT_EQ(GeneralText(c.value, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneralTextTest,
                         ::testing::Values(GeneralCase{4.7, '.', "4.7"}, GeneralCase{4.7, ',', "4,7"},
                                           GeneralCase{22000, '.', "22000"}, GeneralCase{0.00005, '.', "5E-5"},
                                           GeneralCase{0.0001, '.', "0.0001"}, GeneralCase{0.0003, ',', "0,0003"},
                                           GeneralCase{1e15, '.', "1E15"}, GeneralCase{1.5e20, ',', "1,5E20"},
                                           GeneralCase{999999999999999, '.', "999999999999999"},
                                           GeneralCase{1.0 / 3, '.', "0.333333333333333"},
                                           GeneralCase{0.85, ',', "0,85"}, GeneralCase{-1, '.', "-1"},
                                           GeneralCase{0, '.', "0"}, GeneralCase{-0.0, '.', "0"},
                                           GeneralCase{0.1 + 0.2, '.', "0.3"}, GeneralCase{1.1, ',', "1,1"},
                                           GeneralCase{1e-300, '.', "1E-300"}, GeneralCase{2.5e-7, '.', "2.5E-7"}));

TEST(GeneralText, UsesTheSeparatorInScientificForm) { EXPECT_EQ(GeneralText(2.5e-7, ','), "2,5E-7"); }

TEST(NumberText, NonFiniteValuesAreFloatingPointFailures) {
  EXPECT_THROW(FixedText(std::numeric_limits<Extended>::infinity(), 2, '.'), FloatingPointError);
  EXPECT_THROW(FixedText(std::numeric_limits<Extended>::quiet_NaN(), 2, '.'), FloatingPointError);
  EXPECT_THROW(GeneralText(-std::numeric_limits<double>::infinity(), '.'), FloatingPointError);
}

TEST(IntegerText, WritesPlainDigits) {
  EXPECT_EQ(IntegerText(6), "6");
  EXPECT_EQ(IntegerText(-1), "-1");
  EXPECT_EQ(IntegerText(10000), "10000");
  EXPECT_EQ(IntegerText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

// The fast path must give what the number type's exact conversion gives
// (the C library's printf, or MPFR for the software type).
TEST(EighteenDigits, AgreesWithExactConversionOnRandomValues) {
  std::mt19937_64 random(20261217);
  std::uniform_real_distribution<double> exponent(-12, 22);
  for (int i = 0; i < 200000; ++i) {
    const Extended x = Extended(std::pow(10.0, exponent(random))) *
                       (1 + Extended(static_cast<std::int64_t>(random() % 1000003)) / 1000003);
    const SignificantDigits exact = ExactDigits(x);
    const SignificantDigits sd = EighteenDigits(x);
    ASSERT_EQ(sd.digits, exact.digits) << i;
    ASSERT_EQ(sd.exponent, exact.exponent) << i;
  }
}

TEST(EighteenDigits, RoundsUpToTheNextPowerOfTen) {
  const Extended justBelow = Extended(1000) - std::ldexp(1.0, -54);  // one unit in the last place below
  const SignificantDigits sd = EighteenDigits(justBelow);
  EXPECT_EQ(sd.digits, 100000000000000000ULL);
  EXPECT_EQ(sd.exponent, 4);
  EXPECT_EQ(FixedText(justBelow, 2, '.'), "1000.00");
}

TEST(ParseNumber, ReadsTheExtendedValueNearestTheText) {
  const Extended parsed = ParseNumber(" 4.70 ", '.');
  EXPECT_EQ(parsed, Ratio(470, 100));
  // The extended 4.7 lies below the double 4.7; the capacitor choice relies on it.
  EXPECT_LT(parsed, static_cast<Extended>(4.7));
  EXPECT_EQ(ParseNumber("1E3", '.'), 1000);
  EXPECT_EQ(ParseNumber("-2,5e-1", ','), -0.25);
  EXPECT_EQ(ParseNumber("+7", '.'), 7);
  EXPECT_EQ(ParseNumber(".5", '.'), 0.5);
  EXPECT_EQ(ParseNumber("5.", '.'), 5);
  EXPECT_EQ(ParseNumber("18446744073709551615", '.'), Extended(18446744073709551615ULL));
  EXPECT_EQ(ParseNumber("17.77", '.'), Ratio(1777, 100));
}

TEST(ParseNumber, RejectsWhatIsNotANumber) {
  for (const char* text : {"", " ", "?", "4,70", "1 000", "1E", "e5", "-", ".", "1.2.3", "12a", "\t1", "1e99999",
                           "Нет вариантов", "0x10", "inf", "nan"}) {
    try {
      ParseNumber(text, '.');
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ConversionError& error) {
      EXPECT_EQ(std::string(error.what()), std::string("'") + text + "' is not a valid floating point value");
    }
  }
  EXPECT_THROW(ParseNumber("4.70", ','), ConversionError);
}

TEST(ParseDouble, ReadsTheDoubleNearestTheText) {
  struct Case {
    const char* text;
    char separator;
    double expected;
    const char* why;
  };
  for (const Case& c : {
           Case{"17,77", ',', 17.77, "the separator"},
           Case{" +4.70 ", '.', 4.7, "blanks and a plus sign"},
           Case{"1E-5", '.', 1e-5, "the exponent"},
           Case{"1,5E-20", ',', 1.5e-20, "the exponent after a separator"},
           Case{"-4E10", '.', -4e10, "a negative exponent form"},
           Case{"2,5e+1", ',', 25, "an exponent's plus sign"},
           Case{"0.002877", '.', 0.002877, "the extended value rounded to double misses it by one unit"},
           Case{".5", '.', 0.5, "no digit before the separator"},
           Case{"1E400", '.', std::numeric_limits<double>::infinity(), "beyond the doubles, within the extended"},
       }) {
    EXPECT_EQ(ParseDouble(c.text, c.separator), c.expected) << c.text << ": " << c.why;
  }
  EXPECT_NE(static_cast<double>(ParseNumber("0.002877", '.')), 0.002877) << "the case above shows nothing any more";
}

TEST(ParseDouble, RefusesAsParseNumberDoes) {
  for (const char* text : {"", "?", "4,70", "1E", "inf", "nan", "0x10", "1e99999", "Нет вариантов"}) {
    try {
      ParseDouble(text, '.');
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ConversionError& error) {
      EXPECT_EQ(std::string(error.what()), std::string("'") + text + "' is not a valid floating point value");
    }
  }
}

TEST(ParseInteger, ReadsOnlyWholeNumbers) {
  EXPECT_EQ(ParseInteger("16"), 16);
  EXPECT_EQ(ParseInteger("  -2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ParseInteger("+2147483647"), std::numeric_limits<std::int32_t>::max());
  for (const char* text : {"16.0", "", "-", "2147483648", "-2147483649", "16 ", "1e3", "99999999999999999999"}) {
    try {
      ParseInteger(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ConversionError& error) {
      EXPECT_EQ(std::string(error.what()), std::string("'") + text + "' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace dorvantel
