#pragma once
// A flat panel framed by a raised outer and a lowered inner bevel, one pixel
// each, filled with its palette's window colour. A left-button click on it, or
// on a child that lets the click through, emits clicked().
#include <QWidget>

namespace dorvantel {

class TBevelPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TBevelPanel(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace dorvantel
