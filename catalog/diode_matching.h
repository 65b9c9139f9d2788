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
void ShowChosenDiode(FieldRecord& fields, const DiodeBase& base, const std::string& name);

// Refills diodsel with every fitting type (table order) from the texts of
// Idir and Urev, chooses the first and shows it, or "?" everywhere when none
// fits; ends with UpdateDiodeLosses.
void SelectDiodes(FieldRecord& fields, const DiodeBase& base);

// Pras, Ppoter and Cool of the chosen type from the texts of Edit2 and Upad.
void UpdateDiodeLosses(FieldRecord& fields);

// The user chose another item of diodsel: its figures, and its name onto the
// schematic.
void DiodeChoiceChanged(FieldRecord& fields, const DiodeBase& base);

// The three loss figures of a type, as texts: the power dissipated per diode
// ((current mA x 0.001) x Upad) x 1/3, and from that 2-decimal text the loss
// power of the bridge (x 4) and the heat-sink area per diode (x 40). The
// report computes them the same way for every listed type.
struct DiodeLossTexts {
  std::string power;
  std::string loss;
  std::string area;
};
DiodeLossTexts DiodeLosses(Extended currentMilliamps, Extended forwardDrop, char separator);

}  // namespace dorvantel
