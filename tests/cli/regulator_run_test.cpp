// --regulator, --regulated-V and --ambient-C: the regulator after the
// capacitor checked at the corners, from the command line.
#include <gtest/gtest.h>

#include "simulation_run.h"

namespace dorvantel::testing {
namespace {

// The object's figures are the corners' own, worked through the table's
// row: a 7812 at 16 V / 1 A (dropout 2 V typical, 35 V input, 1.5 A,
// 5 K/W to the case, 150 C).
TEST(RegulatorRunTest, JsonFiguresFollowTheCorners) {
  // The load is given in milliamps, so 1000 here must come back as load_A 1.0. The part name is
  // typed in lower case on purpose.
  const Json o = RunSimulation({"16", "1000", "10", "--regulator", "l7812cv"});
  // A fatal check, because everything below reads inside this object.
  ASSERT_TRUE(o.contains("regulator")) << o.dump();
  const Json& r = o["regulator"];
  // Presence is checked apart from the values, and with EXPECT, so one run names each missing key.
  for (const char* key : {"name", "regulated_V", "dropout_V", "dropout_is", "headroom_min_V", "input_max_V",
                          "input_limit_V", "load_A", "current_max_A", "dissipation_max_W", "heatsink",
                          "heatsink_K_per_W", "case_to_sink_K_per_W", "ambient_C", "source"}) {
    EXPECT_TRUE(r.contains(key)) << key;
  }
  const Json& k = o["corners"];
  EXPECT_EQ(r["name"], "L7812CV") << "the table's spelling, whatever the case typed";
  EXPECT_EQ(r["regulated_V"], 12.0);
  EXPECT_EQ(r["dropout_V"], 2.0);
  EXPECT_EQ(r["dropout_is"], "typical");
  // Headroom is what the trough at low mains leaves after the output and the dropout: trough minus
  // 12 minus 2.
  EXPECT_NEAR(r["headroom_min_V"].get<double>(), k["low_mains"]["min_output_V"].get<double>() - 12 - 2, 1e-9);
  // The input limit is compared with the unloaded high-mains corner, where no load current pulls
  // the capacitor down.
  EXPECT_EQ(r["input_max_V"], k["high_mains_no_load"]["max_output_V"]);
  EXPECT_EQ(r["input_limit_V"], 35.0);
  EXPECT_EQ(r["load_A"], 1.0);
  EXPECT_EQ(r["current_max_A"], 1.5);
  // Heat is the mean input minus the output, times the load. At 1 A the volts across the part
  // equal its watts, so no factor is written; another load would need one.
  const double watts = k["high_mains_full_load"]["mean_output_V"].get<double>() - 12;
  EXPECT_NEAR(r["dissipation_max_W"].get<double>(), watts, 1e-9);
  EXPECT_EQ(r["heatsink"], "needed");
  // The allowed rise from air to the 150 °C limit, divided by the watts, gives the total
  // resistance. Taking off 5 K/W inside the part and 0.5 K/W from case to sink leaves the sink's
  // share. With 10 W that would be 11 - 5.5 = 5.5 K/W.
  EXPECT_NEAR(r["heatsink_K_per_W"].get<double>(), (150 - 40) / watts - 5 - 0.5, 1e-9);
  EXPECT_EQ(r["case_to_sink_K_per_W"], 0.5);
  EXPECT_EQ(r["ambient_C"], 40.0);
  EXPECT_NE(r["source"].get<std::string>().find("L7800"), std::string::npos);

  // A warmer box needs a better heat sink.
  const Json warm = RunSimulation({"16", "1000", "10", "--regulator", "L7812CV", "--ambient-C", "60"});
  // Ambient does not enter the dissipation, so the watts of the first run are reused below. At an
  // assumed 10 W the sink figure would drop from 5.5 to 90 / 10 - 5.5 = 3.5 K/W.
  EXPECT_EQ(warm["regulator"]["ambient_C"], 60.0);
  EXPECT_NEAR(warm["regulator"]["heatsink_K_per_W"].get<double>(), (150 - 60) / watts - 5.5, 1e-9);
  EXPECT_FALSE(RunSimulation({"16", "1000", "10"}).contains("regulator")) << "only when asked";
}

// An adjustable part's output is the one given; its datasheet gives no
// dropout, which stays null, and its input limit is the output plus its
// 40 V difference.
TEST(RegulatorRunTest, AdjustableTakesTheGivenOutput) {
  // The voltage is written with a decimal comma, so this also covers reading "9,5" as 9.5.
  const Json o = RunSimulation({"16", "1000", "10", "--regulator", "LM317T", "--regulated-V", "9,5"});
  const Json& r = o["regulator"];
  EXPECT_EQ(r["regulated_V"], 9.5);
  EXPECT_TRUE(r["dropout_V"].is_null());
  EXPECT_TRUE(r["dropout_is"].is_null());
  // Headroom is derived from the dropout, so it has to be null too rather than a figure that
  // treats the unknown dropout as zero.
  EXPECT_TRUE(r["headroom_min_V"].is_null());
  // 9.5 + 40 = 49.5 V: the limit moves with the chosen output, unlike the fixed 35 V of the 7812.
  EXPECT_EQ(r["input_limit_V"], 49.5);
}

// What the designer must hear, in the warnings: 2 A through a 1.5 A part
// whose heat no sink can take, and a trough below a 24 V part's need.
TEST(RegulatorRunTest, WarningsForTheRegulator) {
  // True when some warning contains the words. A fragment is enough, so figures that depend on the
  // simulation need not be spelled out.
  const auto has = [](const Json& o, const std::string& words) {
    for (const Json& line : o["warnings"]) {
      if (line.get<std::string>().find(words) != std::string::npos) return true;
    }
    return false;
  };
  const Json heavy = RunSimulation({"16", "2000", "10", "--regulator", "L7805CV"});
  EXPECT_TRUE(has(heavy, "Ток нагрузки 2 А больше допустимого для стабилизатора 1.5 А.")) << heavy["warnings"].dump();
  EXPECT_EQ(heavy["regulator"]["heatsink"], "impossible");
  // A negative figure means the resistances up to the sink alone already use up the allowed
  // temperature rise, so even a perfect sink would not do.
  EXPECT_LT(heavy["regulator"]["heatsink_K_per_W"].get<double>(), 0);
  EXPECT_TRUE(has(heavy, "не отвести никаким радиатором")) << heavy["warnings"].dump();
  const Json low = RunSimulation({"16", "1000", "10", "--regulator", "L7824CV"});
  EXPECT_LT(low["regulator"]["headroom_min_V"].get<double>(), 0);
  // 26.00 V is the 24 V output plus 2 V of dropout.
  EXPECT_TRUE(has(low, "ниже нужного стабилизатору 26.00 В")) << low["warnings"].dump();
  // A 7809 there fits: 12.55 V of trough leave it 1.55 V.
  const Json fits = RunSimulation({"16", "1000", "10", "--regulator", "L7809CV"});
  // 12.55 - 9 - 2 = 1.55 V.
  EXPECT_GT(fits["regulator"]["headroom_min_V"].get<double>(), 0);
  // The bare word stem matches the regulator warnings tested above, so a part that fits must bring
  // none of them.
  EXPECT_FALSE(has(fits, "стабилизатор")) << fits["warnings"].dump();
}

// The readable text is matched as UTF-8 with plain line feeds, unlike the saved report, which is
// Windows-1251 with CR LF. The runs of spaces in the expected lines are part of the check, as they
// fix the column where values start.
TEST(RegulatorRunTest, TextHasItsSection) {
  const ReportRun run = RunReport({"16", "1000", "10", "-c", kCatalog, "--simulate", "--regulator", "LM317T",
                                   "--regulated-V", "5", "-s", ","});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("\nСтабилизатор                                  LM317T на 5 В\n"), std::string::npos) << run.out;
  // The dropout that is null in the JSON is put into words here.
  EXPECT_NE(run.out.find("Падение напряжения стабилизатора, В           неизвестно\n"), std::string::npos) << run.out;
  // No --ambient-C was given, so 40 °C is the default showing through.
  EXPECT_NE(run.out.find("Радиатор при 40 °C, К/Вт"), std::string::npos) << run.out;
}

TEST(RegulatorRunTest, ListNamesTheTable) {
  // The list needs neither the three input figures nor a catalog.
  const ReportRun run = RunReport({"--regulator", "list"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // rfind from position 0 that returns 0 means "starts with", so this also fixes L7805CV as the
  // first row. Name and description are separated by a tab.
  EXPECT_EQ(run.out.rfind("L7805CV\t5 В, до 1.5 А\n", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("LM317T\tот 1.2 до 37 В, регулируемый, до 1.5 А\n"), std::string::npos) << run.out;
  // This part is listed with a lower bound alone, so its wording has no "до … В".
  EXPECT_NE(run.out.find("LM1085IT-ADJ\tот 1.25 В, регулируемый, с малым падением, до 3 А\n"), std::string::npos);
  // Negative voltages carry the typographic minus sign, not the ASCII hyphen; a hyphen here would
  // not match.
  EXPECT_NE(run.out.find("MC7912CT\t−12 В, до 1 А\n"), std::string::npos);
  EXPECT_NE(run.out.find("LM337T\tот −1.2 до −37 В, регулируемый, до 1.5 А\n"), std::string::npos);
  // Counting line feeds also requires the last row to end with one. Adding or removing a regulator
  // in the table changes this number.
  int lines = 0;
  for (char c : run.out) lines += c == '\n';
  EXPECT_EQ(lines, 15);
}

// The Russian list is what comes without --lang, since the runner clears the locale variables.
TEST(RegulatorRunTest, ListSpeaksTheLanguageAsked) {
  const ReportRun run = RunReport({"--regulator", "list", "--lang", "en"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.rfind("L7805CV\t5 V, up to 1.5 A\n", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("LM317T\tfrom 1.2 to 37 V, adjustable, up to 1.5 A\n"), std::string::npos) << run.out;
}

// Each parameter pairs a command line with words expected in its refusal.
class RegulatorRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(RegulatorRefusalTest, ExitsWithTwoAndSaysWhy) { ExpectRefused(GetParam()); }

// Each case also carries the valid figures 16 1000 10, so the refusal comes from the options and
// not from missing input. A fixed part refuses --regulated-V even when it equals its own output,
// as 12 does for the L7812CV.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RegulatorRefusalTest,
    ::testing::Values(
        Refusal{{"--simulate", "--regulator", "L7813CV", "16", "1000", "10"},
                "--regulator: \"L7813CV\" — такого стабилизатора нет в таблице regulators.csv; список: "
                "dorvantel-report --regulator list"},
        Refusal{{"--simulate", "--regulator", "LM317T", "16", "1000", "10"},
                "стабилизатор регулируемый; задайте его выходное напряжение --regulated-V, от 1.2 до 37 В"},
        Refusal{{"--simulate", "--regulator", "LM317T", "--regulated-V", "40", "16", "1000", "10"},
                "--regulated-V: 40 В вне диапазона LM317T (от 1.2 до 37 В)"},
        Refusal{{"--simulate", "--regulator", "L7812CV", "--regulated-V", "12", "16", "1000", "10"},
                "--regulated-V задаётся только для регулируемых"},
        Refusal{{"--regulator", "L7812CV", "16", "1000", "10"}, "--regulator задаётся только с --simulate"},
        Refusal{{"--netlist", "--regulator", "L7812CV", "16", "1000", "10"}, "--regulator задаётся только с --simulate"},
        Refusal{{"--simulate", "--regulated-V", "12", "16", "1000", "10"}, "только вместе с --regulator"},
        Refusal{{"--ambient-C", "30", "16", "1000", "10"}, "--ambient-C задаётся только с --simulate"},
        Refusal{{"--simulate", "--regulator", "LM317T", "--regulated-V", "abc", "16", "1000", "10"},
                "--regulated-V: \"abc\" — это не число"},
        Refusal{{"--simulate", "--regulator", "L7812CV", "--ambient-C", "150", "16", "1000", "10"},
                "--ambient-C: \"150\" — больше наибольшего допустимого 100 °C; температура воздуха задаётся числом "
                "от -40 до 100 °C"}));

}  // namespace
}  // namespace dorvantel::testing
