#pragma once
// The whole calculation from the three inputs to every result field, run
// over a plain record of the window's fields.
#include <string_view>

#include "core/field_set.h"

namespace dorvantel {

// What Ucond's number follows: "не менее 25,13".
inline constexpr std::string_view kAtLeast = "не менее ";

class DiodeBase;

// Reads Edit1 (V), Edit2 (mA) and Edit3 (mV) and writes every result field,
// the diode list (the fitting types, the first one selected) and the
// schematic's captions. Each result is written as its shown text and read
// back from that text by the later steps, so the shown rounding carries on:
//
//   inputs 16, 4000, 10 (separator '.')  -> Uent "17.77", Ient "4.44",
//       Ptr "78.90" (17.77 x 4.44; the unrounded figures would give 78.96),
//       Ccond "2000.00", Ucond "не менее 25.13", In "4.0 А", Un "16 В",
//       Cond "2200 мкФ х 35 В"
//   inputs 19, 2300, ...                 -> Ptr "53.81" (21.10 x 2.55, a half rounded up)
//
// Throws ConversionError when a text it reads is not a number. The record
// then holds the texts of the steps before the failing one and the old texts
// of the others, as the window shows them after a failure.
void Recalculate(FieldRecord& fields, const DiodeBase& base);

}  // namespace dorvantel
