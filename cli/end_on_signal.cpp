#include "cli/end_on_signal.h"

#include <signal.h>

#include <cerrno>

#include "files/temporary_files.h"

namespace dorvantel::cli {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Runs with every ending signal held back and, through SA_RESETHAND, the
// signal's default action restored: raise() leaves it pending until the
// handler returns, and then it ends the process with its own status.
extern "C" void RemoveTemporariesAndEnd(int signal) {
  const int savedError = errno;
  RemoveTemporaryFiles();
  errno = savedError;
  ::raise(signal);
}

}  // namespace

void RemoveTemporaryFilesOnEndingSignals() {
  struct sigaction action {};
  action.sa_handler = RemoveTemporariesAndEnd;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
  for (const int signal : kEndingSignals) {
    struct sigaction previous {};
    if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace dorvantel::cli
