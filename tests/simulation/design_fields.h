#pragma once
// The fields of one calculation with the shipped catalog, for the simulation's tests.
#include "core/field_set.h"
#include "design/design_values.h"

namespace dorvantel::simulation::testing {

// The window's fields after a recalculation for (V, mA, mV); `catalog` false
// runs it with no diode types at all.
FieldRecord DesignedFields(int volts, int milliamps, int millivolts, bool catalog = true);

// The same design as numbers.
DesignValues Designed(int volts, int milliamps, int millivolts, bool catalog = true);

}  // namespace dorvantel::simulation::testing
