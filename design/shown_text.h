#pragma once
// A field's text as the user is shown it, in the language that translate()
// speaks. The record keeps the Russian words that the recalculation writes
// into some texts (kAtLeast, the standard capacitor's units, kNoVariants, the
// schematic captions' units), which ReadDesignValues and the JSON read as
// they are; the window, the report and the schematic show them translated:
//
//   NeededCapacitorVoltage  "не менее 25,13"     -> "at least 25,13"
//   StandardCapacitor       "2200 мкФ х 35 В"    -> "2200 µF / 35 V"
//   StandardCapacitor       "Нет вариантов"      -> "No options"
//   SecondaryVoltageCaption "17,77 В"            -> "17,77 V"
//   DiodeTypeCaption        "КД213А"             -> "КД213А" (a type's name stays)
//
// In Russian every text is returned as it is.
#include <string>
#include <string_view>

#include "core/field_set.h"

namespace dorvantel {

std::string ShownFieldText(Field field, std::string_view text);

}  // namespace dorvantel
