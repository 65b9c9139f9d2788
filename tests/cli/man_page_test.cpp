// The manual pages of dorvantel-report describe every option that --help
// lists and every JSON key and CSV column (those of "values" too), in English
// and in Russian.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "cli/arguments.h"
#include "cli/csv.h"
#include "cli/field_numbers.h"

namespace dorvantel::cli {
namespace {

std::string ReadPage(const std::string& relative) {
  std::ifstream in(std::string(DORVANTEL_MAN_SOURCES "/") + relative);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> LongOptionsOfHelp() {
  const std::string help = HelpText();
  std::set<std::string> options;
  const std::regex option("--[a-z][a-zA-Z-]*");
  for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it) {
    options.insert(it->str());
  }
  return options;
}

class ManPageTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ManPageTest, DescribesEveryOptionOfTheHelp) {
  const std::string page = ReadPage(GetParam());
  ASSERT_FALSE(page.empty()) << GetParam();
  const std::set<std::string> options = LongOptionsOfHelp();
  EXPECT_GE(options.size(), 8u);  // the help lists them: a broken pattern would check nothing
  for (const std::string& option : options) {
    // an option's own entry starts a line in bold: "*--json*" or "*-c*, *--catalog* _FILE_"
    const std::regex entry("(^|\\n)(\\*-[a-z]\\*, )?\\*" + option + "\\*");
    EXPECT_TRUE(std::regex_search(page, entry)) << option << " has no entry in " << GetParam();
  }
}

TEST_P(ManPageTest, DescribesEveryJsonKeyAndCsvColumn) {
  const std::string page = ReadPage(GetParam());
  for (const std::string& column : FieldColumns()) {
    EXPECT_NE(page.find("\n*" + column + "*\n\t"), std::string::npos) << column << " has no entry in " << GetParam();
  }
  for (const NumberKey& key : NumberKeys()) {
    const std::string name(key.name);
    EXPECT_NE(page.find("\n*" + name + "*\n\t"), std::string::npos) << name << " has no entry in " << GetParam();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ManPageTest,
                         ::testing::Values("dorvantel-report.1.scd", "ru/dorvantel-report.1.scd"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return info.index == 0 ? "English" : "Russian";
                         });

}  // namespace
}  // namespace dorvantel::cli
