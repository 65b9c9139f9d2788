#pragma once
// A label that takes the size of its text whenever the text is set. A
// left-aligned one keeps its left edge, a right-aligned one its right edge.
// With autoSize off it keeps its box, and a text wider than the box is cut
// off at its edges.
#include <QColor>
#include <QLabel>

namespace dorvantel {

class TAutoLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
  Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

 public:
  explicit TAutoLabel(QWidget* parent = nullptr);

  // Hides QLabel::setText, so that the designer's code sizes the label too.
  void setText(const QString& text);

  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  QColor textColor() const;
  void setTextColor(const QColor& color);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fitToText();

  bool autoSize_ = true;
};

}  // namespace dorvantel
