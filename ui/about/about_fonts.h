#pragma once
// The About box's second face, "Arial". Debian has no Arial; Liberation Sans
// (fonts-liberation2) has the same widths and the Cyrillic letters, so it
// stands in under that name. The window's own face, "MS Sans Serif", is
// registered by the program's start-up.

namespace dorvantel {

// Registers the substitute; safe to call more than once. Needs a
// QGuiApplication.
void RegisterAboutFonts();

}  // namespace dorvantel
