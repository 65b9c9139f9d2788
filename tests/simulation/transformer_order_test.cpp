// The transformer to order when no row of the table fits: its voltage and
// VA steps, and the design simulated with it.
#include "simulation/transformer_order.h"

#include <gtest/gtest.h>

#include "design_fields.h"

namespace dorvantel::simulation {
namespace {

TEST(TransformerOrder, VoltageUpToTheHalfVoltAndVaUpToTheNamedSteps) {
  EXPECT_EQ(HalfVoltAbove(17.77), 18);
  EXPECT_EQ(HalfVoltAbove(17.2), 17.5);
  EXPECT_EQ(HalfVoltAbove(18), 18) << "a whole volt stays";
  const struct {
    double va, step;
    VaStepSource source;
    const char* why;
  } cases[] = {
      {2.55, 2.6, VaStepSource::BreveTez, "TEZ's own 2.6 VA step"},
      {16, 16, VaStepSource::BreveTez, "on TEZ's largest step"},
      {16.1, 20, VaStepSource::PreferredNumbersR10, "beyond TEZ: R10's 20"},
      {117, 125, VaStepSource::PreferredNumbersR10, "R10: 100, 125"},
      {133.9, 160, VaStepSource::PreferredNumbersR10, "R10: 125, 160"},
      {630, 630, VaStepSource::PreferredNumbersR10, "ISO 3 writes 630 for 6.3 x 100"},
  };
  for (const auto& c : cases) {
    const std::optional<VaStep> step = VaStepAbove(c.va);
    ASSERT_TRUE(step) << c.why;
    EXPECT_DOUBLE_EQ(step->VA, c.step) << c.why;
    EXPECT_EQ(step->source, c.source) << c.why;
  }
  EXPECT_FALSE(VaStepAbove(kLargestOrderVA * 1.01));
}

// 16 V at 4 A: 17.77 V rated -> 18 V. The VA follows the current simulated
// with the part, and the part carries it; the off-load voltage is the
// estimate's for that VA.
TEST(TransformerOrder, DesignIsSimulatedWithThePartToOrder) {
  const DesignValues design = testing::Designed(16, 4000, 10);
  const DesignCheck check = CheckDesign(design, {}, {});
  const std::optional<TransformerOrder> o = OrderTransformer(design, {}, {}, check);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->rated_V, 18);
  EXPECT_EQ(o->windings, 1);
  EXPECT_LE(o->used_VA, o->step.VA);
  EXPECT_DOUBLE_EQ(o->used_VA, 18 * o->check.result.secondary_rms_A);
  EXPECT_DOUBLE_EQ(o->regulation, TransformerRegulation(o->step.VA));
  EXPECT_DOUBLE_EQ(o->check.model.circuit.source.emf_rms_V, 18 * (1 + o->regulation));
  EXPECT_DOUBLE_EQ(o->rated_A, o->step.VA / 18);
  const double dc_W = o->check.result.mean_output_V * o->check.result.mean_output_V / o->check.model.circuit.load_ohm;
  EXPECT_NEAR(o->va_per_dc_W, o->used_VA / dc_W, 1e-12);
  EXPECT_GT(o->va_per_dc_W, 1.2) << "a capacitor input draws more VA than DC watts";

  // A centre-tapped secondary: each half the design's voltage, both halves' VA.
  DesignOverrides tap;
  tap.rectifier = Rectifier::CentreTap;
  const DesignValues small = testing::Designed(5, 300, 50);
  const std::optional<TransformerOrder> t = OrderTransformer(small, tap, {}, CheckDesign(small, tap, {}));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->windings, 2);
  EXPECT_DOUBLE_EQ(t->used_VA, 2 * t->rated_V * t->check.result.secondary_rms_A);
}

}  // namespace
}  // namespace dorvantel::simulation
