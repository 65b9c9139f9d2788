// Reading the capacitors' table: a generated table of 10 000 rows (about
// 2.6 MB, the size the real table is expected to reach) must load well
// under 50 ms. The text is read as the programs read it, from a file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "parts/capacitor_table.h"
#include "tests/parts/capacitor_rows.h"

namespace dorvantel {
namespace {

void BM_ReadCapacitorFile(benchmark::State& state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("dorvantel-bench-capacitors-" + std::to_string(state.range(0)) + ".csv");
  {
    std::ofstream out(path, std::ios::binary);
    out << testing::CapacitorRows(static_cast<int>(state.range(0)));
  }
  for (auto _ : state) benchmark::DoNotOptimize(ReadCapacitorFile(path));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadCapacitorFile)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvantel
