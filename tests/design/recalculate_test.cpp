#include "design/recalculate.h"

#include <gtest/gtest.h>

#include <map>

#include "catalog/diode_base.h"
#include "core/number_text.h"

namespace dorvantel {
namespace {

struct RecalcCase {
  const char* volts;
  const char* milliamps;
  const char* millivolts;
  char separator;
  std::map<Field, std::string> expected;
};

void PrintTo(const RecalcCase& c, std::ostream* os) {
  *os << c.volts << " V, " << c.milliamps << " mA, " << c.millivolts << " mV, '" << c.separator << "'";
}

class RecalculateTest : public ::testing::TestWithParam<RecalcCase> {};

TEST_P(RecalculateTest, WritesTheShownFigures) {
  const RecalcCase& c = GetParam();
  FieldRecord fields(c.separator);
  fields.setText(Field::OutputVoltage, c.volts);
  fields.setText(Field::OutputCurrent, c.milliamps);
  fields.setText(Field::Ripple, c.millivolts);
  const DiodeBase empty;
  Recalculate(fields, empty);
  for (const auto& [field, text] : c.expected) EXPECT_EQ(fields.text(field), text) << FieldName(field);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RecalculateTest,
    ::testing::Values(
        // The default inputs.
        RecalcCase{"16", "4000", "10", '.',
                   {{Field::SecondaryVoltage, "17.77"},
                    {Field::NeededForwardCurrent, "6.28"},
                    {Field::SecondaryCurrent, "4.44"},
                    {Field::NeededReverseVoltage, "25.13"},
                    {Field::SecondaryPower, "78.90"},  // 17.77 x 4.44, not the unrounded 78.96
                    {Field::NeededCapacitance, "2000.00"},
                    {Field::NeededCapacitorVoltage, "не менее 25.13"},
                    {Field::OutputCurrentCaption, "4.0 А"},
                    {Field::SecondaryVoltageCaption, "17.77 В"},
                    {Field::SecondaryCurrentCaption, "4.44 А"},
                    {Field::OutputVoltageCaption, "16 В"},
                    {Field::StandardCapacitor, "2200 мкФ х 35 В"}}},
        RecalcCase{"16", "4000", "10", ',',
                   {{Field::SecondaryVoltage, "17,77"},
                    {Field::NeededForwardCurrent, "6,28"},
                    {Field::SecondaryCurrent, "4,44"},
                    {Field::NeededReverseVoltage, "25,13"},
                    {Field::SecondaryPower, "78,90"},
                    {Field::NeededCapacitance, "2000,00"},
                    {Field::NeededCapacitorVoltage, "не менее 25,13"},
                    {Field::OutputCurrentCaption, "4,0 А"},
                    {Field::SecondaryVoltageCaption, "17,77 В"},
                    {Field::SecondaryCurrentCaption, "4,44 А"},
                    {Field::OutputVoltageCaption, "16 В"},
                    {Field::StandardCapacitor, "2200 мкФ х 35 В"}}},
        // A product that is exactly a half: double precision shows 53.80.
        RecalcCase{"19", "2300", "10", '.', {{Field::SecondaryVoltage, "21.10"}, {Field::SecondaryCurrent, "2.55"}, {Field::SecondaryPower, "53.81"}}},
        // A capacitance that is exactly a half.
        RecalcCase{"16", "100", "32", '.', {{Field::NeededCapacitance, "15.63"}}},
        RecalcCase{"16", "900", "288", ',', {{Field::NeededCapacitance, "15,63"}}},
        // Smallest inputs, largest ripple.
        RecalcCase{"1", "100", "1000", '.',
                   {{Field::SecondaryVoltage, "1.11"},
                    {Field::NeededForwardCurrent, "0.16"},
                    {Field::SecondaryCurrent, "0.11"},
                    {Field::NeededReverseVoltage, "1.57"},
                    {Field::SecondaryPower, "0.12"},
                    {Field::NeededCapacitance, "0.50"},
                    {Field::NeededCapacitorVoltage, "не менее 1.57"},
                    {Field::OutputCurrentCaption, "0.1 А"},
                    {Field::StandardCapacitor, "4.7 мкФ х 6 В"}}},
        RecalcCase{"1", "100", "1000", ',', {{Field::StandardCapacitor, "4,7 мкФ х 6 В"}, {Field::OutputCurrentCaption, "0,1 А"}}},
        // Largest inputs, smallest ripple.
        RecalcCase{"100", "10000", "1", '.',
                   {{Field::SecondaryVoltage, "111.07"},
                    {Field::NeededForwardCurrent, "15.71"},
                    {Field::SecondaryCurrent, "11.11"},
                    {Field::NeededReverseVoltage, "157.08"},
                    {Field::SecondaryPower, "1233.99"},
                    {Field::NeededCapacitance, "50000.00"},
                    {Field::NeededCapacitorVoltage, "не менее 157.08"},
                    {Field::OutputCurrentCaption, "10.0 А"},
                    {Field::OutputVoltageCaption, "100 В"},
                    {Field::StandardCapacitor, "Нет вариантов"}}},
        // Urev and Ucond come from different formulas.
        RecalcCase{"19", "4000", "10", '.', {{Field::NeededReverseVoltage, "29.85"}, {Field::NeededCapacitorVoltage, "не менее 29.84"}}},
        // The capacitor table.
        RecalcCase{"3", "300", "319", '.', {{Field::NeededCapacitance, "4.70"}, {Field::StandardCapacitor, "4.7 мкФ х 6 В"}}},
        RecalcCase{"1", "100", "50", '.', {{Field::NeededCapacitance, "10.00"}, {Field::StandardCapacitor, "10 мкФ х 6 В"}}},
        RecalcCase{"4", "100", "32", '.',
                   {{Field::NeededCapacitance, "15.63"}, {Field::NeededCapacitorVoltage, "не менее 6.28"}, {Field::StandardCapacitor, "22 мкФ х 10 В"}}},
        RecalcCase{"16", "4400", "1", '.', {{Field::NeededCapacitance, "22000.00"}, {Field::StandardCapacitor, "22000 мкФ х 35 В"}}},
        RecalcCase{"16", "8800", "2", '.', {{Field::NeededCapacitance, "22000.00"}, {Field::StandardCapacitor, "22000 мкФ х 35 В"}}},
        RecalcCase{"16", "4500", "1", '.', {{Field::NeededCapacitance, "22500.00"}, {Field::StandardCapacitor, "Нет вариантов"}}},
        RecalcCase{"16", "8900", "2", '.', {{Field::NeededCapacitance, "22250.00"}, {Field::StandardCapacitor, "Нет вариантов"}}},
        RecalcCase{"63", "4000", "10", '.', {{Field::NeededCapacitorVoltage, "не менее 98.97"}, {Field::StandardCapacitor, "2200 мкФ х 100 В"}}},
        RecalcCase{"64", "4000", "10", '.', {{Field::NeededCapacitorVoltage, "не менее 100.54"}, {Field::StandardCapacitor, "2200 мкФ х 160 В"}}}));

// Without a fitting type every diode figure is unknown, and the rest is
// computed as usual.
TEST(Recalculate, WithoutDiodeTypesMarksEveryDiodeFigure) {
  FieldRecord fields;
  Recalculate(fields, DiodeBase{});
  EXPECT_EQ(fields.itemCount(), 0);
  EXPECT_EQ(fields.text(Field::DiodeTypeCaption), "Нет вариантов");
  for (Field f : {Field::DiodeForwardVoltage, Field::DiodeReverseVoltage, Field::DiodeForwardCurrent, Field::DiodeReverseCurrent, Field::DiodePower, Field::DiodesLoss, Field::HeatsinkArea}) {
    EXPECT_EQ(fields.text(f), "?") << FieldName(f);
  }
  EXPECT_EQ(fields.text(Field::SecondaryPower), "78.90");
}

// Every placeholder of the layout is replaced by the first recalculation.
TEST(Recalculate, ReplacesEveryPlaceholder) {
  FieldRecord fields;
  DiodeBase base;
  base.append("KD213A", 1, 10, 0.2, 200);
  Recalculate(fields, base);
  for (Field f : AllFields()) {
    if (f == Field::OutputVoltage || f == Field::OutputCurrent || f == Field::Ripple) continue;
    EXPECT_NE(fields.text(f), InitialText(f)) << FieldName(f);
  }
}

// The shown rounding carries on when the separator changes between runs.
TEST(Recalculate, FollowsTheSeparatorInForce) {
  FieldRecord fields('.');
  Recalculate(fields, DiodeBase{});
  fields.setDecimalSeparator(',');
  Recalculate(fields, DiodeBase{});
  EXPECT_EQ(fields.text(Field::NeededCapacitorVoltage), "не менее 25,13");
}

// A text that does not read as a number stops the run at that step: the
// fields written before keep their new texts, the later ones their old.
TEST(Recalculate, StopsAtATextThatIsNotANumber) {
  FieldRecord fields;
  fields.setText(Field::OutputCurrent, "4 000");
  try {
    Recalculate(fields, DiodeBase{});
    FAIL() << "no conversion error";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "'4 000' is not a valid floating point value");
  }
  EXPECT_EQ(fields.text(Field::SecondaryVoltage), "17.77");
  EXPECT_EQ(fields.text(Field::NeededForwardCurrent), "Idir");
  EXPECT_EQ(fields.text(Field::StandardCapacitor), "Cond");
}

// Every value the three spin buttons can reach computes without a failure,
// and the capacitor voltage follows the output voltage's table.
TEST(Recalculate, CapacitorVoltageByOutputVoltage) {
  const std::map<int, std::string> lastVoltage = {{3, "6"},   {6, "10"},  {10, "16"},  {15, "25"}, {22, "35"},
                                                  {31, "50"}, {40, "63"}, {63, "100"}, {100, "160"}};
  FieldRecord fields;
  fields.setText(Field::Ripple, "1000");
  fields.setText(Field::OutputCurrent, "100");
  for (int volts = 1; volts <= 100; ++volts) {
    fields.setText(Field::OutputVoltage, std::to_string(volts));
    Recalculate(fields, DiodeBase{});
    const std::string expected = " х " + lastVoltage.lower_bound(volts)->second + " В";
    const std::string cond = fields.text(Field::StandardCapacitor);
    EXPECT_EQ(cond.substr(cond.size() - expected.size()), expected) << volts << " V";
  }
}

}  // namespace
}  // namespace dorvantel
