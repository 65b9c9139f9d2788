#pragma once
// The window's face, "MS Sans Serif".
//
// The layout is measured in that face: 11-pixel characters for the window,
// 13-pixel characters for the captions on the schematic. Debian's fonts-wine
// ships a bitmap "MS Sans Serif" whose 11-pixel strike gives every caption
// label exactly its designed width, so it is registered under its own name.
// Qt reaches only that one strike of the file, so the 13-pixel captions take
// DejaVu Sans, the closest in width at that size; without fonts-wine the
// window falls back to DejaVu Sans as well. On a scaled screen the bitmap
// face cannot grow, and Liberation Sans takes its place.
#include <QFont>

namespace dorvantel {

inline constexpr int kWindowCharacterHeight = 11;
inline constexpr int kSchematicCharacterHeight = 13;

// Registers the face and the substitutes; needs a QGuiApplication.
void RegisterWindowFonts();

QFont WindowFont();     // regular, 11-pixel characters
QFont SchematicFont();  // regular, 13-pixel characters

}  // namespace dorvantel
