#pragma once
// The faces that the program's start-up registers for the window, registered
// the same way for the About box's tests.

namespace dorvantel::test {

// "MS Sans Serif" from fonts-wine when installed, otherwise DejaVu Sans under
// that name. (The box registers its "Arial" itself.) Needs a QGuiApplication.
void RegisterTestFonts();

// Whether the bitmap "MS Sans Serif" face is the one in use.
bool BitmapSansSerifInUse();

}  // namespace dorvantel::test
