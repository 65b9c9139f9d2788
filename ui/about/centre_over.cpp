#include "ui/about/centre_over.h"

#include <algorithm>

namespace dorvantel {

QPoint CentredOver(const QRect& ownerFrame, const QSize& boxSize) {
  // C++ division truncates toward zero, as the centring rule asks.
  const int left = ownerFrame.left() + (ownerFrame.width() - boxSize.width()) / 2;
  const int top = ownerFrame.top() + (ownerFrame.height() - boxSize.height()) / 2;
  return QPoint(std::max(left, 0), std::max(top, 0));
}

}  // namespace dorvantel
