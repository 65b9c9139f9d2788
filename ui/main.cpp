// Dorvantel: a calculator for a mains DC power supply.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/font_configuration.h"
#include "ui/application.h"
#include "ui/base/command_line.h"
#include "ui/base/display_check.h"
#include "ui/program.h"
#include "wording/language.h"
#include "wording/translation_file.h"

int main(int argc, char** argv) {
  using namespace dorvantel;
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The language first: the answers to the command line already speak it.
  const words::Language language = words::ProgramLanguage(args);
  if (const std::optional<std::filesystem::path> file =
          words::FindTranslationFile(language, words::TranslationFolders())) {
    words::InstallTranslationFile(language, *file);
  }
  const CommandLineAnswer answer = ReadCommandLine(args);
  if (!answer.runWindow) {
    std::fputs(answer.standardOutput.c_str(), stdout);
    std::fputs(answer.standardError.c_str(), stderr);
    return answer.status;
  }
  if (const std::optional<std::string> missing = MissingDisplayMessage()) {
    std::fputs(missing->c_str(), stderr);
    return kExitNoDisplay;
  }
  // Loads while Qt connects to the display, which needs no font.
  FontConfigurationLoad fontConfiguration;
  // Qt sees the program name alone: its own options are not the program's.
  int argumentCount = 1;
  char* arguments[] = {argv[0], nullptr};
  std::optional<DorvantelApplication> application;
  {
    const PlatformStartGuard guard;
    application.emplace(argumentCount, arguments, &fontConfiguration, language);
  }
  return RunProgram();
}
