#include "ui/program.h"

#include <memory>

#include "ui/about/unit2.h"
#include "ui/base/failure_report.h"
#include "ui/base/program_end.h"
#include "ui/windows/unit1.h"

namespace dorvantel {

int RunProgram(const StopBoxPresenter& presenter) {
  RunHandler(StopBoxes(presenter), [&presenter] {
    const auto window = std::make_unique<TForm1>(presenter);
    // Empty until the first About command.
    std::unique_ptr<TAboutBox> aboutBox;
    ConnectAboutBox(*window, aboutBox);
    // The loop shows the main window, then stops at once when the end was
    // requested during start-up.
    window->show();
    RunEventLoop();
  });
  return 0;
}

void ConnectAboutBox(TForm1& window, std::unique_ptr<TAboutBox>& box) {
  window.setAboutHook([&window, &box] {
    if (!box) box = std::make_unique<TAboutBox>();
    box->ShowAbout(&window, window.diodeBase().count());
  });
}

}  // namespace dorvantel
