#pragma once
// The constants that more than one step of the calculation uses; a constant
// that only one step needs stays with that step.
#include "core/extended.h"

namespace dorvantel {

// Milliamperes and millivolts to amperes and volts: the double nearest
// 0.001, widened, not the exact thousandth.
inline constexpr Extended kMilli = Decimal(0.001);

// The square root of 2 in the number type, correctly rounded: not the double
// nearest it (the capacitor's working voltage would differ).
inline Extended SquareRootOfTwo() { return Sqrt(Extended(2)); }

}  // namespace dorvantel
