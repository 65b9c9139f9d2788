// Which language the programs speak: the desktop's list of languages, the
// first one with a translation, --lang; and the English count of a noun.
#include "wording/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/translate.h"
#include "wording/counted_word.h"

namespace dorvantel::words {
namespace {

// The environment a test case sets; every other variable is unset.
std::map<std::string, std::string> environment;

const char* FromTestEnvironment(const char* name) {
  const auto found = environment.find(name);
  return found == environment.end() ? nullptr : found->second.c_str();
}

struct DesktopCase {
  const char* what;  // the fault the row catches
  std::map<std::string, std::string> variables;
  Language expected;
};

TEST(ChooseLanguageTest, TheFirstDesktopLanguageWithATranslationWins) {
  const DesktopCase cases[] = {
      {"nothing set: Russian, as before", {}, Language::Russian},
      {"an English desktop", {{"LANG", "en_US.UTF-8"}}, Language::English},
      {"a British one", {{"LANG", "en_GB.UTF-8"}}, Language::English},
      {"a Russian desktop", {{"LANG", "ru_RU.UTF-8"}}, Language::Russian},
      {"C", {{"LANG", "C"}}, Language::Russian},
      {"C.UTF-8", {{"LANG", "C.UTF-8"}}, Language::Russian},
      {"POSIX", {{"LC_ALL", "POSIX"}}, Language::Russian},
      {"a language without a translation", {{"LANG", "de_DE.UTF-8"}}, Language::Russian},
      {"LC_ALL comes before LANG", {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, Language::Russian},
      {"LC_ALL's English beats LANG's Russian",
       {{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ru_RU.UTF-8"}},
       Language::English},
      {"LC_MESSAGES comes before LANG", {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, Language::English},
      {"LC_ALL comes before LC_MESSAGES",
       {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}},
       Language::Russian},
      {"LANGUAGE comes first", {{"LANGUAGE", "en"}, {"LANG", "ru_RU.UTF-8"}}, Language::English},
      {"LANGUAGE's list is read in order", {{"LANGUAGE", "ru:en"}, {"LANG", "en_US.UTF-8"}}, Language::Russian},
      {"an entry without a translation is passed over",
       {{"LANGUAGE", "de:fr:en_GB"}, {"LANG", "ru_RU.UTF-8"}},
       Language::English},
      {"after LANGUAGE's list the locale still counts",
       {{"LANGUAGE", "de"}, {"LANG", "en_US.UTF-8"}},
       Language::English},
      {"an empty LANGUAGE is no entry", {{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
      {"empty entries of LANGUAGE", {{"LANGUAGE", "::en::"}}, Language::English},
      {"an empty LC_ALL does not hide LANG", {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
      {"a modifier", {{"LANG", "en_US.UTF-8@euro"}}, Language::English},
      {"Qt's dashed form", {{"LANGUAGE", "en-US"}}, Language::English},
      {"upper case", {{"LANG", "EN_US"}}, Language::English},
      {"a language whose code starts as one of ours", {{"LANG", "eno_XX"}, {"LANGUAGE", "rus"}}, Language::Russian},
  };
  for (const DesktopCase& row : cases) {
    environment = row.variables;
    EXPECT_EQ(ChooseLanguage(DesktopLanguages(FromTestEnvironment)), row.expected) << row.what;
  }
  environment.clear();
}

TEST(ChooseLanguageTest, TheDesktopListKeepsLanguagesOrderThenOneLocale) {
  environment = {{"LANGUAGE", "de:en_GB"}, {"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "en"}};
  EXPECT_EQ(DesktopLanguages(FromTestEnvironment), (std::vector<std::string>{"de", "en_GB", "fr_FR.UTF-8"}));
  environment.clear();
}

TEST(LanguageOptionTest, ReadsTheLastLangBeforeTheEndOfOptions) {
  using Args = std::vector<std::string>;
  EXPECT_EQ(LanguageOption(Args{"16", "4000", "10"}), std::nullopt);
  EXPECT_EQ(LanguageOption(Args{"--lang", "en", "16"}), Language::English);
  EXPECT_EQ(LanguageOption(Args{"--lang=en"}), Language::English);
  EXPECT_EQ(LanguageOption(Args{"--lang", "en", "--lang", "ru"}), Language::Russian) << "the last one, as the parser";
  EXPECT_EQ(LanguageOption(Args{"--lang", "de"}), std::nullopt) << "no such language: left for the parser to refuse";
  EXPECT_EQ(LanguageOption(Args{"--lang"}), std::nullopt) << "no value";
  EXPECT_EQ(LanguageOption(Args{"--", "--lang", "en"}), std::nullopt) << "after --, arguments";
  EXPECT_EQ(LanguageOption(Args{"-o", "--lang", "en"}), Language::English);
}

TEST(LanguageTableTest, CodesAndHelpDocuments) {
  EXPECT_EQ(LanguageCode(Language::Russian), "ru");
  EXPECT_EQ(LanguageCode(Language::English), "en");
  EXPECT_EQ(LanguageOfCode("en"), Language::English);
  EXPECT_EQ(LanguageOfCode("EN"), std::nullopt) << "--lang takes the code as written";
  EXPECT_EQ(LanguageOfCode("en_US"), std::nullopt);
  EXPECT_EQ(HelpDocumentOf(Language::Russian), "Help/Help.chm") << "where the Russian help has always been";
  EXPECT_NE(HelpDocumentOf(Language::English), HelpDocumentOf(Language::Russian));
}

TEST(CountedWordTest, EnglishHasTheOneFormForOneOnly) {
  InstallTranslator([](const char*, const char* source) { return std::string(source); }, "en");
  EXPECT_EQ(CountedWord(1, "error", "errors", "errors"), "error");
  EXPECT_EQ(CountedWord(21, "error", "errors (2)", "errors"), "errors") << "Russian would take the form for 1";
  EXPECT_EQ(CountedWord(3, "error", "errors (2)", "errors"), "errors") << "Russian would take the form for 2";
  EXPECT_EQ(CountedWord(0, "error", "errors (2)", "errors"), "errors");
  InstallTranslator(nullptr);
  EXPECT_EQ(CountedWord(21, "ошибка", "ошибки", "ошибок"), "ошибка");
}

}  // namespace
}  // namespace dorvantel::words
