#include "core/cp1251.h"

#include <gtest/gtest.h>

namespace dorvantel {
namespace {

TEST(Cp1251, EncodesTheUnitLettersAsCyrillic) {
  EXPECT_EQ(EncodeCp1251("В А х мкФ"), "\xC2 \xC0 \xF5 \xEC\xEA\xD4");
  EXPECT_EQ(EncodeCp1251("P раc. P рас."), "P \xF0\xE0\x63. P \xF0\xE0\xF1.");
}

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const std::string text = DecodeCp1251(all);
  EXPECT_EQ(EncodeCp1251(text), all);
  EXPECT_EQ(DecodeCp1251("\xCA\xC4\x32\x31\x33\xC0"), "КД213А");
}

TEST(Cp1251, RefusesCharactersOutsideTheCodePage) {
  EXPECT_THROW(EncodeCp1251("Ωmega"), EncodingError);
  EXPECT_THROW(EncodeCp1251("\xFF\xFE"), EncodingError);  // not UTF-8
}

}  // namespace
}  // namespace dorvantel
