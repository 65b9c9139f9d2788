#include "cli/capacitor_output.h"

#include "cli/usage_error.h"
#include "core/translate.h"
#include "parts/part_names.h"
#include "parts/table_file.h"
#include "platform/data_files.h"
#include "wording/capacitor_words.h"
#include "wording/parts_words.h"

namespace dorvantel::cli {
namespace {

using namespace dorvantel::simulation;
using words::translate;

std::filesystem::path Found(PartsTable table) {
  const auto file = FindTableFile(table, DataSearchFolders());
  if (!file) throw RunError(translate("CapacitorOutput", "--capacitor: таблица ") + TableFileName(table) +
                            translate("CapacitorOutput", " не найдена"));
  return *file;
}

const char* NeedKey(CapacitorNeedKind need) {
  switch (need) {
    case CapacitorNeedKind::Voltage:
      return "voltage";
    case CapacitorNeedKind::Capacitance:
      return "capacitance";
    case CapacitorNeedKind::RippleCurrent:
      return "ripple_current";
  }
  return "";
}

const char* LossKey(LossFactorFrom from) {
  switch (from) {
    case LossFactorFrom::Row:
      return "row";
    case LossFactorFrom::Series:
      return "series";
    case LossFactorFrom::Estimate:
      return "estimate";
  }
  return "";
}

}  // namespace

CapacitorSetup CapacitorSetupOf(const Arguments& a) {
  CapacitorSetup setup;
  if (a.capacitor == "none") return setup;
  std::vector<CapacitorPart> parts;
  std::vector<CapacitorSeriesRule> rules;
  try {
    parts = a.capacitors ? ReadCapacitorFile(*a.capacitors) : ReadCapacitorFile(Found(PartsTable::Capacitors));
    rules = ReadCapacitorSeriesFile(Found(PartsTable::CapacitorSeries));
  } catch (const TableError& error) {
    throw RunError(words::TableRefusalText(error.refusal()));
  }
  setup.catalog = CapacitorCatalog(std::move(parts), std::move(rules));
  setup.request.kind = CapacitorRequest::Kind::Auto;
  if (!a.capacitor || *a.capacitor == "auto") return setup;
  const std::vector<CapacitorPart>& rows = setup.catalog.parts();
  const NameMatch match = MatchPart(rows, [](const CapacitorPart& row) { return std::string_view(row.part); }, *a.capacitor);
  if (!match.candidates.empty()) {
    std::vector<std::string> names;
    for (std::size_t i : match.candidates) names.push_back(rows[i].part);
    throw UsageError("--capacitor: " + words::AmbiguousNameText(*a.capacitor, names));
  }
  if (!match.found) {
    throw UsageError("--capacitor: \"" + *a.capacitor + translate("CapacitorOutput", "\" — нет в таблице ") +
                     (a.capacitors ? *a.capacitors : std::string(TableFileName(PartsTable::Capacitors))) +
                     translate("CapacitorOutput", "; задаётся auto, none или тип из неё"));
  }
  setup.request = {CapacitorRequest::Kind::Named, *match.found};
  return setup;
}

std::string CapacitorText(const CapacitorCheck& check, Rectifier rectifier, double ambient_C,
                          const std::vector<std::string>& notes, char separator) {
  std::string text = translate("CapacitorOutput", "\nКонденсаторы из таблицы:\n");
  for (const CapacitorChoice& choice : check.positions) {
    text += words::CapacitorPositionName(choice.duty.position, rectifier) + ": " +
            (choice.pick ? words::CapacitorSummary(*choice.pick, choice.duty.ripple_Hz, ambient_C, separator)
                         : words::CapacitorNeedText(choice.duty, separator)) +
            "\n";
  }
  for (const std::string& note : notes) text += translate("CapacitorOutput", "Внимание: ") + note + "\n";
  return text;
}

std::vector<std::string> CapacitorWarnings(const CapacitorCheck& check, Rectifier rectifier, char separator) {
  std::vector<std::string> notes;
  for (const CapacitorChoice& choice : check.positions) {
    for (std::string& note : words::CapacitorNotes(choice, rectifier, separator)) notes.push_back(std::move(note));
  }
  return notes;
}

nlohmann::ordered_json CapacitorJson(const CapacitorChoice& c, double ambient_C) {
  using Json = nlohmann::ordered_json;
  const std::optional<CapacitorPick>& p = c.pick;
  Json unmet = Json::array();
  for (CapacitorNeedKind need : c.unmet) unmet.push_back(NeedKey(need));
  const auto of = [&](auto value) { return p ? Json(value(*p)) : Json(nullptr); };
  return {{"maker", of([](const CapacitorPick& q) { return q.part.maker; })},
          {"series", of([](const CapacitorPick& q) { return q.part.series; })},
          {"part", of([](const CapacitorPick& q) { return q.part.part; })},
          {"count", of([](const CapacitorPick& q) { return q.count; })},
          {"capacitance_uF", of([](const CapacitorPick& q) { return q.part.capacitance_uF; })},
          {"rated_V", of([](const CapacitorPick& q) { return q.part.rated_V; })},
          {"ripple_rating_A", of([](const CapacitorPick& q) { return q.ripple_rating_A; })},
          {"ripple_A", of([](const CapacitorPick& q) { return q.ripple_A; })},
          {"esr_ohm", of([](const CapacitorPick& q) { return q.esr_ohm; })},
          {"endurance_h", p && p->endurance_h ? Json(*p->endurance_h) : Json(nullptr)},
          {"source", of([](const CapacitorPick& q) { return q.part.source; })},
          {"ripple_Hz", c.duty.ripple_Hz},
          {"ambient_C", ambient_C},
          {"tan_delta", of([](const CapacitorPick& q) { return q.loss.tan_delta; })},
          {"tan_delta_from", of([](const CapacitorPick& q) { return std::string(LossKey(q.loss.from)); })},
          {"needed",
           {{"capacitance_uF", c.duty.capacitance_uF}, {"voltage_V", c.duty.voltage_V}, {"ripple_A", c.duty.ripple_A}}},
          {"unmet", std::move(unmet)}};
}

}  // namespace dorvantel::cli
