#include "ui/about/bevel_panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace dorvantel {
namespace {

// One bevel of a frame: the top and left edges in `topLeft`, the bottom and
// right edges in `bottomRight`; the top-right and bottom-left corner pixels
// belong to the bottom-right colour.
void DrawBevel(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
  painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
  painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
  painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
}

}  // namespace

TBevelPanel::TBevelPanel(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

void TBevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor light = palette().color(QPalette::Light);
  const QColor dark = palette().color(QPalette::Dark);
  DrawBevel(painter, rect(), light, dark);                           // raised
  DrawBevel(painter, rect().adjusted(1, 1, -1, -1), dark, light);    // lowered
}

void TBevelPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  event->accept();
}

// A click is a press and a release of the left button with the pointer still
// over the panel.
void TBevelPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool wasPressed = pressed_;
  pressed_ = false;
  if (wasPressed && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace dorvantel
