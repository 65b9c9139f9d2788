/*
 * Looks up a regulator row in the shipped table for the command line, checks the options against
 * it and writes the finished check as text or JSON. The list and the lookup both read the table
 * afresh through ShippedRegulators, and nothing is kept between calls. RegulatorOf turns the
 * options into a row and a voltage, RegulatorCheckOf passes these to CheckRegulator, and
 * RegulatorText and RegulatorJson format the check they are handed. Trouble with the table ends as
 * RunError, trouble with the options as UsageError.
 */
#include "cli/regulator_output.h"

#include "cli/usage_error.h"
#include "core/number_text.h"
#include "parts/part_names.h"
#include "parts/table_file.h"
#include "core/translate.h"
#include "platform/data_files.h"
#include "wording/parts_words.h"
#include "wording/simulation_words.h"

namespace dorvantel::cli {
namespace {

using words::translate;

using namespace dorvantel::simulation;

// A refused table is rethrown as RunError with its reason in words, so callers meet one exception
// type for a missing file and for an unreadable one.
std::vector<RegulatorRow> ShippedRegulators() {
  const auto file = FindTableFile(PartsTable::Regulators, DataSearchFolders());
  if (!file)
    throw RunError(std::string(translate("RegulatorOutput", "таблица стабилизаторов ")) + kRegulatorFileName +
                   translate("RegulatorOutput", " не найдена"));
  try {
    return ReadRegulatorFile(*file);
  } catch (const TableError& error) {
    throw RunError(words::TableRefusalText(error.refusal()));
  }
}

// "от 1.2 до 37 В", "от −1.2 до −37 В" with `sign` "−"; an open top: "от 1.25 В".
std::string RangeText(const RegulatedRange& range, char sep, const std::string& sign = {}) {
  // A range without a lower bound is written as starting from 0. The sign goes before each bound,
  // so the bounds themselves have to be magnitudes.
  const std::string from = translate("RegulatorOutput", "от ") + sign + GeneralText(range.min_V.value_or(0), sep);
  return range.max_V ? from + translate("RegulatorOutput", " до ") + sign + GeneralText(*range.max_V, sep) +
                           translate("RegulatorOutput", " В")
                     : from + translate("RegulatorOutput", " В");
}

std::string ListCommand() { return std::string(kProgramName) + " --regulator list"; }

}  // namespace

std::string RegulatorListText(char sep) {
  std::string text;
  for (const RegulatorRow& row : ShippedRegulators()) {
    const std::string sign = row.polarity == RegulatorPolarity::Negative ? "−" : "";
    text += row.name + "\t";
    // Every kind but Fixed is listed by its range, so a low-dropout row gets the word for
    // adjustable here and its own words after it.
    text += row.kind == RegulatorKind::Fixed
                ? sign + GeneralText(*row.output_V, sep) + translate("RegulatorOutput", " В")
                : RangeText(RegulatedRangeOf(row), sep, sign) + translate("RegulatorOutput", ", регулируемый");
    if (row.kind == RegulatorKind::LowDropout) text += translate("RegulatorOutput", ", с малым падением");
    text += translate("RegulatorOutput", ", до ") + GeneralText(row.current_max_A, sep) +
            translate("RegulatorOutput", " А\n");
  }
  return text;
}

// An empty result means either that --regulator is absent or that "auto" found no part. `asked_V`
// counts for "auto" alone; a named part ignores it.
std::optional<ChosenRegulator> RegulatorOf(const Arguments& a, double asked_V, char sep) {
  if (!a.regulator) return std::nullopt;
  const std::vector<RegulatorRow> rows = ShippedRegulators();
  if (*a.regulator == "auto") {
    // The table's order decides between parts of equal output. The voltages must be exactly equal:
    // 12 finds a 12 V row, 12.6 finds nothing, and an adjustable part is passed over even if its
    // range holds the voltage.
    for (const RegulatorRow& row : rows) {
      if (row.kind == RegulatorKind::Fixed && row.polarity == RegulatorPolarity::Positive && row.output_V &&
          *row.output_V == asked_V)
        return ChosenRegulator{row, *row.output_V};
    }
    return std::nullopt;
  }
  const NameMatch match = MatchPart(rows, [](const RegulatorRow& r) { return std::string_view(r.name); }, *a.regulator);
  // Ambiguity is tested before a missing row, so that the user gets the names to choose from.
  if (!match.candidates.empty()) {
    std::vector<std::string> names;
    for (std::size_t i : match.candidates) names.push_back(rows[i].name);
    throw UsageError("--regulator: " + words::AmbiguousNameText(*a.regulator, names));
  }
  // The row is copied, since `rows` ends with this call and the result outlives it.
  const std::optional<RegulatorRow> row = match.found ? std::optional(rows[*match.found]) : std::nullopt;
  if (!row) {
    throw UsageError("--regulator: " + Quoted(*a.regulator) +
                     translate("RegulatorOutput", " — такого стабилизатора нет в таблице ") + kRegulatorFileName +
                     translate("RegulatorOutput", "; список: ") + ListCommand());
  }
  const RegulatedRange range = RegulatedRangeOf(*row);
  if (row->kind == RegulatorKind::Fixed) {
    if (a.regulated_V) {
      throw UsageError("--regulated-V: " + row->name +
                       translate("RegulatorOutput", " — стабилизатор на постоянное напряжение ") +
                       GeneralText(*row->output_V, sep) +
                       translate("RegulatorOutput", " В; --regulated-V задаётся только для регулируемых"));
    }
    return ChosenRegulator{*row, *row->output_V};
  }
  if (!a.regulated_V) {
    throw UsageError("--regulator " + row->name +
                     translate("RegulatorOutput", ": стабилизатор регулируемый; задайте его выходное напряжение ") +
                     "--regulated-V, " + RangeText(range, sep));
  }
  // Both limits belong to the range, and a missing one is not tested: with 1.2 to 37, the value 37
  // passes and 37.5 is refused. Polarity plays no part, so a negative regulator's voltage is also
  // given as a magnitude.
  if ((range.min_V && *a.regulated_V < *range.min_V) || (range.max_V && *a.regulated_V > *range.max_V)) {
    throw UsageError("--regulated-V: " + GeneralText(*a.regulated_V, sep) +
                     translate("RegulatorOutput", " В вне диапазона ") + row->name + " (" + RangeText(range, sep) +
                     ")");
  }
  return ChosenRegulator{*row, *a.regulated_V};
}

RegulatorCheck RegulatorCheckOf(const Arguments& a, double load_A, const CornerResults& corners, char sep) {
  // Needs --regulator to name a part, because the optional is dereferenced at once. The 0 stands
  // in the place of `asked_V`, which a named part does not use.
  const ChosenRegulator chosen = *RegulatorOf(a, 0, sep);
  return CheckRegulator(chosen.row, chosen.regulated_V, load_A, a.ambient_C, corners);
}

std::string RegulatorText(const RegulatorCheck& check, char sep) {
  std::string text = "\n";
  for (const words::SwitchOnRow& row : words::RegulatorRows(check, sep)) {
    // As the other sections: names in a column of 46 characters.
    std::size_t characters = 0;
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). Cyrillic letters take two
    // bytes each, so padding by size() would leave the column ragged: a name of 10 such letters is
    // 20 bytes but needs 36 spaces.
    for (unsigned char c : row.name) characters += (c & 0xC0) != 0x80;
    // A name of 46 characters or more still gets one space; without the test the unsigned
    // subtraction would wrap round to a huge count.
    text += row.name + std::string(characters < 46 ? 46 - characters : 1, ' ') + row.text + "\n";
  }
  return text;
}

nlohmann::ordered_json RegulatorJson(const RegulatorCheck& k) {
  const auto number = [](std::optional<double> x) { return x ? nlohmann::ordered_json(*x) : nullptr; };
  const char* heatsink = k.heatsink == HeatSinkNeed::None       ? "none"
                         : k.heatsink == HeatSinkNeed::Needed ? "needed"
                                                              : "impossible";
  // dropout_is follows dropout_V into null, so that "typical" never appears without a figure it
  // describes.
  return {{"name", k.name},
          {"regulated_V", k.regulated_V},
          {"dropout_V", number(k.dropout_V)},
          {"dropout_is", k.dropout_V ? nlohmann::ordered_json(k.dropout_is_maximum ? "maximum" : "typical")
                                       : nullptr},
          {"headroom_min_V", number(k.headroom_min_V)},
          {"input_max_V", k.input_max_V},
          {"input_limit_V", k.input_limit_V},
          {"load_A", k.load_A},
          {"current_max_A", k.current_max_A},
          {"dissipation_max_W", k.dissipation_max_W},
          {"heatsink", heatsink},
          {"heatsink_K_per_W", number(k.heatsink_K_per_W)},
          {"case_to_sink_K_per_W", k.case_to_sink_K_per_W},
          {"ambient_C", k.ambient_C},
          {"source", k.source}};
}

}  // namespace dorvantel::cli
