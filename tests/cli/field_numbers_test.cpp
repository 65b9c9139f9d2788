#include "cli/field_numbers.h"

#include <gtest/gtest.h>

#include <set>

namespace dorvantel::cli {
namespace {

using Json = nlohmann::ordered_json;

TEST(FieldNumbersTest, ReadsTheNumberAFieldShows) {
  struct Case {
    const char* text;
    char separator;
    int nth;
    Json expected;
  };
  for (const Case& c : {
           Case{"17,77", ',', 0, 17.77},
           Case{"17.77", '.', 0, 17.77},
           Case{"16", ',', 0, 16},
           Case{"2000,00", ',', 0, 2000.0},
           Case{"не менее 25,13", ',', 0, 25.13},
           Case{"2200 мкФ х 35 В", ',', 0, 2200},
           Case{"2200 мкФ х 35 В", ',', 1, 35},
           Case{"4,7 мкФ х 6 В", ',', 0, 4.7},
           Case{"4.7 мкФ х 6 В", '.', 1, 6},
           Case{"-1", '.', 0, -1},  // a forward drop the catalog does not give
           Case{"0,005", ',', 0, 0.005},
           Case{"1.5", ',', 0, 1},  // the other separator ends the number
           Case{"?", ',', 0, nullptr},
           Case{"Нет вариантов", ',', 0, nullptr},
           Case{"Cond", ',', 0, nullptr},
           Case{"2200 мкФ", ',', 1, nullptr},
       }) {
    const Json number = NumberInText(c.text, c.separator, c.nth);
    EXPECT_EQ(number, c.expected) << c.text << " #" << c.nth;
    // An integer stays an integer: 2200, not 2200.0.
    EXPECT_EQ(number.is_number_integer(), c.expected.is_number_integer()) << c.text;
  }
}

TEST(FieldNumbersTest, KeysAreUniqueAndCarryTheirUnit) {
  std::set<std::string_view> names;
  for (const NumberKey& key : NumberKeys()) {
    EXPECT_TRUE(names.insert(key.name).second) << key.name;
    const std::string_view name = key.name;
    const bool hasUnit = name.ends_with("_V") || name.ends_with("_A") || name.ends_with("_mA") ||
                         name.ends_with("_mV") || name.ends_with("_W") || name.ends_with("_uF") ||
                         name.ends_with("_cm2") || name.ends_with("_count");
    EXPECT_TRUE(hasUnit) << name;
    EXPECT_NE(NumberKeysHelp().find(std::string(name)), std::string::npos) << name;
  }
}

TEST(FieldNumbersTest, ObjectFollowsTheFields) {
  FieldRecord fields(',');
  fields.setText(Field::SecondaryVoltage, "17,77");
  fields.setText(Field::NeededCapacitorVoltage, "не менее 25,13");
  fields.setText(Field::DiodeForwardVoltage, "?");
  fields.setText(Field::StandardCapacitor, "2200 мкФ х 35 В");
  fields.appendItem("DA1");
  fields.appendItem("DB2");
  const Json numbers = FieldNumbers(fields);
  ASSERT_EQ(numbers.size(), NumberKeys().size());
  EXPECT_EQ(numbers["output_voltage_V"], 16);
  EXPECT_EQ(numbers["secondary_voltage_V"], 17.77);
  EXPECT_EQ(numbers["required_capacitor_voltage_V"], 25.13);
  EXPECT_EQ(numbers["diode_forward_voltage_V"], nullptr);
  EXPECT_EQ(numbers["capacitor_capacitance_uF"], 2200);
  EXPECT_EQ(numbers["capacitor_voltage_V"], 35);
  EXPECT_EQ(numbers["fitting_diode_count"], 2);
  // The decimal point is always ".", whatever the separator of the texts.
  EXPECT_NE(numbers.dump().find("\"secondary_voltage_V\":17.77,"), std::string::npos) << numbers.dump();
}

}  // namespace
}  // namespace dorvantel::cli
