// dorvantel-report: the calculation of the window from the command line.
#include <unistd.h>

#include <csignal>
#include <exception>
#include <iostream>
#include <memory>
#include <new>

#include "catalog/load_diode_base.h"
#include "cli/arguments.h"
#include "cli/catalog_location.h"
#include "cli/end_on_signal.h"
#include "cli/output.h"
#include "cli/regulator_output.h"
#include "cli/render.h"
#include "cli/usage_error.h"
#include "core/regional_settings.h"
#include "core/translate.h"
#include "platform/data_files.h"
#include "simulation/steady_state.h"
#include "wording/catalog_words.h"
#include "wording/language.h"
#include "wording/simulation_words.h"
#include "wording/translation_file.h"

namespace {

using namespace dorvantel;
using namespace dorvantel::cli;
using words::translate;

constexpr int kDone = 0;
constexpr int kNotDelivered = 1;
constexpr int kBadArguments = 2;

void Complain(const std::string& message) { std::cerr << kProgramName << ": " << message << '\n' << std::flush; }

// Made in the language spoken before anything runs: the last resort below
// only writes it out.
std::string uncaughtErrorMessage;

// The last resort for an error that nothing caught (one thrown where no
// exception may pass): the program's own message and status, not an abort.
[[noreturn]] void EndOnUncaughtError() {
  const ssize_t ignored = ::write(STDERR_FILENO, uncaughtErrorMessage.data(), uncaughtErrorMessage.size());
  static_cast<void>(ignored);
  _exit(kNotDelivered);
}

// The reader of standard output is gone: end as the signal would have ended
// us had it not been set aside to let the progress bar leave the terminal.
[[noreturn]] void EndAsClosedPipeDoes() {
  std::signal(SIGPIPE, SIG_DFL);
  std::raise(SIGPIPE);
  _exit(128 + SIGPIPE);
}

// The loader's faults in the command line's words: each names the file read
// and says why it could not be opened.
std::vector<std::string> FaultTexts(const CatalogLog& log, const CatalogLocation& catalog, char separator) {
  std::vector<std::string> texts;
  for (const CatalogFault& fault : log.faults) {
    texts.push_back(words::CommandLineCatalogText(fault, separator, catalog.path));
  }
  return texts;
}

void ComplainOfCatalog(const CatalogLocation& catalog, const std::vector<std::string>& texts) {
  std::cerr << words::RefusedCatalogText(kProgramName, catalog.path, texts)
            << words::SearchedFoldersText(catalog.searched) << std::flush;
}

int CheckCatalog(const CatalogLocation& catalog, const DiodeBase& base, const CatalogLog& log, char separator) {
  const std::vector<std::string> texts = FaultTexts(log, catalog, separator);
  if (!texts.empty()) ComplainOfCatalog(catalog, texts);
  if (log.endRequested) {
    WriteStandardOutput(words::RefusalSummary(catalog.path, static_cast<int>(texts.size())));
    return kNotDelivered;
  }
  WriteStandardOutput(words::CatalogSummary(catalog.path, base.count()));
  return kDone;
}

int Run(const std::vector<std::string>& args) {
  const Arguments arguments = ParseArguments(args, RegionalDecimalSeparator());
  if (arguments.helpRequested) {
    WriteStandardOutput(HelpText());
    return kDone;
  }
  if (arguments.versionRequested) {
    WriteStandardOutput(VersionText());
    return kDone;
  }

  if (arguments.listRegulators) {
    WriteStandardOutput(RegulatorListText(arguments.separator));
    return kDone;
  }

  const CatalogLocation catalog = LocateCatalog(arguments.catalog, DataSearchFolders());
  auto base = std::make_unique<DiodeBase>();
  CatalogLog log;
  LoadDiodeBase(*base, catalog.path, log);

  if (arguments.checkCatalog) return CheckCatalog(catalog, *base, log, arguments.separator);
  if (log.endRequested) {
    ComplainOfCatalog(catalog, FaultTexts(log, catalog, arguments.separator));
    return kNotDelivered;
  }

  const bool toTerminal = IsStandardOutput(arguments.output) && isatty(STDOUT_FILENO) == 1;
  const std::unique_ptr<OutputStream> out = OpenOutput(arguments.output);
  try {
    if (arguments.sweep()) {
      StreamSweep(arguments, *base, *out, STDERR_FILENO, toTerminal);
    } else {
      // Without --encoding: readable on a terminal, the report file's bytes elsewhere.
      std::optional<Encoding> encoding = arguments.encoding;
      if (!encoding && toTerminal) encoding = Encoding::Utf8;
      // Everything computed and every table read: only now is a file written.
      const Rendered rendered = RenderSingle(arguments, *base, encoding);
      if (rendered.waveformCsv) WriteFileAtomically(*arguments.waveform, *rendered.waveformCsv);
      out->write(rendered.text);
      out->commit();
    }
  } catch (const simulation::SimulationRefused& refused) {
    // The values were within their limits, but the solver gives no figures
    // for this circuit (or one of its corners): said why, in Russian.
    Complain(words::SimulationFailure(words::RefusalText(refused, arguments.separator)));
    return kNotDelivered;
  }
  return kDone;
}

// The language of the run: --lang, or else the desktop's. Its translation is
// installed before the arguments are parsed, whose help and refusals are
// already in it; without the translation file the program speaks Russian.
void SpeakChosenLanguage(const std::vector<std::string>& args) {
  const words::Language language = words::ProgramLanguage(args);
  if (language == words::Language::Russian) return;
  const std::optional<std::filesystem::path> file = words::FindTranslationFile(language, words::TranslationFolders());
  if (file) words::InstallTranslationFile(language, *file);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  SpeakChosenLanguage(args);
  uncaughtErrorMessage =
      std::string(kProgramName) + ": " + translate("ReportProgram", "внутренняя ошибка, расчёт прерван") + "\n";
  std::set_terminate(EndOnUncaughtError);
  // A closed pipe shows as EPIPE, so that the run can tidy the terminal
  // before it ends.
  std::signal(SIGPIPE, SIG_IGN);
  RemoveTemporaryFilesOnEndingSignals();
  try {
    return Run(args);
  } catch (const OutputClosed&) {
    EndAsClosedPipeDoes();
  } catch (const UsageError& error) {
    Complain(error.what());
    std::cerr << translate("ReportProgram", "Справка: ") << kProgramName << " --help\n";
    return kBadArguments;
  } catch (const RunError& error) {
    Complain(error.what());
    return kNotDelivered;
  } catch (const std::bad_alloc&) {
    Complain(translate("ReportProgram", "не хватило памяти, расчёт прерван"));
    return kNotDelivered;
  } catch (const std::exception& error) {
    Complain(translate("ReportProgram", "расчёт прерван: ") + error.what());
    return kNotDelivered;
  } catch (...) {
    Complain(translate("ReportProgram", "внутренняя ошибка, расчёт прерван"));
    return kNotDelivered;
  }
}
