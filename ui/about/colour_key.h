#pragma once
// A window colour key: every pixel of the key colour is see-through.
//
// The window system's shape does it: the window's mask becomes the region of
// all the pixels that are not the key, so the window behind shows through the
// rest and takes the clicks there too. This works on plain X11 (with or
// without a compositor), on Windows and on macOS. Where windows have no shape
// of their own but are always composited (Wayland), the window is made
// translucent as well and its key-coloured background is never painted.
// Where neither exists (the offscreen platform) the key colour simply shows.
#include <QColor>
#include <QImage>
#include <QRegion>

class QWidget;

namespace dorvantel {

// The region of the pixels of `image` that differ from `key` (alpha ignored).
QRegion ColourKeyRegion(const QImage& image, QColor key);

// Whether the window system here gives windows a shape. Needs a
// QGuiApplication.
bool WindowsHaveShapes();

// Whether windows here are drawn translucent by a compositor rather than cut
// by their shape. Needs a QGuiApplication.
bool WindowsAreComposited();

// Prepares a top-level window, before it is first shown, for the key colour
// that its palette's window colour holds.
void PrepareColourKey(QWidget& window);

// The pixels of the window, as it is drawn now, that are not the key colour.
QRegion OpaqueRegion(QWidget& window);

// Where the window system gives windows a shape, cuts the window to its
// OpaqueRegion.
void ApplyColourKey(QWidget& window);

}  // namespace dorvantel
