#pragma once
// The program's run, once the application object exists: the main window is
// created hidden and its creation handler loads the catalog and makes the
// first calculation; the event loop runs until an end request; the window is
// destroyed. A failure escaping any of this is shown; the result is always 0.
#include "ui/base/message_box.h"

#include <memory>

namespace dorvantel {

class TAboutBox;
class TForm1;

// The main window's stop boxes go to `presenter`.
int RunProgram(const StopBoxPresenter& presenter = ShowStopBoxOnScreen);

// The About command of `window` shows the About box in `box` with the
// window's diode count. The first command creates the box, with its pictures
// and fonts, which the start-up does not need; later ones show the same box
// again, so its texts carry over. `box` outlives the window's commands.
void ConnectAboutBox(TForm1& window, std::unique_ptr<TAboutBox>& box);

}  // namespace dorvantel
