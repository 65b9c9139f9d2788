// A part found by the name a user types, the same in every table.
#include "parts/part_names.h"

#include <gtest/gtest.h>

#include <array>

namespace dorvantel {
namespace {

constexpr std::array<std::string_view, 10> kNames = {
    "L7805CV", "L7812CV", "L7815CV", "LM317T", "LM338T", "LM1085IT-ADJ", "FP12-950", "PTC7 7V×2", "PTC7 9V×2",
    "MC7912CT"};

struct Typed {
  const char* typed;
  std::optional<std::size_t> found;
  std::vector<std::size_t> candidates;
};

TEST(PartNames, FindsByWholeNameStartOrGenericNumber) {
  const Typed cases[] = {
      {"L7812CV", 1, {}},
      {"l7812cv", 1, {}},            // letter case aside
      {"L7812", 1, {}},              // the start of one name
      {"FP12", 6, {}},
      {"7812", 1, {}},               // the generic number: --regulator 7812 is the L7812CV
      {"7912", 9, {}},
      {"317", 3, {}},                // the generic number inside LM317T
      {"1085", 5, {}},
      {"781", std::nullopt, {}},     // a number touching further digits is none
      {"PTC7", std::nullopt, {7, 8}},  // several starts: the caller lists them
      {"L78", std::nullopt, {0, 1, 2}},
      {"", std::nullopt, {}},
      {"LM7812", std::nullopt, {}},
  };
  for (const Typed& c : cases) {
    const NameMatch match = MatchPartName(kNames, c.typed);
    EXPECT_EQ(match.found, c.found) << c.typed;
    EXPECT_EQ(match.candidates, c.candidates) << c.typed;
  }
}

}  // namespace
}  // namespace dorvantel
