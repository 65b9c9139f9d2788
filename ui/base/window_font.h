#pragma once
// The window's face, "MS Sans Serif".
//
// The layout is measured in that face: 11-pixel characters for the window,
// 13-pixel characters for the captions on the schematic. Debian's fonts-wine
// ships a bitmap "MS Sans Serif" whose 11-pixel strike gives every caption
// label exactly its designed width, so it is registered under its own name.
// Qt reaches only that one strike of the file, so the 13-pixel captions take
// Liberation Sans at 13 pixels: of Debian's faces it comes closest to the
// face's 13-pixel strike on the captions' texts ("111,07 В" 50 pixels like
// the strike, "11,11 А" 43 like the strike; DejaVu Sans needs 58 and 50), so
// the widest texts fit their boxes as designed. Without fonts-wine the window
// falls back to DejaVu Sans. On a scaled screen the bitmap face cannot grow,
// and Liberation Sans takes its place.
#include <QFont>

namespace dorvantel {

inline constexpr int kWindowCharacterHeight = 11;
inline constexpr int kSchematicCharacterHeight = 13;

// Registers the face and the substitutes; needs a QGuiApplication.
void RegisterWindowFonts();

QFont WindowFont();     // regular, 11-pixel characters
QFont SchematicFont();  // regular, 13-pixel characters

}  // namespace dorvantel
