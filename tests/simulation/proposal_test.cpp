// The search for a design that passes: on the shipped tables, each proposal
// meets every requirement, is not oversized, and nothing passes where
// nothing can.
#include "simulation/proposal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>

#include "catalog/load_diode_base.h"
#include "design_fields.h"
#include "parts/capacitor_table.h"
#include "simulation/topologies.h"
#include "simulation/transformer_offers.h"

namespace dorvantel::simulation {
namespace {

std::string DataPath(const char* name) { return std::string(DORVANTEL_DATA) + "/" + name; }

struct ShippedTables {
  DiodeBase diodes;
  DiodeSurgeTable surges = ReadDiodeSurgeFile(DataPath("diode_surge.csv"));
  CapacitorCatalog capacitors{ReadCapacitorFile(DataPath("capacitors.csv")),
                              ReadCapacitorSeriesFile(DataPath("capacitor_series.csv"))};
  std::vector<TransformerRow> transformers = RowsToOffer(ReadTransformerFile(DataPath("transformers.csv")),
                                                         Rectifier::Bridge).offered;
  std::vector<RegulatorRow> regulators = ReadRegulatorFile(DataPath("regulators.csv"));
  ShippedTables() {
    CatalogLog log;
    LoadDiodeBase(diodes, DataPath("Diode_Base.diod"), log);
  }
};

const ShippedTables& Shipped() {
  static const ShippedTables tables;
  return tables;
}

ProposalRequest RequestFor(int volts, int milliamps, int millivolts) {
  const ShippedTables& t = Shipped();
  ProposalRequest r;
  r.design = testing::Designed(volts, milliamps, millivolts);
  r.diodes = &t.diodes;
  r.surges = &t.surges;
  r.capacitors = &t.capacitors;
  r.transformers = &t.transformers;
  return r;
}


void ExpectAllMet(const ProposedDesign& p) {
  ASSERT_FALSE(p.requirements.empty());
  for (const RequirementCheck& r : p.requirements) {
    EXPECT_TRUE(r.met()) << RequirementKey(r.requirement) << " " << r.value;
  }
}

const RequirementCheck* Find(const ProposedDesign& p, Requirement requirement) {
  for (const RequirementCheck& r : p.requirements) {
    if (r.requirement == requirement) return &r;
  }
  return nullptr;
}

struct Inputs {
  int volts, milliamps, millivolts;
};

class Proposals : public ::testing::TestWithParam<Inputs> {};

// Each proposal meets every requirement, the least loss of the candidates
// that pass; the alternatives are other pairs of rectifier and filter.
TEST_P(Proposals, MeetEveryRequirementWithTheLeastLoss) {
  const Inputs in = GetParam();
  const Proposal p = ProposeDesign(RequestFor(in.volts, in.milliamps, in.millivolts));
  ASSERT_TRUE(p.best);
  ExpectAllMet(*p.best);
  EXPECT_FALSE(p.failed_everywhere);
  // The output window and the ripple were checked, not left out.
  const RequirementCheck* output = Find(*p.best, Requirement::OutputVoltage);
  ASSERT_NE(output, nullptr);
  EXPECT_NEAR(output->value, in.volts, 0.05 * in.volts);
  ASSERT_NE(Find(*p.best, Requirement::Ripple), nullptr);
  EXPECT_LE(p.alternatives.size(), static_cast<std::size_t>(kAlternatives));
  for (const ProposedDesign& a : p.alternatives) {
    ExpectAllMet(a);
    EXPECT_FALSE(a.rectifier() == p.best->rectifier() && a.filter() == p.best->filter());
    EXPECT_GE(a.loss_W, p.best->loss_W * (1 - 1e-9));
  }
  for (const CandidateOutcome& c : p.candidates) {
    if (c.passed && c.rectifier == p.best->rectifier() && c.filter == p.best->filter()) continue;
    // Every other candidate that passed lost more (before the best's capacitor was made smaller).
    if (c.passed) {
      EXPECT_GE(c.design->loss_W, p.best->loss_W * 0.98) << CaseOf(c.rectifier).key << CaseOf(c.filter).key;
    }
  }
}

// The proposal rebuilt from its design and overrides, as the command line
// and the window rebuild it, and checked anew: the same figures hold.
TEST_P(Proposals, RebuiltFromItsDesignKeepsTheRequirements) {
  const Inputs in = GetParam();
  const Proposal p = ProposeDesign(RequestFor(in.volts, in.milliamps, in.millivolts));
  ASSERT_TRUE(p.best);
  const DesignCheck check = CheckDesign(p.best->design, p.best->overrides);
  EXPECT_NEAR(check.result.mean_output_V, in.volts, 0.05 * in.volts);
  EXPECT_LE(check.corners.low_mains.ripple_pp_V / 2, in.millivolts * 1e-3 * 1.01);
  EXPECT_EQ(check.model.circuit.rectifier, p.best->rectifier());
  EXPECT_EQ(check.model.circuit.filter.kind, p.best->filter());
}

// Not oversized: the next smaller first capacitor and a secondary a volt
// lower each fail a requirement, named in the bindings.
TEST_P(Proposals, SmallerPartsFailARequirement) {
  const Inputs in = GetParam();
  const Proposal p = ProposeDesign(RequestFor(in.volts, in.milliamps, in.millivolts));
  ASSERT_TRUE(p.best);
  ASSERT_EQ(p.best->bindings.size(), 2u);
  EXPECT_EQ(p.best->bindings[0].part, Binding::Part::Capacitor);
  EXPECT_EQ(p.best->bindings[1].part, Binding::Part::Secondary);
  for (const Binding& b : p.best->bindings) {
    if (b.smaller.empty()) continue;  // no smaller part of the series
    ASSERT_TRUE(b.failed) << b.smaller << " of " << static_cast<int>(b.part);
    EXPECT_FALSE(b.failed->met());
  }
  ASSERT_TRUE(p.best->bindings[1].failed);
  EXPECT_EQ(p.best->bindings[1].failed->requirement, Requirement::OutputVoltage);
}

INSTANTIATE_TEST_SUITE_P(AcrossTheRange, Proposals,
                         ::testing::Values(Inputs{12, 1000, 100}, Inputs{5, 300, 50}, Inputs{48, 500, 200},
                                           Inputs{36, 3000, 300}));

// With a regulator the trough and its ratings bind, not the output window.
TEST(Proposal, WithARegulatorKeepsItsHeadroom) {
  ProposalRequest r = RequestFor(12, 1000, 100);
  for (const RegulatorRow& row : Shipped().regulators) {
    if (row.name.starts_with("L7812")) r.regulator = row;
  }
  ASSERT_TRUE(r.regulator);
  r.regulated_V = 12;
  const Proposal p = ProposeDesign(r);
  ASSERT_TRUE(p.best);
  ExpectAllMet(*p.best);
  const RequirementCheck* headroom = Find(*p.best, Requirement::RegulatorHeadroom);
  ASSERT_NE(headroom, nullptr);
  EXPECT_GE(headroom->value, 12 + r.regulator->dropout_V.value_or(0));
  EXPECT_EQ(Find(*p.best, Requirement::OutputVoltage), nullptr);
  ASSERT_TRUE(p.best->regulator);
}

// Where nothing can pass: the requirement that failed and the nearest miss,
// never an empty answer.
TEST(Proposal, NothingPassesNamesTheRequirementAndTheNearestMiss) {
  const Proposal p = ProposeDesign(RequestFor(1, 10000, 1));
  EXPECT_FALSE(p.best);
  ASSERT_TRUE(p.failed_everywhere);
  EXPECT_EQ(*p.failed_everywhere, Requirement::Ripple);
  ASSERT_TRUE(p.nearest_miss);
  ASSERT_NE(p.nearest_miss->Unmet(), nullptr);
  // The requirement that stopped it once, with the figures it stopped at.
  const auto ripples = std::count_if(p.nearest_miss->requirements.begin(), p.nearest_miss->requirements.end(),
                                     [](const RequirementCheck& r) { return r.requirement == Requirement::Ripple; });
  EXPECT_EQ(ripples, 1);
  EXPECT_EQ(p.candidates.size(), ProposalCandidates(false).size());
}

// 10 mV at 4 A asks more than six of the table's largest capacitors: a
// CLC filter with a larger choke to order meets it.
TEST(Proposal, ALargerChokeMeetsARippleTheCapacitorsAloneCannot) {
  const Proposal p = ProposeDesign(RequestFor(16, 4000, 10));
  ASSERT_TRUE(p.best);
  ExpectAllMet(*p.best);
  EXPECT_EQ(p.best->filter(), Filter::Clc);
  ASSERT_TRUE(p.best->choke);
  // Its parts' ripple ratings are its requirements, met: no warning of an
  // estimated rating for an unnamed capacitor.
  for (const Warning& w : p.best->check.warnings) EXPECT_NE(w.kind, WarningKind::CapacitorRippleCurrentAboveRating);
  const Circuit& c = p.best->check.model.circuit;
  const double w = 2 * std::numbers::pi * CaseOf(c.rectifier).factors.pulses_per_period * c.source.mains_hz;
  // Above the rule's choke for the same second capacitor.
  EXPECT_GT(c.filter.choke_H, 1.5 * DefaultPiChoke_H(c.filter.second_capacitance_F, w));
}

TEST(Proposal, DualRailsAreTheOnlyRectifierWhenAsked) {
  for (const auto& [rectifier, filter] : ProposalCandidates(true)) EXPECT_EQ(rectifier, Rectifier::Dual);
  for (const auto& [rectifier, filter] : ProposalCandidates(false)) EXPECT_NE(rectifier, Rectifier::Dual);
  ProposalRequest r = RequestFor(15, 1000, 50);
  r.dual_rails = true;
  const Proposal p = ProposeDesign(r);
  ASSERT_TRUE(p.best);
  EXPECT_EQ(p.best->rectifier(), Rectifier::Dual);
  ExpectAllMet(*p.best);
}

TEST(Proposal, StopsWhenTheProgressSaysSo) {
  int calls = 0;
  EXPECT_THROW(ProposeDesign(RequestFor(12, 1000, 100), [&](int done, int total) {
                 ++calls;
                 EXPECT_LT(done, total);
                 return false;
               }),
               ProposalCancelled);
  EXPECT_EQ(calls, 1);
}

TEST(Proposal, RefusesARequestWithoutItsTables) {
  ProposalRequest r = RequestFor(12, 1000, 100);
  r.capacitors = nullptr;
  EXPECT_THROW(ProposeDesign(r), std::invalid_argument);
  r = RequestFor(12, 1000, 100);
  r.diodes = nullptr;
  EXPECT_THROW(ProposeDesign(r), std::invalid_argument);
}

}  // namespace
}  // namespace dorvantel::simulation
