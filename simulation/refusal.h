#pragma once
// Why a circuit that passed the checks has no figures. The solver either
// finds what it reports to its tolerances and within the run's work budget
// (work_budget.h), or says which of these stopped it, rather than show
// figures that do not describe the circuit.
#include <stdexcept>

namespace dorvantel::simulation {

enum class Refusal {
  // The interval found does not repeat: what it changes over the interval,
  // or the charge the diodes bring against what the load takes, is off even
  // with the finer stepping tried second.
  NotConverged,
  // The circuit's time constants are so far below the mains period that the
  // steps its steady state needs exceed the run's work budget.
  TooManySteps,
  // The load empties a capacitor of the doubler's stack so far within the
  // period that the idle diode conducts too (more than kConductionShare of
  // the path's peak), charging it back from the wrong side: a path the
  // equations do not have, and an electrolytic charged the wrong way round.
  StackEmptied,
  // The switch-on did not reach 90 % of the steady output within the mains
  // periods it may follow (kSwitchOnMaxPeriods) or within what was left of
  // the run's work budget: it charges over far more periods than a check
  // can follow.
  SwitchOnTooLong,
};

class SimulationRefused : public std::runtime_error {
 public:
  explicit SimulationRefused(Refusal why) : std::runtime_error(Why(why)), reason(why) {}
  Refusal reason;

 private:
  static const char* Why(Refusal why) {
    switch (why) {
      case Refusal::NotConverged:
        return "the steady state did not converge";
      case Refusal::TooManySteps:
        return "the circuit needs too many time steps";
      case Refusal::StackEmptied:
        return "a capacitor of the doubler's stack is emptied and the idle diode conducts";
      case Refusal::SwitchOnTooLong:
        return "the switch-on does not reach 90 % of the output within the run's budget";
    }
    return "";
  }
};

}  // namespace dorvantel::simulation
