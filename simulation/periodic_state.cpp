#include "simulation/periodic_state.h"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>

namespace dorvantel::simulation {
namespace {

// The forward difference's step, a share of the guess's largest entry (at
// least of 1): far above the integration's error (1e-9 of the peak), far
// below the state's own scale.
constexpr double kDifferenceShare = 1e-6;
// A Newton step is halved at most so often before it is taken as it is.
constexpr int kMaxHalvings = 10;

double LargestEntry(const State& x, int states) {
  double largest = 0;
  for (int k = 0; k < states; ++k) largest = std::max(largest, std::abs(x[k]));
  return largest;
}

State Difference(const State& a, const State& b) {
  State d{};
  for (std::size_t k = 0; k < d.size(); ++k) d[k] = a[k] - b[k];
  return d;
}

// Solves J d = r for the `n` entries in use, by Gaussian elimination with
// partial pivoting; false for a singular J.
bool Solve(std::array<State, kMaxStates> j, State r, int n, State& d) {
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int row = col + 1; row < n; ++row) {
      if (std::abs(j[row][col]) > std::abs(j[pivot][col])) pivot = row;
    }
    if (!(std::abs(j[pivot][col]) > 0)) return false;
    std::swap(j[pivot], j[col]);
    std::swap(r[pivot], r[col]);
    for (int row = col + 1; row < n; ++row) {
      const double f = j[row][col] / j[col][col];
      for (int k = col; k < n; ++k) j[row][k] -= f * j[col][k];
      r[row] -= f * r[col];
    }
  }
  d = State{};
  for (int row = n - 1; row >= 0; --row) {
    double sum = r[row];
    for (int k = row + 1; k < n; ++k) sum -= j[row][k] * d[k];
    d[row] = sum / j[row][row];
  }
  return true;
}

std::optional<State> OneEntry(const IntervalMap& after_interval, const PeriodicSearch& search) {
  const auto change = [&](double start) {
    State x{};
    x[0] = start;
    return after_interval(x)[0] - start;
  };
  double low = 0, high = search.peak_V;
  State steady{};
  steady[0] = high;
  const double at_high = change(high);
  if (std::isnan(at_high)) return std::nullopt;
  if (at_high < 0) {
    // From empty the interval charges the capacitor; where the stepping
    // says otherwise there is no bracket to search, and no steady state.
    const double at_low = change(low);
    if (!(at_low >= 0)) return std::nullopt;
    std::uintmax_t iterations = kMaxPeriodicIterations;
    const double tolerance = search.tolerance;
    const auto close = [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; };
    const auto [a, b] = boost::math::tools::toms748_solve(change, low, high, at_low, at_high, close, iterations);
    steady[0] = 0.5 * (a + b);
  }
  return steady;
}

std::optional<State> Newton(const IntervalMap& after_interval, const PeriodicSearch& search) {
  const int n = search.states;
  const auto residual = [&](const State& x) { return Difference(after_interval(x), x); };
  const double h = kDifferenceShare * std::max(1.0, LargestEntry(search.guess, n));
  State x = search.guess;
  State f = residual(x);
  // A guess the interval already brings back (the peak with no load) is
  // the answer; its Jacobian would be singular.
  if (LargestEntry(f, n) <= search.tolerance) return x;
  for (int iteration = 0; iteration < kMaxPeriodicIterations; ++iteration) {
    const double size = LargestEntry(f, n);
    if (!std::isfinite(size)) return std::nullopt;
    std::array<State, kMaxStates> jacobian{};
    for (int col = 0; col < n; ++col) {
      State moved = x;
      moved[col] += h;
      const State column = residual(moved);
      for (int row = 0; row < n; ++row) jacobian[row][col] = (column[row] - f[row]) / h;
    }
    State minus_f{};
    for (int k = 0; k < n; ++k) minus_f[k] = -f[k];
    State step;
    if (!Solve(jacobian, minus_f, n, step)) return std::nullopt;
    double share = 1;
    State next;
    State at_next;
    for (int halving = 0;; ++halving) {
      next = x;
      for (int k = 0; k < n; ++k) next[k] += share * step[k];
      at_next = residual(next);
      if (LargestEntry(at_next, n) < size || halving == kMaxHalvings) break;
      share /= 2;
    }
    x = next;
    f = at_next;
    if (share * LargestEntry(step, n) <= search.tolerance) return x;
  }
  return std::nullopt;
}

}  // namespace

std::optional<State> PeriodicState(const IntervalMap& after_interval, const PeriodicSearch& search) {
  if (search.states == 1) return OneEntry(after_interval, search);
  return Newton(after_interval, search);
}

std::optional<State> GuessAtRest(const IntervalMap& after_interval, const std::function<State(double)>& at_rest,
                                 double peak_V, double tolerance, int entry) {
  const auto change = [&](double output_V) {
    const State x = at_rest(output_V);
    return after_interval(x)[entry] - x[entry];
  };
  const double at_high = change(peak_V);
  if (std::isnan(at_high)) return std::nullopt;
  if (!(at_high < 0)) return at_rest(peak_V);
  const double at_low = change(0);
  // A store that the interval empties again (a small capacitor on a large
  // load) comes back to the rounding's few femtovolts either side of 0: 0
  // is the guess then.
  if (!(at_low >= -tolerance)) return std::nullopt;
  if (at_low <= 0) return at_rest(0);
  std::uintmax_t iterations = kMaxPeriodicIterations;
  const auto close = [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; };
  const auto [a, b] = boost::math::tools::toms748_solve(change, 0.0, peak_V, at_low, at_high, close, iterations);
  return at_rest(0.5 * (a + b));
}

double LargestChange(const IntervalMap& after_interval, const State& start) {
  const State change = Difference(after_interval(start), start);
  double largest = 0;
  for (const double entry : change) {
    // An undefined change stays undefined: it says the interval failed.
    if (std::isnan(entry)) return entry;
    largest = std::max(largest, std::abs(entry));
  }
  return largest;
}

}  // namespace dorvantel::simulation
