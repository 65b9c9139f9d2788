#include "ui/about/top_line.h"

#include <QMouseEvent>
#include <QPainter>

namespace dorvantel {

TTopLine::TTopLine(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TTopLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(0, 0, width(), 1, palette().color(QPalette::Light));
  painter.fillRect(0, 1, width(), 1, palette().color(QPalette::Dark));
}

void TTopLine::mousePressEvent(QMouseEvent* event) { event->accept(); }
void TTopLine::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void TTopLine::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace dorvantel
