#pragma once
// The output of one run of the command line.
#include <optional>
#include <string>

#include "catalog/diode_base.h"
#include "cli/arguments.h"
#include "cli/output.h"
#include "cli/simulation_output.h"

namespace dorvantel::cli {

// For single inputs: the report in `encoding` (Windows-1251 with CR LF: the
// bytes the window saves in Russian; UTF-8: the same text with LF line breaks
// and one at the end, for reading on a terminal; none: the bytes the window
// saves in the language spoken, which a translation writes in UTF-8) or, with
// --json, the fields as a JSON object; with --simulate or --netlist,
// RenderSimulation's; with --propose, RenderProposal's. Throws UsageError for a
// --pick beyond the list.
Rendered RenderSingle(const Arguments& arguments, const DiodeBase& base, std::optional<Encoding> encoding);

// For ranges: CSV, or with --json an array of objects, one per combination,
// the volts changing slowest and the millivolts fastest. Written to `out` as
// the rows are computed, on arguments.jobs threads, in constant memory;
// `progressFd` (standard error) shows a progress bar when it is a terminal.
// `outIsTerminal`: `out` shares that terminal, so the bar leaves the line
// before rows are written.
void StreamSweep(const Arguments& arguments, const DiodeBase& base, OutputStream& out, int progressFd,
                 bool outIsTerminal);

// The number of rows of a sweep.
std::int64_t SweepRowCount(const Arguments& arguments);

}  // namespace dorvantel::cli
