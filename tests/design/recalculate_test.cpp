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
  fields.setText(Field::Edit1, c.volts);
  fields.setText(Field::Edit2, c.milliamps);
  fields.setText(Field::Edit3, c.millivolts);
  const DiodeBase empty;
  Recalculate(fields, empty);
  for (const auto& [field, text] : c.expected) EXPECT_EQ(fields.text(field), text) << FieldName(field);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RecalculateTest,
    ::testing::Values(
        // The default inputs.
        RecalcCase{"16", "4000", "10", '.',
                   {{Field::Uent, "17.77"},
                    {Field::Idir, "6.28"},
                    {Field::Ient, "4.44"},
                    {Field::Urev, "25.13"},
                    {Field::Ptr, "78.90"},  // 17.77 x 4.44, not the unrounded 78.96
                    {Field::Ccond, "2000.00"},
                    {Field::Ucond, "не менее 25.13"},
                    {Field::In, "4.0 А"},
                    {Field::U2, "17.77 В"},
                    {Field::I2, "4.44 А"},
                    {Field::Un, "16 В"},
                    {Field::Cond, "2200 мкФ х 35 В"}}},
        RecalcCase{"16", "4000", "10", ',',
                   {{Field::Uent, "17,77"},
                    {Field::Idir, "6,28"},
                    {Field::Ient, "4,44"},
                    {Field::Urev, "25,13"},
                    {Field::Ptr, "78,90"},
                    {Field::Ccond, "2000,00"},
                    {Field::Ucond, "не менее 25,13"},
                    {Field::In, "4,0 А"},
                    {Field::U2, "17,77 В"},
                    {Field::I2, "4,44 А"},
                    {Field::Un, "16 В"},
                    {Field::Cond, "2200 мкФ х 35 В"}}},
        // A product that is exactly a half: double precision shows 53.80.
        RecalcCase{"19", "2300", "10", '.', {{Field::Uent, "21.10"}, {Field::Ient, "2.55"}, {Field::Ptr, "53.81"}}},
        // A capacitance that is exactly a half.
        RecalcCase{"16", "100", "32", '.', {{Field::Ccond, "15.63"}}},
        RecalcCase{"16", "900", "288", ',', {{Field::Ccond, "15,63"}}},
        // Smallest inputs, largest ripple.
        RecalcCase{"1", "100", "1000", '.',
                   {{Field::Uent, "1.11"},
                    {Field::Idir, "0.16"},
                    {Field::Ient, "0.11"},
                    {Field::Urev, "1.57"},
                    {Field::Ptr, "0.12"},
                    {Field::Ccond, "0.50"},
                    {Field::Ucond, "не менее 1.57"},
                    {Field::In, "0.1 А"},
                    {Field::Cond, "4.7 мкФ х 6 В"}}},
        RecalcCase{"1", "100", "1000", ',', {{Field::Cond, "4,7 мкФ х 6 В"}, {Field::In, "0,1 А"}}},
        // Largest inputs, smallest ripple.
        RecalcCase{"100", "10000", "1", '.',
                   {{Field::Uent, "111.07"},
                    {Field::Idir, "15.71"},
                    {Field::Ient, "11.11"},
                    {Field::Urev, "157.08"},
                    {Field::Ptr, "1233.99"},
                    {Field::Ccond, "50000.00"},
                    {Field::Ucond, "не менее 157.08"},
                    {Field::In, "10.0 А"},
                    {Field::Un, "100 В"},
                    {Field::Cond, "Нет вариантов"}}},
        // Urev and Ucond come from different formulas.
        RecalcCase{"19", "4000", "10", '.', {{Field::Urev, "29.85"}, {Field::Ucond, "не менее 29.84"}}},
        // The capacitor table.
        RecalcCase{"3", "300", "319", '.', {{Field::Ccond, "4.70"}, {Field::Cond, "4.7 мкФ х 6 В"}}},
        RecalcCase{"1", "100", "50", '.', {{Field::Ccond, "10.00"}, {Field::Cond, "10 мкФ х 6 В"}}},
        RecalcCase{"4", "100", "32", '.',
                   {{Field::Ccond, "15.63"}, {Field::Ucond, "не менее 6.28"}, {Field::Cond, "22 мкФ х 10 В"}}},
        RecalcCase{"16", "4400", "1", '.', {{Field::Ccond, "22000.00"}, {Field::Cond, "22000 мкФ х 35 В"}}},
        RecalcCase{"16", "8800", "2", '.', {{Field::Ccond, "22000.00"}, {Field::Cond, "22000 мкФ х 35 В"}}},
        RecalcCase{"16", "4500", "1", '.', {{Field::Ccond, "22500.00"}, {Field::Cond, "Нет вариантов"}}},
        RecalcCase{"16", "8900", "2", '.', {{Field::Ccond, "22250.00"}, {Field::Cond, "Нет вариантов"}}},
        RecalcCase{"63", "4000", "10", '.', {{Field::Ucond, "не менее 98.97"}, {Field::Cond, "2200 мкФ х 100 В"}}},
        RecalcCase{"64", "4000", "10", '.', {{Field::Ucond, "не менее 100.54"}, {Field::Cond, "2200 мкФ х 160 В"}}}));

// Without a fitting type every diode figure is unknown, and the rest is
// computed as usual.
TEST(Recalculate, WithoutDiodeTypesMarksEveryDiodeFigure) {
  FieldRecord fields;
  Recalculate(fields, DiodeBase{});
  EXPECT_EQ(fields.itemCount(), 0);
  EXPECT_EQ(fields.text(Field::Diodes), "Нет вариантов");
  for (Field f : {Field::Upad, Field::Uobr, Field::Ipr, Field::Iobr, Field::Pras, Field::Ppoter, Field::Cool}) {
    EXPECT_EQ(fields.text(f), "?") << FieldName(f);
  }
  EXPECT_EQ(fields.text(Field::Ptr), "78.90");
}

// Every placeholder of the layout is replaced by the first recalculation.
TEST(Recalculate, ReplacesEveryPlaceholder) {
  FieldRecord fields;
  DiodeBase base;
  base.append("KD213A", 1, 10, 0.2, 200);
  Recalculate(fields, base);
  for (Field f : AllFields()) {
    if (f == Field::Edit1 || f == Field::Edit2 || f == Field::Edit3) continue;
    EXPECT_NE(fields.text(f), InitialText(f)) << FieldName(f);
  }
}

// The shown rounding carries on when the separator changes between runs.
TEST(Recalculate, FollowsTheSeparatorInForce) {
  FieldRecord fields('.');
  Recalculate(fields, DiodeBase{});
  fields.setDecimalSeparator(',');
  Recalculate(fields, DiodeBase{});
  EXPECT_EQ(fields.text(Field::Ucond), "не менее 25,13");
}

// A text that does not read as a number stops the run at that step: the
// fields written before keep their new texts, the later ones their old.
TEST(Recalculate, StopsAtATextThatIsNotANumber) {
  FieldRecord fields;
  fields.setText(Field::Edit2, "4 000");
  try {
    Recalculate(fields, DiodeBase{});
    FAIL() << "no conversion error";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "'4 000' is not a valid floating point value");
  }
  EXPECT_EQ(fields.text(Field::Uent), "17.77");
  EXPECT_EQ(fields.text(Field::Idir), "Idir");
  EXPECT_EQ(fields.text(Field::Cond), "Cond");
}

// Every value the three spin buttons can reach computes without a failure,
// and the capacitor voltage follows the output voltage's table.
TEST(Recalculate, CapacitorVoltageByOutputVoltage) {
  const std::map<int, std::string> lastVoltage = {{3, "6"},   {6, "10"},  {10, "16"},  {15, "25"}, {22, "35"},
                                                  {31, "50"}, {40, "63"}, {63, "100"}, {100, "160"}};
  FieldRecord fields;
  fields.setText(Field::Edit3, "1000");
  fields.setText(Field::Edit2, "100");
  for (int volts = 1; volts <= 100; ++volts) {
    fields.setText(Field::Edit1, std::to_string(volts));
    Recalculate(fields, DiodeBase{});
    const std::string expected = " х " + lastVoltage.lower_bound(volts)->second + " В";
    const std::string cond = fields.text(Field::Cond);
    EXPECT_EQ(cond.substr(cond.size() - expected.size()), expected) << volts << " V";
  }
}

}  // namespace
}  // namespace dorvantel
