#include "ui/about/overstrike_label.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>

namespace dorvantel {

TOverstrikeLabel::TOverstrikeLabel(QWidget* parent) : QLabel(parent) {}

bool TOverstrikeLabel::overstruck() const {
  if (!font().bold()) return false;
  const QFontInfo face(font());
  return !QFontDatabase::bold(face.family(), face.styleName()) &&
         !QFontDatabase::isSmoothlyScalable(face.family(), face.styleName());
}

// Every character one pixel wider, for the overstruck column.
QFont TOverstrikeLabel::spacedFont() const {
  QFont spaced = font();
  spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  return spaced;
}

QSize TOverstrikeLabel::sizeHint() const {
  if (!overstruck()) return QLabel::sizeHint();
  const QFontMetrics metrics(spacedFont());
  // The last character's second stroke reaches one pixel further.
  return QSize(metrics.horizontalAdvance(text()) + 1, QFontMetrics(font()).height());
}

QSize TOverstrikeLabel::minimumSizeHint() const {
  return overstruck() ? sizeHint() : QLabel::minimumSizeHint();
}

void TOverstrikeLabel::paintEvent(QPaintEvent* event) {
  if (!overstruck()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setFont(spacedFont());
  painter.setPen(palette().color(foregroundRole()));
  const int baseline = QFontMetrics(font()).ascent();
  painter.drawText(0, baseline, text());
  painter.drawText(1, baseline, text());
}

}  // namespace dorvantel
