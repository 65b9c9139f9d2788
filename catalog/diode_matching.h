#pragma once
// Choosing diode types for the bridge and the figures of the chosen one.
#include "catalog/diode_base.h"
#include "core/extended.h"
#include "core/field_set.h"

namespace dorvantel {

// A type fits the requirements I (forward current, A) and U (reverse
// voltage, V) when I <= Ipr <= 3.5 I and 2 U < Uobr <= 70 U. The products
// are exact extended values compared with the record's doubles.
bool DiodeFits(const DiodeRecord& record, Extended requiredCurrent, Extended requiredVoltage);

// Writes the catalog values of the type named `name` into Upad, Uobr, Ipr and
// Iobr; with a name that stands more than once the last record wins. Leaves
// the fields alone when no record has the name.
void ShowChosenDiode(FieldSet& fields, const DiodeBase& base, const std::string& name);

// Refills diodsel with every fitting type (table order) from the texts of
// Idir and Urev, chooses the first and shows it, or "?" everywhere when none
// fits; ends with UpdateDiodeLosses.
void SelectDiodes(FieldSet& fields, const DiodeBase& base);

// Pras, Ppoter and Cool of the chosen type from the texts of Edit2 and Upad.
void UpdateDiodeLosses(FieldSet& fields);

// The user chose another item of diodsel: its figures, and its name onto the
// schematic.
void DiodeChoiceChanged(FieldSet& fields, const DiodeBase& base);

// Power dissipated per diode, as text: ((current mA x 0.001) x Upad) x 1/3.
// The report uses the same formula for every listed type.
std::string DiodePowerText(Extended currentMilliamps, Extended forwardDrop, char separator);

}  // namespace dorvantel
