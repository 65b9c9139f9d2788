#pragma once
// One calculation as the window does it: set the three inputs, recalculate,
// and optionally choose another item of the diode list.
#include "catalog/diode_base.h"
#include "core/field_set.h"

namespace dorvantel::cli {

// The fields after a recalculation for the inputs (V, mA, mV), each set as
// the spin buttons write it.
FieldRecord Calculate(const DiodeBase& base, char separator, int volts, int milliamps, int millivolts);

// The user picks the item at `index` (0-based, within the list) of diodsel.
void PickDiode(FieldRecord& fields, const DiodeBase& base, int index);

}  // namespace dorvantel::cli
