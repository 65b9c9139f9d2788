#include "cli/field_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace dorvantel::cli {
namespace {

using Json = nlohmann::ordered_json;

TEST(FieldNumbersTest, WholeNumbersHaveNoFractionAndOthersKeepTheirExponent) {
  struct Case {
    std::optional<double> number;
    const char* json;
    const char* why;
  };
  for (const Case& c : {
           Case{2000.0, "2000", "Ccond 2000.00: not 2000.0"},
           Case{17.77, "17.77", "the shortest text that reads back"},
           Case{-1, "-1", "a forward drop the catalog does not give"},
           Case{1e-5, "1e-05", "the exponent kept: not 1"},
           Case{1.5e-20, "1.5e-20", "not 1.5"},
           Case{-4e10, "-40000000000", "whole, though shown as -4E10: not -4"},
           Case{-0.0, "0", "a zero has no sign"},
           Case{9.3e18, "9.3e+18", "beyond 64-bit integers"},
           Case{-9223372036854775808.0, "-9223372036854775808", "the least 64-bit integer"},
           Case{std::nullopt, "null", "\"?\" or \"Нет вариантов\""},
           Case{std::numeric_limits<double>::infinity(), "null", "JSON has no infinity"},
       }) {
    EXPECT_EQ(JsonNumber(c.number).dump(), c.json) << c.why;
  }
}

// Each key takes its own member: every member a different number.
TEST(FieldNumbersTest, EachKeyTakesItsOwnFigure) {
  DesignValues v;
  v.output_voltage_V = 1;
  v.output_current_mA = 2;
  v.ripple_mV = 3;
  v.secondary_voltage_V = 4.5;
  v.secondary_current_A = 5.5;
  v.secondary_power_W = 6.5;
  v.required_reverse_voltage_V = 7.5;
  v.required_forward_current_A = 8.5;
  v.fitting_diode_count = 9;
  v.diode.forward_voltage_V = 10.5;
  v.diode.max_reverse_voltage_V = 11;
  v.diode.forward_current_A = 12;
  v.diode.reverse_current_mA = std::nullopt;
  v.diode.power_W = 14.25;
  v.diode.loss_W = 15.25;
  v.diode.heatsink_area_cm2 = 16.25;
  v.required_capacitance_uF = 17.75;
  v.required_capacitor_voltage_V = 18.75;
  v.capacitor = StandardCapacitor{19, 20};
  const Json expected = {
      {"output_voltage_V", 1},
      {"output_current_mA", 2},
      {"ripple_mV", 3},
      {"secondary_voltage_V", 4.5},
      {"secondary_current_A", 5.5},
      {"transformer_power_W", 6.5},
      {"required_reverse_voltage_V", 7.5},
      {"required_forward_current_A", 8.5},
      {"fitting_diode_count", 9},
      {"diode_forward_voltage_V", 10.5},
      {"diode_reverse_voltage_V", 11},
      {"diode_forward_current_A", 12},
      {"diode_reverse_current_mA", nullptr},
      {"diode_power_W", 14.25},
      {"diodes_power_loss_W", 15.25},
      {"heatsink_area_cm2", 16.25},
      {"required_capacitance_uF", 17.75},
      {"required_capacitor_voltage_V", 18.75},
      {"capacitor_capacitance_uF", 19},
      {"capacitor_voltage_V", 20},
  };
  const Json numbers = FieldNumbers(v);
  EXPECT_EQ(numbers.dump(), expected.dump()) << "the key order and the integers too";

  v.capacitor.reset();
  const Json without = FieldNumbers(v);
  EXPECT_TRUE(without["capacitor_capacitance_uF"].is_null());
  EXPECT_TRUE(without["capacitor_voltage_V"].is_null());
}

// The CSV columns are written without the JSON object, but must read the
// same: the dump of each number, nothing for null.
TEST(FieldNumbersTest, CsvNumbersAreTheJsonDumps) {
  DesignValues v;
  v.output_voltage_V = 16;
  v.secondary_voltage_V = 17.77;
  v.required_capacitance_uF = 2000;
  v.diode.forward_voltage_V = 1e-5;
  v.diode.reverse_current_mA = 1.5e-20;
  v.diode.power_W = -4e10;
  v.diode.loss_W = 0.1 + 0.2;  // 0.30000000000000004: every digit it needs
  v.diode.heatsink_area_cm2 = 1e300;
  std::string expected;
  for (const auto& number : FieldNumbers(v)) {
    expected += ',';
    if (!number.is_null()) expected += number.dump();
  }
  std::string csv = "x";
  AppendCsvNumbers(csv, v);
  EXPECT_EQ(csv, "x" + expected);
  for (const char* number : {",1e-05,", ",1.5e-20,", ",-40000000000,0.30000000000000004,1e+300,", ",2000,"}) {
    EXPECT_NE(csv.find(number), std::string::npos) << number << " in " << csv;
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

}  // namespace
}  // namespace dorvantel::cli
