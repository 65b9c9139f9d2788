// The simulation against ngspice: the netlist that the program writes for a
// design, run by Debian's ngspice in batch, must give the same mean output,
// ripple and diode peak within 2 %, and at the corners (the source at 0.9 and
// 1.1 of its amplitude, the load removed for no load) the same trough and
// peak within 1 %; the switch-on's deck, the same first peak and time to 90 %
// within 5 %.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "design_fields.h"
#include "simulation/capacitor_choice.h"
#include "simulation/corners.h"
#include "simulation/netlist.h"
#include "simulation/steady_state.h"
#include "simulation/supply_model.h"
#include "simulation/switch_on.h"
#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

struct SpiceCase {
  const char* why;
  int volts, milliamps, millivolts;
  double mains_hz = 50;
};

void PrintTo(const SpiceCase& c, std::ostream* os) {
  *os << c.volts << " V " << c.milliamps << " mA " << c.millivolts << " mV " << c.mains_hz << " Hz";
}

// The .meas results that ngspice prints ("mean_output_v = 1.58e+01 ...").
std::map<std::string, double> RunNgspice(const std::string& netlist, const char* required = "mean_output_v") {
  char folder[] = "/tmp/dorvantel-spice-XXXXXX";
  if (mkdtemp(folder) == nullptr) throw std::runtime_error("no temporary folder");
  const std::filesystem::path file = std::filesystem::path(folder) / "supply.cir";
  std::ofstream(file) << netlist;
  const std::string command = std::string(DORVANTEL_NGSPICE) + " -b " + file.string() + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  std::array<char, 4096> buffer;
  while (pipe && fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) output += buffer.data();
  pipe.reset();
  std::filesystem::remove_all(folder);

  std::map<std::string, double> measured;
  const std::regex line(R"(^\s*(\w+)\s*=\s*([-+0-9.eE]+))");
  std::istringstream lines(output);
  for (std::string l; std::getline(lines, l);) {
    std::smatch m;
    if (std::regex_search(l, m, line)) measured[m[1]] = std::stod(m[2]);
  }
  if (measured.count(required) == 0) throw std::runtime_error("ngspice measured nothing:\n" + output);
  return measured;
}

// The negative rail of the ± rails: ngspice runs both rails, the
// simulation mirrors the positive one.
void ExpectNegativeRailAgrees(const SimulationResult& r, const std::map<std::string, double>& spice) {
  ASSERT_TRUE(r.negative_mean_output_V && r.negative_ripple_pp_V);
  EXPECT_NEAR(*r.negative_mean_output_V, spice.at("negative_mean_output_v"), 0.02 * r.mean_output_V);
  const double ripple = spice.at("negative_max_output_v") - spice.at("negative_min_output_v");
  EXPECT_NEAR(*r.negative_ripple_pp_V, ripple, 0.02 * ripple);
}

// The circuit's steady state against ngspice on the program's own netlist,
// started from it: ngspice stays there (no drift), and the mean output, the
// ripple and the diode's peak agree within 2 %, both rails of the ± rails.
void ExpectAgreesWithNgspice(const Circuit& d, const std::string& why) {
  const SimulationResult r = Simulate(d);
  const auto spice = RunNgspice(Netlist(d, SteadyFilterState(d, r), why));

  EXPECT_NEAR(spice.at("mean_output_earlier_v"), spice.at("mean_output_v"), 1e-3 * r.mean_output_V)
      << "ngspice drifts: the steady state it started from is not its own";
  EXPECT_NEAR(r.mean_output_V, spice.at("mean_output_v"), 0.02 * r.mean_output_V);
  const double ripple = spice.at("max_output_v") - spice.at("min_output_v");
  EXPECT_NEAR(r.ripple_pp_V, ripple, 0.02 * ripple);
  EXPECT_NEAR(r.diode_peak_A, spice.at("diode_peak_a"), 0.02 * spice.at("diode_peak_a"));
  if (CaseOf(d.rectifier).negative_rail) ExpectNegativeRailAgrees(r, spice);
}

// The largest series resistance the command line lets a diode be given
// (half its drop at the rated current): the fitted Is stays small enough
// that ngspice's diode, which leaks -Is backwards, agrees with the
// simulation's conducting-or-blocking paths. Beyond the old limit (the
// whole drop) the two parted by an order of magnitude.
struct SeriesCase {
  SpiceCase design;
  double emission;
};
void PrintTo(const SeriesCase& c, std::ostream* os) {
  PrintTo(c.design, os);
  *os << " n = " << c.emission;
}
class NgspiceSeriesResistanceTest : public ::testing::TestWithParam<SeriesCase> {};
TEST_P(NgspiceSeriesResistanceTest, TheLargestAllowedAgreesWithinTwoPercent) {
  const SeriesCase& c = GetParam();
  const DesignValues v = testing::Designed(c.design.volts, c.design.milliamps, c.design.millivolts);
  DesignOverrides o;
  o.diode_series_ohm = LargestDiodeSeriesOhm(v);
  o.diode_emission = c.emission;
  ExpectAgreesWithNgspice(SupplyFromDesign(v, o).circuit, c.design.why);
}
INSTANTIATE_TEST_SUITE_P(Limit, NgspiceSeriesResistanceTest,
                         ::testing::Values(SeriesCase{{"the defaults, 10A2", 16, 4000, 10}, kDiodeEmission},
                                           SeriesCase{{"12 V at 1 A", 12, 1000, 100}, kDiodeEmission},
                                           SeriesCase{{"5 V at 300 mA", 5, 300, 50}, kDiodeEmission},
                                           SeriesCase{{"the largest emission coefficient", 12, 1000, 100},
                                                      kDiodeEmissionLimits.max}));

class NgspiceTest : public ::testing::TestWithParam<SpiceCase> {};

TEST_P(NgspiceTest, AgreesWithinTwoPercent) {
  const SpiceCase c = GetParam();
  DesignOverrides overrides;
  overrides.mains_hz = c.mains_hz;
  ExpectAgreesWithNgspice(
      SupplyFromDesign(testing::Designed(c.volts, c.milliamps, c.millivolts), overrides).circuit, c.why);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, NgspiceTest,
    ::testing::Values(SpiceCase{"the defaults", 16, 4000, 10}, SpiceCase{"the defaults at 60 Hz", 16, 4000, 10, 60},
                      SpiceCase{"smallest everything, 4.7 uF", 1, 100, 1000},
                      SpiceCase{"1 V at 10 A: the drops exceed the output", 1, 10000, 1},
                      SpiceCase{"100 V at 100 mA with 4.7 uF: ripple of tens of volts", 100, 100, 1000},
                      SpiceCase{"largest corner, Нет вариантов: 50000 uF", 100, 10000, 1},
                      SpiceCase{"100 V 10 A, small C", 100, 10000, 1000},
                      SpiceCase{"a small supply", 5, 300, 50}, SpiceCase{"22000 uF from the series' end", 24, 4400, 1},
                      SpiceCase{"mid range", 48, 2000, 100}));

// The other rectifiers' netlists, each from the design scaled for it:
// defaults at 50 and 60 Hz, a winding of no resistance (the source gets
// kSmallestSourceOhm, which keeps ngspice stepping), a small and a huge
// capacitor, both ends of the range; the bridge with no winding resistance
// too, which without that milliohm stops ngspice at its first time point.
struct SpiceRectifierCase {
  Rectifier rectifier;
  SpiceCase design;
  std::optional<double> winding_ohm = std::nullopt;
  std::optional<double> capacitance_uF = std::nullopt;
};

void PrintTo(const SpiceRectifierCase& c, std::ostream* os) {
  *os << CaseOf(c.rectifier).key << ", ";
  PrintTo(c.design, os);
  if (c.winding_ohm) *os << ", winding " << *c.winding_ohm << " Ohm";
  if (c.capacitance_uF) *os << ", " << *c.capacitance_uF << " uF";
}



class NgspiceRectifierTest : public ::testing::TestWithParam<SpiceRectifierCase> {};

TEST_P(NgspiceRectifierTest, AgreesWithinTwoPercent) {
  const SpiceRectifierCase c = GetParam();
  DesignOverrides overrides;
  overrides.rectifier = c.rectifier;
  overrides.mains_hz = c.design.mains_hz;
  overrides.winding_resistance_ohm = c.winding_ohm;
  overrides.capacitance_uF = c.capacitance_uF;
  const Circuit d =
      SupplyFromDesign(testing::Designed(c.design.volts, c.design.milliamps, c.design.millivolts), overrides).circuit;
  ExpectAgreesWithNgspice(d, c.design.why);
}

std::vector<SpiceRectifierCase> RectifierCases() {
  std::vector<SpiceRectifierCase> cases;
  for (const Rectifier rectifier : {Rectifier::HalfWave, Rectifier::CentreTap, Rectifier::Dual}) {
    for (const SpiceCase& design : {SpiceCase{"the defaults", 16, 4000, 10},
                                    SpiceCase{"the defaults at 60 Hz", 16, 4000, 10, 60},
                                    SpiceCase{"smallest everything, 4.7 uF", 1, 100, 1000},
                                    SpiceCase{"largest corner: the largest capacitor", 100, 10000, 1},
                                    SpiceCase{"100 V at 100 mA with 4.7 uF", 100, 100, 1000},
                                    SpiceCase{"a small supply", 5, 300, 50}}) {
      cases.push_back({rectifier, design});
    }
    cases.push_back({rectifier, SpiceCase{"no winding resistance", 16, 4000, 10}, 0.0});
  }
  // The doubler needs a capacitor that the load does not empty within the
  // period (else it is refused, Refusal::StackEmptied): its small
  // capacitor is given.
  for (const SpiceCase& design : {SpiceCase{"the defaults", 16, 4000, 10},
                                  SpiceCase{"the defaults at 60 Hz", 16, 4000, 10, 60},
                                  SpiceCase{"largest corner: the largest capacitor", 100, 10000, 1},
                                  SpiceCase{"22000 uF from the series' end, 60 Hz", 24, 4400, 1, 60},
                                  SpiceCase{"a light load", 30, 500, 20}}) {
    cases.push_back({Rectifier::Doubler, design});
  }
  cases.push_back({Rectifier::Doubler, SpiceCase{"100 V at 100 mA, a small capacitor", 100, 100, 1000}, std::nullopt,
                   22.0});
  cases.push_back({Rectifier::Doubler, SpiceCase{"no winding resistance", 16, 4000, 10}, 0.0});
  cases.push_back({Rectifier::Bridge, SpiceCase{"no winding resistance", 16, 4000, 10}, 0.0});
  cases.push_back({Rectifier::Bridge, SpiceCase{"no winding resistance, 60 Hz, the largest capacitor", 100, 10000, 1, 60},
                   0.0});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Rectifiers, NgspiceRectifierTest, ::testing::ValuesIn(RectifierCases()));

// The CRC filter's netlists: its two capacitors' `.ic`, the node `rect`
// between the rectifier and the resistor, the load on `out`. The defaults
// (Rf 5 % of the load, C2 = C1) and given parts, with the bridge and the
// centre tap, at 50 and 60 Hz, a small C2 and no winding resistance.
struct SpiceFilterCase {
  Rectifier rectifier;
  SpiceCase design;
  std::optional<double> filter_ohm = std::nullopt;
  std::optional<double> second_uF = std::nullopt;
  std::optional<double> winding_ohm = std::nullopt;
};

void PrintTo(const SpiceFilterCase& c, std::ostream* os) {
  *os << "crc, " << CaseOf(c.rectifier).key << ", ";
  PrintTo(c.design, os);
  if (c.filter_ohm) *os << ", Rf " << *c.filter_ohm << " Ohm";
  if (c.second_uF) *os << ", C2 " << *c.second_uF << " uF";
  if (c.winding_ohm) *os << ", winding " << *c.winding_ohm << " Ohm";
}

class NgspiceFilterTest : public ::testing::TestWithParam<SpiceFilterCase> {};

TEST_P(NgspiceFilterTest, AgreesWithinTwoPercent) {
  const SpiceFilterCase c = GetParam();
  DesignOverrides overrides;
  overrides.rectifier = c.rectifier;
  overrides.filter = Filter::Crc;
  overrides.mains_hz = c.design.mains_hz;
  overrides.filter_ohm = c.filter_ohm;
  overrides.second_capacitance_uF = c.second_uF;
  overrides.winding_resistance_ohm = c.winding_ohm;
  const Circuit d =
      SupplyFromDesign(testing::Designed(c.design.volts, c.design.milliamps, c.design.millivolts), overrides).circuit;
  ExpectAgreesWithNgspice(d, c.design.why);
}

std::vector<SpiceFilterCase> FilterCases() {
  std::vector<SpiceFilterCase> cases;
  for (const Rectifier rectifier : {Rectifier::Bridge, Rectifier::CentreTap, Rectifier::Dual}) {
    cases.push_back({rectifier, SpiceCase{"the defaults", 16, 4000, 10}});
    cases.push_back({rectifier, SpiceCase{"the defaults at 60 Hz", 16, 4000, 10, 60}});
    cases.push_back({rectifier, SpiceCase{"a small supply", 5, 300, 50}});
    cases.push_back({rectifier, SpiceCase{"100 V at 100 mA, a small C2", 100, 100, 1000}, 47.0, 10.0});
  }
  for (const Rectifier rectifier : {Rectifier::Bridge, Rectifier::CentreTap}) {
    cases.push_back({rectifier, SpiceCase{"no winding resistance", 16, 4000, 10}, 0.5, 4700.0, 0.0});
  }
  cases.push_back({Rectifier::Dual, SpiceCase{"no winding resistance", 16, 4000, 10}, 0.5, 4700.0, 0.0});
  cases.push_back({Rectifier::Dual, SpiceCase{"largest corner: the largest capacitor", 100, 10000, 1}});
  // The doubler's stack, then Rf and C2.
  cases.push_back({Rectifier::Doubler, SpiceCase{"the defaults", 16, 4000, 10}});
  cases.push_back({Rectifier::Doubler, SpiceCase{"the defaults at 60 Hz", 16, 4000, 10, 60}});
  cases.push_back({Rectifier::Doubler, SpiceCase{"22000 uF from the series' end", 24, 4400, 1}});
  cases.push_back({Rectifier::Doubler, SpiceCase{"a light load, given parts", 30, 500, 20}, 10.0, 100.0});
  cases.push_back({Rectifier::Doubler, SpiceCase{"no winding resistance", 16, 4000, 10}, 0.5, 4700.0, 0.0});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Filters, NgspiceFilterTest, ::testing::ValuesIn(FilterCases()));

// The CLC filter's netlists: both capacitors' `.ic` and the choke's IC=
// (with uic). The defaults (C2 = C1, the choke that divides the ripple by
// ten) on each rectifier, at 50 and 60 Hz, a small supply, given parts and
// no winding resistance.
struct SpiceClcCase {
  Rectifier rectifier;
  SpiceCase design;
  std::optional<double> choke_mH = std::nullopt;
  std::optional<double> choke_ohm = std::nullopt;
  std::optional<double> winding_ohm = std::nullopt;
};

void PrintTo(const SpiceClcCase& c, std::ostream* os) {
  *os << "clc, " << CaseOf(c.rectifier).key << ", ";
  PrintTo(c.design, os);
  if (c.choke_mH) *os << ", L " << *c.choke_mH << " mH";
  if (c.choke_ohm) *os << ", RL " << *c.choke_ohm << " Ohm";
  if (c.winding_ohm) *os << ", winding " << *c.winding_ohm << " Ohm";
}

class NgspiceClcTest : public ::testing::TestWithParam<SpiceClcCase> {};

TEST_P(NgspiceClcTest, AgreesWithinTwoPercent) {
  const SpiceClcCase c = GetParam();
  DesignOverrides overrides;
  overrides.rectifier = c.rectifier;
  overrides.filter = Filter::Clc;
  overrides.mains_hz = c.design.mains_hz;
  overrides.choke_mH = c.choke_mH;
  overrides.choke_ohm = c.choke_ohm;
  overrides.winding_resistance_ohm = c.winding_ohm;
  const Circuit d =
      SupplyFromDesign(testing::Designed(c.design.volts, c.design.milliamps, c.design.millivolts), overrides).circuit;
  ExpectAgreesWithNgspice(d, c.design.why);
}

std::vector<SpiceClcCase> ClcCases() {
  std::vector<SpiceClcCase> cases;
  for (const Rectifier rectifier : {Rectifier::Bridge, Rectifier::CentreTap, Rectifier::HalfWave}) {
    cases.push_back({rectifier, SpiceCase{"the defaults", 16, 4000, 10}});
    cases.push_back({rectifier, SpiceCase{"the defaults at 60 Hz", 16, 4000, 10, 60}});
  }
  cases.push_back({Rectifier::Bridge, SpiceCase{"100 V at 100 mA", 100, 100, 1000}});
  cases.push_back({Rectifier::CentreTap, SpiceCase{"a small supply", 5, 300, 50}});
  cases.push_back({Rectifier::Bridge, SpiceCase{"a light load, 1 H", 16, 200, 100}, 1000.0, 20.0});
  cases.push_back({Rectifier::CentreTap, SpiceCase{"no winding resistance", 16, 4000, 10}, std::nullopt, std::nullopt, 0.0});
  // Both rails, each with its own C-L-C filter.
  cases.push_back({Rectifier::Dual, SpiceCase{"the defaults", 16, 4000, 10}});
  cases.push_back({Rectifier::Dual, SpiceCase{"a small supply at 60 Hz", 5, 300, 50, 60}});
  // The doubler's stack, then the choke and C2: given chokes, clear of the
  // few millihenries that ring the 4400 uF pair empty at low mains.
  cases.push_back({Rectifier::Doubler, SpiceCase{"the defaults, 10 mH", 16, 4000, 10}, 10.0});
  cases.push_back({Rectifier::Doubler, SpiceCase{"60 Hz, 100 mH", 16, 4000, 10, 60}, 100.0});
  cases.push_back({Rectifier::Doubler, SpiceCase{"a light load, 1 H", 30, 500, 20}, 1000.0, 20.0});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Clc, NgspiceClcTest, ::testing::ValuesIn(ClcCases()));

// A choke that rings with a first capacitor behind a large ESR (4.7 uF, 42
// Ohm) pulls that capacitor below empty: the interval from empty leaves it
// negative, there is no bracket at rest, and Newton's method starts from
// the state at rest at the EMF's peak instead.
TEST(NgspiceClcTest, AChokeThatPullsTheFirstCapacitorBelowEmpty) {
  Circuit d;
  d.source.emf_rms_V = 1.11;
  d.source.winding_ohm = 3;
  d.diode = FitDiode(1.0, 10.0, kDiodeEmission, 0.02);
  d.filter.kind = Filter::Clc;
  d.filter.capacitance_F = 4.7e-6;
  d.filter.esr_ohm = EstimatedEsr(d.filter.capacitance_F);
  d.filter.second_capacitance_F = 4.7e-6;
  d.filter.choke_H = 1;
  d.filter.choke_ohm = 0.3;
  d.load_ohm = 10;
  const SimulationResult r = Simulate(d);
  EXPECT_LT(r.start_state[0], 0) << "the first capacitor below empty";
  const auto spice = RunNgspice(Netlist(d, SteadyFilterState(d, r), "a ringing choke"));
  EXPECT_NEAR(r.mean_output_V, spice.at("mean_output_v"), 0.02 * r.mean_output_V);
  EXPECT_NEAR(r.diode_peak_A, spice.at("diode_peak_a"), 0.02 * spice.at("diode_peak_a"));
}

// The choke-input filter's netlists: the choke's current at the start by
// its IC= (with uic), the capacitor's by .ic. The default choke (twice the
// critical inductance, up to E6) on each rectifier, at 50 and 60 Hz; a
// choke just above the critical inductance and one below it, whose current
// stops in each interval; the half-wave rectifier, whose current always
// does; and no winding resistance (on the centre tap, as for the CRC
// filter).
struct SpiceChokeCase {
  Rectifier rectifier;
  SpiceCase design;
  std::optional<double> choke_mH = std::nullopt;
  std::optional<double> winding_ohm = std::nullopt;
};

void PrintTo(const SpiceChokeCase& c, std::ostream* os) {
  *os << "lc, " << CaseOf(c.rectifier).key << ", ";
  PrintTo(c.design, os);
  if (c.choke_mH) *os << ", L " << *c.choke_mH << " mH";
  if (c.winding_ohm) *os << ", winding " << *c.winding_ohm << " Ohm";
}

class NgspiceChokeTest : public ::testing::TestWithParam<SpiceChokeCase> {};

TEST_P(NgspiceChokeTest, AgreesWithinTwoPercent) {
  const SpiceChokeCase c = GetParam();
  DesignOverrides overrides;
  overrides.rectifier = c.rectifier;
  overrides.filter = Filter::ChokeInput;
  overrides.mains_hz = c.design.mains_hz;
  overrides.choke_mH = c.choke_mH;
  overrides.winding_resistance_ohm = c.winding_ohm;
  const Circuit d =
      SupplyFromDesign(testing::Designed(c.design.volts, c.design.milliamps, c.design.millivolts), overrides).circuit;
  ExpectAgreesWithNgspice(d, c.design.why);
}

std::vector<SpiceChokeCase> ChokeCases() {
  std::vector<SpiceChokeCase> cases;
  for (const Rectifier rectifier : {Rectifier::Bridge, Rectifier::CentreTap, Rectifier::HalfWave}) {
    cases.push_back({rectifier, SpiceCase{"the defaults", 16, 4000, 10}});
    cases.push_back({rectifier, SpiceCase{"the defaults at 60 Hz", 16, 4000, 10, 60}});
    cases.push_back({rectifier, SpiceCase{"100 V at 100 mA", 100, 100, 1000}});
  }
  // 4 Ohm at 50 Hz: the critical inductance is 4.24 mH.
  cases.push_back({Rectifier::Bridge, SpiceCase{"just above the critical", 16, 4000, 10}, 4.7});
  cases.push_back({Rectifier::Bridge, SpiceCase{"below the critical", 16, 4000, 10}, 2.2});
  cases.push_back({Rectifier::CentreTap, SpiceCase{"a small supply at 60 Hz", 5, 300, 50, 60}});
  cases.push_back({Rectifier::CentreTap, SpiceCase{"no winding resistance", 16, 4000, 10}, std::nullopt, 0.0});
  // Both rails, each with its own choke.
  cases.push_back({Rectifier::Dual, SpiceCase{"the defaults", 16, 4000, 10}});
  cases.push_back({Rectifier::Dual, SpiceCase{"100 V at 100 mA at 60 Hz", 100, 100, 1000, 60}});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Chokes, NgspiceChokeTest, ::testing::ValuesIn(ChokeCases()));

struct SpiceCorner {
  SpiceCase design;
  Corner corner;
};

void PrintTo(const SpiceCorner& c, std::ostream* os) {
  PrintTo(c.design, os);
  *os << (c.corner == Corner::LowMains ? ", low mains" : c.corner == Corner::HighMainsNoLoad ? ", high mains, no load"
                                                                                             : ", high mains, loaded");
}

class NgspiceCornerTest : public ::testing::TestWithParam<SpiceCorner> {};

TEST_P(NgspiceCornerTest, TroughAndPeakAgreeWithinOnePercent) {
  const SpiceCorner c = GetParam();
  const Circuit nominal = SupplyFromDesign(testing::Designed(c.design.volts, c.design.milliamps, c.design.millivolts)).circuit;
  const Circuit d = CornerCircuit(nominal, c.corner, {});
  const SimulationResult r = Simulate(d);
  const auto spice = RunNgspice(Netlist(d, SteadyFilterState(d, r), c.design.why));
  EXPECT_NEAR(r.min_output_V, spice.at("min_output_v"), 0.01 * spice.at("min_output_v"));
  EXPECT_NEAR(r.max_output_V, spice.at("max_output_v"), 0.01 * spice.at("max_output_v"));
}

std::vector<SpiceCorner> CornerCases() {
  std::vector<SpiceCorner> cases;
  for (const SpiceCase& design : {SpiceCase{"the defaults", 16, 4000, 10}, SpiceCase{"a small supply", 5, 300, 50},
                                  SpiceCase{"light load, 63 V part", 40, 2000, 100},
                                  SpiceCase{"100 V 10 A, small C", 100, 10000, 1000}}) {
    for (Corner corner : {Corner::LowMains, Corner::HighMainsNoLoad, Corner::HighMainsFullLoad}) {
      cases.push_back({design, corner});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Corners, NgspiceCornerTest, ::testing::ValuesIn(CornerCases()));

class NgspiceSwitchOnTest : public ::testing::TestWithParam<SpiceCase> {};

TEST_P(NgspiceSwitchOnTest, FirstPeakAndTimeToNinetyWithinFivePercent) {
  const SpiceCase c = GetParam();
  DesignOverrides overrides;
  overrides.mains_hz = c.mains_hz;
  const Circuit d = SupplyFromDesign(testing::Designed(c.volts, c.milliamps, c.millivolts), overrides).circuit;
  const SwitchOnRun run = SimulateSwitchOn(d, Simulate(d).mean_output_V);
  ASSERT_TRUE(run.time_to_target_s);
  const auto spice = RunNgspice(SwitchOnNetlist(d, run, c.why), "switch_on_peak_a");
  EXPECT_NEAR(run.peak_A, spice.at("switch_on_peak_a"), 0.05 * spice.at("switch_on_peak_a"));
  ASSERT_TRUE(spice.count("time_to_90_s")) << "ngspice's output never reached the target";
  EXPECT_NEAR(*run.time_to_target_s, spice.at("time_to_90_s"), 0.05 * spice.at("time_to_90_s"));
}

INSTANTIATE_TEST_SUITE_P(
    Designs, NgspiceSwitchOnTest,
    ::testing::Values(SpiceCase{"the defaults", 16, 4000, 10}, SpiceCase{"the defaults at 60 Hz", 16, 4000, 10, 60},
                      SpiceCase{"100 V at 100 mA with 4.7 uF", 100, 100, 1000},
                      SpiceCase{"largest corner: 50000 uF", 100, 10000, 1}, SpiceCase{"a small supply", 5, 300, 50},
                      SpiceCase{"22000 uF from the series' end", 24, 4400, 1}, SpiceCase{"mid range", 48, 2000, 100}));

// The switch-on of the other rectifiers: each started at its own driving
// EMF's peak, with the capacitor empty.
class NgspiceRectifierSwitchOnTest : public ::testing::TestWithParam<SpiceRectifierCase> {};

TEST_P(NgspiceRectifierSwitchOnTest, FirstPeakAndTimeToNinetyWithinFivePercent) {
  const SpiceRectifierCase c = GetParam();
  DesignOverrides overrides;
  overrides.rectifier = c.rectifier;
  overrides.mains_hz = c.design.mains_hz;
  const Circuit d =
      SupplyFromDesign(testing::Designed(c.design.volts, c.design.milliamps, c.design.millivolts), overrides).circuit;
  const SwitchOnRun run = SimulateSwitchOn(d, Simulate(d).mean_output_V);
  ASSERT_TRUE(run.time_to_target_s);
  const auto spice = RunNgspice(SwitchOnNetlist(d, run, c.design.why), "switch_on_peak_a");
  EXPECT_NEAR(run.peak_A, spice.at("switch_on_peak_a"), 0.05 * spice.at("switch_on_peak_a"));
  ASSERT_TRUE(spice.count("time_to_90_s")) << "ngspice's output never reached the target";
  EXPECT_NEAR(*run.time_to_target_s, spice.at("time_to_90_s"), 0.05 * spice.at("time_to_90_s"));
}

// The choke input's switch-on: the choke starts without current and the
// capacitor empty (IC= and .ic with uic).
class NgspiceChokeSwitchOnTest : public ::testing::TestWithParam<SpiceChokeCase> {};

TEST_P(NgspiceChokeSwitchOnTest, FirstPeakAndTimeToNinetyWithinFivePercent) {
  const SpiceChokeCase c = GetParam();
  DesignOverrides overrides;
  overrides.rectifier = c.rectifier;
  overrides.filter = Filter::ChokeInput;
  overrides.mains_hz = c.design.mains_hz;
  overrides.choke_mH = c.choke_mH;
  const Circuit d =
      SupplyFromDesign(testing::Designed(c.design.volts, c.design.milliamps, c.design.millivolts), overrides).circuit;
  const SwitchOnRun run = SimulateSwitchOn(d, Simulate(d).mean_output_V);
  ASSERT_TRUE(run.time_to_target_s);
  const auto spice = RunNgspice(SwitchOnNetlist(d, run, c.design.why), "switch_on_peak_a");
  // The choke's highest current comes after the first half period, in
  // whichever diodes conduct then: the deck measures the choke's current
  // over the whole run.
  EXPECT_NEAR(run.peak_A, spice.at("switch_on_peak_a"), 0.05 * spice.at("switch_on_peak_a"));
  ASSERT_TRUE(spice.count("time_to_90_s")) << "ngspice's output never reached the target";
  EXPECT_NEAR(*run.time_to_target_s, spice.at("time_to_90_s"), 0.05 * spice.at("time_to_90_s"));
}

// The CLC filter's switch-on: a capacitor input, its highest current at
// once through D1, with both capacitors empty and the choke without current.
TEST(NgspiceClcSwitchOnTest, FirstPeakAndTimeToNinetyWithinFivePercent) {
  DesignOverrides overrides;
  overrides.filter = Filter::Clc;
  const Circuit d = SupplyFromDesign(testing::Designed(16, 4000, 10), overrides).circuit;
  const SwitchOnRun run = SimulateSwitchOn(d, Simulate(d).mean_output_V);
  ASSERT_TRUE(run.time_to_target_s);
  const auto spice = RunNgspice(SwitchOnNetlist(d, run, "clc"), "switch_on_peak_a");
  EXPECT_NEAR(run.peak_A, spice.at("switch_on_peak_a"), 0.05 * spice.at("switch_on_peak_a"));
  ASSERT_TRUE(spice.count("time_to_90_s")) << "ngspice's output never reached the target";
  EXPECT_NEAR(*run.time_to_target_s, spice.at("time_to_90_s"), 0.05 * spice.at("time_to_90_s"));
}

INSTANTIATE_TEST_SUITE_P(
    Chokes, NgspiceChokeSwitchOnTest,
    ::testing::Values(SpiceChokeCase{Rectifier::Bridge, SpiceCase{"the defaults", 16, 4000, 10}},
                      SpiceChokeCase{Rectifier::CentreTap, SpiceCase{"100 V at 100 mA at 60 Hz", 100, 100, 1000, 60}},
                      // Its current stops and starts again in each half period.
                      SpiceChokeCase{Rectifier::Bridge, SpiceCase{"below the critical", 16, 4000, 10}, 1.0},
                      SpiceChokeCase{Rectifier::HalfWave, SpiceCase{"the defaults", 16, 4000, 10}}));

INSTANTIATE_TEST_SUITE_P(
    Rectifiers, NgspiceRectifierSwitchOnTest,
    ::testing::Values(SpiceRectifierCase{Rectifier::HalfWave, SpiceCase{"the defaults", 16, 4000, 10}},
                      SpiceRectifierCase{Rectifier::HalfWave, SpiceCase{"a small supply", 5, 300, 50}},
                      SpiceRectifierCase{Rectifier::CentreTap, SpiceCase{"the defaults", 16, 4000, 10}},
                      SpiceRectifierCase{Rectifier::CentreTap, SpiceCase{"mid range at 60 Hz", 48, 2000, 100, 60}},
                      SpiceRectifierCase{Rectifier::Dual, SpiceCase{"the defaults", 16, 4000, 10}},
                      SpiceRectifierCase{Rectifier::Dual, SpiceCase{"a small supply at 60 Hz", 5, 300, 50, 60}},
                      SpiceRectifierCase{Rectifier::Doubler, SpiceCase{"the defaults", 16, 4000, 10}},
                      SpiceRectifierCase{Rectifier::Doubler, SpiceCase{"a light load at 60 Hz", 30, 500, 20, 60}},
                      SpiceRectifierCase{Rectifier::Doubler, SpiceCase{"22000 uF from the series' end", 24, 4400, 1}}));

// The decks that a hostile trial found failing or disagreeing, each run in
// ngspice: the program's first peak and time to 90 % and the deck's within
// 5 %. Each names its fault: a target that an ESR above the load put out of
// reach; a deck that ended at the program's time to 90 %; a first peak that
// was the run's highest; the bridge's and the ± rails' choke current,
// which their idle diodes share while the EMF is low; the doubler's decks
// that stalled or aborted ngspice.
struct SpiceSwitchOnDeck {
  const char* fault;
  Rectifier rectifier;
  Filter filter;
  SpiceCase design;
};

void PrintTo(const SpiceSwitchOnDeck& c, std::ostream* os) {
  *os << c.fault << ", " << CaseOf(c.rectifier).key << ", " << CaseOf(c.filter).key << ", ";
  PrintTo(c.design, os);
}

class NgspiceSwitchOnDeckTest : public ::testing::TestWithParam<SpiceSwitchOnDeck> {};

TEST_P(NgspiceSwitchOnDeckTest, RunsAndAgreesWithinFivePercent) {
  const SpiceSwitchOnDeck c = GetParam();
  DesignOverrides overrides;
  overrides.rectifier = c.rectifier;
  overrides.filter = c.filter;
  const Circuit d =
      SupplyFromDesign(testing::Designed(c.design.volts, c.design.milliamps, c.design.millivolts), overrides).circuit;
  const SwitchOnRun run = SimulateSwitchOn(d, Simulate(d).mean_output_V);
  ASSERT_TRUE(run.time_to_target_s);
  const auto spice = RunNgspice(SwitchOnNetlist(d, run, c.fault), "switch_on_peak_a");
  EXPECT_NEAR(run.peak_A, spice.at("switch_on_peak_a"), 0.05 * spice.at("switch_on_peak_a"));
  ASSERT_TRUE(spice.count("time_to_90_s")) << "ngspice's output never reached the target";
  EXPECT_NEAR(*run.time_to_target_s, spice.at("time_to_90_s"), 0.05 * spice.at("time_to_90_s"));
}

INSTANTIATE_TEST_SUITE_P(
    TrialDecks, NgspiceSwitchOnDeckTest,
    ::testing::Values(
        SpiceSwitchOnDeck{"ESR above the load", Rectifier::Bridge, Filter::Capacitor, {"3 V", 3, 800, 372}},
        SpiceSwitchOnDeck{"deck ended at t90", Rectifier::CentreTap, Filter::Crc, {"100 V", 100, 100, 1}},
        SpiceSwitchOnDeck{"deck ended at t90", Rectifier::Dual, Filter::Clc, {"100 V", 100, 100, 1}},
        SpiceSwitchOnDeck{"first peak", Rectifier::CentreTap, Filter::Clc, {"12 V", 12, 4000, 1000}},
        SpiceSwitchOnDeck{"shared choke current", Rectifier::Bridge, Filter::ChokeInput, {"12 V", 12, 100, 1}},
        SpiceSwitchOnDeck{"shared choke current", Rectifier::Dual, Filter::ChokeInput, {"12 V", 12, 100, 1}},
        SpiceSwitchOnDeck{"doubler stalled", Rectifier::Doubler, Filter::Capacitor, {"100 V 10 A", 100, 10000, 1}},
        SpiceSwitchOnDeck{"doubler aborted", Rectifier::Doubler, Filter::Crc, {"100 V 10 A", 100, 10000, 1}}));

}  // namespace
}  // namespace dorvantel::simulation

namespace dorvantel::simulation {
namespace {

// The capacitors chosen from the table, simulated with their ESR: the
// capacitor's RMS ripple current at high mains and full load, on which the
// choice rests, against ngspice on the same circuit's netlist, measured
// through a 0 V source in series with C1 over the netlist's own window.
struct CapacitorSpiceCase {
  SpiceCase design;
  Rectifier rectifier = Rectifier::Bridge;
};

void PrintTo(const CapacitorSpiceCase& c, std::ostream* os) { PrintTo(c.design, os); }

std::string WithCapacitorCurrentMeasured(std::string netlist) {
  const std::size_t c1 = netlist.find("\nC1 cap ");
  if (c1 == std::string::npos) throw std::runtime_error("no C1 in:\n" + netlist);
  netlist.replace(c1, 8, "\nVC1 cap capi 0\nC1 capi ");
  std::smatch window;
  if (!std::regex_search(netlist, window, std::regex(R"(mean_output_V AVG v\(out\) (from=\S+ to=\S+))"))) {
    throw std::runtime_error("no window in:\n" + netlist);
  }
  const std::string meas = ".meas tran capacitor_rms_A RMS i(VC1) " + window[1].str() + "\n";
  netlist.insert(netlist.rfind(".end"), meas);
  return netlist;
}

class NgspiceCapacitorTest : public ::testing::TestWithParam<CapacitorSpiceCase> {};

TEST_P(NgspiceCapacitorTest, ChosenPartsRippleCurrentWithinTwoPercent) {
  const CapacitorSpiceCase c = GetParam();
  const DesignValues design = testing::Designed(c.design.volts, c.design.milliamps, c.design.millivolts);
  DesignOverrides overrides;
  overrides.rectifier = c.rectifier;
  const DesignCheck estimated = CheckDesign(design, overrides, {});
  static const CapacitorCatalog catalog(ReadCapacitorFile(std::string(DORVANTEL_DATA) + "/capacitors.csv"),
                                        ReadCapacitorSeriesFile(std::string(DORVANTEL_DATA) + "/capacitor_series.csv"));
  const CapacitorCheck k = CheckCapacitors(design, overrides, {}, estimated, catalog, {}, 40);
  ASSERT_TRUE(k.check && k.positions.front().pick) << c.design.why;
  EXPECT_DOUBLE_EQ(k.check->model.circuit.filter.esr_ohm, k.positions.front().pick->esr_ohm);
  const Circuit loaded = CornerCircuit(k.check->model.circuit, Corner::HighMainsFullLoad, {});
  const SimulationResult r = Simulate(loaded);
  EXPECT_NEAR(r.capacitor_ripple_rms_A, k.positions.front().duty.ripple_A, 1e-6 * r.capacitor_ripple_rms_A)
      << "the duty is this corner's";
  const auto spice = RunNgspice(WithCapacitorCurrentMeasured(Netlist(loaded, SteadyFilterState(loaded, r), c.design.why)),
                                "capacitor_rms_a");
  EXPECT_NEAR(r.capacitor_ripple_rms_A, spice.at("capacitor_rms_a"), 0.02 * spice.at("capacitor_rms_a")) << c.design.why;
  RecordProperty("program_rms_A", std::to_string(r.capacitor_ripple_rms_A));
  RecordProperty("ngspice_rms_A", std::to_string(spice.at("capacitor_rms_a")));
}

INSTANTIATE_TEST_SUITE_P(
    Capacitors, NgspiceCapacitorTest,
    ::testing::Values(CapacitorSpiceCase{SpiceCase{"the defaults: parts in parallel", 16, 4000, 10}},
                      CapacitorSpiceCase{SpiceCase{"100 V at 1 A", 100, 1000, 100}},
                      CapacitorSpiceCase{SpiceCase{"half wave, 12 V at 500 mA", 12, 500, 50}, Rectifier::HalfWave}));

}  // namespace
}  // namespace dorvantel::simulation
