// --simulate, --netlist and --waveform: the time-domain check from the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "run_report.h"

namespace dorvantel::testing {
namespace {

using Json = nlohmann::ordered_json;

const QString kCatalog = FixturePath("small_catalog.diod");

Json RunSimulation(QStringList arguments) {
  arguments << "-c" << kCatalog << "--simulate" << "--json";
  const ReportRun run = RunReport(arguments);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return Json::parse(run.out);
}

TEST(SimulateRunTest, JsonCarriesTheDocumentedFigures) {
  const Json figures = RunSimulation({"16", "4000", "10"});
  for (const char* key : {"mean_output_V", "ripple_pp_V", "min_output_V", "max_output_V", "diode_peak_A",
                          "diode_mean_A", "diode_rms_A", "diode_reverse_peak_V", "conduction_angle_deg",
                          "capacitor_ripple_rms_A", "secondary_rms_A", "transformer_VA", "needed_capacitance_uF",
                          "needed_standard_uF", "asked_ripple_pp_V", "model", "warnings"}) {
    EXPECT_TRUE(figures.contains(key)) << key;
  }
  // 2200 uF from 17.77 V: volts of ripple, not the 20 mV asked.
  EXPECT_GT(figures["ripple_pp_V"].get<double>(), 5.0);
  EXPECT_GT(figures["mean_output_V"].get<double>(), 14.0);
  EXPECT_LT(figures["mean_output_V"].get<double>(), 17.0);
  EXPECT_DOUBLE_EQ(figures["asked_ripple_pp_V"].get<double>(), 0.020);
  EXPECT_TRUE(figures["needed_standard_uF"].is_null()) << "a farad and more: beyond the series";
  EXPECT_DOUBLE_EQ(figures["model"]["capacitance_uF"].get<double>(), 2200);
  EXPECT_FALSE(figures["warnings"].empty());
}

TEST(SimulateRunTest, OverridesReachTheModel) {
  const Json at50 = RunSimulation({"16", "4000", "10"});
  const Json at60 = RunSimulation({"16", "4000", "10", "--mains-hz", "60", "--capacitance-uf", "4700", "--esr-ohm",
                                   "0,05", "--winding-ohm", "0.2", "--diode-n", "1.5", "--diode-rs-ohm", "0.01"});
  EXPECT_EQ(at60["model"]["mains_hz"], 60.0);
  EXPECT_EQ(at60["model"]["capacitance_uF"], 4700.0);
  EXPECT_EQ(at60["model"]["esr_ohm"], 0.05);
  EXPECT_EQ(at60["model"]["winding_resistance_ohm"], 0.2);
  EXPECT_EQ(at60["model"]["diode_emission"], 1.5);
  EXPECT_EQ(at60["model"]["diode_series_ohm"], 0.01);
  EXPECT_LT(at60["ripple_pp_V"].get<double>(), 0.7 * at50["ripple_pp_V"].get<double>()) << "twice the capacitance at 60 Hz";
}

TEST(SimulateRunTest, TextShowsSimulatedBesideDesigned) {
  const ReportRun run = RunReport({"16", "4000", "10", "-c", kCatalog, "--simulate"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("Размах пульсаций, В"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Внимание: Размах пульсаций"), std::string::npos) << run.out;
}

TEST(SimulateRunTest, NetlistAndWaveformAreWritten) {
  QTemporaryDir folder;
  const QString csv = folder.filePath("wave.csv");
  const ReportRun run = RunReport({"16", "4000", "10", "-c", kCatalog, "--netlist", "--waveform", csv});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.rfind("* Dorvantel: 16 V, 4000 mA, 10 mV; 2200 uF; ", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("RLOAD out 0 4\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n.tran "), std::string::npos);
  EXPECT_TRUE(run.out.ends_with(".end\n"));

  const std::string samples = ReadBytes(csv);
  ASSERT_EQ(samples.rfind("time_ms,secondary_V,output_V,diode_A,secondary_A\r\n", 0), 0u);
  const std::size_t last = samples.rfind("\r\n", samples.size() - 3);
  EXPECT_EQ(samples.substr(last + 2, 3), "60,") << "three periods of 20 ms";
}

TEST(SimulateRunTest, SwitchOnInJsonAndText) {
  const Json figures = RunSimulation({"16", "4000", "10"});
  const Json& s = figures["switch_on"];
  for (const char* key : {"peak_A", "i2t_A2s", "time_to_90_ms", "diode_surge_A", "ntc_cold_ohm", "ntc_energy_J",
                          "peak_with_ntc_A"}) {
    EXPECT_TRUE(s.contains(key)) << key;
  }
  // The EMF's 25 V peak over well under an ohm of loop: far above the
  // steady state's peak.
  EXPECT_GT(s["peak_A"].get<double>(), 3 * figures["diode_peak_A"].get<double>());
  EXPECT_GT(s["time_to_90_ms"].get<double>(), 0);

  // Sized for a 20 A limit instead of the type's rating.
  const Json limited = RunSimulation({"16", "4000", "10", "--surge-limit-A", "20"})["switch_on"];
  EXPECT_NEAR(limited["peak_with_ntc_A"].get<double>(), 20, 0.01);
  EXPECT_GT(limited["ntc_cold_ohm"].get<double>(), 0);
  EXPECT_NEAR(limited["ntc_energy_J"].get<double>(),
              0.5 * 2200e-6 * figures["max_output_V"].get<double>() * figures["max_output_V"].get<double>(), 1e-9);

  const ReportRun run = RunReport({"16", "4000", "10", "-c", kCatalog, "--simulate", "--surge-limit-A", "20,5", "-s", ","});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("\nВключение (сеть на пике ЭДС, конденсатор пуст):\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Пик тока с термистором, А"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("20,50\n"), std::string::npos) << "the limit reached, with the fields' comma";
}

TEST(SimulateRunTest, SurgeRatingFromTheTableOrUnknown) {
  // The shipped catalog (found in the program's data folder) picks a 1N400x
  // for 12 V 200 mA, rated 30 A (Vishay 88503); the small test catalog's
  // type has no row: unknown, and with no limit the NTC is not sized.
  const auto run = [&](QStringList arguments) {
    arguments << "12" << "200" << "500" << "--simulate" << "--json";
    const ReportRun r = RunReport(arguments);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return Json::parse(r.out)["switch_on"];
  };
  const Json rated = run({});
  EXPECT_EQ(rated["diode_surge_A"].get<double>(), 30);
  EXPECT_EQ(rated["ntc_cold_ohm"].get<double>(), 0) << "0.4 A at switch-on needs no limiter";
  EXPECT_TRUE(rated["peak_with_ntc_A"].is_number());
  const Json other = run({"-c", kCatalog});
  EXPECT_TRUE(other["diode_surge_A"].is_null());
  EXPECT_TRUE(other["ntc_cold_ohm"].is_null());
  EXPECT_TRUE(other["ntc_energy_J"].is_null());
  EXPECT_TRUE(other["peak_with_ntc_A"].is_null());
  const ReportRun text = RunReport({"12", "200", "500", "-c", kCatalog, "--simulate"});
  EXPECT_NE(text.out.find("Ударный ток диода, А                          неизвестно\n"), std::string::npos)
      << text.out;
}

TEST(SimulateRunTest, SwitchOnNetlistStartsAtThePeakWithTheCapacitorEmpty) {
  QTemporaryDir folder;
  const QString csv = folder.filePath("on.csv");
  const ReportRun run =
      RunReport({"16", "4000", "10", "-c", kCatalog, "--netlist", "--switch-on", "--waveform", csv});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find(" 50 0 0 90)\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(".ic v(cap)=0\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(".meas tran time_to_90_s WHEN v(cap)="), std::string::npos) << run.out;
  const std::string samples = ReadBytes(csv);
  EXPECT_EQ(samples.rfind("time_ms,secondary_V,output_V,diode_A,secondary_A\r\n0,", 0), 0u) << samples.substr(0, 200);
}

struct Refusal {
  QStringList arguments;
  const char* message;
};

class SimulateRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(SimulateRefusalTest, ExitsWithTwoAndSaysWhy) {
  QStringList arguments = GetParam().arguments;
  arguments << "-c" << kCatalog;
  const ReportRun run = RunReport(arguments);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, SimulateRefusalTest,
    ::testing::Values(Refusal{{"--simulate", "1:5", "4000", "10"}, "моделируется один расчёт"},
                      Refusal{{"--simulate", "--netlist", "16", "4000", "10"}, "задаётся что-то одно"},
                      Refusal{{"--netlist", "--json", "16", "4000", "10"}, "без --json"},
                      Refusal{{"--mains-hz", "60", "16", "4000", "10"}, "только с --simulate или --netlist"},
                      Refusal{{"--simulate", "--mains-hz", "0", "16", "4000", "10"}, "--mains-hz: \"0\""},
                      Refusal{{"--simulate", "--esr-ohm", "-1", "16", "4000", "10"}, "неотрицательным"},
                      Refusal{{"--simulate", "--capacitance-uf", "1e", "16", "4000", "10"}, "положительным"},
                      Refusal{{"--simulate", "--diode-rs-ohm", "100", "16", "4000", "10"}, "--diode-rs-ohm"},
                      Refusal{{"--simulate", "--switch-on", "16", "4000", "10"}, "--switch-on: схема включения"},
                      Refusal{{"--netlist", "--surge-limit-A", "5", "16", "4000", "10"}, "только с --simulate"},
                      Refusal{{"--simulate", "--surge-limit-A", "0", "16", "4000", "10"}, "--surge-limit-A: \"0\""}));

}  // namespace
}  // namespace dorvantel::testing
