#pragma once
// A raised line along the top edge of its area: a light row over a dark one.
// It swallows mouse clicks, so that a click on it does nothing, not even reach
// the panel below.
#include <QWidget>

namespace dorvantel {

class TTopLine : public QWidget {
  Q_OBJECT

 public:
  explicit TTopLine(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace dorvantel
