#pragma once

// The program's pictures: a JPEG decoder on libjpeg and loaders for the pictures and the icon
// packed into the program's resources under :/pictures/.
//
// A picture is stored as a JPEG, or as a PNG holding exactly the pixels that its JPEG decodes
// to: the schematic, which the main window's first frame shows, is read by Qt's own PNG decoder
// (libpng, which Qt has loaded anyway), so the start-up does not run libjpeg. The
// icon's PNGs have a palette (at most 256 colours each), which decodes several times faster
// than full colour.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace dorvantel {

// Decodes a baseline or progressive JPEG (colour or grayscale) into a Format_RGB32 image.
// Damaged, truncated or unsupported data gives a null image; nothing is printed.
QImage DecodeJpeg(const QByteArray& jpegBytes);

// Loads the picture :/pictures/<resourceBase>.png, or .jpg when there is no PNG. On a screen
// with a device pixel ratio above 1 it takes <resourceBase>@2x instead when there is one,
// marked with a device pixel ratio of 2 so that it takes the same logical size but is drawn
// sharp.
// A missing or undecodable picture gives a null pixmap. Needs a QGuiApplication.
QPixmap LoadPicture(const QString& resourceBase);
// The same for a given device pixel ratio instead of the primary screen's.
QPixmap LoadPicture(const QString& resourceBase, qreal devicePixelRatio);
// The same picture as an image, which unlike a pixmap may be made on any thread: a window can
// have its picture decoded on another while it makes its controls.
QImage ReadPicture(const QString& resourceBase, qreal devicePixelRatio);
// The device pixel ratio of the primary screen, 1 when there is none.
qreal PrimaryScreenPixelRatio();

// Reads the PNG at `path` (a resource or a file) with Qt's own decoder, without first asking
// the installed image plugins whether they know the data. Null when it cannot be read.
QImage ReadPng(const QString& path);

// The program's window icon at 16, 32, 48, 64 and 128 pixels. It keeps no decoded picture:
// each request decodes the size it needs (see program_icon.cpp).
QIcon ProgramIcon();

}  // namespace dorvantel
