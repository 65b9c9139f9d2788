// --capacitor and --capacitors: the capacitors one can order, chosen from
// the table and checked in the simulation, as the command line shows them.
#include <QTemporaryDir>

#include <regex>

#include <gtest/gtest.h>

#include "simulation_run.h"

namespace dorvantel::testing {
namespace {

constexpr char kHeader[] =
    "part,maker,series,capacitance_uF,rated_V,ripple_A,ripple_at_C,ripple_at_Hz,tan_delta,tan_delta_at_Hz,esr_ohm,"
    "esr_at_Hz,esr_at_C,diameter_mm,length_mm,life_h,life_at_C,source\n";

// 16 V at 4 A: the part named carries its share of the ripple simulated
// with its own ESR, stands the high-mains no-load voltage and covers the
// capacitance; its endurance follows the 10 degree rule at the ambient.
TEST(CapacitorRunTest, ChosenPartCarriesItsRippleWithItsOwnEsr) {
  const Json o = RunSimulation({"16", "4000", "10"});
  ASSERT_TRUE(o.contains("capacitor_part")) << o.dump();
  const Json& p = o["capacitor_part"];
  for (const char* key : {"maker", "series", "part", "count", "capacitance_uF", "rated_V", "ripple_rating_A", "ripple_A",
                          "esr_ohm", "endurance_h", "source", "ripple_Hz", "ambient_C", "needed", "unmet"}) {
    EXPECT_TRUE(p.contains(key)) << key;
  }
  ASSERT_TRUE(p["part"].is_string()) << p.dump();
  const int count = p["count"].get<int>();
  EXPECT_GE(count, 1);
  EXPECT_LE(count, 6);
  EXPECT_GE(count * p["capacitance_uF"].get<double>(), 2200);
  EXPECT_GE(p["rated_V"].get<double>(), o["corners"]["high_mains_no_load"]["max_output_V"].get<double>());
  EXPECT_LE(p["ripple_A"].get<double>(), p["ripple_rating_A"].get<double>());
  EXPECT_NEAR(p["ripple_A"].get<double>() * count, p["needed"]["ripple_A"].get<double>(), 1e-9);
  EXPECT_EQ(p["esr_ohm"], o["model"]["esr_ohm"]) << "the figures are simulated with the part's ESR";
  EXPECT_EQ(p["ripple_Hz"], 100.0);
  EXPECT_TRUE(p["unmet"].empty());
  EXPECT_FALSE(o.contains("second_capacitor_part"));

  // Twenty degrees warmer: a quarter of the life.
  const Json warm = RunSimulation({"16", "4000", "10", "--ambient-C", "60"});
  ASSERT_EQ(warm["capacitor_part"]["part"], p["part"]);
  EXPECT_NEAR(warm["capacitor_part"]["endurance_h"].get<double>() * 4, p["endurance_h"].get<double>(), 1e-6);

  // Without the choice the ESR stays the estimate's.
  const Json none = RunSimulation({"16", "4000", "10", "--capacitor", "none"});
  EXPECT_TRUE(none["capacitor_part"].is_null());
  EXPECT_NE(none["model"]["esr_ohm"], o["model"]["esr_ohm"]);
}

TEST(CapacitorRunTest, SecondCapacitorOfTheCrcFilterGetsAPartOfItsOwn) {
  const Json o = RunSimulation({"12", "500", "10", "--filter", "crc"});
  ASSERT_TRUE(o.contains("second_capacitor_part")) << o.dump();
  EXPECT_TRUE(o["second_capacitor_part"]["part"].is_string());
  EXPECT_LT(o["second_capacitor_part"]["needed"]["ripple_A"].get<double>(),
            o["capacitor_part"]["needed"]["ripple_A"].get<double>());
}

// A named part in the fewest that cover; what it fails is said.
TEST(CapacitorRunTest, NamedPartIsFoundByItsStartAndChecked) {
  const Json o = RunSimulation({"16", "4000", "10", "--capacitor", "eeufr1v471l"});
  const Json& p = o["capacitor_part"];
  EXPECT_EQ(p["part"], "EEUFR1V471L( )") << "the table's spelling, whatever the case typed";
  EXPECT_GE(p["count"].get<int>(), 5) << "470 uF parts for 2200 uF";

  // 25 V at 1 A: more than 35 V at high mains with no load.
  const Json low = RunSimulation({"25", "1000", "10", "--capacitor", "EEUFR1V471L"});
  bool said = false;
  for (const Json& w : low["warnings"]) said |= w.get<std::string>().find("больше номинального 35 В") != std::string::npos;
  EXPECT_TRUE(said) << low["warnings"];
  EXPECT_EQ(low["capacitor_part"]["unmet"][0], "voltage");
}

TEST(CapacitorRunTest, OwnTableWhereNothingServesSaysWhichNeed) {
  QTemporaryDir folder;
  const QString table = folder.filePath("mine.csv");
  WriteBytes(table, std::string(kHeader) +
                        "LOW16,Maker,S,4700,16,3.0,105,120,0.2,120,,,,16,25,2000,105,bench drawer\n"
                        "BIG35,Maker,S,2200,35,0.5,105,120,0.2,120,,,,16,25,2000,105,bench drawer\n");
  // LOW16 stands below the 27 V at high mains; BIG35 covers 2200 uF, but
  // six of it carry 6 x 0.5 x sqrt(100/120) = 2.7 A against some 5 A.
  const Json o = RunSimulation({"16", "4000", "10", "--capacitors", table});
  EXPECT_TRUE(o["capacitor_part"]["part"].is_null());
  ASSERT_EQ(o["capacitor_part"]["unmet"].size(), 1u) << o["capacitor_part"];
  EXPECT_EQ(o["capacitor_part"]["unmet"][0], "ripple_current") << o["capacitor_part"];
  bool said = false;
  for (const Json& w : o["warnings"]) said |= w.get<std::string>().find("ток пульсаций") != std::string::npos;
  EXPECT_TRUE(said) << o["warnings"];
}

TEST(CapacitorRunTest, RefusesWhatItCannotUse) {
  ExpectRefused({{"--simulate", "--capacitor", "EEUFR1V471", "16", "4000", "10"}, "EEUFR1V471L( )"});
  ExpectRefused({{"--simulate", "--capacitor", "NOSUCHPART", "16", "4000", "10"}, "нет в таблице capacitors.csv"});
  ExpectRefused({{"--capacitor", "auto", "16", "4000", "10"}, "--capacitor задаётся только с --simulate"});
  QTemporaryDir folder;
  const QString broken = folder.filePath("broken.csv");
  WriteBytes(broken, std::string(kHeader) + "X,M,S,abc,25,1,105,120,,,,,,10,20,,,p\n");
  const ReportRun run = RunReport({"16", "4000", "10", "-c", kCatalog, "--simulate", "--capacitors", broken});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("broken.csv, строка 2, столбец capacitance_uF"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace dorvantel::testing

namespace dorvantel::testing {
namespace {

// No row of the table fits 16 V at 4 A: the transformer to order, under the
// table's keys, with kind to_order; a fitting row stays kind table.
TEST(TransformerOrderRunTest, NoRowFitsGivesTheTransformerToOrder) {
  const Json o = RunSimulation({"16", "4000", "10"});
  const Json& t = o["transformer"];
  ASSERT_TRUE(t.is_object()) << o.dump();
  EXPECT_EQ(t["kind"], "to_order");
  EXPECT_EQ(t["secondary_V"], 18.0);
  EXPECT_EQ(t["regulation_from"], "estimate");
  EXPECT_LE(t["used_VA"].get<double>(), t["VA"].get<double>());
  EXPECT_NE(t["source"].get<std::string>().find("R10"), std::string::npos) << t["source"];
  EXPECT_GT(t["off_load_V"].get<double>(), 18.0);
  for (const char* key : {"name", "series", "construction", "connection", "secondary_A", "regulation_pct",
                          "regulation_used_pct", "secondary_rms_A", "load_ratio", "capacitor_input_factor", "model",
                          "figures"}) {
    EXPECT_TRUE(t.contains(key)) << key;
  }
  const Json fits = RunSimulation({"12", "200", "100"});
  ASSERT_TRUE(fits["transformer"].is_object()) << fits.dump();
  EXPECT_EQ(fits["transformer"]["kind"], "table");
  EXPECT_TRUE(RunSimulation({"16", "4000", "10", "--transformer", "none"})["transformer"].is_null());
}

}  // namespace
}  // namespace dorvantel::testing

namespace dorvantel::testing {
namespace {

// 16 V at 4 A (the small catalog's diode): the parts chosen on the
// estimated winding would not carry their share with the transformer to
// order, whose lower winding resistance draws more ripple at high mains; they
// are chosen again on the design with that transformer, and carry it there.
TEST(CapacitorRunTest, PartsAreChosenAgainForTheTransformersWinding) {
  const Json o = RunSimulation({"16", "4000", "10"});
  const Json& p = o["capacitor_part"];
  ASSERT_TRUE(p["part"].is_string()) << p;
  ASSERT_EQ(o["transformer"]["kind"], "to_order") << o["transformer"];
  for (const Json& w : o["warnings"]) {
    EXPECT_EQ(w.get<std::string>().find("с трансформатором ток пульсаций"), std::string::npos) << w;
  }
  EXPECT_LE(p["ripple_A"].get<double>(), p["ripple_rating_A"].get<double>());
  // The share at nominal mains with the transformer lies below the rating too.
  const double nominal_share =
      o["transformer"]["figures"]["capacitor_ripple_rms_A"].get<double>() / p["count"].get<double>();
  EXPECT_LT(nominal_share, p["ripple_rating_A"].get<double>());
}

}  // namespace
}  // namespace dorvantel::testing
