// The user's choice in the diode list against the recalculation that
// rebuilds the list.
#include <gtest/gtest.h>

#include "catalog/diode_base.h"
#include "catalog/diode_matching.h"
#include "design/recalculate.h"

namespace dorvantel {
namespace {

// The user's pick shows its type and holds until the next recalculation.
TEST(DiodeChoice, UsersPickHoldsUntilTheNextRecalculation) {
  DiodeBase base;
  base.append("A", 1, 10, 0.1, 100);
  base.append("B", 0.9, 10, 0.1, 100);
  base.append("C", 0.7, 12, -1, 200);
  FieldRecord fields('.');
  Recalculate(fields, base);
  EXPECT_EQ(fields.text(Field::DiodeTypeCaption), "A");
  fields.selectItem(2);
  DiodeChoiceChanged(fields, base);
  EXPECT_EQ(fields.text(Field::DiodeTypeCaption), "C");
  EXPECT_EQ(fields.text(Field::DiodeForwardVoltage), "0.7");
  EXPECT_EQ(fields.text(Field::DiodeReverseCurrent), "?");
  EXPECT_EQ(fields.text(Field::DiodePower), "0.93");
  fields.setText(Field::Ripple, "11");
  Recalculate(fields, base);
  EXPECT_EQ(fields.shownText(), "A");
  EXPECT_EQ(fields.text(Field::DiodeTypeCaption), "A");
  EXPECT_EQ(fields.text(Field::DiodeForwardVoltage), "1");
}

}  // namespace
}  // namespace dorvantel
