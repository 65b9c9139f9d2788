#pragma once
// The bytes that one run of the command line delivers.
#include <string>

#include "catalog/diode_base.h"
#include "cli/arguments.h"

namespace dorvantel::cli {

// For single inputs: the report (Windows-1251, CR LF, as the window saves
// it) or, with --json, the fields as a JSON object. For ranges: CSV, or with
// --json an array of such objects, one per combination, the volts changing
// slowest and the millivolts fastest. Throws UsageError for a --pick beyond
// the list.
std::string RenderOutput(const Arguments& arguments, const DiodeBase& base);

}  // namespace dorvantel::cli
