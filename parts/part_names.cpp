// Finding a part by the name a user types (parts/part_names.h).
#include "parts/part_names.h"

#include <algorithm>

namespace dorvantel {
namespace {

// Only A to Z change; any other byte, a UTF-8 one too, is compared as it stands.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool StartsWith(std::string_view name, std::string_view typed) {
  return name.size() >= typed.size() && SameLetters(name.substr(0, typed.size()), typed);
}

// `typed` inside `name` with no digit right before or after it.
bool HoldsNumber(std::string_view name, std::string_view typed) {
  // Adding on the left keeps a name shorter than `typed` out of the loop; the unsigned difference
  // of the sizes would wrap round.
  for (std::size_t at = 0; at + typed.size() <= name.size(); ++at) {
    if (!SameLetters(name.substr(at, typed.size()), typed)) continue;
    const bool before = at > 0 && IsDigit(name[at - 1]);
    const bool after = at + typed.size() < name.size() && IsDigit(name[at + typed.size()]);
    // A hit that touches digits doesn't end the search: "7812" in "A78125-7812" fails at 1, where
    // a 5 follows, and fits at 7.
    if (!before && !after) return true;
  }
  return false;
}

}  // namespace

NameMatch MatchPartName(std::span<const std::string_view> names, std::string_view typed) {
  NameMatch match;
  // An empty text starts every name, so the second step would list the whole table.
  if (typed.empty()) return match;
  const bool number = std::any_of(typed.begin(), typed.end(), IsDigit);
  // True ends the search, for several names as for one. A sole hit moves to `found`, so the two
  // are never both filled.
  const auto step = [&](auto fits) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (fits(names[i])) match.candidates.push_back(i);
    }
    if (match.candidates.size() == 1) {
      match.found = match.candidates.front();
      match.candidates.clear();
    }
    return !match.candidates.empty() || match.found;
  };
  if (step([&](std::string_view name) { return SameLetters(name, typed); })) return match;
  if (step([&](std::string_view name) { return StartsWith(name, typed); })) return match;
  // Without a digit, "LM" is never sought inside a name.
  if (number) step([&](std::string_view name) { return HoldsNumber(name, typed); });
  return match;
}

}  // namespace dorvantel
