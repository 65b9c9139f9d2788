// The program's icon, read at each request instead of kept for good.
//
// A QIcon made of pixmaps keeps all its sizes, 94 KiB of pixels, for the whole run, though
// only the making of a window asks for them: on X11 every size at once, handed to the window
// manager. The engine below answers each request for a stored size, in the normal mode, by
// decoding that one palette PNG; any other request goes to an icon of all the pixmaps, made for
// the answer and dropped after it, so that it gets exactly the answer such an icon gives.
//
// The largest size is 128 pixels: window managers draw a window's icon from 16 pixels in a title
// bar to 128 in a task switcher. The 256-pixel picture is installed in the icon theme, where
// launchers and docks take it by the desktop entry (the application names it); handed to every
// window as well, it cost about 4 ms of a 90 ms start-up (decoding, converting, and 256 KiB to
// the X server) and three quarters of the icon's bytes.
#include <QGuiApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>

#include "ui/pictures/jpeg_image.h"

namespace dorvantel {
namespace {

constexpr std::array kSides = {16, 32, 48, 64, 128};

QString IconPath(int side) { return QStringLiteral(":/pictures/icon-%1.png").arg(side); }

// A stored size asked for in the mode and state that the pictures are stored for.
bool IsStored(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  if (mode != QIcon::Normal || state != QIcon::Off || size.width() != size.height()) return false;
  return std::find(kSides.begin(), kSides.end(), size.width()) != kSides.end();
}

QIcon AllSizes() {
  QIcon icon;
  for (const int side : kSides) icon.addPixmap(QPixmap::fromImage(ReadPng(IconPath(side))));
  return icon;
}

class ProgramIconEngine final : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (IsStored(size, mode, state)) return QPixmap::fromImage(ReadPng(IconPath(size.width())));
    return AllSizes().pixmap(size, 1.0, mode, state);
  }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (IsStored(size, mode, state)) return size;
    return AllSizes().actualSize(size, mode, state);
  }

  // As a pixmap icon paints: the pixmap for the rectangle's size in device pixels.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device != nullptr ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> sizes;
    if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
    for (const int side : kSides) sizes << QSize(side, side);
    return sizes;
  }

  QString key() const override { return QStringLiteral("ProgramIconEngine"); }
  QIconEngine* clone() const override { return new ProgramIconEngine; }
};

}  // namespace

QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

}  // namespace dorvantel
