#include "ui/program_end.h"

#include <QCoreApplication>
#include <QTimer>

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
  if (endPending) QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  ++loopDepth;
  QCoreApplication::exec();
  --loopDepth;
  endPending = false;
  return 0;
}

}  // namespace dorvantel
