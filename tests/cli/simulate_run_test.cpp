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
                      Refusal{{"--simulate", "--diode-rs-ohm", "100", "16", "4000", "10"}, "--diode-rs-ohm"}));

}  // namespace
}  // namespace dorvantel::testing
