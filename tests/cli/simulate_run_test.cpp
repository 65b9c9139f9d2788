// --simulate, --netlist and --waveform: the time-domain check from the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "simulation_run.h"

namespace dorvantel::testing {
namespace {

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
  const Json enough = RunSimulation({"16", "4000", "10"});
  for (const auto& line : enough["warnings"]) {
    EXPECT_FALSE(line.get<std::string>().starts_with("Среднее выходное напряжение")) << "16 V asked, more given";
  }
}

// Far above the asked voltage at nominal mains, as far below, is warned of:
// 100 V at 10 A gives some 135 V; the defaults' 17.56 V for 16 stay within
// 110 %.
TEST(SimulateRunTest, WarnsWhenTheOutputRisesFarAboveTheAskedVoltage) {
  const auto warned = [](const Json& figures) {
    for (const auto& line : figures["warnings"]) {
      if (line.get<std::string>().starts_with("Среднее выходное напряжение")) return line.get<std::string>();
    }
    return std::string();
  };
  const Json high = RunSimulation({"100", "10000", "1"});
  ASSERT_GT(high["mean_output_V"].get<double>(), 110);
  EXPECT_NE(warned(high).find(" намного выше заданного 100 В: 13"), std::string::npos) << high["warnings"].dump();
  const Json near = RunSimulation({"16", "4000", "10"});
  ASSERT_GT(near["mean_output_V"].get<double>(), 16);
  EXPECT_EQ(warned(near), "") << "within 110 % of the asked voltage";
}

// A circuit whose output is a few per cent of the asked voltage draws a
// current that says nothing of the transformer the load needs: none is
// chosen, and the note says why.
TEST(SimulateRunTest, NoTransformerForAFailedDesign) {
  const Json failed = RunSimulation({"5", "10000", "1000", "--topology", "half-wave", "--filter", "clc"});
  ASSERT_LT(failed["mean_output_V"].get<double>(), 2.5);
  EXPECT_TRUE(failed["transformer"].is_null()) << failed["transformer"].dump();
  bool noted = false;
  for (const auto& line : failed["warnings"]) {
    noted = noted || line.get<std::string>().starts_with("Трансформатор из таблицы не подобран: схема даёт в среднем 0.");
    EXPECT_EQ(line.get<std::string>().find("Ни один трансформатор"), std::string::npos) << line;
  }
  EXPECT_TRUE(noted) << failed["warnings"].dump();
  const ReportRun text = RunReport({"5", "10000", "1000", "-c", kCatalog, "--simulate", "--topology", "half-wave",
                                    "--filter", "clc"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(text.out.find("FP12"), std::string::npos) << text.out;
  // A design within half of the asked voltage still gets its part.
  EXPECT_TRUE(RunSimulation({"12", "200", "100"})["transformer"].is_object());
}

// A secondary figure the user gave meets a part's own: an open-circuit
// voltage below the chosen part's rated one caps it rather than ending the
// run, as no winding gives less open-circuit than loaded.
TEST(SimulateRunTest, AGivenOpenCircuitVoltageMeetsThePartsRatedOne) {
  const Json figures = RunSimulation({"12", "200", "100", "--secondary-open-v", "13.5"});
  ASSERT_TRUE(figures["transformer"].is_object()) << figures["warnings"].dump();
  EXPECT_EQ(figures["transformer"]["model"]["secondary_open_circuit_rms_V"].get<double>(), 13.5);
  EXPECT_LE(figures["transformer"]["model"]["secondary_rated_rms_V"].get<double>(), 13.5);
}

// With a choke input near resonance the loaded high-mains corner peaks
// above the no-load one (165.9 V against 140.5 V here): the 160 V
// capacitor is checked against the highest and warned of.
TEST(SimulateRunTest, RatingsAreCheckedAgainstTheHighestCorner) {
  const QStringList resonant{"80", "3600", "146", "--topology", "dual", "--filter", "lc", "--esr-ohm", "0.0249",
                             "--winding-ohm", "0.365", "--choke-mh", "10.3", "--choke-ohm", "0", "--transformer",
                             "none"};
  const Json figures = RunSimulation(resonant);
  const Json& corners = figures["corners"];
  const double loaded = corners["high_mains_full_load"]["max_output_V"].get<double>();
  ASSERT_GT(loaded, corners["high_mains_no_load"]["max_output_V"].get<double>());
  ASSERT_GT(loaded, 160);
  ASSERT_LT(figures["max_output_V"].get<double>(), 160) << "the nominal case alone stays below the rating";
  for (const char* corner : {"low_mains", "high_mains_no_load", "high_mains_full_load"}) {
    EXPECT_TRUE(corners[corner]["max_output_V"].is_number()) << corner;
    EXPECT_TRUE(corners[corner]["diode_reverse_peak_V"].is_number()) << corner;
  }
  bool warned = false;
  for (const auto& line : figures["warnings"]) {
    warned = warned || line.get<std::string>() == "В крайних случаях напряжение на конденсаторе доходит до " +
                                                      FixedText(loaded, 2, '.') + " В, больше его номинального 160 В.";
  }
  EXPECT_TRUE(warned) << figures["warnings"].dump();
}

// No figure of the JSON is a negative zero or a hair below zero where the
// quantity cannot be negative (a dead half-wave circuit's trough came out
// -1.27e-10 V); the text prints no "-0".
TEST(SimulateRunTest, NoNegativeZeroOrHairBelowZero) {
  const std::function<void(const Json&, const std::string&)> walk = [&](const Json& j, const std::string& where) {
    if (j.is_structured()) {
      for (auto it = j.begin(); it != j.end(); ++it) walk(*it, where + "/" + (j.is_object() ? it.key() : "#"));
    } else if (j.is_number_float()) {
      const double x = j.get<double>();
      EXPECT_FALSE(x == 0 && std::signbit(x)) << where << " is -0";
      EXPECT_FALSE(x < 0 && x > -1e-6) << where << " = " << x;
    }
  };
  for (const QStringList& design : {QStringList{"1", "10000", "1000", "--topology", "half-wave"},
                                    QStringList{"1", "10000", "1000", "--topology", "dual"},
                                    QStringList{"1", "10000", "1000", "--filter", "lc"},
                                    QStringList{"1", "100", "1", "--winding-ohm", "-0", "--esr-ohm", "-0"}}) {
    walk(RunSimulation(design), design.join(' ').toStdString());
    QStringList text = design;
    text << "-c" << kCatalog << "--simulate";
    const ReportRun run = RunReport(text);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::regex_search(run.out, std::regex("(^|[ (])(-|−)0([.,]0*)?([ )\\n]|$)"))) << run.out;
  }
}

// The calculation's column shows only what the calculation made: no
// conduction angle; and a small transformer's power keeps its digits
// ("0.0 ВА" read as no power at all).
TEST(SimulateRunTest, TheTableShowsNoFigureItDidNotMake) {
  const ReportRun run = RunReport({"1", "100", "1", "-c", kCatalog, "--simulate"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::smatch angle;
  EXPECT_TRUE(std::regex_search(run.out, angle, std::regex("\nУгол проводимости диода, ° +[0-9.]+ *\n")))
      << "nothing in the calculation's column:\n"
      << run.out;
  std::smatch power;
  ASSERT_TRUE(std::regex_search(run.out, power, std::regex("Мощность трансформатора, В·А +([0-9.]+) ")));
  EXPECT_NE(power[1], "0.0");
  EXPECT_GT(std::stod(power[1]), 0);
  EXPECT_EQ(run.out.find(" 0.0 ВА"), std::string::npos) << run.out;
}

// A warning's limit never reads as below its figure: 100 V at 10 A once
// said "20.09 А больше допустимого (около 20.1 А)".
TEST(SimulateRunTest, AWarningsLimitIsBelowItsFigure) {
  const Json figures = RunSimulation({"100", "10000", "1"});
  std::smatch m;
  bool found = false;
  for (const auto& line : figures["warnings"]) {
    const std::string text = line.get<std::string>();
    if (!std::regex_search(text, m, std::regex("конденсатора ([0-9.]+) А больше допустимого для него \\(около ([0-9.]+) А")))
      continue;
    found = true;
    EXPECT_GT(std::stod(m[1]), std::stod(m[2])) << text;
    EXPECT_EQ(m[1].str().size() - m[1].str().find('.'), m[2].str().size() - m[2].str().find('.'))
        << "the same digits: " << text;
  }
  EXPECT_TRUE(found) << figures["warnings"].dump();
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
  EXPECT_NE(run.out.find("Внимание: В крайних случаях напряжение на конденсаторе доходит до"),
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

// The standard transformer from the shipped table (found in the program's
// data folder). 5 V at 1 A: the rated secondary 5.55 V, and FP12-950's two
// 6.3 V windings in parallel (12 VA, no regulation given) carry it; the
// figures with it, and its load from them.
TEST(SimulateRunTest, TransformerInJsonAndText) {
  const Json figures = RunSimulation({"5", "1000", "10"});
  const Json& t = figures["transformer"];
  ASSERT_TRUE(t.is_object()) << figures.dump();
  for (const char* key : {"name", "series", "construction", "VA", "connection", "secondary_V", "secondary_A",
                          "regulation_pct", "regulation_used_pct", "regulation_from", "source", "secondary_rms_A",
                          "used_VA", "load_ratio", "capacitor_input_factor", "model", "figures"}) {
    EXPECT_TRUE(t.contains(key)) << key;
  }
  EXPECT_EQ(t["name"], "FP12-950");
  EXPECT_EQ(t["connection"], "parallel");
  EXPECT_EQ(t["construction"], "EI");
  EXPECT_EQ(t["VA"].get<double>(), 12);
  EXPECT_EQ(t["secondary_V"].get<double>(), 6.3);
  EXPECT_EQ(t["secondary_A"].get<double>(), 1.9);
  EXPECT_TRUE(t["regulation_pct"].is_null()) << "the datasheet gives none";
  EXPECT_EQ(t["regulation_from"], "estimate");
  EXPECT_NE(t["source"].get<std::string>().find("FP12-950"), std::string::npos);
  EXPECT_NEAR(t["used_VA"].get<double>(), 6.3 * t["secondary_rms_A"].get<double>(), 1e-12);
  EXPECT_NEAR(t["load_ratio"].get<double>(), t["used_VA"].get<double>() / 12, 1e-12);
  EXPECT_GT(t["load_ratio"].get<double>(), 0.3);
  EXPECT_LE(t["load_ratio"].get<double>(), 1.0);
  EXPECT_EQ(t["model"]["secondary_rated_rms_V"].get<double>(), 6.3) << "the part's rated voltage drives the model";
  EXPECT_EQ(t["figures"]["secondary_rms_A"], t["secondary_rms_A"]);
  EXPECT_NE(t["figures"]["mean_output_V"], figures["mean_output_V"]) << "simulated again with the part";
  EXPECT_NE(figures["warnings"].back().get<std::string>().find("оценён по мощности"), std::string::npos);

  const ReportRun run = RunReport({"5", "1000", "10", "-c", kCatalog, "--simulate", "-s", ","});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("\nТрансформатор из таблицы:\nТрансформатор                                 FP12-950\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Номинальное напряжение, В                     6,30\n"), std::string::npos) << run.out;
}

TEST(SimulateRunTest, TransformerNamedNoneOrNotFitting) {
  const Json named = RunSimulation({"12", "200", "10", "--transformer", "PTC7 9V×2"})["transformer"];
  EXPECT_EQ(named["name"], "PTC7 9V×2");
  EXPECT_EQ(named["connection"], "series") << "18 V: the one connection at or above 13.33 V";
  EXPECT_EQ(named["regulation_from"], "off_load_V");

  const Json none = RunSimulation({"12", "200", "10", "--transformer", "none"});
  EXPECT_TRUE(none["transformer"].is_null());
  for (const Json& w : none["warnings"]) EXPECT_EQ(w.get<std::string>().find("рансформатор"), std::string::npos) << w;

  // 16 V at 4 A takes about 116 VA: far beyond the table's largest part;
  // the transformer to order stands in its place.
  const Json big = RunSimulation({"16", "4000", "10"});
  EXPECT_EQ(big["transformer"]["kind"], "to_order");
  EXPECT_NE(big["warnings"].back().get<std::string>().find("Ни один трансформатор из таблицы не подходит: нужно 17.77 В"),
            std::string::npos)
      << big["warnings"];
}

// A part's name whatever the case of its letters, as the regulator's; the
// output names it as the table spells it.
TEST(SimulateRunTest, TransformerNameIgnoresLetterCase) {
  const Json named = RunSimulation({"12", "200", "10", "--transformer", "ptc7 9v×2"})["transformer"];
  EXPECT_EQ(named["name"], "PTC7 9V×2");
}

// A run that fails after the simulation (a part not in the table, a table
// that does not read) writes no waveform: a new file is not made, an old one
// keeps its bytes.
TEST(SimulateRunTest, FailedRunLeavesTheWaveformFileAsItWas) {
  struct Case {
    QStringList arguments;
    const char* table;  // a broken table in the current folder, or nullptr
    int exitCode;
  };
  const char* kBrokenSurge = "type,surge_A,surge_ms,i2t_A2s,source\nX1,abc,8.3,3.7,sheet\n";
  const char* kBrokenTransformers =
      "maker_series,name,construction,VA,primary_V,secondary_V,secondaries,secondary_A,regulation_pct,"
      "off_load_V,source\nM,A1,EI,50,230,\"18,5\",1,2.78,,,sheet\n";
  for (const Case& c : {Case{{"--transformer", "bogus"}, nullptr, 2},
                        Case{{"--json"}, "diode_surge.csv", 1},
                        Case{{}, "transformers.csv", 1},
                        Case{{"--regulator", "NOSUCH1"}, nullptr, 2}}) {
    for (const bool existing : {false, true}) {
      QTemporaryDir folder;
      if (c.table) {
        WriteBytes(folder.filePath(c.table),
                   std::string(c.table) == "diode_surge.csv" ? kBrokenSurge : kBrokenTransformers);
      }
      const QString waveform = folder.filePath("w.csv");
      if (existing) WriteBytes(waveform, "old\n");
      const ReportRun run = RunReport(QStringList{"16", "4000", "10", "--simulate", "--waveform", "w.csv"} << c.arguments,
                                      folder.path());
      EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString() << run.err;
      if (existing) {
        EXPECT_EQ(ReadBytes(waveform), "old\n") << c.arguments.join(' ').toStdString();
      } else {
        EXPECT_FALSE(QFile::exists(waveform)) << c.arguments.join(' ').toStdString();
      }
      EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), (c.table ? 1 : 0) + (existing ? 1 : 0))
          << "a temporary file left";
    }
  }
}

// A table edited by hand and broken stops the run with the line named; the
// one in the current folder wins over the shipped one, as a catalog does.
TEST(SimulateRunTest, BrokenTransformerTableIsNamed) {
  QTemporaryDir folder;
  WriteBytes(folder.filePath("transformers.csv"),
             "maker_series,name,construction,VA,primary_V,secondary_V,secondaries,secondary_A,regulation_pct,"
             "off_load_V,source\nM,A1,EI,50,230,\"18,5\",1,2.78,,,sheet\n");
  const ReportRun run = RunReport({"12", "200", "10", "-c", kCatalog, "--simulate"}, folder.path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("таблица трансформаторов " + QDir(folder.path()).filePath("transformers.csv").toStdString() +
                         ", строка 2, столбец secondary_V: не число: \"18,5\""),
            std::string::npos)
      << run.err;
  const ReportRun off = RunReport({"12", "200", "10", "-c", kCatalog, "--simulate", "--transformer", "none"},
                                  folder.path());
  EXPECT_EQ(off.exitCode, 0) << "switched off, the table is not read: " << off.err;
}

// A centre-tapped rectifier (and the ± rails' bridge on a centre-tapped
// secondary) needs a pair of secondaries: a part of one is refused by name,
// a pair is wired with its joint as the tap.
class CentreTappedSecondaryRunTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CentreTappedSecondaryRunTest, TakesAPairOfWindings) {
  QTemporaryDir folder;
  WriteBytes(folder.filePath("transformers.csv"),
             "maker_series,name,construction,VA,primary_V,secondary_V,secondaries,secondary_A,regulation_pct,"
             "off_load_V,source\nM,ONE,EI,50,230,14,1,3.57,10,,sheet\nM,PAIR,EI,50,230,14,2,1.79,10,,sheet\n");
  const QStringList asked = {"12", "200", "10", "-c", kCatalog, "--simulate", "--json", "--topology", GetParam()};
  const ReportRun one = RunReport(QStringList(asked) << "--transformer" << "ONE", folder.path());
  EXPECT_EQ(one.exitCode, 2);
  EXPECT_NE(one.err.find("одна вторичная обмотка"), std::string::npos) << one.err;
  const ReportRun chosen = RunReport(asked, folder.path());
  ASSERT_EQ(chosen.exitCode, 0) << chosen.err;
  const Json t = Json::parse(chosen.out)["transformer"];
  ASSERT_TRUE(t.is_object()) << chosen.out;
  EXPECT_EQ(t["name"], "PAIR");
  EXPECT_EQ(t["connection"], "centre_tap");
  EXPECT_DOUBLE_EQ(t["secondary_V"].get<double>(), 14);  // each half; the need is 13.33 V
  // Both halves carry the load by turns: twice one half's volt-amperes.
  EXPECT_NEAR(t["used_VA"].get<double>(), 2 * 14 * t["secondary_rms_A"].get<double>(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rectifiers, CentreTappedSecondaryRunTest, ::testing::Values("centre-tap", "dual"),
                         [](const auto& info) { return std::string(info.param == std::string("dual") ? "dual" : "centreTap"); });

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

// --topology: the JSON names the circuit, the model is the design scaled
// for it, and the netlist is that circuit's. The bridge's keys stay.
TEST(SimulateRunTest, TopologyChoosesTheRectifier) {
  const Json bridge = RunSimulation({"16", "4000", "10"});
  const Json half = RunSimulation({"16", "4000", "10", "--topology", "half-wave"});
  const Json tap = RunSimulation({"16", "4000", "10", "--topology", "centre-tap"});
  EXPECT_EQ(bridge["topology"], "bridge");
  EXPECT_EQ(half["topology"], "half-wave");
  EXPECT_EQ(tap["topology"], "centre-tap");
  for (const Json* figures : {&bridge, &half, &tap}) {
    EXPECT_EQ((*figures)["filter"], "c");
    EXPECT_TRUE(figures->contains("mean_output_V"));
  }
  EXPECT_EQ(half["model"]["capacitance_uF"].get<double>(), 2 * bridge["model"]["capacitance_uF"].get<double>());
  EXPECT_GT(tap["diode_reverse_peak_V"].get<double>(), 1.8 * bridge["diode_reverse_peak_V"].get<double>())
      << "the idle diode stands the other half's EMF besides the output";

  const ReportRun text = RunReport({"16", "4000", "10", "-c", kCatalog, "--simulate", "--topology", "centre-tap"});
  EXPECT_NE(text.out.find("\nСхема: двухполупериодный выпрямитель со средней точкой (два диода)\n"), std::string::npos)
      << text.out;
  const ReportRun netlist = RunReport({"16", "4000", "10", "-c", kCatalog, "--netlist", "--topology", "half-wave"});
  EXPECT_EQ(netlist.exitCode, 0) << netlist.err;
  EXPECT_NE(netlist.out.find("\nD1 d1 out DHALF\n"), std::string::npos) << netlist.out;
  EXPECT_EQ(netlist.out.find("D2 "), std::string::npos) << "one diode";
}

// --topology dual: the positive rail under today's keys, the negative one
// under keys of its own (only for dual); the text shows both; the netlist
// has both rails, the negative one's filter and load on `outn`.
TEST(SimulateRunTest, DualRailsShowTheNegativeRail) {
  const Json bridge = RunSimulation({"16", "4000", "10"});
  for (const char* filter : {"c", "crc"}) {
    const Json dual = RunSimulation({"16", "4000", "10", "--topology", "dual", "--filter", filter});
    EXPECT_EQ(dual["topology"], "dual");
    EXPECT_EQ(dual["filter"], filter);
    EXPECT_EQ(dual["negative_mean_output_V"].get<double>(), -dual["mean_output_V"].get<double>());
    EXPECT_EQ(dual["negative_ripple_pp_V"].get<double>(), dual["ripple_pp_V"].get<double>());
    EXPECT_GT(dual["diode_reverse_peak_V"].get<double>(), 1.8 * bridge["diode_reverse_peak_V"].get<double>())
        << "an idle diode stands both halves' EMF";
  }
  EXPECT_FALSE(bridge.contains("negative_mean_output_V"));
  EXPECT_FALSE(bridge.contains("negative_ripple_pp_V"));

  const ReportRun text = RunReport({"16", "4000", "10", "-c", kCatalog, "--simulate", "--topology", "dual"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("\nСхема: двуполярный выпрямитель ± (мост на обмотке со средней точкой)\n"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("\nСреднее напряжение отрицательного плеча, В    -"), std::string::npos) << text.out;
  const ReportRun netlist =
      RunReport({"16", "4000", "10", "-c", kCatalog, "--netlist", "--topology", "dual", "--filter", "crc"});
  ASSERT_EQ(netlist.exitCode, 0) << netlist.err;
  for (const char* line : {"\nD1 d1 rect DDUAL\n", "\nD3 rectn a DDUAL\n", "\nD4 rectn b DDUAL\n", "\nRFn rectn outn ",
                           "\nC2n outn 0 ", "\nRLOADn outn 0 ", "\n.ic v(capn)=-", "AVG v(outn) "}) {
    EXPECT_NE(netlist.out.find(line), std::string::npos) << line << "\n" << netlist.out;
  }
}

// --topology doubler: the secondary half the bridge's, each capacitor twice
// the design's; the netlist's stack around the midpoint m; a capacitor the
// load empties is refused with the reason.
TEST(SimulateRunTest, DoublerHalvesTheSecondary) {
  const Json bridge = RunSimulation({"16", "4000", "10"});
  const Json doubler = RunSimulation({"16", "4000", "10", "--topology", "doubler"});
  EXPECT_EQ(doubler["topology"], "doubler");
  EXPECT_EQ(doubler["filter"], "c");
  EXPECT_DOUBLE_EQ(doubler["model"]["secondary_rated_rms_V"].get<double>(),
                   bridge["model"]["secondary_rated_rms_V"].get<double>() / 2);
  EXPECT_DOUBLE_EQ(doubler["model"]["capacitance_uF"].get<double>(), 2 * bridge["model"]["capacitance_uF"].get<double>());
  EXPECT_FALSE(doubler.contains("negative_mean_output_V"));

  const ReportRun netlist = RunReport({"16", "4000", "10", "-c", kCatalog, "--netlist", "--topology", "doubler"});
  ASSERT_EQ(netlist.exitCode, 0) << netlist.err;
  for (const char* line : {"\nV1 e m SIN(", "\nD1 d1 out DDOUB\n", "\nD2 0 j DDOUB\n", "\nC1A capa m ", "\nC1B m capb ",
                           "\nRLOAD out 0 ", "\n.ic v(capa)="}) {
    EXPECT_NE(netlist.out.find(line), std::string::npos) << line << "\n" << netlist.out;
  }
  const ReportRun emptied =
      RunReport({"16", "4000", "10", "-c", kCatalog, "--simulate", "--topology", "doubler", "--capacitance-uf", "22"});
  EXPECT_EQ(emptied.exitCode, 1);
  EXPECT_NE(emptied.err.find("второй диод открывается в том же полупериоде"), std::string::npos) << emptied.err;
  EXPECT_EQ(emptied.err.find("крайнем случае"), std::string::npos) << "the nominal circuit itself: " << emptied.err;

  // Where the nominal circuit simulates and a corner does not (a 4.7 mH
  // choke of a C-L-C filter after the doubler rings the pair empty at low
  // mains with C -20 %), the message names the corner; nothing is written.
  const QTemporaryDir folder;
  const QString written = folder.filePath(QStringLiteral("corner.json"));
  const ReportRun corner = RunReport({"16", "4000", "10", "-c", kCatalog, "--simulate", "--json", "--topology",
                                      "doubler", "--filter", "clc", "--choke-mh", "4.7", "-s", ",", "-o", written});
  EXPECT_EQ(corner.exitCode, 1);
  EXPECT_NE(corner.err.find("в крайнем случае «Сеть −10 %, C −20 %»: нагрузка разряжает конденсатор удвоителя"),
            std::string::npos)
      << corner.err;
  EXPECT_FALSE(QFile::exists(written));
}

// --filter crc: the JSON names the filter and adds its parts (the defaults
// or those given) to the model, only for it; the text names it; the netlist
// hangs the load on the second capacitor at `out`.
TEST(SimulateRunTest, FilterCrcAddsItsParts) {
  // A light supply (80 Ohm, Rf 4 Ohm by default): w Rf C2 about 5.5.
  const QStringList design = {"16", "200", "100", "--capacitance-uf", "2200"};
  const Json plain = RunSimulation(design);
  const Json crc = RunSimulation(design + QStringList{"--filter", "crc"});
  const Json given =
      RunSimulation(design + QStringList{"--filter", "crc", "--filter-ohm", "0.5", "--second-capacitance-uf", "470"});
  EXPECT_FALSE(plain["model"].contains("filter_ohm"));
  EXPECT_FALSE(plain["model"].contains("second_capacitance_uF"));
  EXPECT_EQ(crc["filter"], "crc");
  EXPECT_EQ(crc["topology"], "bridge");
  EXPECT_NEAR(crc["model"]["filter_ohm"].get<double>(), 0.05 * crc["model"]["load_ohm"].get<double>(), 1e-12);
  EXPECT_EQ(crc["model"]["second_capacitance_uF"].get<double>(), crc["model"]["capacitance_uF"].get<double>());
  EXPECT_EQ(given["model"]["filter_ohm"].get<double>(), 0.5);
  EXPECT_EQ(given["model"]["second_capacitance_uF"].get<double>(), 470);
  EXPECT_LT(crc["ripple_pp_V"].get<double>(), plain["ripple_pp_V"].get<double>() / 3) << "the second stage smooths";
  EXPECT_LT(crc["mean_output_V"].get<double>(), plain["mean_output_V"].get<double>()) << "the resistor drops";

  const ReportRun text = RunReport({"16", "4000", "10", "-c", kCatalog, "--simulate", "--filter", "crc",
                                    "--filter-ohm", "0.5", "--second-capacitance-uf", "470"});
  EXPECT_NE(text.out.find("\nФильтр: фильтр CRC: резистор 0.5 Ом, второй конденсатор 470 мкФ\n"), std::string::npos)
      << text.out;
  const ReportRun netlist = RunReport({"16", "4000", "10", "-c", kCatalog, "--netlist", "--filter", "crc"});
  EXPECT_EQ(netlist.exitCode, 0) << netlist.err;
  EXPECT_NE(netlist.out.find("\nD1 d1 rect DBRIDGE\n"), std::string::npos) << netlist.out;
  EXPECT_NE(netlist.out.find("\nRF rect out "), std::string::npos) << netlist.out;
  EXPECT_NE(netlist.out.find("\nRLOAD out 0 "), std::string::npos) << netlist.out;
  EXPECT_NE(netlist.out.find(" v(out)="), std::string::npos) << "both capacitors start at their steady state";
}

// --filter lc: the JSON gives the critical inductance and the choke's
// parts (the defaults or those given), only for it; below the critical
// inductance it warns; the netlist sets the choke's current with uic.
TEST(SimulateRunTest, FilterLcAddsTheChokeAndItsCriticalInductance) {
  const QStringList design = {"16", "4000", "10"};
  const Json plain = RunSimulation(design);
  const Json lc = RunSimulation(design + QStringList{"--filter", "lc"});
  const Json small = RunSimulation(design + QStringList{"--filter", "lc", "--choke-mh", "2.2", "--choke-ohm", "0.05"});
  const Json half = RunSimulation(design + QStringList{"--filter", "lc", "--topology", "half-wave"});
  EXPECT_FALSE(plain.contains("critical_inductance_mH"));
  EXPECT_FALSE(plain["model"].contains("choke_mH"));
  EXPECT_FALSE(plain["model"].contains("choke_ohm"));
  EXPECT_EQ(lc["filter"], "lc");
  // 4 Ohm at 50 Hz: R / (3 w) = 4.24 mH; twice that up to E6: 10 mH.
  EXPECT_NEAR(lc["critical_inductance_mH"].get<double>(), 4.2441318, 1e-6);
  EXPECT_EQ(lc["model"]["choke_mH"].get<double>(), 10);
  EXPECT_NEAR(lc["model"]["choke_ohm"].get<double>(), 0.03 * lc["model"]["load_ohm"].get<double>(), 1e-12);
  EXPECT_FALSE(lc["model"].contains("filter_ohm")) << "the CRC filter's parts are not the choke's";
  EXPECT_EQ(small["model"]["choke_mH"].get<double>(), 2.2);
  EXPECT_EQ(small["model"]["choke_ohm"].get<double>(), 0.05);
  EXPECT_TRUE(half["critical_inductance_mH"].is_null()) << "the half-wave rectifier has none";

  const auto warns = [](const Json& j, const std::string& part) {
    for (const Json& line : j["warnings"]) {
      if (line.get<std::string>().find(part) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_FALSE(warns(lc, "дросселя"));
  EXPECT_TRUE(warns(small, "Индуктивность дросселя 2.2 мГн меньше критической 4.2 мГн")) << small["warnings"];
  EXPECT_TRUE(warns(half, "прерывается в каждом периоде")) << half["warnings"];
  // Above the critical inductance the output is about 0.90 of the RMS,
  // well below the capacitor filter's 1.4.
  EXPECT_LT(lc["mean_output_V"].get<double>(), 0.85 * plain["mean_output_V"].get<double>());

  const ReportRun text = RunReport({"16", "4000", "10", "-c", kCatalog, "--simulate", "--filter", "lc"});
  EXPECT_NE(text.out.find("\nФильтр: фильтр LC (дроссель на входе): дроссель 10 мГн, 0.12 Ом\n"), std::string::npos)
      << text.out;
  const ReportRun netlist = RunReport({"16", "4000", "10", "-c", kCatalog, "--netlist", "--filter", "lc"});
  EXPECT_EQ(netlist.exitCode, 0) << netlist.err;
  EXPECT_NE(netlist.out.find("\nL1 rect choke 0.01 IC="), std::string::npos) << netlist.out;
  EXPECT_NE(netlist.out.find("\nRL choke out 0.12\n"), std::string::npos) << netlist.out;
  EXPECT_NE(netlist.out.find(" uic\n"), std::string::npos) << netlist.out;
}

// --filter clc: the choke and the second capacitor in the JSON's model, the
// text and the netlist.
TEST(SimulateRunTest, FilterClcAddsTheChokeAndTheSecondCapacitor) {
  const QStringList design = {"16", "4000", "10"};
  const Json plain = RunSimulation(design);
  const Json clc = RunSimulation(design + QStringList{"--filter", "clc"});
  const Json given = RunSimulation(design + QStringList{"--filter", "clc", "--choke-mh", "47", "--choke-ohm", "0.2",
                                                        "--second-capacitance-uf", "4700"});
  EXPECT_EQ(clc["filter"], "clc");
  EXPECT_FALSE(clc.contains("critical_inductance_mH")) << "a capacitor input has none";
  EXPECT_FALSE(clc["model"].contains("filter_ohm"));
  // 2200 uF at 100 Hz: 11 / (w^2 C2) = 12.7 mH, up to E6.
  EXPECT_EQ(clc["model"]["choke_mH"].get<double>(), 15);
  EXPECT_NEAR(clc["model"]["choke_ohm"].get<double>(), 0.03 * clc["model"]["load_ohm"].get<double>(), 1e-12);
  EXPECT_EQ(clc["model"]["second_capacitance_uF"].get<double>(), clc["model"]["capacitance_uF"].get<double>());
  EXPECT_EQ(given["model"]["choke_mH"].get<double>(), 47);
  EXPECT_EQ(given["model"]["choke_ohm"].get<double>(), 0.2);
  EXPECT_EQ(given["model"]["second_capacitance_uF"].get<double>(), 4700);
  EXPECT_LT(clc["ripple_pp_V"].get<double>(), plain["ripple_pp_V"].get<double>() / 5) << "the choke smooths";
  EXPECT_LT(given["ripple_pp_V"].get<double>(), clc["ripple_pp_V"].get<double>() / 5) << "a larger L C2 smooths more";

  const ReportRun text = RunReport({"16", "4000", "10", "-c", kCatalog, "--simulate", "--filter", "clc"});
  EXPECT_NE(text.out.find("\nФильтр: фильтр CLC: дроссель 15 мГн, 0.12 Ом, второй конденсатор 2200 мкФ\n"),
            std::string::npos)
      << text.out;
  const ReportRun netlist = RunReport({"16", "4000", "10", "-c", kCatalog, "--netlist", "--filter", "clc"});
  EXPECT_EQ(netlist.exitCode, 0) << netlist.err;
  EXPECT_NE(netlist.out.find("\nL1 rect choke 0.015 IC="), std::string::npos) << netlist.out;
  EXPECT_NE(netlist.out.find("\nC2 out 0 0.0022\n"), std::string::npos) << netlist.out;
  EXPECT_NE(netlist.out.find(" v(out)="), std::string::npos) << netlist.out;
  EXPECT_NE(netlist.out.find(" uic\n"), std::string::npos) << netlist.out;
}

class SimulateRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(SimulateRefusalTest, ExitsWithTwoAndSaysWhy) { ExpectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Arguments, SimulateRefusalTest,
    ::testing::Values(Refusal{{"--simulate", "1:5", "4000", "10"}, "моделируется один расчёт"},
                      Refusal{{"--simulate", "--netlist", "16", "4000", "10"}, "задаётся что-то одно"},
                      Refusal{{"--netlist", "--json", "16", "4000", "10"}, "без --json"},
                      Refusal{{"--mains-hz", "60", "16", "4000", "10"}, "только с --simulate или --netlist"},
                      Refusal{{"--simulate", "--mains-hz", "0", "16", "4000", "10"}, "--mains-hz: \"0\""},
                      Refusal{{"--simulate", "--esr-ohm", "-1", "16", "4000", "10"},
                              "--esr-ohm: \"-1\" — меньше наименьшего допустимого 0 Ом; ESR конденсатора задаётся "
                              "числом от 0 до 100 Ом"},
                      Refusal{{"--simulate", "--capacitance-uf", "1e", "16", "4000", "10"}, "\"1e\" — это не число"},
                      Refusal{{"--simulate", "--diode-rs-ohm", "100", "16", "4000", "10"}, "--diode-rs-ohm"},
                      Refusal{{"--simulate", "--switch-on", "16", "4000", "10"}, "--switch-on: схема включения"},
                      Refusal{{"--netlist", "--surge-limit-A", "5", "16", "4000", "10"}, "только с --simulate"},
                      Refusal{{"--netlist", "--transformer", "auto", "16", "4000", "10"},
                              "--transformer задаётся только с --simulate"},
                      Refusal{{"--simulate", "--transformer", "PTC7 10V×2", "16", "4000", "10"},
                              "--transformer: \"PTC7 10V×2\" — нет в таблице transformers.csv"},
                      Refusal{{"--simulate", "--surge-limit-A", "0", "16", "4000", "10"}, "--surge-limit-A: \"0\""},
                      Refusal{{"--simulate", "--secondary-open-v", "17", "16", "4000", "10"},
                              "--secondary-open-v: напряжение без нагрузки ниже номинального 17.77 В"},
                      Refusal{{"--simulate", "--secondary-rated-v", "0", "16", "4000", "10"},
                              "--secondary-rated-v: \"0\""},
                      Refusal{{"--simulate", "--mains-tolerance", "60", "16", "4000", "10"},
                              "--mains-tolerance: \"60\" — задаётся числом процентов от 0 до 50"},
                      Refusal{{"--simulate", "--capacitor-tolerance", "-1", "16", "4000", "10"},
                              "--capacitor-tolerance: \"-1\" — задаётся числом процентов от 0 до 90"},
                      Refusal{{"--mains-tolerance", "5", "16", "4000", "10"}, "--mains-tolerance задаётся только с --simulate"},
                      Refusal{{"--topology", "half-wave", "16", "4000", "10"}, "только с --simulate или --netlist"},
                      Refusal{{"--simulate", "--topology", "halfwave", "16", "4000", "10"},
                              "--topology: \"halfwave\" — выпрямитель задаётся одним из слов: bridge, half-wave, "
                              "centre-tap, dual, doubler"}));

// A filter's parts belong to it: given with another filter, or out of their
// range, they are refused with the reason.
INSTANTIATE_TEST_SUITE_P(
    Filters, SimulateRefusalTest,
    ::testing::Values(Refusal{{"--filter", "crc", "16", "4000", "10"}, "только с --simulate или --netlist"},
                      Refusal{{"--simulate", "--filter", "rc", "16", "4000", "10"},
                              "--filter: \"rc\" — фильтр задаётся одним из слов: c, crc, clc, lc"},
                      Refusal{{"--simulate", "--filter-ohm", "1", "16", "4000", "10"},
                              "--filter-ohm задаётся только с --filter crc"},
                      Refusal{{"--simulate", "--filter", "clc", "--filter-ohm", "1", "16", "4000", "10"},
                              "--filter-ohm задаётся только с --filter crc"},
                      Refusal{{"--netlist", "--filter", "c", "--second-capacitance-uf", "100", "16", "4000", "10"},
                              "--second-capacitance-uf задаётся только с --filter crc или clc"},
                      Refusal{{"--simulate", "--filter", "crc", "--filter-ohm", "0", "16", "4000", "10"},
                              "--filter-ohm: \"0\" — меньше наименьшего допустимого 0.001 Ом"},
                      Refusal{{"--simulate", "--filter", "crc", "--second-capacitance-uf", "2e6", "16", "4000", "10"},
                              "--second-capacitance-uf: \"2e6\" — больше наибольшего допустимого 1000000 мкФ"},
                      Refusal{{"--simulate", "--filter", "crc", "--choke-mh", "10", "16", "4000", "10"},
                              "--choke-mh задаётся только с --filter lc или clc"},
                      Refusal{{"--netlist", "--choke-ohm", "1", "16", "4000", "10"},
                              "--choke-ohm задаётся только с --filter lc или clc"},
                      Refusal{{"--simulate", "--filter", "lc", "--choke-mh", "0.01", "16", "4000", "10"},
                              "--choke-mh: \"0.01\" — меньше наименьшего допустимого 0.1 мГн"},
                      Refusal{{"--simulate", "--filter", "lc", "--choke-ohm", "-1", "16", "4000", "10"},
                              "--choke-ohm: \"-1\" — меньше наименьшего допустимого 0 Ом"}));

// Values a user (or a fuzzer) can type that once gave a raw library message,
// an English sentence, a non-finite netlist or a run of tens of seconds: each
// is refused before the simulation with the limit it breaks named.
INSTANTIATE_TEST_SUITE_P(
    Limits, SimulateRefusalTest,
    ::testing::Values(
        Refusal{{"--simulate", "--mains-hz", "1e-300", "16", "4000", "10"},
                "--mains-hz: \"1e-300\" — меньше наименьшего допустимого 10 Гц; частота сети задаётся числом от 10 "
                "до 1000 Гц"},
        Refusal{{"--simulate", "--mains-hz", "1e-4", "16", "4000", "10"}, "меньше наименьшего допустимого 10 Гц"},
        Refusal{{"--simulate", "--mains-hz", "1", "38", "9800", "149", "--winding-ohm", "0", "--esr-ohm", "0",
                 "--capacitance-uf", "1"},
                "меньше наименьшего допустимого 10 Гц"},
        Refusal{{"--simulate", "--mains-hz", "1001", "16", "4000", "10"}, "больше наибольшего допустимого 1000 Гц"},
        Refusal{{"--simulate", "--mains-hz", "+50", "16", "4000", "10"}, "\"+50\" — знак \"+\" не пишется"},
        Refusal{{"--simulate", "--mains-hz", "1e400", "16", "4000", "10"}, "число слишком велико по модулю"},
        Refusal{{"--simulate", "--mains-hz", "nan", "16", "4000", "10"}, "это не число"},
        Refusal{{"--simulate", "--winding-ohm", "1e30", "16", "4000", "10"},
                "--winding-ohm: \"1e30\" — больше наибольшего допустимого 10000 Ом"},
        Refusal{{"--simulate", "--capacitance-uf", "2e9", "16", "4000", "10"},
                "больше наибольшего допустимого 1000000 мкФ; ёмкость задаётся числом от 1 до 1000000 мкФ"},
        Refusal{{"--simulate", "--capacitance-uf", "1e12", "16", "4000", "10"}, "больше наибольшего допустимого"},
        Refusal{{"--simulate", "--capacitance-uf", "0.01", "--esr-ohm", "0", "16", "4000", "10"},
                "меньше наименьшего допустимого 1 мкФ"},
        Refusal{{"--simulate", "--capacitance-uf", "1e-30", "--esr-ohm", "1", "16", "4000", "10"},
                "меньше наименьшего допустимого 1 мкФ"},
        Refusal{{"--netlist", "--capacitance-uf", "1e-310", "88", "7900", "313"}, "--capacitance-uf: \"1e-310\""},
        Refusal{{"--simulate", "--diode-n", "0.01", "16", "4000", "10"},
                "--diode-n: \"0.01\" — меньше наименьшего допустимого 1; коэффициент неидеальности диода задаётся "
                "числом от 1 до 4"},
        Refusal{{"--simulate", "--diode-rs-ohm", "11", "16", "4000", "10"}, "больше наибольшего допустимого 10 Ом"},
        // Within 0 to 10 Ohm, but more than half of the diode's forward drop
        // (DA1: 1.1 V at 10 A): the fit's Is grew to hundreds of amperes.
        Refusal{{"--simulate", "--diode-rs-ohm", "0.0999", "16", "4000", "10"},
                "--diode-rs-ohm: не более 0.055 Ом для диода DA1: сопротивление может взять не больше половины его "
                "прямого падения 1.1 В при токе 10 А"},
        Refusal{{"--simulate", "--diode-rs-ohm", "0.0551", "16", "4000", "10"}, "не более 0.055 Ом для диода DA1"},
        Refusal{{"--netlist", "--diode-rs-ohm", "0.109", "16", "4000", "10"}, "не более 0.055 Ом для диода DA1"},
        // No winding gives less open-circuit than loaded, with its
        // resistance given or not.
        Refusal{{"--simulate", "--secondary-rated-v", "1000", "--secondary-open-v", "0.1", "--winding-ohm", "5", "16",
                 "4000", "10"},
                "--secondary-open-v: напряжение без нагрузки ниже номинального 1000 В; задайте его не ниже"},
        Refusal{{"--netlist", "--secondary-open-v", "17", "--winding-ohm", "0.2", "16", "4000", "10"},
                "--secondary-open-v: напряжение без нагрузки ниже номинального 17.77 В"}));

// The largest series resistance the refusal names is itself accepted.
TEST(SimulateRunTest, TheSeriesResistanceLimitNamedIsAccepted) {
  const ReportRun refused = RunReport({"12", "1000", "100", "-c", kCatalog, "--simulate", "--diode-rs-ohm", "1"});
  ASSERT_EQ(refused.exitCode, 2) << refused.err;
  const std::smatch limit = [&] {
    std::smatch m;
    std::regex_search(refused.err, m, std::regex("не более ([0-9.]+) Ом для диода"));
    return m;
  }();
  ASSERT_FALSE(limit.empty()) << refused.err;
  const Json accepted = RunSimulation({"12", "1000", "100", "--diode-rs-ohm", QString::fromStdString(limit[1])});
  EXPECT_EQ(accepted["model"]["diode_series_ohm"].get<double>(), std::stod(limit[1]));
  EXPECT_LT(accepted["model"]["diode_saturation_A"].get<double>(), 1e-3) << "no longer amperes";
}

// The trial's slow runs: one work budget for the whole run, so that each
// ends (the S2 designs finish; the others are refused with the reason)
// instead of spending seconds; a refusal says in Russian why.
class SimulateBudgetTest : public ::testing::TestWithParam<QStringList> {};

TEST_P(SimulateBudgetTest, FinishesOrSaysWhy) {
  QStringList arguments = GetParam();
  arguments << "-c" << kCatalog;
  const ReportRun run = RunReport(arguments);
  if (run.exitCode == 1) {
    EXPECT_NE(run.err.find("Схему не удалось промоделировать: "), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    return;
  }
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(run.out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    TrialCommands, SimulateBudgetTest,
    ::testing::Values(
        QStringList{"49", "800", "3", "--simulate", "--topology", "doubler", "--filter", "clc", "--winding-ohm", "100",
                    "--choke-ohm", "10000", "--transformer", "none"},
        QStringList{"49", "800", "3", "--netlist", "--switch-on", "--topology", "doubler", "--filter", "clc",
                    "--winding-ohm", "100", "--choke-ohm", "10000"},
        QStringList{"5", "3000", "5", "--simulate", "--topology", "half-wave", "--filter", "clc", "--diode-n", "3.184",
                    "--mains-tolerance", "0", "--mains-hz", "196.2", "--capacitance-uf", "437600", "--choke-mh",
                    "5.149", "--choke-ohm", "9967"},
        QStringList{"16", "500", "500", "--simulate", "--filter", "clc", "--mains-hz", "10"}));

// A switch-on that charges for longer than a run may follow is refused with
// its own reason, not with the steady state's.
TEST(SimulateRunTest, ASwitchOnTooLongToFollowIsRefusedWithItsReason) {
  const ReportRun run = RunReport({"49", "800", "3", "-c", kCatalog, "--simulate", "--topology", "doubler", "--filter",
                                   "clc", "--choke-ohm", "10000", "--transformer", "none", "--capacitor", "none"});
  EXPECT_EQ(run.exitCode, 1) << run.out;
  EXPECT_NE(run.err.find("включение не удалось проследить до 90 %"), std::string::npos) << run.err;
}

// The time to 90 % aims at the store's steady mean, which its charge reaches:
// an ESR far above the load's resistance no longer puts it out of reach.
TEST(SimulateRunTest, TimeToNinetyIsReachedWithALargeEsr) {
  for (const QStringList& design : {QStringList{"3", "800", "372"}, QStringList{"1", "10000", "1000"},
                                    QStringList{"5", "100", "1000", "--topology", "centre-tap"}}) {
    const Json figures = RunSimulation(design);
    EXPECT_TRUE(figures["switch_on"]["time_to_90_ms"].is_number()) << design.join(' ').toStdString();
  }
}

// No limiter needed: the run with it is the run without it, shown alike.
TEST(SimulateRunTest, NoLimiterNeededShowsTheSameRun) {
  const Json s = RunSimulation({"16", "4000", "10", "--surge-limit-A", "100000"})["switch_on"];
  EXPECT_EQ(s["ntc_cold_ohm"].get<double>(), 0.0);
  EXPECT_EQ(s["peak_with_ntc_A"].get<double>(), s["peak_A"].get<double>());
}

// The model's capacitance in JSON is the one given, to the last digit: the
// conversion to farads and back does not turn 2200 into 2199.9999999999995.
TEST(SimulateRunTest, CapacitanceComesBackAsGiven) {
  for (const char* uF : {"2200", "6.8", "100", "220", "680", "68000", "100000"}) {
    const ReportRun run =
        RunReport({"16", "4000", "10", "-c", kCatalog, "--simulate", "--json", "--capacitance-uf", uF});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Exactly, not within a few units in the last place.
    EXPECT_EQ(Json::parse(run.out)["model"]["capacitance_uF"].get<double>(), std::stod(uF)) << uF;
  }
}

// Circuits at the edges of the limits, and the ones the review found wrong:
// each either gives a steady state (the waveform repeats and the bridge's
// diodes carry the load's mean current) or is refused with its Russian
// reason, never a raw library message or a figure off by a hundred times.
class SimulateEdgeTest : public ::testing::TestWithParam<QStringList> {};

TEST_P(SimulateEdgeTest, SteadyStateOrReason) {
  QStringList arguments = GetParam();
  arguments << "-c" << kCatalog << "--simulate" << "--json";
  const ReportRun run = RunReport(arguments);
  if (run.exitCode == 1) {
    EXPECT_NE(run.err.find("Схему не удалось промоделировать: "), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("root"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    return;
  }
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Json figures = Json::parse(run.out);
  const double load_A = figures["mean_output_V"].get<double>() / figures["model"]["load_ohm"].get<double>();
  EXPECT_NEAR(2 * figures["diode_mean_A"].get<double>(), load_A, 0.02 * load_A) << "charge balance";
  EXPECT_GT(figures["mean_output_V"].get<double>(), 0.0);
  EXPECT_LE(figures["max_output_V"].get<double>(), figures["model"]["secondary_open_circuit_rms_V"].get<double>() * 1.4143);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimulateEdgeTest,
    ::testing::Values(
        QStringList{"100", "10000", "1", "--winding-ohm", "1e-4", "--esr-ohm", "0", "--diode-rs-ohm", "0"},
        QStringList{"16", "4000", "10", "--winding-ohm", "0", "--esr-ohm", "0", "--diode-rs-ohm", "0"},
        QStringList{"100", "10000", "1", "--winding-ohm", "0", "--esr-ohm", "0", "--diode-rs-ohm", "0"},
        QStringList{"16", "4000", "10", "--capacitance-uf", "1", "--esr-ohm", "0"},
        QStringList{"38", "9800", "149", "--mains-hz", "10", "--winding-ohm", "0", "--esr-ohm", "0",
                    "--capacitance-uf", "1"},
        QStringList{"1", "100", "1", "--mains-hz", "1000", "--capacitance-uf", "1000000", "--esr-ohm", "100"},
        QStringList{"100", "100", "1", "--mains-hz", "10", "--capacitance-uf", "1", "--winding-ohm", "100",
                    "--diode-n", "4"}));

}  // namespace
}  // namespace dorvantel::testing
