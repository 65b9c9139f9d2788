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

  fields.setText(Field::Uent, FixedText(P(Field::Edit1) * (kPi / (root2 * 2)), 2, sep));
  fields.setText(Field::Idir, FixedText(((P(Field::Edit2) * kMilli) * 2) * kQuarterPi, 2, sep));
  fields.setText(Field::Ient, FixedText(((P(Field::Edit2) * kPi) / (root2 * 2)) * kMilli, 2, sep));
  fields.setText(Field::Urev, FixedText(P(Field::Edit1) * kHalfPi, 2, sep));
  fields.setText(Field::Ptr, FixedText(P(Field::Uent) * P(Field::Ient), 2, sep));
  SelectDiodes(fields, base);
  UpdateDiodeLosses(fields);
  fields.setText(Field::Ccond, FixedText(((P(Field::Edit2) * kMilli) * 5) / (P(Field::Edit3) * kMilli), 2, sep));
  fields.setText(Field::Ucond, "не менее " + FixedText(P(Field::Uent) * root2, 2, sep));
  fields.setText(Field::In, FixedText(P(Field::Edit2) * kMilli, 1, sep) + " А");
  fields.setText(Field::Diodes, fields.shownText());
  fields.setText(Field::U2, fields.text(Field::Uent) + " В");
  fields.setText(Field::I2, fields.text(Field::Ient) + " А");
  fields.setText(Field::Un, fields.text(Field::Edit1) + " В");
  SelectCapacitor(fields);
}

}  // namespace dorvantel
