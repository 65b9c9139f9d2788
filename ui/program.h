#pragma once
// The program's run, once the application object exists: the main window is
// created hidden and its creation handler loads the catalog and makes the
// first calculation; the event loop runs until an end request; the window is
// destroyed. A failure escaping any of this is shown; the result is always 0.

namespace dorvantel {

class TAboutBox;
class TForm1;

int RunProgram();

// The About command of `window` shows `box` with the window's diode count.
void ConnectAboutBox(TForm1& window, TAboutBox& box);

}  // namespace dorvantel
