#include "ui/widgets/hot_spot.h"

namespace dorvantel {

THotSpot::THotSpot(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
}

}  // namespace dorvantel
