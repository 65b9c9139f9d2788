#pragma once
// A group box drawn as the layout wants it: an etched frame whose top edge
// runs through the middle of the caption, and a bold caption at 8 pixels
// from the left on the box's background, in its own colour.
//
// The window face is a bitmap face without a bold strike, so bold is made the
// way bitmap faces have always been emboldened: every character drawn twice,
// one pixel apart, and one pixel wider.
#include <QColor>
#include <QGroupBox>

namespace dorvantel {

class TGroupBox : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(QColor captionColor READ captionColor WRITE setCaptionColor)

 public:
  explicit TGroupBox(QWidget* parent = nullptr);

  QColor captionColor() const { return captionColor_; }
  void setCaptionColor(const QColor& color);

  // The caption's box in the group box's coordinates (empty without caption).
  QRect captionRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QFont captionFont() const;

  QColor captionColor_;
};

}  // namespace dorvantel
