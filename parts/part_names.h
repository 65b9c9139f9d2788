#pragma once
// Finding a part by the name a user types, the same way in every table (the
// command line's --regulator and --transformer, the capacitors): letter case
// aside (the names are ASCII part numbers; the locale has no say), in three
// steps, each taken only when the one before finds nothing:
//   1. the whole name:                     "l7812cv"  -> L7812CV
//   2. the start of one name:              "FP12"     -> FP12-950
//   3. the generic number, digits inside   "7812"     -> L7812CV, "317" -> LM317T
//      a name not touching further digits: "781"      -> nothing (7812 goes on)
// A step that finds several names finds none of them: the caller lists them
// ("PTC7" -> the six PTC7 rows; "78" would be every 78xx if it were a
// generic number, but a generic number must not touch further digits).
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorvantel {

struct NameMatch {
  // The one name found, or nothing.
  std::optional<std::size_t> found;
  // Several names fit equally well: their indices, in table order. Empty
  // when found is set or nothing fits at all.
  std::vector<std::size_t> candidates;
};

NameMatch MatchPartName(std::span<const std::string_view> names, std::string_view typed);

// The same over rows, `name_of(row)` giving each row's name.
template <class Row, class NameOf>
NameMatch MatchPart(const std::vector<Row>& rows, NameOf name_of, std::string_view typed) {
  std::vector<std::string_view> names;
  names.reserve(rows.size());
  for (const Row& row : rows) names.emplace_back(name_of(row));
  return MatchPartName(names, typed);
}

}  // namespace dorvantel
