// The choice of a standard transformer against hand calculations on the
// shipped table, its winding's model, and the design simulated with it.
#include "simulation/transformer_choice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "design_fields.h"

namespace dorvantel::simulation {
namespace {

std::vector<TransformerRow> Shipped() {
  std::ifstream file(std::string(DORVANTEL_DATA) + "/transformers.csv", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return ReadTransformerTable(text.str());
}

// The shipped rows (data/transformers.csv): FP12-950 12 VA, 2 x 6.3 V at
// 0.95 A (series 12.6 V at 0.95 A, parallel 6.3 V at 1.9 A); PTC7 7 VA,
// 2 x 7, 9, 12, 15, 18, 22 V at 0.5, 0.389, 0.291, 0.233, 0.194, 0.159 A.
// A connection qualifies when need <= U <= 1.25 need and U x I_rms <= VA.
TEST(TransformerChoice, PicksTheSmallestPartThatMeetsVoltageAndVA) {
  const std::vector<TransformerRow> rows = Shipped();
  const struct {
    double need_V, rms_A;
    const char* name;  // nullptr: none qualifies
    WindingConnection connection;
    const char* why;
  } cases[] = {
      {16.0, 0.30, "PTC7 9V×2", WindingConnection::Series,
       "18 V in [16, 20], 18 x 0.3 = 5.4 <= 7 VA; 7V×2 series is 14 V, below; 18V×2 in parallel ties at 7 VA "
       "and 18 V, and the earlier row stays"},
      {12.0, 0.45, "PTC7 12V×2", WindingConnection::Parallel,
       "12 V x 0.45 = 5.4 VA and 7V×2 series 14 V x 0.45 = 6.3 VA both fit 7 VA: the lower voltage wins"},
      {12.0, 0.60, "FP12-950", WindingConnection::Series,
       "12 x 0.6 = 7.2 and 14 x 0.6 = 8.4 exceed 7 VA; 12.6 x 0.6 = 7.56 <= 12 VA"},
      {6.0, 1.50, "FP12-950", WindingConnection::Parallel,
       "6.3 V x 1.5 = 9.45 <= 12 VA; 7V×2 parallel 7 x 1.5 = 10.5 > 7 VA"},
      {30.0, 0.10, "PTC7 15V×2", WindingConnection::Series,
       "30 V meets 30 V exactly; 18V×2 series 36 V fits too but is higher"},
      {5.0, 0.10, nullptr, WindingConnection::Single,
       "6.3 V and 7 V are more than 25 % above 5 V (6.25 V)"},
      {50.0, 0.05, nullptr, WindingConnection::Single, "the highest, 22V×2 in series, gives 44 V"},
      {16.0, 2.00, nullptr, WindingConnection::Single, "32 VA: more than any part's rating"},
  };
  for (const auto& c : cases) {
    const std::optional<TransformerOffer> offer = ChooseTransformer(rows, c.need_V, c.rms_A);
    if (!c.name) {
      EXPECT_FALSE(offer) << c.why << "; chose " << offer->row.name;
      continue;
    }
    ASSERT_TRUE(offer) << c.why;
    EXPECT_EQ(offer->row.name, c.name) << c.why;
    EXPECT_EQ(offer->connection, c.connection) << c.why;
  }
}

// A centre-tapped rectifier takes a pair of windings in series, the joint as
// the tap: each half gives the winding's voltage, and the VA used is both
// halves', 2 x U x the RMS current of one half. A part of one secondary has
// no tap.
TEST(TransformerChoice, CentreTapTakesBothWindingsOfAPair) {
  const std::vector<TransformerRow> rows = Shipped();
  // 8.5 V a half at 0.3 A: PTC7 9V×2, 9 V in [8.5, 10.625], 2 x 9 x 0.3 =
  // 5.4 <= 7 VA. The bridge at the same need takes the same part in parallel.
  const std::optional<TransformerOffer> tapped = ChooseTransformer(rows, 8.5, 0.3, Rectifier::CentreTap);
  ASSERT_TRUE(tapped);
  EXPECT_EQ(tapped->row.name, "PTC7 9V×2");
  EXPECT_EQ(tapped->connection, WindingConnection::CentreTap);
  EXPECT_DOUBLE_EQ(tapped->rated_V, 9);
  EXPECT_DOUBLE_EQ(UsedVA(*tapped, 0.3), 5.4);
  const std::optional<TransformerOffer> bridged = ChooseTransformer(rows, 8.5, 0.3);
  ASSERT_TRUE(bridged);
  EXPECT_EQ(bridged->connection, WindingConnection::Parallel);
  // At 0.4 A a half the pair carries 2 x 9 x 0.4 = 7.2 VA, over its 7 VA;
  // the bridge's one connection carries only 9 x 0.4 = 3.6 VA.
  EXPECT_FALSE(ChooseTransformer(rows, 8.5, 0.4, Rectifier::CentreTap));
  EXPECT_TRUE(ChooseTransformer(rows, 8.5, 0.4));

  TransformerRow single = rows.front();
  single.secondaries = 1;
  EXPECT_TRUE(Connections(single, Rectifier::CentreTap).empty());
  EXPECT_EQ(Connections(single, Rectifier::HalfWave).size(), 1u);
}

TEST(TransformerChoice, WiresTwoWindingsInSeriesOrInParallel) {
  const std::vector<TransformerRow> rows = Shipped();
  const std::optional<TransformerOffer> series = NamedTransformer(rows, "PTC7 9V×2", 16.0);
  ASSERT_TRUE(series);
  EXPECT_EQ(series->connection, WindingConnection::Series);
  EXPECT_DOUBLE_EQ(series->rated_V, 18.0);
  EXPECT_DOUBLE_EQ(series->rated_A, 0.389);
  const std::optional<TransformerOffer> parallel = NamedTransformer(rows, "PTC7 9V×2", 8.0);
  ASSERT_TRUE(parallel);
  EXPECT_EQ(parallel->connection, WindingConnection::Parallel);
  EXPECT_DOUBLE_EQ(parallel->rated_V, 9.0);
  EXPECT_DOUBLE_EQ(parallel->rated_A, 0.778);
  // Asked for more than it gives: the highest voltage it has, and the
  // caller tells the user it falls short.
  const std::optional<TransformerOffer> short_of = NamedTransformer(rows, "PTC7 9V×2", 25.0);
  ASSERT_TRUE(short_of);
  EXPECT_DOUBLE_EQ(short_of->rated_V, 18.0);
  EXPECT_FALSE(NamedTransformer(rows, "PTC7 10V×2", 16.0));

  TransformerRow single;
  single.name = "one";
  single.secondary_V = 24;
  single.secondary_A = 1;
  ASSERT_EQ(Connections(single).size(), 1u);
  EXPECT_EQ(Connections(single)[0].connection, WindingConnection::Single);
}

// k from the datasheet's regulation, else from its off-load voltage, else
// estimated; U0 = U (1 + k), R = k U / I of the connection.
TEST(TransformerChoice, TakesTheWindingFromTheDatasheetWhereItCan) {
  const std::vector<TransformerRow> rows = Shipped();
  // PTC7 9V×2 in series: k = 11.5 / 9 - 1 = 0.27778, U0 = 18 x 1.27778 =
  // 23.0 V, R = 0.27778 x 18 / 0.389 = 12.853 Ohm.
  const TransformerWinding ptc = WindingOf(*NamedTransformer(rows, "PTC7 9V×2", 16.0));
  EXPECT_EQ(ptc.from, RegulationFrom::OffLoadVoltage);
  EXPECT_NEAR(ptc.regulation, 0.27778, 1e-5);
  EXPECT_NEAR(ptc.open_circuit_V, 23.0, 1e-9);
  EXPECT_NEAR(ptc.winding_ohm, 12.853, 1e-3);
  // FP12-950 in parallel, no figure given: k = 0.2 x (12 / 10)^-0.3 =
  // 0.18935, R = 0.18935 x 6.3 / 1.9 = 0.6279 Ohm.
  const TransformerWinding fp = WindingOf(*NamedTransformer(rows, "FP12-950", 6.0));
  EXPECT_EQ(fp.from, RegulationFrom::Estimate);
  EXPECT_NEAR(fp.regulation, 0.18935, 1e-5);
  EXPECT_NEAR(fp.winding_ohm, 0.6279, 1e-4);
  // A datasheet regulation wins over the off-load voltage: 10.5 % of 18 V
  // at 2 x 2.22 A in parallel, R = 0.105 x 18 / 4.44 = 0.42568 Ohm.
  TransformerRow r{"M", "R", TransformerConstruction::Toroidal, 80, 230, 18, 2, 2.22, 10.5, 21.0, "sheet"};
  const TransformerWinding given = WindingOf(Connections(r)[1]);
  EXPECT_EQ(given.from, RegulationFrom::Datasheet);
  EXPECT_NEAR(given.open_circuit_V, 19.89, 1e-9);
  EXPECT_NEAR(given.winding_ohm, 0.42568, 1e-5);
}

TEST(TransformerChoice, LeavesTheUsersOwnFiguresAsGiven) {
  const std::vector<TransformerRow> rows = Shipped();
  const TransformerOffer offer = *NamedTransformer(rows, "PTC7 9V×2", 16.0);
  DesignOverrides user;
  user.winding_resistance_ohm = 2.5;
  user.mains_hz = 60;
  const DesignOverrides o = WithTransformer(user, WindingOf(offer), offer);
  EXPECT_EQ(o.winding_resistance_ohm, 2.5);
  EXPECT_EQ(o.mains_hz, 60);
  EXPECT_EQ(o.secondary_rated_V, 18.0);
  EXPECT_NEAR(*o.secondary_open_V, 23.0, 1e-9);
  // An open-circuit voltage given below the part's rated one caps it: the
  // model refuses a winding with less open-circuit than loaded.
  user.secondary_open_V = 17.5;
  const DesignOverrides capped = WithTransformer(user, WindingOf(offer), offer);
  EXPECT_EQ(capped.secondary_rated_V, 17.5);
  EXPECT_EQ(capped.secondary_open_V, 17.5);
  EXPECT_NO_THROW(SupplyFromDesign(testing::Designed(16, 4000, 10), capped));
  // A rated voltage given above the part's open-circuit one lifts it.
  DesignOverrides rated;
  rated.secondary_rated_V = 30;
  const DesignOverrides lifted = WithTransformer(rated, WindingOf(offer), offer);
  EXPECT_EQ(lifted.secondary_open_V, 30);
  EXPECT_NO_THROW(SupplyFromDesign(testing::Designed(16, 4000, 10), lifted));
}

// A design through the whole check: the part chosen for the estimate's
// current, the design simulated again with its figures, its load from that.
TEST(TransformerCheck, SimulatesTheDesignAgainWithThePartChosen) {
  const std::vector<TransformerRow> rows = Shipped();
  // 12 V at 200 mA: the rated secondary 13.33 V, about 0.27 A RMS with the
  // estimates. PTC7 7V×2 in series gives 14 V (within 13.33 to 16.66 V) for
  // 3.8 of its 7 VA. Its model, by hand: k = 9 / 7 - 1 = 2/7, U0 = 14 x 9/7
  // = 18 V, R = (2/7) x 14 / 0.5 = 8 Ohm.
  const DesignValues design = testing::Designed(12, 200, 10);
  const DesignCheck estimated = CheckDesign(design, {});
  const TransformerCheck t = CheckTransformer(design, {}, {}, estimated, rows, {});
  ASSERT_TRUE(t.use && t.check);
  EXPECT_DOUBLE_EQ(t.need_V, estimated.model.secondary.rated_rms_V);
  EXPECT_EQ(t.use->offer.row.name, "PTC7 7V×2");
  EXPECT_EQ(t.use->offer.connection, WindingConnection::Series);
  const SupplyModel& m = t.check->model;
  EXPECT_DOUBLE_EQ(m.secondary.rated_rms_V, 14.0);
  EXPECT_NEAR(m.circuit.source.emf_rms_V, 18.0, 1e-9);
  EXPECT_NEAR(m.circuit.source.winding_ohm, 8.0, 1e-9);
  // The load from the simulation with the part, not from the estimate's.
  const SimulationResult& r = t.check->result;
  EXPECT_DOUBLE_EQ(t.use->secondary_rms_A, r.secondary_rms_A);
  EXPECT_NE(r.secondary_rms_A, estimated.result.secondary_rms_A);
  EXPECT_NEAR(t.use->load_ratio, 14.0 * r.secondary_rms_A / 7.0, 1e-12);
  EXPECT_LE(t.use->load_ratio, 1.0);
  const double dc_W = r.mean_output_V * r.mean_output_V / m.circuit.load_ohm;
  EXPECT_NEAR(t.use->capacitor_input_factor, 14.0 * r.secondary_rms_A / dc_W, 1e-12);
  // A capacitor-input filter draws more VA than it delivers watts.
  EXPECT_GT(t.use->capacitor_input_factor, 1.1);
  EXPECT_LT(t.use->capacitor_input_factor, 2.0);
}

TEST(TransformerCheck, ChoosesAgainWhenThePartDrawsMoreThanItsVA) {
  const std::vector<TransformerRow> rows = Shipped();
  // 9 V at 400 mA: the rated secondary 10 V, about 0.51 A with the
  // estimates, so PTC7 12V×2 in parallel (12 V x 0.51 A = 6.2 of 7 VA)
  // qualifies at first; with its own 12 V the current rises and its VA no
  // longer covers it, and no other part gives 10 to 12.5 V at that current.
  const DesignValues design = testing::Designed(9, 400, 10);
  const DesignCheck estimated = CheckDesign(design, {});
  ASSERT_TRUE(ChooseTransformer(rows, 10.0, estimated.result.secondary_rms_A));
  const TransformerCheck t = CheckTransformer(design, {}, {}, estimated, rows, {});
  EXPECT_FALSE(t.use);
  ASSERT_TRUE(t.overloaded);
  EXPECT_EQ(t.overloaded->offer.row.name, "PTC7 12V×2");
  EXPECT_GT(t.overloaded->load_ratio, 1.0);
}

TEST(TransformerCheck, TakesANamedPartOrNone) {
  const std::vector<TransformerRow> rows = Shipped();
  const DesignValues design = testing::Designed(12, 200, 10);
  const DesignCheck estimated = CheckDesign(design, {});
  const TransformerRequest named{TransformerRequest::Kind::Named, "FP12-950"};
  const TransformerCheck t = CheckTransformer(design, {}, {}, estimated, rows, named);
  ASSERT_TRUE(t.use);
  EXPECT_EQ(t.use->offer.connection, WindingConnection::Series) << "below 13.33 V: the highest voltage it has";
  EXPECT_DOUBLE_EQ(t.use->offer.rated_V, 12.6);
  EXPECT_LT(t.use->offer.rated_V, t.need_V);

  const TransformerCheck none =
      CheckTransformer(design, {}, {}, estimated, rows, {TransformerRequest::Kind::None, {}});
  EXPECT_FALSE(none.use || none.check || none.overloaded);
  EXPECT_THROW(CheckTransformer(design, {}, {}, estimated, rows, {TransformerRequest::Kind::Named, "no such"}),
               std::invalid_argument);
}

// 5 V at 10 A through a half-wave CLC filter gives some 0.17 V: the
// circuit has failed, and the 0.5 A it draws would have chosen a 12 VA part
// for a 50 W load. Automatically nothing is chosen, and the check says why;
// a part the user names is still simulated.
TEST(TransformerCheck, ChoosesNothingForADesignFarBelowItsOutput) {
  const std::vector<TransformerRow> rows = Shipped();
  const DesignValues design = testing::Designed(5, 10000, 1000);
  DesignOverrides o;
  o.rectifier = Rectifier::HalfWave;
  o.filter = Filter::Clc;
  const DesignCheck estimated = CheckDesign(design, o);
  ASSERT_LT(estimated.result.mean_output_V, kFailedOutputShare * 5);
  ASSERT_TRUE(ChooseTransformer(rows, estimated.model.secondary.rated_rms_V, estimated.result.secondary_rms_A,
                                Rectifier::HalfWave))
      << "the table would have offered a part for the failed circuit's current";
  const TransformerCheck t = CheckTransformer(design, o, {}, estimated, rows, {});
  EXPECT_FALSE(t.use || t.check || t.overloaded);
  ASSERT_TRUE(t.failed);
  EXPECT_EQ(t.failed->mean_output_V, estimated.result.mean_output_V);
  EXPECT_EQ(t.failed->asked_V, 5);
  const TransformerCheck named =
      CheckTransformer(design, o, {}, estimated, rows, {TransformerRequest::Kind::Named, "FP12-950"});
  EXPECT_TRUE(named.use && named.check);
  EXPECT_FALSE(named.failed);
}

}  // namespace
}  // namespace dorvantel::simulation
