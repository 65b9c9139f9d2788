#include "ui/widgets/auto_label.h"

#include <QEvent>
#include <QFontMetrics>

namespace dorvantel {

TAutoLabel::TAutoLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
  setIndent(0);
  setTextFormat(Qt::PlainText);
}

void TAutoLabel::setText(const QString& text) {
  QLabel::setText(text);
  fitToText();
}

void TAutoLabel::setAutoSize(bool on) {
  // Takes effect at the next text: the designer's code sets the alignment,
  // which decides the edge that stays, only after this.
  autoSize_ = on;
}

QColor TAutoLabel::textColor() const { return palette().color(QPalette::WindowText); }

void TAutoLabel::setTextColor(const QColor& color) {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, color);
  setPalette(colours);
}

void TAutoLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitToText();
}

void TAutoLabel::fitToText() {
  if (!autoSize_) return;
  const QFontMetrics metrics(font());
  const QSize size(metrics.horizontalAdvance(text()), metrics.height());
  QRect box = geometry();
  if (alignment() & Qt::AlignRight) {
    const int right = box.x() + box.width();  // the edge that stays
    box = QRect(right - size.width(), box.y(), size.width(), size.height());
  } else {
    box.setSize(size);
  }
  setGeometry(box);
}

}  // namespace dorvantel
