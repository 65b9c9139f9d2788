#pragma once
// The window program's command line, read before the application object
// exists, so that answering it needs no display:
//   dorvantel             -> run the window
//   dorvantel --help, -h  -> the usage on standard output, status 0
//   dorvantel --version   -> "dorvantel 1.0" on standard output, status 0
//   dorvantel --lang en   -> run the window in English (ru, en; the entry
//                            reads the language, this checks the code)
//   dorvantel --frobnicate, dorvantel file.txt
//                         -> a message and a pointer to --help on standard
//                            error, status 2
// Qt's own options (-platform, -style ...) are refused like any other; the
// environment (QT_QPA_PLATFORM and the like) still reaches Qt.
#include <string>
#include <vector>

namespace dorvantel {

inline constexpr const char* kWindowProgramName = "dorvantel";

// Exit statuses of the window program.
inline constexpr int kExitDone = 0;
inline constexpr int kExitNoDisplay = 1;
inline constexpr int kExitBadArguments = 2;

struct CommandLineAnswer {
  bool runWindow = true;
  int status = kExitDone;     // when the window is not run
  std::string standardOutput;
  std::string standardError;
};

// `arguments` are those after the program name.
CommandLineAnswer ReadCommandLine(const std::vector<std::string>& arguments);

}  // namespace dorvantel
