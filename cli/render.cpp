#include "cli/render.h"

#include "cli/calculation.h"
#include "cli/csv.h"
#include "cli/json_fields.h"
#include "cli/usage_error.h"
#include "report/write_report.h"

namespace dorvantel::cli {
namespace {

std::string RenderSingle(const Arguments& a, const DiodeBase& base) {
  FieldRecord fields = Calculate(base, a.separator, a.volts.from, a.milliamps.from, a.millivolts.from);
  if (a.pick) {
    if (*a.pick > fields.itemCount()) throw UsageError(PickOutOfRangeMessage(a.pickText, fields.itemCount()));
    PickDiode(fields, base, *a.pick - 1);
  }
  return a.json ? JsonText(FieldsJson(fields)) : ReportBytes(fields, base);
}

template <typename EachCalculation>
void ForEachCombination(const Arguments& a, const DiodeBase& base, EachCalculation each) {
  const std::vector<int> milliamps = a.milliamps.values();
  const std::vector<int> millivolts = a.millivolts.values();
  for (int v : a.volts.values()) {
    for (int mA : milliamps) {
      for (int mV : millivolts) each(Calculate(base, a.separator, v, mA, mV));
    }
  }
}

std::string RenderSweep(const Arguments& a, const DiodeBase& base) {
  if (a.json) {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    ForEachCombination(a, base, [&](const FieldRecord& fields) { all.push_back(FieldsJson(fields)); });
    return JsonText(all);
  }
  std::string csv = CsvLine(FieldColumns());
  ForEachCombination(a, base, [&](const FieldRecord& fields) { csv += CsvLine(FieldValues(fields)); });
  return csv;
}

}  // namespace

std::string RenderOutput(const Arguments& arguments, const DiodeBase& base) {
  return arguments.sweep() ? RenderSweep(arguments, base) : RenderSingle(arguments, base);
}

}  // namespace dorvantel::cli
