// --json and --pick: the fields of the main window after a calculation and
// after the user's choice in the diode list.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "run_report.h"

namespace dorvantel::testing {
namespace {

using Json = nlohmann::ordered_json;

const QString kCatalog = FixturePath("small_catalog.diod");

Json RunJson(QStringList arguments) {
  arguments << "-c" << kCatalog << "-s" << "," << "--json";
  const ReportRun run = RunReport(arguments);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(run.out.empty());
  if (!run.out.empty()) {
    EXPECT_EQ(run.out.back(), '\n');
  }
  return Json::parse(run.out);
}

TEST(JsonRunTest, DefaultInputsGiveEveryFieldInWindowOrder) {
  const Json fields = RunJson({"16", "4000", "10"});
  const Json expected = {
      {"Edit1", "16"},
      {"Edit2", "4000"},
      {"Edit3", "10"},
      {"Uent", "17,77"},
      {"Ient", "4,44"},
      {"Ptr", "78,90"},
      {"Urev", "25,13"},
      {"Idir", "6,28"},
      {"diodsel", {{"items", {"DA1", "КД1", "DN", "DUP", "DUP", "TWIN"}}, {"text", "DA1"}}},
      {"Upad", "1,1"},
      {"Uobr", "400"},
      {"Ipr", "10"},
      {"Iobr", "?"},  // not given in the catalog
      {"Pras", "1,47"},
      {"Ppoter", "5,88"},
      {"Cool", "58,80"},
      {"Ccond", "2000,00"},
      {"Ucond", "не менее 25,13"},
      {"U2", "17,77 В"},
      {"I2", "4,44 А"},
      {"Un", "16 В"},
      {"In", "4,0 А"},
      {"Diodes", "DA1"},
      {"Cond", "2200 мкФ х 35 В"},
      {"values",
       {
           {"output_voltage_V", 16},
           {"output_current_mA", 4000},
           {"ripple_mV", 10},
           {"secondary_voltage_V", 17.77},
           {"secondary_current_A", 4.44},
           {"transformer_power_W", 78.9},
           {"required_reverse_voltage_V", 25.13},
           {"required_forward_current_A", 6.28},
           {"fitting_diode_count", 6},
           {"diode_forward_voltage_V", 1.1},
           {"diode_reverse_voltage_V", 400},
           {"diode_forward_current_A", 10},
           {"diode_reverse_current_mA", nullptr},  // "?"
           {"diode_power_W", 1.47},
           {"diodes_power_loss_W", 5.88},
           {"heatsink_area_cm2", 58.8},
           {"required_capacitance_uF", 2000},  // Ccond "2000,00": a whole number
           {"required_capacitor_voltage_V", 25.13},
           {"capacitor_capacitance_uF", 2200},
           {"capacitor_voltage_V", 35},
       }},
  };
  EXPECT_EQ(fields, expected) << fields.dump(2);  // ordered_json compares the key order too
  // ... but not 2000 with 2000.0: the text does.
  EXPECT_EQ(fields["values"].dump(), expected["values"].dump());
}

TEST(JsonRunTest, NoFittingTypeShowsTheMarkers) {
  const Json fields = RunJson({"1", "10000", "1"});
  EXPECT_EQ(fields["diodsel"], (Json{{"items", Json::array()}, {"text", "Нет вариантов"}}));
  for (const char* name : {"Upad", "Uobr", "Ipr", "Iobr", "Pras", "Ppoter", "Cool"}) EXPECT_EQ(fields[name], "?");
  EXPECT_EQ(fields["Diodes"], "Нет вариантов");
  EXPECT_EQ(fields["Cond"], "Нет вариантов");
  EXPECT_EQ(fields["Ccond"], "50000,00");
  // The markers are null among the numbers.
  const Json& values = fields["values"];
  EXPECT_EQ(values["fitting_diode_count"], 0);
  for (const char* name : {"diode_forward_voltage_V", "diode_reverse_voltage_V", "diode_forward_current_A",
                           "diode_reverse_current_mA", "diode_power_W", "diodes_power_loss_W", "heatsink_area_cm2",
                           "capacitor_capacitance_uF", "capacitor_voltage_V"}) {
    EXPECT_TRUE(values[name].is_null()) << name;
  }
  EXPECT_EQ(values["required_capacitance_uF"].dump(), "50000");
}

struct Pick {
  const char* number;
  const char* name;
  const char* Upad;
  const char* Uobr;
  const char* Ipr;
  const char* Iobr;
  const char* Pras;
  const char* Ppoter;
  const char* Cool;
};

// The number a field text shows, as "values" gives it.
Json Number(const char* text) {
  if (std::string(text) == "?") return nullptr;
  std::string number = text;
  std::replace(number.begin(), number.end(), ',', '.');
  return Json::parse(number);
}

void PrintTo(const Pick& pick, std::ostream* out) { *out << "--pick " << pick.number; }

class PickTest : public ::testing::TestWithParam<Pick> {};

// The chosen item's figures replace the first one's, its name goes onto the
// schematic, and nothing else changes.
TEST_P(PickTest, ShowsTheChosenTypeAndChangesNothingElse) {
  const Pick& p = GetParam();
  const Json first = RunJson({"16", "4000", "10"});
  const Json picked = RunJson({"--pick", p.number, "16", "4000", "10"});
  Json expected = first;
  expected["diodsel"]["text"] = p.name;
  expected["Diodes"] = p.name;
  expected["Upad"] = p.Upad;
  expected["Uobr"] = p.Uobr;
  expected["Ipr"] = p.Ipr;
  expected["Iobr"] = p.Iobr;
  expected["Pras"] = p.Pras;
  expected["Ppoter"] = p.Ppoter;
  expected["Cool"] = p.Cool;
  Json& values = expected["values"];
  values["diode_forward_voltage_V"] = Number(p.Upad);
  values["diode_reverse_voltage_V"] = Number(p.Uobr);
  values["diode_forward_current_A"] = Number(p.Ipr);
  values["diode_reverse_current_mA"] = Number(p.Iobr);
  values["diode_power_W"] = Number(p.Pras);
  values["diodes_power_loss_W"] = Number(p.Ppoter);
  values["heatsink_area_cm2"] = Number(p.Cool);
  EXPECT_EQ(picked, expected) << picked.dump(2);
}

INSTANTIATE_TEST_SUITE_P(
    Items, PickTest,
    ::testing::Values(Pick{"1", "DA1", "1,1", "400", "10", "?", "1,47", "5,88", "58,80"},
                      Pick{"2", "КД1", "0,7", "100", "8", "0,5", "0,93", "3,72", "37,20"},
                      // forward drop not given: no loss figures
                      Pick{"3", "DN", "-1", "600", "20", "5", "?", "?", "?"},
                      // a name listed twice shows its last record, for either entry
                      Pick{"4", "DUP", "0,85", "300", "12", "0,1", "1,13", "4,52", "45,20"},
                      Pick{"5", "DUP", "0,85", "300", "12", "0,1", "1,13", "4,52", "45,20"},
                      // the last TWIN record does not fit, yet its values are the ones shown
                      Pick{"6", "TWIN", "0,9", "800", "50", "2", "1,20", "4,80", "48,00"}),
    [](const ::testing::TestParamInfo<Pick>& info) { return std::string("Item") + info.param.number; });

TEST(JsonRunTest, RangeGivesAnArrayInInputOrder) {
  const Json all = RunJson({"1:2", "100", "5:6"});
  ASSERT_TRUE(all.is_array());
  ASSERT_EQ(all.size(), 4u);
  const char* expected[4][3] = {{"1", "100", "5"}, {"1", "100", "6"}, {"2", "100", "5"}, {"2", "100", "6"}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(all[i]["Edit1"], expected[i][0]);
    EXPECT_EQ(all[i]["Edit2"], expected[i][1]);
    EXPECT_EQ(all[i]["Edit3"], expected[i][2]);
  }
  // Each element is exactly what the single calculation gives.
  EXPECT_EQ(all[2], RunJson({"2", "100", "5"}));
}

}  // namespace
}  // namespace dorvantel::testing
