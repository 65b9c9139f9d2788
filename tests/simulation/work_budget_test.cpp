// One work budget for a whole check: what each part of it spends comes off
// the same budget, so that a run ends or is refused as a whole.
#include "simulation/work_budget.h"

#include <gtest/gtest.h>

#include <numbers>

#include "design_fields.h"
#include "simulation/capacitor_need.h"
#include "simulation/design_check.h"
#include "simulation/supply_model.h"
#include "simulation/switch_on.h"

namespace dorvantel::simulation {
namespace {

long SpentBy(const auto& check) {
  WorkBudget budget;
  check(budget);
  return kRunEvaluations - budget.Left();
}

TEST(WorkBudgetTest, TheStepsOfACheckShareOneBudget) {
  const DesignValues design = testing::Designed(16, 4000, 10);
  const long whole = SpentBy([&](WorkBudget& b) { CheckDesign(design, {}, {}, b); });
  const long steady = SpentBy([&](WorkBudget& b) { Simulate(SupplyFromDesign(design).circuit, b); });
  ASSERT_GT(whole, 2 * steady) << "the capacitance search and the corners spend from it too";
  // The same work again fits its own figure exactly; a quarter of it does
  // not, though every single simulation of the check would fit.
  WorkBudget enough(whole);
  EXPECT_NO_THROW(CheckDesign(design, {}, {}, enough));
  WorkBudget quarter(whole / 4);
  ASSERT_GT(whole / 4, steady);
  try {
    CheckDesign(design, {}, {}, quarter);
    ADD_FAILURE() << "a quarter of the work was enough";
  } catch (const SimulationRefused& refused) {
    EXPECT_EQ(refused.reason, Refusal::TooManySteps);
  }
}

TEST(WorkBudgetTest, TheCapacitanceSearchLeavesItsNeedUnknownBeyondItsShare) {
  const Circuit c = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  WorkBudget budget(20'000);
  const CapacitorNeed need = NeededCapacitance(c, 0.02, true, budget);
  EXPECT_FALSE(need.exact_uF) << "some 24,000 evaluations needed";
  EXPECT_GE(budget.Left(), 15'000 - 10) << "a quarter at most spent: the run goes on";
}

// A bridge into 1 F behind 100 Ohm: some 200 s to charge.
Circuit SlowCharge() {
  Circuit c;
  c.source.emf_rms_V = 1000 / std::numbers::sqrt2;
  c.source.winding_ohm = 100;
  c.filter.capacitance_F = 1.0;
  c.load_ohm = 1e6;
  return c;
}

TEST(WorkBudgetTest, ASwitchOnThatOutlastsItsPeriodsOrTheBudgetIsRefused) {
  for (const long evaluations : {kRunEvaluations, 10'000L}) {
    WorkBudget budget(evaluations);
    try {
      SimulateSwitchOn(SlowCharge(), 900, budget);
      ADD_FAILURE() << "a run of 200 s followed with " << evaluations;
    } catch (const SimulationRefused& refused) {
      EXPECT_EQ(refused.reason, Refusal::SwitchOnTooLong) << evaluations;
    }
  }
}

TEST(WorkBudgetTest, NoLimiterNeededReusesTheBareRun) {
  const Circuit c = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  const SimulationResult steady = Simulate(c);
  WorkBudget without, with;
  const SwitchOn bare = SwitchOnOf(c, steady, std::nullopt, without);
  const SwitchOn limited = SwitchOnOf(c, steady, 10 * bare.bare.peak_A, with);
  ASSERT_TRUE(limited.ntc_cold_ohm && limited.with_ntc);
  EXPECT_EQ(*limited.ntc_cold_ohm, 0.0);
  EXPECT_EQ(limited.with_ntc->peak_A, limited.bare.peak_A);
  EXPECT_EQ(with.Left(), without.Left()) << "the switch-on run once";
}

}  // namespace
}  // namespace dorvantel::simulation
