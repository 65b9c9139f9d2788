#pragma once
// A lowered (etched) line along the top edge of its area, separating two
// groups of rows.
#include <QWidget>

namespace dorvantel {

class TBevel : public QWidget {
  Q_OBJECT

 public:
  explicit TBevel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace dorvantel
