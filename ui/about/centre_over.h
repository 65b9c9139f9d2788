#pragma once
// Where a box goes to stand centred over another window.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace dorvantel {

// left = owner's left + (owner's width - box's width) / 2, top likewise, the
// halves truncated toward zero, each raised to 0 when negative. `ownerFrame`
// is the owner's outer frame.
QPoint CentredOver(const QRect& ownerFrame, const QSize& boxSize);

}  // namespace dorvantel
