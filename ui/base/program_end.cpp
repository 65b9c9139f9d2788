#include "ui/base/program_end.h"

#include <QCoreApplication>

namespace dorvantel {
namespace {

bool endPending = false;
int loopDepth = 0;  // the main loop is running while this is positive

}  // namespace

void RequestProgramEnd() {
  endPending = true;
  // Ends the main loop and any nested modal loop once control is back there.
  if (loopDepth > 0) QCoreApplication::exit(0);
}

bool ProgramEndPending() { return endPending; }

int RunEventLoop() {
  // An end requested during start-up is taken up as the loop starts, before
  // it has handled a single event.
  if (endPending) {
    endPending = false;
    return 0;
  }
  ++loopDepth;
  QCoreApplication::exec();
  --loopDepth;
  endPending = false;
  return 0;
}

}  // namespace dorvantel
