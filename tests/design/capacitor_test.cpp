#include "design/capacitor.h"

#include <gtest/gtest.h>

namespace dorvantel {
namespace {

struct CapacitorCase {
  const char* ccond;
  const char* uent;
  const char* volts;
  const char* expected;
};

void PrintTo(const CapacitorCase& c, std::ostream* os) { *os << c.ccond << " uF, " << c.uent << " V"; }

class SelectCapacitorTest : public ::testing::TestWithParam<CapacitorCase> {};

TEST_P(SelectCapacitorTest, ChoosesTheStandardPart) {
  const CapacitorCase& c = GetParam();
  FieldRecord fields('.');
  fields.setText(Field::StandardCapacitor, "before");
  fields.setText(Field::NeededCapacitance, c.ccond);
  fields.setText(Field::SecondaryVoltage, c.uent);
  fields.setText(Field::OutputVoltage, c.volts);
  SelectCapacitor(fields);
  EXPECT_EQ(fields.text(Field::StandardCapacitor), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectCapacitorTest,
    ::testing::Values(CapacitorCase{"4.70", "3.33", "3", "4.7 мкФ х 6 В"},     // 4.7 itself is the first entry
                      CapacitorCase{"4.71", "3.33", "3", "10 мкФ х 6 В"},
                      CapacitorCase{"0.00", "1.11", "1", "4.7 мкФ х 6 В"},
                      CapacitorCase{"10.00", "1.11", "1", "10 мкФ х 6 В"},     // an exact entry takes that entry
                      CapacitorCase{"10.01", "1.11", "1", "22 мкФ х 6 В"},
                      CapacitorCase{"21999.99", "17.77", "16", "22000 мкФ х 35 В"},
                      CapacitorCase{"22000.00", "17.77", "16", "22000 мкФ х 35 В"},
                      CapacitorCase{"22000.01", "17.77", "16", "Нет вариантов"},
                      CapacitorCase{"2000.00", "4.44", "4", "2200 мкФ х 10 В"},  // 6.28 V of peak
                      CapacitorCase{"2000.00", "24.99", "22", "2200 мкФ х 50 В"},  // 35.34 V of peak
                      CapacitorCase{"2000.00", "24.74", "22", "2200 мкФ х 35 В"},  // 34.99 V of peak
                      // Outside every voltage interval nothing is chosen and Cond stays.
                      CapacitorCase{"2000.00", "400.00", "100", "before"},
                      CapacitorCase{"2000.00", "4.00", "100", "before"}));

}  // namespace
}  // namespace dorvantel
