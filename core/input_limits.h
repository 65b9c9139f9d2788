#pragma once
// The three inputs the user sets: their bounds, their steps and the values
// the window starts with. The window's spin buttons and the command line's
// arguments both keep to these.
#include <array>

#include "core/field_set.h"

namespace dorvantel {

struct InputLimits {
  Field field;
  int minimum;
  int maximum;
  int step;
  int initial;
};

inline constexpr InputLimits kVoltsInput{Field::Edit1, 1, 100, 1, 16};
inline constexpr InputLimits kMilliampsInput{Field::Edit2, 100, 10000, 100, 4000};
inline constexpr InputLimits kMillivoltsInput{Field::Edit3, 1, 1000, 1, 10};
inline constexpr std::array<InputLimits, 3> kInputs = {kVoltsInput, kMilliampsInput, kMillivoltsInput};

}  // namespace dorvantel
