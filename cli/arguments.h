#pragma once
// The command line of dorvantel-report.
#include <optional>
#include <string>
#include <vector>

#include "cli/input_range.h"
#include "simulation/corners.h"
#include "simulation/regulator_check.h"
#include "simulation/supply_model.h"
#include "wording/language.h"

namespace dorvantel::cli {

inline constexpr const char* kProgramName = "dorvantel-report";

// The text of the report: the window's file bytes, or readable on a terminal.
enum class Encoding { Cp1251, Utf8 };

// The most threads --jobs takes: more would only queue more pieces of
// output in memory.
inline constexpr int kMaxJobs = 64;

struct Arguments {
  bool helpRequested = false;
  bool versionRequested = false;

  // As given with --catalog; without it the shipped catalog is looked up
  // (cli/catalog_location.h).
  std::optional<std::string> catalog;
  char separator = '.';
  std::optional<std::string> output;  // a file instead of standard output
  bool json = false;
  bool checkCatalog = false;
  // --encoding; without it, UTF-8 on a terminal and Windows-1251 elsewhere.
  std::optional<Encoding> encoding;
  // --lang: the language of the texts and the report, instead of the desktop's.
  std::optional<words::Language> language;
  // --values: the CSV of a sweep gets the numeric columns too.
  bool numbers = false;
  // Threads that compute a sweep: --jobs, or the number of cores.
  int jobs = 1;

  // The 1-based item of the diode list to choose, and its text for messages.
  std::optional<int> pick;
  std::string pickText;

  // The time-domain check instead of the report: --simulate prints the
  // figures, --netlist the SPICE netlist; --waveform also writes the samples.
  bool simulate = false;
  bool netlist = false;
  std::optional<std::string> waveform;
  simulation::DesignOverrides overrides;
  simulation::CornerTolerances tolerances;  // --mains-tolerance, --capacitor-tolerance
  // --netlist --switch-on: the deck of the switch-on instead of the steady state.
  bool switchOn = false;
  // --surge-limit-A: the peak the inrush limiter is sized for, instead of
  // the diode type's surge rating.
  std::optional<double> surgeLimit_A;
  // --transformer: "auto", "none" or a part's name in transformers.csv
  // (checked against the table when it is read); without it, auto when the
  // table is found.
  std::optional<std::string> transformer;
  // --capacitor: "auto" (the default), "none" or a part's name in the
  // capacitors' table, found as parts/part_names.h finds it; --capacitors:
  // a table of one's own instead of the shipped capacitors.csv.
  std::optional<std::string> capacitor;
  std::optional<std::string> capacitors;
  // --transformers: a table of one's own instead of the shipped
  // transformers.csv, for --simulate and --propose.
  std::optional<std::string> transformers;

  // --propose: the search for a design that passes every requirement
  // (simulation/proposal.h) instead of the report. Of the simulation's
  // options it takes --mains-hz, the tolerances, --ambient-C, --regulator
  // (a name or "auto"), --regulated-V, --capacitors, --transformers and
  // --topology dual, which asks for the ± rails (overrides.rectifier Dual).
  bool propose = false;

  // --regulator: the regulator after the capacitor, by its name in the
  // shipped table (found at run time, cli/regulator_output.h), or "auto"
  // with --propose (the fixed part for the asked output); --regulated-V
  // an adjustable one's output; --ambient-C the air around its heat sink.
  // "--regulator list" lists the names instead of anything else.
  std::optional<std::string> regulator;
  std::optional<double> regulated_V;
  double ambient_C = simulation::kDefaultAmbientC;
  bool listRegulators = false;

  // Not set with --check-catalog.
  InputRange volts;
  InputRange milliamps;
  InputRange millivolts;

  // Any input written as FROM:TO: the output is one row or object per
  // combination of inputs.
  bool sweep() const;
};

// `args` without the program name. `regionalSeparator` is the default of
// --separator. Throws UsageError for anything the program cannot run; with
// --help anywhere returns helpRequested and nothing else checked; so does
// --version with versionRequested.
Arguments ParseArguments(const std::vector<std::string>& args, char regionalSeparator);

// The text that --help prints.
std::string HelpText();

// The line that --version prints: "dorvantel-report (Dorvantel) 1.0".
std::string VersionText();

// The message for a --pick beyond the list that the calculation produced.
std::string PickOutOfRangeMessage(const std::string& pickText, int itemCount);

}  // namespace dorvantel::cli
