#pragma once
// The periodic steady state: the start state that one repeat interval of
// the circuit brings back, found from the interval's map P (the state after
// one interval from a start) instead of running hundreds of periods through
// the load's slow time constant.
//
// One entry in use (the capacitor filter): a bracketed root search (TOMS
// 748) of P(x) - x over the start between 0 and the EMF's peak; from empty
// the interval charges the capacitor, and from the peak it cannot, unless
// nothing discharges it (then the peak is the answer).
// Several entries (a second capacitor, a choke's current): Newton's method
// on P(x) - x = 0 from the case's guess, the Jacobian by forward differences
// (one interval more per entry); a step that does not shrink the largest
// change is halved. Both end when the start is known to `tolerance` in each
// entry's own unit (volts, amperes).
#include <functional>
#include <optional>

#include "simulation/ode_solver.h"

namespace dorvantel::simulation {

// The state after one repeat interval from `start`.
using IntervalMap = std::function<State(const State& start)>;

struct PeriodicSearch {
  int states = 1;  // the entries in use; the others stay 0
  double peak_V = 0;  // one entry: the bracket's top
  State guess{};  // several: Newton's start
  double tolerance = 1e-6;
};

inline constexpr int kMaxPeriodicIterations = 60;

// Nothing when there is no bracket, when a change is undefined, or when
// Newton's method does not settle within kMaxPeriodicIterations.
std::optional<State> PeriodicState(const IntervalMap& after_interval, const PeriodicSearch& search);

// A start for Newton's method when the filter has several entries: the
// states at rest along `at_rest` (a state for each output voltage, as the
// filter case gives it) are searched, by the same bracket as one entry's
// (0 to `peak_V`), for the one whose first entry the interval brings back.
// The stores after the first then sit where the load's DC puts them and
// Newton's method has only the ripple's share to find; a guess at the peak
// leaves the diodes idle in the first interval and its Jacobian that of a
// mere discharge. Nothing when there is no bracket.
// `entry` is the one watched: the first store's, which the interval's
// charge raises (for a stack whose capacitors change places each interval,
// the stack's).
std::optional<State> GuessAtRest(const IntervalMap& after_interval, const std::function<State(double)>& at_rest,
                                 double peak_V, double tolerance, int entry = 0);

// The largest change of any entry that `after_interval` makes to `start`.
double LargestChange(const IntervalMap& after_interval, const State& start);

}  // namespace dorvantel::simulation
