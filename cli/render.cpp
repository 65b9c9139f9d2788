/*
 * Turns parsed arguments into the program's output, either one calculation or a sweep over ranges
 * of volts, milliamps and millivolts. RenderSingle returns its whole output at once. StreamSweep
 * numbers the combinations as rows, cuts them into chunks and lets ComputeInOrder compute these
 * and hand them on for writing. The row total and the decoding of a row number both rest on
 * CountOf, so they have to change together.
 */
#include "cli/render.h"

#include <algorithm>

#include "cli/calculation.h"
#include "cli/csv.h"
#include "cli/json_fields.h"
#include "cli/ordered_chunks.h"
#include "cli/progress_bar.h"
#include "cli/proposal_output.h"
#include "cli/simulation_output.h"
#include "cli/usage_error.h"
#include "report/write_report.h"

namespace dorvantel::cli {
namespace {

// Rows computed as one piece of work: enough to make handing them over
// cheap, few enough that the first rows appear at once and that the pieces
// waiting for their turn stay small (about 64 KB each).
constexpr std::int64_t kCsvRowsPerChunk = 256;
constexpr std::int64_t kJsonRowsPerChunk = 8;
// About the longest rows, so that a chunk's text is allocated once.
constexpr std::size_t kCsvRowBytes = 320;
// 8 rows of 8192 bytes reserve 64 KB, near the 80 KB of 256 CSV rows of 320 bytes; a change to a
// row size calls for a new row count.
constexpr std::size_t kJsonRowBytes = 8192;

// Counts both ends, and drops a last partial step: 10 to 25 by 10 gives 15 / 10 + 1 = 2 values, 10
// and 20. The step must not be 0, even for a single value.
std::int64_t CountOf(const InputRange& range) { return (range.to - range.from) / range.step + 1; }

// The combination at `row`: volts slowest, millivolts fastest.
FieldRecord CalculateRow(const Arguments& a, const DiodeBase& base, std::int64_t row) {
  // Splits the row number like digits of mixed base. With 3 milliamps and 4 millivolts values, row
  // 17 gives mV = 17 % 4 = 1, mA = 4 % 3 = 1 and v = 4 / 3 = 1.
  const std::int64_t millivoltsCount = CountOf(a.millivolts);
  const std::int64_t milliampsCount = CountOf(a.milliamps);
  const auto mV = static_cast<int>(row % millivoltsCount);
  const auto mA = static_cast<int>(row / millivoltsCount % milliampsCount);
  const auto v = static_cast<int>(row / millivoltsCount / milliampsCount);
  return Calculate(base, a.separator, a.volts.from + v * a.volts.step, a.milliamps.from + mA * a.milliamps.step,
                   a.millivolts.from + mV * a.millivolts.step);
}

}  // namespace

Rendered RenderSingle(const Arguments& a, const DiodeBase& base, std::optional<Encoding> encoding) {
  FieldRecord fields = Calculate(base, a.separator, a.volts.from, a.milliamps.from, a.millivolts.from);
  // --pick counts from 1, and its upper limit is known only once the fields are calculated. The
  // pick comes before every output below, so that all of them show the chosen diode.
  if (a.pick) {
    if (*a.pick > fields.itemCount()) throw UsageError(PickOutOfRangeMessage(a.pickText, fields.itemCount()));
    PickDiode(fields, base, *a.pick - 1);
  }
  // The order sets precedence: --simulate and --netlist win over --propose, and these over plain
  // --json. `encoding` matters only to the report.
  if (a.simulate || a.netlist) return RenderSimulation(a, fields);
  if (a.propose) return RenderProposal(a, fields, base);
  if (a.json) return {JsonText(ResultJson(fields)), {}};
  if (encoding == Encoding::Utf8) return {ReportText(fields, base) + "\n", {}};
  if (encoding == Encoding::Cp1251) return {ReportBytes(fields, base, ReportCodePage::Windows1251), {}};
  return {ReportBytes(fields, base), {}};
}

std::int64_t SweepRowCount(const Arguments& a) {
  return CountOf(a.volts) * CountOf(a.milliamps) * CountOf(a.millivolts);
}

void StreamSweep(const Arguments& a, const DiodeBase& base, OutputStream& out, int progressFd, bool outIsTerminal) {
  const std::int64_t rows = SweepRowCount(a);
  const std::int64_t rowsPerChunk = a.json ? kJsonRowsPerChunk : kCsvRowsPerChunk;
  // Rounds up, so a short last chunk is counted: 1000 CSV rows make (1000 + 255) / 256 = 4 chunks,
  // the last of 232 rows.
  const std::int64_t chunks = (rows + rowsPerChunk - 1) / rowsPerChunk;

  // Runs on the worker threads, so it must change nothing shared: its text depends on the chunk
  // number alone.
  auto compute = [&](std::int64_t chunk) {
    std::string text;
    text.reserve(static_cast<std::size_t>(rowsPerChunk) * (a.json ? kJsonRowBytes : kCsvRowBytes));
    const std::int64_t first = chunk * rowsPerChunk;
    const std::int64_t end = std::min(rows, first + rowsPerChunk);
    for (std::int64_t row = first; row < end; ++row) {
      const FieldRecord fields = CalculateRow(a, base, row);
      if (a.json) {
        // The brackets and commas depend on the row number, so each chunk is written without
        // knowing its neighbours; joined in order, they form one array.
        text += row == 0 ? "[\n" : ",\n";
        AppendJsonArrayElement(text, ResultJson(fields));
      } else {
        AppendCsvRow(text, fields, a.numbers);
      }
    }
    if (end == rows && a.json) text += "\n]\n";
    return text;
  };

  ProgressBar progress(rows, progressFd);
  std::int64_t delivered = 0;
  auto deliver = [&](std::string&& text) {
    if (outIsTerminal) progress.erase();
    out.write(text);
    // The last chunk may be short: for 1000 rows the plain sum would reach 1024.
    delivered = std::min(rows, delivered + rowsPerChunk);
    progress.update(delivered);
  };

  if (!a.json) out.write(CsvLine(FieldColumns(a.numbers)));
  ComputeInOrder(chunks, a.jobs, compute, deliver);
  progress.erase();
  // Comes last, so an exception from the computing or the writing leaves the output uncommitted.
  out.commit();
}

}  // namespace dorvantel::cli
