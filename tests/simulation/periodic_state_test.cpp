// The periodic steady state's search on interval maps whose fixed point is
// known: the bracket of one entry, Newton's method on several.
#include "simulation/periodic_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dorvantel::simulation {
namespace {

State Of(std::initializer_list<double> entries) {
  State x{};
  int k = 0;
  for (const double e : entries) x[k++] = e;
  return x;
}

PeriodicSearch OneEntry(double peak_V) {
  PeriodicSearch s;
  s.states = 1;
  s.peak_V = peak_V;
  s.tolerance = 1e-9;
  return s;
}

// A capacitor charged towards 8 V each interval and discharged by half of
// its voltage: P(x) = x + (8 - x) / 4 - x / 4 repeats at 4 V.
TEST(PeriodicState, OneEntryFindsTheVoltageThatRepeats) {
  const IntervalMap map = [](const State& x) { return Of({x[0] + (8 - x[0]) / 4 - x[0] / 4}); };
  const std::optional<State> steady = PeriodicState(map, OneEntry(10));
  ASSERT_TRUE(steady);
  EXPECT_NEAR((*steady)[0], 4.0, 1e-8);
}

struct OneEntryCase {
  const char* why;
  double (*after)(double start);
  std::optional<double> expected;
};

class PeriodicStateOneEntry : public ::testing::TestWithParam<OneEntryCase> {};

TEST_P(PeriodicStateOneEntry, AnswersOrRefuses) {
  const OneEntryCase c = GetParam();
  const IntervalMap map = [&](const State& x) { return Of({c.after(x[0])}); };
  const std::optional<State> steady = PeriodicState(map, OneEntry(10));
  ASSERT_EQ(steady.has_value(), c.expected.has_value()) << c.why;
  if (c.expected) {
    EXPECT_NEAR((*steady)[0], *c.expected, 1e-8) << c.why;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Maps, PeriodicStateOneEntry,
    ::testing::Values(
        OneEntryCase{"nothing discharges the capacitor: it stays at the peak", [](double x) { return x + 1e-3; }, 10.0},
        OneEntryCase{"a steady state right at the bracket's foot", [](double x) { return 0.5 * x; }, 0.0},
        OneEntryCase{"even an empty capacitor loses charge: no bracket", [](double x) { return x - 1; }, std::nullopt},
        OneEntryCase{"the interval failed at the peak",
                     [](double) { return std::numeric_limits<double>::quiet_NaN(); }, std::nullopt}));

// Two stores that exchange energy, P(x) = A x + b: the fixed point is
// (I - A)^-1 b = (10, 4) for A = [[0.8, 0.05], [-0.1, 0.5]], b = (1.8, 3).
TEST(PeriodicState, SeveralEntriesFindTheLinearFixedPoint) {
  const IntervalMap map = [](const State& x) {
    return Of({0.8 * x[0] + 0.05 * x[1] + 1.8, -0.1 * x[0] + 0.5 * x[1] + 3});
  };
  PeriodicSearch search;
  search.states = 2;
  search.guess = Of({20, 0});
  search.tolerance = 1e-9;
  const std::optional<State> steady = PeriodicState(map, search);
  ASSERT_TRUE(steady);
  EXPECT_NEAR((*steady)[0], 10.0, 1e-7);
  EXPECT_NEAR((*steady)[1], 4.0, 1e-7);
  for (int k = 2; k < kMaxStates; ++k) EXPECT_EQ((*steady)[k], 0.0) << "entry " << k << " is not in use";
}

// A diode-like one-way charge into the first store (only while it is below
// 12 V, smoothly), a choke-like current in the second and a second
// capacitor in the third: Newton must bring the residual down, not only
// stop moving.
TEST(PeriodicState, SeveralEntriesSettleANonlinearMap) {
  const IntervalMap map = [](const State& x) {
    const double charge = 2 * std::log1p(std::exp(12 - x[0]));
    return Of({x[0] + charge - 0.1 * x[1], x[1] + 0.2 * (x[0] - x[2]) - 0.3 * x[1], x[2] + 0.1 * x[1] - 0.05 * x[2]});
  };
  PeriodicSearch search;
  search.states = 3;
  search.guess = Of({17, 1, 17});
  search.tolerance = 1e-10;
  const std::optional<State> steady = PeriodicState(map, search);
  ASSERT_TRUE(steady);
  EXPECT_LE(LargestChange(map, *steady), 1e-8);
}

TEST(PeriodicState, SeveralEntriesRefuseAMapWithoutAFixedPoint) {
  // Every interval adds the same: P(x) - x never vanishes, its Jacobian is 0.
  const IntervalMap map = [](const State& x) { return Of({x[0] + 1, x[1] + 1}); };
  PeriodicSearch search;
  search.states = 2;
  search.guess = Of({5, 5});
  EXPECT_FALSE(PeriodicState(map, search));
}

TEST(LargestChange, IsTheLargestEntryAndKeepsAFailureUndefined) {
  const IntervalMap map = [](const State& x) { return Of({x[0] - 0.5, x[1] + 2, x[2]}); };
  EXPECT_EQ(LargestChange(map, Of({1, 1, 1})), 2.0);
  const IntervalMap failed = [](const State& x) {
    return Of({x[0], std::numeric_limits<double>::quiet_NaN()});
  };
  EXPECT_TRUE(std::isnan(LargestChange(failed, Of({1, 1}))))
      << "a NaN taken as no change would pass a failed interval as a steady state";
}

// Newton's start for several entries: along the states at rest, here
// {v, v / 2}, the one whose first entry the interval brings back.
TEST(GuessAtRest, FindsTheRestStateWhoseFirstEntryRepeats) {
  const auto at_rest = [](double v) { return Of({v, v / 2}); };
  // Charged towards 8 V and discharged by a quarter: repeats at 4 V.
  const IntervalMap charging = [](const State& x) { return Of({x[0] + (8 - x[0]) / 4 - x[0] / 4, x[1]}); };
  const std::optional<State> guess = GuessAtRest(charging, at_rest, 10, 1e-9);
  ASSERT_TRUE(guess);
  EXPECT_NEAR((*guess)[0], 4, 1e-8);
  EXPECT_NEAR((*guess)[1], 2, 1e-8) << "the other stores at rest with it";

  // Emptied again in every interval, to a rounding's worth below 0: 0.
  const IntervalMap emptied = [](const State&) { return Of({-1e-15, 0}); };
  const std::optional<State> empty = GuessAtRest(emptied, at_rest, 10, 1e-9);
  ASSERT_TRUE(empty);
  EXPECT_EQ((*empty)[0], 0);

  // Driven below 0 by more than the tolerance: no bracket, no guess.
  const IntervalMap reversed = [](const State& x) { return Of({x[0] - 1, x[1]}); };
  EXPECT_FALSE(GuessAtRest(reversed, at_rest, 10, 1e-9));
}

// A stack whose two capacitors change places each interval: its first
// entry comes back as the other capacitor's, which the interval only
// discharges (here by 1 V more than the stack's share), so the watched
// entry is the stack's, the second: it repeats at 8 V, where the first
// entry would give 6 V.
TEST(GuessAtRest, WatchesTheEntryItIsGiven) {
  const auto at_rest = [](double v) { return Of({v / 2, v}); };
  const IntervalMap swapping = [](const State& x) {
    const double stack = x[1] + (16 - x[1]) / 4 - x[1] / 4;
    return Of({stack - x[0] - 1, stack});
  };
  const std::optional<State> guess = GuessAtRest(swapping, at_rest, 20, 1e-9, 1);
  ASSERT_TRUE(guess);
  EXPECT_NEAR((*guess)[1], 8, 1e-8);
  EXPECT_NEAR((*guess)[0], 4, 1e-8);
}

// A guess that the interval already brings back (the peak with no load:
// nothing discharges) is the answer; its Jacobian, P' - I = 0, is singular.
TEST(PeriodicState, NewtonTakesAGuessThatAlreadyRepeats) {
  const IntervalMap idle = [](const State& x) { return x; };
  PeriodicSearch search;
  search.states = 2;
  search.guess = Of({30, 29});
  search.tolerance = 1e-6;
  const std::optional<State> steady = PeriodicState(idle, search);
  ASSERT_TRUE(steady);
  EXPECT_EQ((*steady)[0], 30);
  EXPECT_EQ((*steady)[1], 29);
}

}  // namespace
}  // namespace dorvantel::simulation
