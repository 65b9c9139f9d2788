#include "ui/about/colour_key.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QWidget>

namespace dorvantel {

QRegion ColourKeyRegion(const QImage& image, QColor key) {
  const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
  const QImage shape = opaque.createMaskFromColor(key.rgb() | 0xff000000u, Qt::MaskInColor);
  return QRegion(QBitmap::fromImage(shape));
}

bool WindowsHaveShapes() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
         platform == QLatin1String("cocoa") || WindowsAreComposited();
}

bool WindowsAreComposited() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void PrepareColourKey(QWidget& window) {
  if (!WindowsAreComposited()) return;
  window.setAttribute(Qt::WA_TranslucentBackground);
  window.setAutoFillBackground(false);
}

QRegion OpaqueRegion(QWidget& window) {
  window.ensurePolished();
  const QColor key = window.palette().color(QPalette::Window);
  // Drawn as if the background were painted, whether or not it is.
  QImage image(window.size(), QImage::Format_RGB32);
  image.fill(key);
  window.render(&image, QPoint(), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
  return ColourKeyRegion(image, key);
}

void ApplyColourKey(QWidget& window) {
  if (WindowsHaveShapes()) window.setMask(OpaqueRegion(window));
}

}  // namespace dorvantel
