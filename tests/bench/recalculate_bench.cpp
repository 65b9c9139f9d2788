// Cost of one recalculation (an input change), of the number texts and of
// reading the results as numbers.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "catalog/load_diode_base.h"
#include "core/number_text.h"
#include "design/design_values.h"
#include "design/recalculate.h"
#include "report/write_report.h"

namespace dorvantel {
namespace {

// The shipped catalog, filled up to the 400 slots with variants of its types.
const DiodeBase& FullCatalog() {
  static const DiodeBase base = [] {
    DiodeBase shipped;
    CatalogLog log;
    LoadDiodeBase(shipped, std::string(DORVANTEL_DATA) + "/Diode_Base.diod", log);
    DiodeBase full;
    for (int i = 0; !full.full(); ++i) {
      const DiodeRecord& r = shipped.record(i % shipped.count());
      char name[16];
      std::snprintf(name, sizeof name, "V%03d", i);
      full.append(i < shipped.count() ? r.nameBytes() : std::string_view(name), r.Upad, r.Ipr, r.Iobr, r.Uobr);
    }
    return full;
  }();
  return base;
}

void BM_Recalculate(benchmark::State& state) {
  const DiodeBase& base = FullCatalog();
  FieldRecord fields(',');
  int step = 0;
  for (auto _ : state) {
    // Like holding the current's spin button: a new input every time.
    fields.setText(Field::OutputCurrent, IntegerText(100 + 100 * (step++ % 100)));
    Recalculate(fields, base);
    benchmark::DoNotOptimize(fields);
  }
}
BENCHMARK(BM_Recalculate);

void BM_FixedText(benchmark::State& state) {
  Extended x = Extended(177654321) / 10000000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FixedText(x, 2, ','));
    x += Decimal(0.01);
  }
}
BENCHMARK(BM_FixedText);

void BM_GeneralText(benchmark::State& state) {
  double x = 0.7;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GeneralText(x, ','));
    x += 0.1;
  }
}
BENCHMARK(BM_GeneralText);

void BM_ParseNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseNumber("1233,99", ','));
}
BENCHMARK(BM_ParseNumber);

// What --values and --json add to each row: the results read as numbers.
void BM_ReadDesignValues(benchmark::State& state) {
  FieldRecord fields(',');
  Recalculate(fields, FullCatalog());
  for (auto _ : state) benchmark::DoNotOptimize(ReadDesignValues(fields));
}
BENCHMARK(BM_ReadDesignValues);

void BM_ReportBytes(benchmark::State& state) {
  const DiodeBase& base = FullCatalog();
  FieldRecord fields(',');
  Recalculate(fields, base);
  for (auto _ : state) benchmark::DoNotOptimize(ReportBytes(fields, base));
}
BENCHMARK(BM_ReportBytes);

}  // namespace
}  // namespace dorvantel
