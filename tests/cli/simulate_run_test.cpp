// --simulate, --netlist and --waveform: the time-domain check from the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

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
  // 2200 uF from 17.77 V rated (19.68 V open-circuit): volts of ripple, not
  // the 20 mV asked, around a mean above the 16 V asked.
  EXPECT_GT(figures["ripple_pp_V"].get<double>(), 5.0);
  EXPECT_GT(figures["mean_output_V"].get<double>(), 16.0);
  EXPECT_LT(figures["mean_output_V"].get<double>(), 19.0);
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

// The asked voltage is the secondary's rated one; the source is what it
// gives open-circuit, and either may be named on the command line.
TEST(SimulateRunTest, ModelShowsTheRatedAndTheOpenCircuitSecondary) {
  const Json nominal = RunSimulation({"16", "4000", "10"});
  const Json& model = nominal["model"];
  const double rated = model["secondary_rated_rms_V"].get<double>();
  const double open = model["secondary_open_circuit_rms_V"].get<double>();
  EXPECT_DOUBLE_EQ(rated, 17.77);
  EXPECT_GT(open, 1.05 * rated) << "a 79 VA transformer rises by about a tenth open-circuit";
  EXPECT_NEAR(open - model["winding_resistance_ohm"].get<double>() * 4.44, rated, 1e-9);

  const Json named = RunSimulation({"16", "4000", "10", "--secondary-rated-v", "18", "--secondary-open-v", "20"});
  EXPECT_EQ(named["model"]["secondary_rated_rms_V"], 18.0);
  EXPECT_EQ(named["model"]["secondary_open_circuit_rms_V"], 20.0);
  EXPECT_NEAR(named["model"]["winding_resistance_ohm"].get<double>(), 2.0 / 4.44, 1e-12);
  EXPECT_GT(named["mean_output_V"].get<double>(), nominal["mean_output_V"].get<double>());
}

// 1 V at 1 A asked from a transformer that gives volts less than two diode
// drops: the output is millivolts, and the warning says how far below.
TEST(SimulateRunTest, WarnsWhenTheOutputFallsFarBelowTheAskedVoltage) {
  const Json low = RunSimulation({"1", "1000", "10"});
  EXPECT_LT(low["mean_output_V"].get<double>(), 0.9);
  bool warned = false;
  for (const auto& line : low["warnings"]) {
    warned = warned || line.get<std::string>().starts_with("Среднее выходное напряжение");
  }
  EXPECT_TRUE(warned) << low["warnings"].dump();
  for (const auto& line : RunSimulation({"16", "4000", "10"})["warnings"]) {
    EXPECT_FALSE(line.get<std::string>().starts_with("Среднее выходное напряжение")) << "16 V asked, more given";
  }
}

TEST(SimulateRunTest, JsonCarriesTheCorners) {
  const Json figures = RunSimulation({"16", "4000", "10"});
  const Json& corners = figures["corners"];
  for (const auto& [corner, keys] : std::initializer_list<std::pair<const char*, std::vector<const char*>>>{
           {"low_mains", {"min_output_V", "mean_output_V", "ripple_pp_V"}},
           {"high_mains_no_load", {"max_output_V", "diode_reverse_peak_V"}},
           {"high_mains_full_load", {"mean_output_V", "diode_rms_A", "transformer_VA"}}}) {
    for (const char* key : keys) EXPECT_TRUE(corners[corner][key].is_number()) << corner << "." << key;
  }
  EXPECT_LT(corners["low_mains"]["min_output_V"].get<double>(), figures["min_output_V"].get<double>());
  const double open = figures["model"]["secondary_open_circuit_rms_V"].get<double>();
  EXPECT_NEAR(corners["high_mains_no_load"]["max_output_V"].get<double>(), 1.1 * std::sqrt(2.0) * open, 1e-6);

  // The tolerances move the corners: 5 % of mains instead of 10.
  const Json narrow = RunSimulation({"16", "4000", "10", "--mains-tolerance", "5", "--capacitor-tolerance", "0"});
  EXPECT_NEAR(narrow["corners"]["high_mains_no_load"]["max_output_V"].get<double>(), 1.05 * std::sqrt(2.0) * open,
              1e-6);
  EXPECT_GT(narrow["corners"]["low_mains"]["min_output_V"].get<double>(),
            corners["low_mains"]["min_output_V"].get<double>());
}

// 40 V at 2 A: a 63 V capacitor, and more than 63 V on it at high mains with no load.
TEST(SimulateRunTest, TextShowsTheCornersAndTheirWarnings) {
  const ReportRun run = RunReport({"40", "2000", "100", "-c", kCatalog, "--simulate"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("Крайние случаи\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Сеть −10 %, C −20 %"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Сеть +10 %, без нагрузки"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Внимание: При повышенном напряжении сети без нагрузки напряжение на конденсаторе"),
            std::string::npos)
      << run.out;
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
                      Refusal{{"--simulate", "--diode-rs-ohm", "100", "16", "4000", "10"}, "--diode-rs-ohm"},
                      Refusal{{"--simulate", "--secondary-open-v", "17", "16", "4000", "10"},
                              "--secondary-open-v: напряжение без нагрузки ниже номинального 17.77 В"},
                      Refusal{{"--simulate", "--secondary-rated-v", "0", "16", "4000", "10"},
                              "--secondary-rated-v: \"0\""},
                      Refusal{{"--simulate", "--mains-tolerance", "60", "16", "4000", "10"},
                              "--mains-tolerance: \"60\" — задаётся числом процентов от 0 до 50"},
                      Refusal{{"--simulate", "--capacitor-tolerance", "-1", "16", "4000", "10"},
                              "--capacitor-tolerance: \"-1\" — задаётся числом процентов от 0 до 90"},
                      Refusal{{"--mains-tolerance", "5", "16", "4000", "10"}, "только с --simulate или --netlist"}));

}  // namespace
}  // namespace dorvantel::testing
