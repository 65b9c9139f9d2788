// dorvantel-report: the calculation of the window from the command line.
#include <iostream>
#include <memory>

#include "catalog/load_diode_base.h"
#include "cli/arguments.h"
#include "cli/catalog_messages.h"
#include "cli/output.h"
#include "cli/render.h"
#include "cli/usage_error.h"
#include "core/regional_settings.h"

namespace {

using namespace dorvantel;
using namespace dorvantel::cli;

constexpr int kDone = 0;
constexpr int kNotDelivered = 1;
constexpr int kBadArguments = 2;

void Complain(const std::string& message) { std::cerr << kProgramName << ": " << message << '\n' << std::flush; }

int Run(const std::vector<std::string>& args) {
  const Arguments arguments = ParseArguments(args, RegionalDecimalSeparator());
  if (arguments.helpRequested) {
    WriteStandardOutput(HelpText());
    return kDone;
  }

  auto base = std::make_unique<DiodeBase>();
  CatalogLog log;
  LoadDiodeBase(*base, arguments.catalog, arguments.separator, log);

  if (arguments.checkCatalog) {
    if (log.endRequested) {
      WriteStandardOutput(RefusalText("Каталог", arguments.catalog, log.messages));
      return kNotDelivered;
    }
    WriteStandardOutput(CatalogSummary(arguments.catalog, base->count()));
    return kDone;
  }
  if (log.endRequested) {
    std::cerr << RefusalText(std::string(kProgramName) + ": каталог", arguments.catalog, log.messages) << std::flush;
    return kNotDelivered;
  }

  const std::string bytes = RenderOutput(arguments, *base);
  if (arguments.output) {
    WriteFileAtomically(*arguments.output, bytes);
  } else {
    WriteStandardOutput(bytes);
  }
  return kDone;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return Run(args);
  } catch (const UsageError& error) {
    Complain(error.what());
    std::cerr << "Справка: " << kProgramName << " --help\n";
    return kBadArguments;
  } catch (const RunError& error) {
    Complain(error.what());
    return kNotDelivered;
  } catch (const std::exception& error) {
    Complain(std::string("расчёт прерван: ") + error.what());
    return kNotDelivered;
  }
}
