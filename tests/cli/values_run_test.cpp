// "values" and the columns of --values: every number is what its field's
// text says, read whole (the exponent too), and a whole number has no
// fraction. Swept over catalogs whose figures the window shows in the
// scientific form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "run_report.h"

namespace dorvantel::testing {
namespace {

using Json = nlohmann::ordered_json;

// Each key of "values" and the field it reads. The standard capacitor's two
// numbers are the first and the second of Cond's text; Ucond's follows
// "не менее ".
struct KeyField {
  const char* key;
  const char* field;
  int nth = 0;
};
constexpr KeyField kKeyFields[] = {
    {"output_voltage_V", "Edit1"},
    {"output_current_mA", "Edit2"},
    {"ripple_mV", "Edit3"},
    {"secondary_voltage_V", "Uent"},
    {"secondary_current_A", "Ient"},
    {"transformer_power_W", "Ptr"},
    {"required_reverse_voltage_V", "Urev"},
    {"required_forward_current_A", "Idir"},
    {"diode_forward_voltage_V", "Upad"},
    {"diode_reverse_voltage_V", "Uobr"},
    {"diode_forward_current_A", "Ipr"},
    {"diode_reverse_current_mA", "Iobr"},
    {"diode_power_W", "Pras"},
    {"diodes_power_loss_W", "Ppoter"},
    {"heatsink_area_cm2", "Cool"},
    {"required_capacitance_uF", "Ccond"},
    {"required_capacitor_voltage_V", "Ucond"},
    {"capacitor_capacitance_uF", "Cond", 0},
    {"capacitor_voltage_V", "Cond", 1},
};

// The n-th blank-separated word of `text` that reads as a number, read with
// the C library (the separator made a point), or nothing.
std::optional<double> NumberIn(const std::string& text, char separator, int nth) {
  std::istringstream words(text);
  int index = 0;
  for (std::string word; words >> word;) {
    for (char& c : word) {
      if (c == separator) c = '.';
    }
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0') continue;
    if (index++ == nth) return value;
  }
  return std::nullopt;
}

struct Sweep {
  const char* catalog;
  QStringList inputs;
  bool exponents = true;  // some texts in the scientific form
};

void PrintTo(const Sweep& s, std::ostream* os) { *os << s.catalog << " " << s.inputs.join(' ').toStdString(); }

class ValuesSweepTest : public ::testing::TestWithParam<Sweep> {};

TEST_P(ValuesSweepTest, EveryNumberIsItsFieldsText) {
  const Sweep& s = GetParam();
  const ReportRun run = RunReport(QStringList{"-c", FixturePath(s.catalog), "-s", ",", "--json"} + s.inputs);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Json all = Json::parse(run.out);
  ASSERT_TRUE(all.is_array());
  int scientific = 0;
  for (const Json& object : all) {
    const Json& values = object["values"];
    const std::string where = object["Edit1"].get<std::string>() + " V " + object["Edit2"].get<std::string>() + " mA";
    EXPECT_EQ(values["fitting_diode_count"], object["diodsel"]["items"].size()) << where;
    for (const KeyField& kf : kKeyFields) {
      const std::string text = object[kf.field].get<std::string>();
      const std::optional<double> expected = NumberIn(text, ',', kf.nth);
      const Json& number = values[kf.key];
      if (!expected) {
        EXPECT_TRUE(number.is_null()) << where << ": " << kf.key << " for \"" << text << "\"";
        continue;
      }
      scientific += text.find('E') != std::string::npos;
      ASSERT_TRUE(number.is_number()) << where << ": " << kf.key << " for \"" << text << "\"";
      EXPECT_EQ(number.get<double>(), *expected) << where << ": " << kf.key << " for \"" << text << "\"";
      const bool whole = std::trunc(*expected) == *expected;
      EXPECT_EQ(number.is_number_integer(), whole)
          << where << ": " << kf.key << " " << number.dump() << " for \"" << text << "\"";
    }
  }
  if (s.exponents) {
    EXPECT_GT(scientific, 0) << "no text in the scientific form: the sweep shows nothing of the exponents";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogs, ValuesSweepTest,
    ::testing::Values(
        // EXP (1E-5 V, 1,5E-20 mA) from 2 to 63 V at 1900 to 6300 mA, SIX
        // (0,002877) from 6 V at 5500 mA and more, TEN (1E-7 mA) below 200 mA;
        // no type elsewhere.
        Sweep{"exponent_catalog.diod", {"1:40", "100:10000", "10"}},
        // NEG: a forward drop of -3E10 V and losses of -4E10 W and more.
        Sweep{"negative_catalog.diod", {"1:20", "1000:10000", "1:2"}},
        // Plain figures; whole ones among them.
        Sweep{"small_catalog.diod", {"1:100", "100:2000", "25"}, false}));

// The CSV's number columns are the JSON's numbers, byte for byte, in the
// exponent form too (StreamRunTest checks the small catalog).
class ValueColumnsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ValueColumnsTest, AreTheJsonValues) {
  const QStringList inputs = {"-c", FixturePath(GetParam()), "-s", ",", "1:30", "100:10000", "10"};
  const ReportRun csv = RunReport(QStringList(inputs) << "--values");
  const ReportRun json = RunReport(QStringList(inputs) << "--json");
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  const Json objects = Json::parse(json.out);

  std::istringstream lines(csv.out);
  std::string line;
  std::getline(lines, line);  // the header
  std::size_t row = 0;
  bool sawNull = false;
  for (; std::getline(lines, line); ++row) {
    ASSERT_LT(row, objects.size());
    ASSERT_EQ(line.back(), '\r');
    line.pop_back();
    // Only the last columns are read: numeric columns hold no quotes or
    // commas, the text columns before them may.
    const Json& values = objects[row]["values"];
    std::string expected;
    for (const auto& number : values) {
      expected += ',';  // not "," + ...: GCC 12 at -O3 warns falsely (-Wrestrict)
      if (!number.is_null()) expected += number.dump();
      sawNull = sawNull || number.is_null();
    }
    ASSERT_GE(line.size(), expected.size());
    EXPECT_EQ(line.substr(line.size() - expected.size()), expected) << "row " << row;
  }
  EXPECT_EQ(row, objects.size());
  EXPECT_TRUE(sawNull) << "no row without a fitting diode: the empty cells went untested";
}

INSTANTIATE_TEST_SUITE_P(Catalogs, ValueColumnsTest,
                         ::testing::Values("exponent_catalog.diod", "negative_catalog.diod"));

}  // namespace
}  // namespace dorvantel::testing
