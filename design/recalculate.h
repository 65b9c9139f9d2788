#pragma once
#include "core/field_set.h"

namespace dorvantel {

class DiodeBase;

// The whole calculation from the three inputs (Edit1 V, Edit2 mA, Edit3 mV)
// to every result field. Each result is written as its shown text and read
// back from that text by the later steps, so the shown rounding carries on:
// the power is 17.77 x 4.44 = "78.90", not the 78.96 of the unrounded figures.
// Throws ConversionError when a text it reads is not a number.
void Recalculate(FieldSet& fields, const DiodeBase& base);

}  // namespace dorvantel
