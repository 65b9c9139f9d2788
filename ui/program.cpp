#include "ui/program.h"

#include <memory>

#include "ui/about/unit2.h"
#include "ui/failure_report.h"
#include "ui/program_end.h"
#include "ui/unit1.h"

namespace dorvantel {

int RunProgram() {
  RunHandler([] {
    const auto window = std::make_unique<TForm1>();
    // Created after the main window and hidden until the About command.
    const auto aboutBox = std::make_unique<TAboutBox>();
    ConnectAboutBox(*window, *aboutBox);
    // The loop shows the main window, then stops at once when the end was
    // requested during start-up.
    window->show();
    RunEventLoop();
  });
  return 0;
}

void ConnectAboutBox(TForm1& window, TAboutBox& box) {
  window.setAboutHook([&window, &box] { box.ShowAbout(&window, window.diodeBase().count()); });
}

}  // namespace dorvantel
