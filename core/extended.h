#pragma once
// The number type of every calculation step.
//
// Figures are computed in extended precision (64-bit significand, one rounding
// per operation, round to nearest, ties to even). Double precision changes
// shown results: 21.10 x 2.55 must give "53.81", not "53.80". On x86-64 the
// platform's long double is exactly this format; elsewhere a software type
// with the same significand has to take its place here.
#include <limits>

namespace dorvantel {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must have a 64-bit significand (x87 80-bit format); "
              "provide a software extended type for this processor");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must have a 15-bit exponent");

// Constants that the formulas write as decimals are the doubles nearest those
// decimals, widened exactly (3.141592 is not pi).
constexpr Extended Decimal(double nearestDouble) { return nearestDouble; }

}  // namespace dorvantel
