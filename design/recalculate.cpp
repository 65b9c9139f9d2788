#include "design/recalculate.h"

#include "catalog/diode_matching.h"
#include "core/constants.h"
#include "core/number_text.h"
#include "design/capacitor.h"

namespace dorvantel {
namespace {

constexpr Extended kPi = Decimal(3.141592);
constexpr Extended kQuarterPi = Decimal(0.785398);
constexpr Extended kHalfPi = Decimal(1.570796);

}  // namespace

void Recalculate(FieldRecord& fields, const DiodeBase& base) {
  const char sep = fields.decimalSeparator();
  const Extended root2 = SquareRootOfTwo();
  auto P = [&](Field f) { return ParseNumber(fields.text(f), sep); };

  fields.setText(Field::SecondaryVoltage, FixedText(P(Field::OutputVoltage) * (kPi / (root2 * 2)), 2, sep));
  fields.setText(Field::NeededForwardCurrent, FixedText(((P(Field::OutputCurrent) * kMilli) * 2) * kQuarterPi, 2, sep));
  fields.setText(Field::SecondaryCurrent, FixedText(((P(Field::OutputCurrent) * kPi) / (root2 * 2)) * kMilli, 2, sep));
  fields.setText(Field::NeededReverseVoltage, FixedText(P(Field::OutputVoltage) * kHalfPi, 2, sep));
  fields.setText(Field::SecondaryPower, FixedText(P(Field::SecondaryVoltage) * P(Field::SecondaryCurrent), 2, sep));
  SelectDiodes(fields, base);
  UpdateDiodeLosses(fields);
  fields.setText(Field::NeededCapacitance, FixedText(((P(Field::OutputCurrent) * kMilli) * 5) / (P(Field::Ripple) * kMilli), 2, sep));
  fields.setText(Field::NeededCapacitorVoltage, std::string(kAtLeast) + FixedText(P(Field::SecondaryVoltage) * root2, 2, sep));
  fields.setText(Field::OutputCurrentCaption, FixedText(P(Field::OutputCurrent) * kMilli, 1, sep) + " А");
  fields.setText(Field::DiodeTypeCaption, fields.shownText());
  fields.setText(Field::SecondaryVoltageCaption, fields.text(Field::SecondaryVoltage) + " В");
  fields.setText(Field::SecondaryCurrentCaption, fields.text(Field::SecondaryCurrent) + " А");
  fields.setText(Field::OutputVoltageCaption, fields.text(Field::OutputVoltage) + " В");
  SelectCapacitor(fields);
}

}  // namespace dorvantel
