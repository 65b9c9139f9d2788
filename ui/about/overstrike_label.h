#pragma once
// A one-line, left-aligned label that is bold even in a bitmap face without a
// bold strike (such as the window's "MS Sans Serif"): there bold is made the
// way bitmap faces have always been emboldened, every character drawn twice,
// one pixel apart, and one pixel wider. In a face with a bold style, or one
// that Qt can embolden itself, it is a plain QLabel.
#include <QLabel>

namespace dorvantel {

class TOverstrikeLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TOverstrikeLabel(QWidget* parent = nullptr);

  // Whether the text is drawn overstruck in the current font.
  bool overstruck() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QFont spacedFont() const;
};

}  // namespace dorvantel
