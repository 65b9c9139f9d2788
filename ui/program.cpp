#include "ui/program.h"

#include <memory>

#include "ui/failure_report.h"
#include "ui/program_end.h"
#include "ui/unit1.h"

namespace dorvantel {

int RunProgram() {
  RunHandler([] {
    const auto window = std::make_unique<TForm1>();
    // The loop shows the main window, then stops at once when the end was
    // requested during start-up.
    window->show();
    RunEventLoop();
  });
  return 0;
}

}  // namespace dorvantel
