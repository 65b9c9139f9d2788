#include "ui/widgets/group_box.h"

#include <QFontMetrics>
#include <QPainter>

namespace dorvantel {

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {
  captionColor_ = palette().color(QPalette::WindowText);
  setFocusPolicy(Qt::NoFocus);
}

void TGroupBox::setCaptionColor(const QColor& color) {
  captionColor_ = color;
  update();
}

QFont TGroupBox::captionFont() const {
  QFont bold = font();
  bold.setLetterSpacing(QFont::AbsoluteSpacing, 1);  // the overstruck pixel
  return bold;
}

QRect TGroupBox::captionRect() const {
  if (title().isEmpty()) return {};
  const QFontMetrics metrics(captionFont());
  return QRect(8, 0, metrics.horizontalAdvance(title()), metrics.height());
}

void TGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int textHeight = QFontMetrics(font()).height();
  const int top = textHeight / 2 - 1;
  const QRect frame(0, top, width() - 1, height() - top - 1);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(frame.adjusted(0, 0, -1, -1));

  const QRect caption = captionRect();
  if (caption.isEmpty()) return;
  painter.fillRect(caption.adjusted(0, 0, 1, 0), palette().color(QPalette::Window));
  painter.setFont(captionFont());
  painter.setPen(captionColor_);
  const int baseline = QFontMetrics(font()).ascent();
  painter.drawText(caption.x(), baseline, title());
  painter.drawText(caption.x() + 1, baseline, title());
}

}  // namespace dorvantel
