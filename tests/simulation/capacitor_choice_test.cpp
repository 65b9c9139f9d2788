// The choice of real smoothing capacitors: against hand calculations from
// the shipped rows, the series' rules on small fixtures, and a whole design
// simulated again with the chosen part's ESR.
#include "simulation/capacitor_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "design_fields.h"

namespace dorvantel::simulation {
namespace {

std::string DataText(const char* name) {
  std::ifstream file(std::string(DORVANTEL_DATA) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

const CapacitorCatalog& Shipped() {
  static const CapacitorCatalog catalog(ReadCapacitorTable(DataText("capacitors.csv")),
                                        ReadCapacitorSeriesTable(DataText("capacitor_series.csv")));
  return catalog;
}

constexpr char kPartsHeader[] =
    "part,maker,series,capacitance_uF,rated_V,ripple_A,ripple_at_C,ripple_at_Hz,tan_delta,tan_delta_at_Hz,esr_ohm,"
    "esr_at_Hz,esr_at_C,diameter_mm,length_mm,life_h,life_at_C,source\n";
constexpr char kSeriesHeader[] =
    "maker,series,kind,rated_V_min,rated_V_max,capacitance_uF_min,capacitance_uF_max,diameter_mm_min,diameter_mm_max,"
    "length_mm_min,length_mm_max,frequency_Hz,temperature_C,value,source\n";

// A series of three columns (50, 120, 1000 Hz) rated at 120 Hz, tan d 0.19
// at 25 V with 0.02 per 1000 uF; one printing 120 Hz first; and a series
// whose rows print tan d with the rise but no tan d rows of its own.
CapacitorCatalog Fixture() {
  const std::string parts = std::string(kPartsHeader) +
                            "A25V2200,Maker,A,2200,25,2.0,105,120,,,,,,16,25,2000,105,p\n"
                            "A25V3300,Maker,A,3300,25,2.5,105,120,,,,,,16,31.5,2000,105,p\n"
                            "B25V1000,Maker,B,1000,25,1.2,105,120,,,,,,12.5,20,,,p\n"
                            "C25V3300,Maker,C,3300,25,2.0,85,120,0.12,120,,,,16,25,5000,85,p\n";
  const std::string series = std::string(kSeriesHeader) +
                             "Maker,A,ripple_multiplier,,,,,,,,,50,,0.8,p\n"
                             "Maker,A,ripple_multiplier,,,,,,,,,120,,1.0,p\n"
                             "Maker,A,ripple_multiplier,,,,,,,,,1000,,1.3,p\n"
                             "Maker,A,tan_delta,16,25,,,,,,,120,20,0.19,p\n"
                             "Maker,A,tan_delta_per_1000uF,,,,,,,,,120,20,0.02,p\n"
                             "Maker,B,ripple_multiplier,,,,,,,,,120,,1.0,p\n"
                             "Maker,B,ripple_multiplier,,,,,,,,,10000,,1.5,p\n"
                             "Maker,C,tan_delta_per_1000uF,,,,,,,,,120,20,0.02,p\n";
  return CapacitorCatalog(ReadCapacitorTable(parts), ReadCapacitorSeriesTable(series));
}

const CapacitorPart& PartNamed(const CapacitorCatalog& catalog, const std::string& name) {
  for (const CapacitorPart& part : catalog.parts()) {
    if (part.part == name) return part;
  }
  throw std::logic_error("no part " + name);
}

TEST(CapacitorChoice, RippleMultiplierTakesTheColumnAtOrBelowAndFallsAsRootBelowTheFirst) {
  const CapacitorCatalog catalog = Fixture();
  const CapacitorPart& a = PartNamed(catalog, "A25V2200");
  const CapacitorPart& b = PartNamed(catalog, "B25V1000");
  const struct {
    const CapacitorPart* part;
    double hz, multiplier, column;
    bool below;
    const char* why;
  } cases[] = {
      {&a, 100, 0.8, 50, false, "100 Hz lies between 50 and 120: the 50 Hz column, not an interpolation"},
      {&a, 120, 1.0, 120, false, "on a column"},
      {&a, 500, 1.0, 120, false, "500 Hz: still the 120 Hz column"},
      {&a, 40, 0.8 * std::sqrt(40.0 / 50), 50, true, "below the first column: sqrt(40/50) of it"},
      {&b, 100, std::sqrt(100.0 / 120), 120, true, "a table beginning at 120 Hz at 100 Hz: 0.913"},
      {&b, 50, std::sqrt(50.0 / 120), 120, true, "half wave at 50 Hz: 0.645"},
  };
  for (const auto& c : cases) {
    const RippleMultiplier m = RippleMultiplierAt(*c.part, catalog.RulesOf(*c.part), c.hz);
    EXPECT_NEAR(m.value, c.multiplier, 1e-12) << c.why;
    EXPECT_EQ(m.column_Hz, c.column) << c.why;
    EXPECT_EQ(m.below_columns, c.below) << c.why;
  }
}

TEST(CapacitorChoice, LossFactorAddsTheRisePerFull1000uFOnlyWhereTheRowsLackIt) {
  const CapacitorCatalog catalog = Fixture();
  const struct {
    const char* part;
    double tan_delta;
    LossFactorFrom from;
    const char* why;
  } cases[] = {
      {"A25V2200", 0.19 + 0.02, LossFactorFrom::Series, "2200 uF: one full 1000 above 1000"},
      {"A25V3300", 0.19 + 0.04, LossFactorFrom::Series, "3300 uF: two"},
      {"B25V1000", kCapacitorLossFactor, LossFactorFrom::Estimate, "no figure anywhere: the model's estimate"},
      {"C25V3300", 0.12 + 0.04, LossFactorFrom::Row, "the row prints the figure of 1000 uF, the series only the rise"},
  };
  for (const auto& c : cases) {
    const CapacitorPart& part = PartNamed(catalog, c.part);
    const LossFactor loss = LossFactorOf(part, catalog.RulesOf(part));
    EXPECT_NEAR(loss.tan_delta, c.tan_delta, 1e-12) << c.why;
    EXPECT_EQ(loss.from, c.from) << c.why;
  }
}

TEST(CapacitorChoice, EnduranceDoublesEveryTenDegreesBelowItsRating) {
  const CapacitorCatalog catalog = Fixture();
  EXPECT_DOUBLE_EQ(*EnduranceAt(PartNamed(catalog, "A25V2200"), 40), 2000 * std::exp2(6.5));  // 105 - 40 = 65 K
  EXPECT_DOUBLE_EQ(*EnduranceAt(PartNamed(catalog, "C25V3300"), 85), 5000);
  EXPECT_FALSE(EnduranceAt(PartNamed(catalog, "B25V1000"), 40)) << "no life given, none made up";
}

TEST(CapacitorChoice, SaysWhichNeedNothingMeets) {
  const struct {
    CapacitorDuty duty;
    CapacitorNeedKind unmet;
    const char* why;
  } cases[] = {
      {{CapacitorPosition::First, 100, 600, 0.1, 100}, CapacitorNeedKind::Voltage, "no part above 500 V"},
      {{CapacitorPosition::First, 200000, 16, 0.1, 100}, CapacitorNeedKind::Capacitance, "6 x 22,000 uF < 200,000"},
      {{CapacitorPosition::First, 1000, 25, 300, 100}, CapacitorNeedKind::RippleCurrent, "300 A over 6 parts"},
  };
  for (const auto& c : cases) {
    const CapacitorChoice choice = ChooseCapacitor(Shipped(), c.duty, 40);
    EXPECT_FALSE(choice.pick) << c.why;
    ASSERT_EQ(choice.unmet.size(), 1u) << c.why;
    EXPECT_EQ(choice.unmet[0], c.unmet) << c.why;
  }
}

// Hand calculations from the shipped rows (data/capacitors.csv and
// capacitor_series.csv), least can volume n x pi/4 x D^2 x L:
//
// 2200 uF, 27 V, 4.7 A at 100 Hz (the 16 V / 4 A bridge at high mains):
//   EEUFR1V471L( ), Panasonic FR-A, 470 uF 35 V, 1.56 A at 100 kHz, 8 x 20 mm.
//   FR-A's multipliers for 390 to 1000 uF: 60 Hz 0.65, 120 Hz 0.75, 100 kHz 1.00;
//   at 100 Hz the 60 Hz column: 1.56 x 0.65 = 1.014 A a part. Capacitance
//   needs ceil(2200 / 470) = 5, ripple ceil(4.7 / 1.014) = 5: 5 parts,
//   5 x pi/4 x 64 x 20 = 5026.5 mm^3, less than any part or count that meets both.
// 470 uF, 120 V, 1.2 A at 100 Hz (a 100 V supply):
//   160BXW470M14.5X45, Rubycon BXW, 470 uF 160 V, 1.52 A at 120 Hz,
//   14.5 x 45 mm; BXW's multipliers for 270 to 820 uF: 60 Hz 0.80, 120 Hz
//   1.00: at 100 Hz the 60 Hz column, 1.52 x 0.80 = 1.216 A >= 1.2 A; one
//   part, pi/4 x 210.25 x 45 = 7430.8 mm^3 (Chemi-Con KXJ's 470 uF 160 V,
//   18 x 31.5 = 8015.8 mm^3, comes next). tan d: the row gives none, the
//   series 0.20 for 160 to 400 V: ESR 0.20 / (2 pi 100 x 470e-6) = 0.677 Ohm.
//   12,000 h at 105 C (BXW's rule for L >= 25 mm): 12000 x 2^6.5 =
//   1,086,116 h at 40 C.
// 10,000 uF, 20 V, 8 A at 100 Hz:
//   UHW1E272MHD, Nichicon UHW, 2700 uF 25 V, 3.795 A at 100 kHz, 12.5 x 30.5;
//   UHW's columns for 2200 to 3900 uF begin at 120 Hz with 0.75:
//   3.795 x 0.75 x sqrt(100/120) = 2.598 A a part; capacitance ceil(10000/2700) = 4, ripple
//   ceil(8 / 2.598) = 4: 4 parts, 4 x pi/4 x 156.25 x 30.5 = 14971.7 mm^3.
TEST(CapacitorChoice, LeastVolumeAgainstHandCalculations) {
  const struct {
    CapacitorDuty duty;
    const char* part;
    int count;
    double rating_A, volume_mm3;
  } cases[] = {
      {{CapacitorPosition::First, 2200, 27, 4.7, 100}, "EEUFR1V471L( )", 5, 1.014, 5026.548},
      {{CapacitorPosition::First, 470, 120, 1.2, 100}, "160BXW470M14.5X45", 1, 1.216, 7430.848},
      {{CapacitorPosition::First, 10000, 20, 8, 100}, "UHW1E272MHD", 4, 2.5983, 14971.652},
  };
  for (const auto& c : cases) {
    const CapacitorChoice choice = ChooseCapacitor(Shipped(), c.duty, 40);
    ASSERT_TRUE(choice.pick) << c.part;
    EXPECT_EQ(choice.pick->part.part, c.part);
    EXPECT_EQ(choice.pick->count, c.count) << c.part;
    EXPECT_NEAR(choice.pick->ripple_rating_A, c.rating_A, 1e-3) << c.part;
    EXPECT_NEAR(choice.pick->volume_mm3, c.volume_mm3, 1e-2) << c.part;
    EXPECT_NEAR(choice.pick->ripple_A, c.duty.ripple_A / c.count, 1e-12) << c.part;
    EXPECT_TRUE(choice.unmet.empty()) << c.part;
  }
  const CapacitorChoice bxw = ChooseCapacitor(Shipped(), {CapacitorPosition::First, 470, 120, 1.2, 100}, 40);
  EXPECT_NEAR(bxw.pick->esr_ohm, 0.20 / (2 * std::numbers::pi * 100 * 470e-6), 1e-9);
  EXPECT_EQ(bxw.pick->loss.from, LossFactorFrom::Series);
  EXPECT_NEAR(*bxw.pick->endurance_h, 12000 * std::exp2(6.5), 1e-6);
}

TEST(CapacitorChoice, NamedPartTakesTheFewestThatCoverAndSaysWhatItFails) {
  const CapacitorCatalog& catalog = Shipped();
  std::size_t index = 0;
  while (catalog.parts()[index].part != "EEUFR1V471L( )") ++index;
  // 1000 uF, 2.5 A: capacitance needs 3, the ripple (1.014 A a part) 3.
  CapacitorChoice fits = NamedCapacitor(catalog, index, {CapacitorPosition::First, 1000, 27, 2.5, 100}, 40);
  EXPECT_EQ(fits.pick->count, 3);
  EXPECT_TRUE(fits.unmet.empty());
  // 40 V across a 35 V part, 8 A: six parts carry 1.33 A each, above 1.014.
  CapacitorChoice fails = NamedCapacitor(catalog, index, {CapacitorPosition::First, 1000, 40, 8, 100}, 40);
  EXPECT_EQ(fails.pick->count, kMaxParallelCapacitors);
  EXPECT_EQ(fails.unmet, (std::vector{CapacitorNeedKind::Voltage, CapacitorNeedKind::RippleCurrent}));
}

// The 16 V / 4 A design: the estimate's 2200 uF carries 4.7 A; the part
// chosen carries its share within its rating with its own ESR simulated.
TEST(CapacitorChoice, WholeDesignIsSimulatedWithTheChosenEsr) {
  const DesignValues design = testing::Designed(16, 4000, 10);
  const DesignCheck estimated = CheckDesign(design, {}, {});
  const CapacitorCheck k = CheckCapacitors(design, {}, {}, estimated, Shipped(), {}, 40);
  ASSERT_EQ(k.positions.size(), 1u);
  const CapacitorChoice& first = k.positions[0];
  ASSERT_TRUE(first.pick);
  ASSERT_TRUE(k.check);
  EXPECT_DOUBLE_EQ(k.check->model.circuit.filter.esr_ohm, first.pick->esr_ohm);
  EXPECT_NEAR(first.duty.ripple_A, k.check->corners.high_mains_full_load.capacitor_ripple_rms_A, 1e-12)
      << "the duty is the simulation's with the part";
  EXPECT_LE(first.pick->ripple_A, first.pick->ripple_rating_A);
  EXPECT_GE(first.pick->count * first.pick->part.capacitance_uF, 2200);
  EXPECT_GE(first.pick->part.rated_V, k.check->corners.high_mains_no_load.max_output_V);
  EXPECT_DOUBLE_EQ(first.duty.ripple_Hz, 100);
}

// The CRC's second capacitor: its current from C2 dv/dt agrees with the
// charge balance of the filter's resistor, i_R = i_C2 + i_load, whose
// ripple part the resistor sees as (v_C1 - v_out) / R: a coarse check that
// the slope's RMS is the capacitor's and not, say, a factor 2pi off.
// Each capacitor of the doubler's stack holds half the output; a CRC or CLC
// filter's second capacitor after the stack holds all of it.
TEST(CapacitorChoice, TheDoublersStackHoldsHalfTheOutputItsSecondCapacitorAll) {
  DesignCheck check;
  check.model.circuit.rectifier = Rectifier::Doubler;
  check.result.max_output_V = 20;
  check.corners.high_mains_no_load.max_output_V = 30;
  EXPECT_DOUBLE_EQ(HighestCapacitorVoltage(check, CapacitorPosition::First), 15);
  EXPECT_DOUBLE_EQ(HighestCapacitorVoltage(check, CapacitorPosition::Second), 30);
  check.model.circuit.rectifier = Rectifier::Bridge;
  EXPECT_DOUBLE_EQ(HighestCapacitorVoltage(check, CapacitorPosition::First), 30);
}

TEST(CapacitorChoice, SecondCapacitorCarriesLessThanTheFirst) {
  const DesignValues design = testing::Designed(16, 4000, 10);
  DesignOverrides crc;
  crc.filter = Filter::Crc;
  const DesignCheck check = CheckDesign(design, crc, {});
  const double first = CapacitorRippleCurrent_A(check, CapacitorPosition::First);
  const double second = CapacitorRippleCurrent_A(check, CapacitorPosition::Second);
  // The second capacitor sees the first one's ripple voltage divided by about
  // w R C2 across the resistor: its current is the ripple over R.
  const Circuit& c = check.model.circuit;
  const double w = 2 * std::numbers::pi * 100;
  const double ripple_at_c2 = check.corners.high_mains_full_load.ripple_pp_V;
  EXPECT_GT(second, 0);
  EXPECT_LT(second, first);
  // A sawtooth-like ripple of peak to peak v has an RMS near v / (2 sqrt 3);
  // the current through C2 is then near w C2 that, within a factor 2.
  const double rough = w * c.filter.second_capacitance_F * ripple_at_c2 / (2 * std::sqrt(3.0));
  EXPECT_GT(second, rough / 2);
  EXPECT_LT(second, rough * 2);
  EXPECT_EQ(CapacitorDuties(check).size(), 2u);
}

}  // namespace
}  // namespace dorvantel::simulation
