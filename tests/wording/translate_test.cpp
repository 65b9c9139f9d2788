// Filling the numbered places of a text, and the translator hook.
#include "wording/translate.h"

#include <gtest/gtest.h>

namespace dorvantel::words {
namespace {

TEST(FillTest, PlacesEachArgumentWhereItsNumberStands) {
  EXPECT_EQ(Fill("%1 В больше %2 В", {"40,00", "35"}), "40,00 В больше 35 В") << "the usual order";
  EXPECT_EQ(Fill("%2 из %1", {"a", "b"}), "b из a") << "numbers, not positions, pick the argument";
  EXPECT_EQ(Fill("%1%1", {"x"}), "xx") << "an argument used twice";
  EXPECT_EQ(Fill("100 % и %3", {"a"}), "100 % и %3") << "a % without a given number stays";
  EXPECT_EQ(Fill("%1", {"%2"}), "%2") << "an argument's own % is not filled again";
  EXPECT_EQ(Fill("конец %", {}), "конец %") << "a % at the end";
}

TEST(TranslateTest, GivesTheSourceUntilATranslatorIsInstalled) {
  EXPECT_EQ(translate("Test", "Слово"), "Слово");
  InstallTranslator([](const char* context, const char* source) { return std::string(context) + ":" + source; });
  EXPECT_EQ(translate("Test", "Слово"), "Test:Слово");
  InstallTranslator(nullptr);
  EXPECT_EQ(translate("Test", "Слово"), "Слово");
}

}  // namespace
}  // namespace dorvantel::words
