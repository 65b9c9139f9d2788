#include "core/regional_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <vector>

namespace dorvantel {
namespace {

bool LocaleAvailable(const char* name) {
  locale_t l = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
  if (l == static_cast<locale_t>(nullptr)) return false;
  freelocale(l);
  return true;
}

class Environment {
 public:
  Environment() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(RegionalDecimalSeparator, FollowsTheEnvironmentsNumericLocale) {
  if (!LocaleAvailable("ru_RU.UTF-8") || !LocaleAvailable("en_US.UTF-8")) {
    GTEST_SKIP() << "ru_RU.UTF-8 and en_US.UTF-8 are not generated here (scripts/install-deps.sh does it)";
  }
  Environment environment;
  setenv("LANG", "ru_RU.UTF-8", 1);
  EXPECT_EQ(RegionalDecimalSeparator(), ',');
  setenv("LC_NUMERIC", "en_US.UTF-8", 1);
  EXPECT_EQ(RegionalDecimalSeparator(), '.');
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  EXPECT_EQ(RegionalDecimalSeparator(), ',');
}

TEST(RegionalDecimalSeparator, FallsBackToAPointForAnUnknownLocale) {
  Environment environment;
  setenv("LC_ALL", "xx_YY.nonexistent", 1);
  EXPECT_EQ(RegionalDecimalSeparator(), '.');
  unsetenv("LC_ALL");
  EXPECT_EQ(RegionalDecimalSeparator(), '.');  // the C locale
}

}  // namespace
}  // namespace dorvantel
