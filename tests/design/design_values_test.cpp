// The results read as numbers from the texts the recalculation wrote.
#include "design/design_values.h"

#include <gtest/gtest.h>

#include "catalog/diode_base.h"
#include "catalog/diode_matching.h"
#include "core/number_text.h"
#include "design/recalculate.h"

namespace dorvantel {
namespace {

FieldRecord Recalculated(char separator, const DiodeBase& base, int volts = 16, int milliamps = 4000,
                         int millivolts = 10) {
  FieldRecord fields(separator);
  fields.setText(Field::OutputVoltage, IntegerText(volts));
  fields.setText(Field::OutputCurrent, IntegerText(milliamps));
  fields.setText(Field::Ripple, IntegerText(millivolts));
  Recalculate(fields, base);
  return fields;
}

// One type that fits 16 V at 4000 mA (Ipr within 6.28 to 21.98 A, Uobr
// above 50.26 V), with the figures given.
DiodeBase OneType(double Upad, double Ipr, double Iobr, double Uobr) {
  DiodeBase base;
  base.append("T1", Upad, Ipr, Iobr, Uobr);
  return base;
}

TEST(DesignValues, ReadsEveryFieldOfTheDefaultDesign) {
  const DiodeBase base = OneType(1.1, 10, kNotGiven, 400);
  const DesignValues v = ReadDesignValues(Recalculated(',', base));
  EXPECT_EQ(v.output_voltage_V, 16);
  EXPECT_EQ(v.output_current_mA, 4000);
  EXPECT_EQ(v.ripple_mV, 10);
  EXPECT_EQ(v.secondary_voltage_V, 17.77);
  EXPECT_EQ(v.secondary_current_A, 4.44);
  EXPECT_EQ(v.secondary_power_W, 78.9);
  EXPECT_EQ(v.required_reverse_voltage_V, 25.13);
  EXPECT_EQ(v.required_forward_current_A, 6.28);
  EXPECT_EQ(v.fitting_diode_count, 1);
  EXPECT_EQ(v.diode.name, "T1");
  EXPECT_EQ(v.diode.forward_voltage_V, 1.1);
  EXPECT_EQ(v.diode.max_reverse_voltage_V, 400);
  EXPECT_EQ(v.diode.forward_current_A, 10);
  EXPECT_EQ(v.diode.reverse_current_mA, std::nullopt) << "Iobr shows \"?\"";
  EXPECT_EQ(v.diode.power_W, 1.47);
  EXPECT_EQ(v.diode.loss_W, 5.88);
  EXPECT_EQ(v.diode.heatsink_area_cm2, 58.8);
  EXPECT_EQ(v.required_capacitance_uF, 2000);
  EXPECT_EQ(v.required_capacitor_voltage_V, 25.13) << "the number after \"не менее \"";
  ASSERT_TRUE(v.capacitor.has_value());
  EXPECT_EQ(v.capacitor->capacitance_uF, 2200);
  EXPECT_EQ(v.capacitor->voltage_V, 35);
  EXPECT_EQ(AskedRipplePeakToPeak_V(v), 0.02) << "twice the amplitude";
}

// Figures in the scientific form keep their exponent, and each number is the
// double nearest the text, not the extended value rounded again.
TEST(DesignValues, ReadsTheScientificFormWhole) {
  {
    const DesignValues v = ReadDesignValues(Recalculated(',', OneType(1e-5, 10, 1.5e-20, 200)));
    EXPECT_EQ(v.diode.forward_voltage_V, 1e-5) << "Upad \"1E-5\", not 1";
    EXPECT_EQ(v.diode.reverse_current_mA, 1.5e-20) << "Iobr \"1,5E-20\", not 1.5";
    EXPECT_EQ(v.diode.power_W, 0) << "Pras \"0,00\"";
  }
  {
    const FieldRecord fields = Recalculated(',', OneType(-3e10, 10, 0.1, 200));
    ASSERT_EQ(fields.text(Field::DiodePower), "-4E10");
    const DesignValues v = ReadDesignValues(fields);
    EXPECT_EQ(v.diode.forward_voltage_V, -3e10);
    EXPECT_EQ(v.diode.power_W, -4e10) << "not -4";
    EXPECT_EQ(v.diode.loss_W, -1.6e11);
    EXPECT_EQ(v.diode.heatsink_area_cm2, -1.6e12);
  }
  {
    const FieldRecord fields = Recalculated('.', OneType(1, 10, 0.002877, 200));
    ASSERT_EQ(fields.text(Field::DiodeReverseCurrent), "0.002877");
    EXPECT_EQ(ReadDesignValues(fields).diode.reverse_current_mA, 0.002877);
  }
}

TEST(DesignValues, MarkersAreNoNumbers) {
  const DiodeBase empty;
  const FieldRecord fields = Recalculated('.', empty, 100, 10000, 1);
  ASSERT_EQ(fields.text(Field::StandardCapacitor), kNoVariants);
  const DesignValues v = ReadDesignValues(fields);
  EXPECT_EQ(v.fitting_diode_count, 0);
  EXPECT_EQ(v.diode.name, kNoVariants);
  for (const auto& figure : {v.diode.forward_voltage_V, v.diode.max_reverse_voltage_V, v.diode.forward_current_A,
                             v.diode.reverse_current_mA, v.diode.power_W, v.diode.loss_W, v.diode.heatsink_area_cm2}) {
    EXPECT_EQ(figure, std::nullopt);
  }
  EXPECT_EQ(v.capacitor, std::nullopt);
  EXPECT_EQ(v.required_capacitance_uF, 50000);
}

// The catalog's -1 (not given) is a number: "values" shows it, the
// simulation knows what it means.
TEST(DesignValues, KeepsTheCatalogsMinusOne) {
  const DiodeBase base = OneType(kNotGiven, 10, 0.1, 400);
  const DesignValues v = ReadDesignValues(Recalculated('.', base));
  EXPECT_EQ(v.diode.forward_voltage_V, -1);
  EXPECT_EQ(v.diode.power_W, std::nullopt) << "no losses without a drop";
}

// The user's choice in the list is what the values show.
TEST(DesignValues, FollowTheChosenType) {
  DiodeBase base;
  base.append("T1", 1.1, 10, 0.1, 400);
  base.append("T2", 0.7, 8, 0.5, 100);
  FieldRecord fields = Recalculated(',', base);
  fields.selectItem(1);
  DiodeChoiceChanged(fields, base);
  const DesignValues v = ReadDesignValues(fields);
  EXPECT_EQ(v.fitting_diode_count, 2);
  EXPECT_EQ(v.diode.name, "T2");
  EXPECT_EQ(v.diode.forward_voltage_V, 0.7);
  EXPECT_EQ(v.diode.power_W, 0.93);
}

// Fields that were never calculated fail as the recalculation would, at the
// first field it reads.
TEST(DesignValues, RefusesFieldsThatHoldNoNumber) {
  FieldRecord fields('.');
  try {
    ReadDesignValues(fields);
    ADD_FAILURE() << "read the window's placeholders";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "'Uent' is not a valid floating point value");
  }
  const DiodeBase empty;
  fields = Recalculated(',', empty);
  fields.setText(Field::OutputCurrent, "4000,5,0");
  fields.setText(Field::SecondaryVoltage, "x");
  try {
    ReadDesignValues(fields);
    ADD_FAILURE() << "read a broken input";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "'4000,5,0' is not a valid floating point value") << "the input comes first";
  }
}

}  // namespace
}  // namespace dorvantel
