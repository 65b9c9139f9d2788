#pragma once
// A simulated figure as the texts show it: fixed decimals, the fields'
// separator, through the one number writer (core/number_text.h).
#include <string>

#include "core/number_text.h"

namespace dorvantel::words {

inline std::string Fixed(double value, int decimals, char separator) {
  return FixedText(static_cast<Extended>(value), decimals, separator);
}

}  // namespace dorvantel::words
