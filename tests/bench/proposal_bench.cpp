// Cost of the search for a design that passes (proposal.h) on designs
// across the input range, each as the program builds it: the inputs
// recalculated with the shipped diode catalog, the shipped capacitor,
// transformer, surge and regulator tables. The goal: at most 1 s of CPU
// per design here, 3 s anywhere on the input range
// (tests/bench/measure_propose.sh times the command line over a grid).
// The search's CPU is that of the whole process, whatever threads it uses.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "catalog/load_diode_base.h"
#include "parts/capacitor_table.h"
#include "parts/diode_surge.h"
#include "parts/regulator_table.h"
#include "parts/transformer_table.h"
#include "simulation/proposal.h"
#include "tests/simulation/design_fields.h"

namespace dorvantel::simulation {
namespace {

std::string DataFile(const char* name) { return std::string(DORVANTEL_DATA "/") + name; }

// The shipped tables, read once.
struct ShippedTables {
  DiodeBase diodes;
  DiodeSurgeTable surges = ReadDiodeSurgeFile(DataFile(kDiodeSurgeFileName));
  CapacitorCatalog capacitors{ReadCapacitorFile(DataFile("capacitors.csv")),
                              ReadCapacitorSeriesFile(DataFile("capacitor_series.csv"))};
  std::vector<TransformerRow> transformers = ReadTransformerFile(DataFile(kTransformerFileName));
  std::vector<RegulatorRow> regulators = ReadRegulatorFile(DataFile(kRegulatorFileName));

  ShippedTables() {
    CatalogLog log;
    LoadDiodeBase(diodes, DataFile("Diode_Base.diod"), log);
  }
};

const ShippedTables& Shipped() {
  static const ShippedTables tables;
  return tables;
}

struct BenchDesign {
  int volts, milliamps, millivolts;
  const char* regulator = nullptr;  // a fixed part of the table, or none
};

// Both ends of the range and ordinary supplies between them; the last
// without a regulator passes nowhere (1 V at 10 A within 1 mV). With a
// regulator, the 78xx of the asked output (the 24 V one asked for 2 A,
// more than it carries: the search must say so, not hang).
const BenchDesign kDesigns[] = {
    {5, 300, 50},   {12, 1000, 100}, {16, 4000, 10},  {24, 2000, 100},
    {48, 500, 200}, {100, 100, 500}, {1, 10000, 1},   {5, 300, 50, "L7805CV"},
    {12, 1000, 100, "L7812CV"},      {24, 2000, 100, "L7824CV"}, {24, 1000, 100, "L7824CV"},
};

ProposalRequest RequestFor(const BenchDesign& d) {
  const ShippedTables& tables = Shipped();
  ProposalRequest request;
  request.design = testing::Designed(d.volts, d.milliamps, d.millivolts);
  request.diodes = &tables.diodes;
  request.surges = &tables.surges;
  request.capacitors = &tables.capacitors;
  request.transformers = &tables.transformers;
  if (d.regulator != nullptr) {
    request.regulator = *FindRegulator(tables.regulators, d.regulator);
    request.regulated_V = *request.regulator->output_V;
  }
  return request;
}

std::string Label(const BenchDesign& d) {
  std::string label = std::to_string(d.volts) + " V " + std::to_string(d.milliamps) + " mA " +
                      std::to_string(d.millivolts) + " mV";
  return d.regulator != nullptr ? label + " " + d.regulator : label;
}

void BM_ProposeDesign(benchmark::State& state) {
  const BenchDesign& d = kDesigns[state.range(0)];
  const ProposalRequest request = RequestFor(d);
  bool passed = false;
  for (auto _ : state) {
    const Proposal proposal = ProposeDesign(request);
    passed = proposal.best.has_value();
    benchmark::DoNotOptimize(proposal);
  }
  state.SetLabel(Label(d) + (passed ? ": proposal" : ": none passes"));
}
BENCHMARK(BM_ProposeDesign)
    ->DenseRange(0, std::size(kDesigns) - 1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace dorvantel::simulation
