#pragma once
// The work one check of a design may do, shared by everything it simulates:
// the steady state, the capacitance search, the corners, the switch-on and
// its run with the inrush limiter, and the design simulated again with a
// standard transformer. Counted in evaluations of the circuit's equations
// (each step of the stepper takes six, each sample of a waveform one), not
// in time, so that a refusal is the same on every machine and every build.
//
// kRunEvaluations is about one second of one core (Release build, 2020s
// x86-64); the default designs need well under a hundredth of it. Once it is
// spent, the next evaluation throws SimulationRefused with the reason of the
// stage that ran out (TooManySteps; the switch-on says SwitchOnTooLong).
#include "simulation/refusal.h"

namespace dorvantel::simulation {

inline constexpr long kRunEvaluations = 7'000'000;

class WorkBudget {
 public:
  explicit WorkBudget(long evaluations = kRunEvaluations) : left_(evaluations) {}

  // Takes `evaluations` from the budget; throws SimulationRefused(TooManySteps)
  // when there were not so many left.
  void Spend(long evaluations = 1) {
    left_ -= evaluations;
    if (left_ < 0) throw SimulationRefused(Refusal::TooManySteps);
  }
  bool Spent() const { return left_ < 0; }
  long Left() const { return left_; }

  // A budget of `share` of what is left, for a step whose failure the run
  // can bear (the capacitance search: its figure is then unknown); what it
  // spent is taken from this one with SpendPart.
  WorkBudget Part(double share) const { return WorkBudget(static_cast<long>(share * (left_ > 0 ? left_ : 0))); }
  void SpendPart(const WorkBudget& part, long part_evaluations) {
    Spend(part_evaluations - (part.left_ > 0 ? part.left_ : 0));
  }

 private:
  long left_;
};

}  // namespace dorvantel::simulation
