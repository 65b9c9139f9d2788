// The capacitance that meets the asked ripple.
#include "simulation/capacitor_need.h"

#include <gtest/gtest.h>

#include "design_fields.h"
#include "simulation/supply_model.h"

namespace dorvantel::simulation {
namespace {

struct NeedCase {
  const char* why;
  int volts, milliamps, millivolts;
  bool anyPartWill = false;  // the ripple never reaches the asked one
};

class CapacitorNeedTest : public ::testing::TestWithParam<NeedCase> {};

// The exact value sits at the ripple's edge: a little less capacitance
// ripples more than asked, the value itself no more.
TEST_P(CapacitorNeedTest, ExactValueMeetsTheAskedRippleAtItsEdge) {
  const NeedCase c = GetParam();
  const DesignValues v = testing::Designed(c.volts, c.milliamps, c.millivolts);
  const Circuit d = SupplyFromDesign(v).circuit;
  const CapacitorNeed need = NeededCapacitance(d, AskedRipplePeakToPeak_V(v), true);
  EXPECT_DOUBLE_EQ(need.asked_ripple_pp_V, 2 * c.millivolts * 1e-3) << "the amplitude is half the swing";
  ASSERT_TRUE(need.exact_uF.has_value());
  const double exact_F = *need.exact_uF * 1e-6;
  if (c.anyPartWill) {
    EXPECT_EQ(*need.exact_uF, 1.0);
    EXPECT_EQ(need.standard_uF, 4.7);
    EXPECT_LE(RippleWith(d, exact_F, true), need.asked_ripple_pp_V);
    return;
  }
  EXPECT_LE(RippleWith(d, exact_F, true), need.asked_ripple_pp_V * 1.0001);
  EXPECT_GT(RippleWith(d, exact_F * 0.99, true), need.asked_ripple_pp_V);
  if (need.standard_uF) {
    EXPECT_GE(*need.standard_uF, *need.exact_uF);
    EXPECT_LE(RippleWith(d, *need.standard_uF * 1e-6, true), need.asked_ripple_pp_V);
  } else {
    EXPECT_GT(*need.exact_uF, 22000) << "only beyond the series' end is there none";
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, CapacitorNeedTest,
                         ::testing::Values(NeedCase{"the defaults: far beyond the series", 16, 4000, 10},
                                           NeedCase{"a light load with a volt of ripple: a small part", 12, 100, 1000},
                                           NeedCase{"100 V, 1 A, 0.5 V", 100, 1000, 500},
                                           NeedCase{"1 V with 2 V of ripple allowed: any part", 1, 100, 1000, true}));

TEST(CapacitorNeed, AnOverriddenEsrStaysAndMayMakeTheRippleUnreachable) {
  Circuit d = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  d.filter.esr_ohm = 1.0;  // volts of ripple from the ESR alone
  const CapacitorNeed need = NeededCapacitance(d, 0.020, false);
  EXPECT_FALSE(need.exact_uF.has_value());
  EXPECT_FALSE(need.standard_uF.has_value());
}

}  // namespace
}  // namespace dorvantel::simulation
