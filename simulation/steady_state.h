#pragma once
// The periodic steady state of the supply, found in the time domain.
//
// The circuit: the secondary's EMF sqrt(2) U sin(2 pi f t) behind the winding
// resistance feeds the bridge, in which two diodes conduct in series at a
// time; the bridge's output node `out` carries the capacitor (C in series
// with its ESR) and the load resistor. The capacitor's voltage is the one
// state: at every instant the bridge current follows from it algebraically
// (the series loop of winding, two diodes and the output node solved in
// closed form by the Wright omega function), and Boost.Odeint's Dormand-Prince
// stepper with step control integrates it.
//
// The bridge makes the circuit repeat every half mains period. The steady
// state is the capacitor voltage that one half-period brings back: found by
// a bracketed root search (TOMS 748) over the start voltage between 0 and the
// EMF's peak, to 1 uV, instead of running hundreds of periods through the
// load's slow time constant. The figures come from that periodic half-period
// sampled densely; the diodes' reverse leakage is neglected.
#include <vector>

#include "simulation/supply_design.h"

namespace dorvantel::simulation {

// Samples of the output over time, starting at a zero crossing of the EMF
// going up (diode D1 and D4 start to be forward biased).
struct Waveform {
  std::vector<double> time_s;
  std::vector<double> secondary_V;   // the EMF
  std::vector<double> output_V;      // node `out`
  std::vector<double> diode_A;       // diode D1 (conducts in the positive half)
  std::vector<double> secondary_A;   // through the winding
};

struct SimulationResult {
  double mean_output_V = 0;
  double ripple_pp_V = 0;
  double min_output_V = 0;
  double max_output_V = 0;
  double diode_peak_A = 0;
  double diode_mean_A = 0;
  double diode_rms_A = 0;
  double diode_reverse_peak_V = 0;
  // Of one diode, per mains period (at most 180): the time in which its pair
  // carries more than 1 % of the peak current.
  double conduction_angle_deg = 0;
  double capacitor_ripple_rms_A = 0;
  double secondary_rms_A = 0;
  double transformer_VA = 0;     // secondary RMS current x `Uent`
  double cycle_change_V = 0;     // what the last half-period changed at the steady state
  int half_periods_integrated = 0;

  // One half mains period of the steady state.
  Waveform half_period;
};

// Samples per half period in the result.
inline constexpr int kSamplesPerHalfPeriod = 2000;

// Throws std::invalid_argument for a design that cannot be simulated
// (non-positive C, frequency or EMF).
SimulationResult Simulate(const SupplyDesign& design, int samples_per_half_period = kSamplesPerHalfPeriod);

// The steady state over `periods` whole mains periods, for plots and files.
Waveform MainsPeriods(const SimulationResult& result, int periods);

// The current of one conducting pair of diodes driven by `driving_V` (the
// rectified EMF minus the part of the capacitor's voltage seen at `out`)
// through `loop_ohm`: solves driving_V = i loop_ohm + 2 n Vt ln(1 + i / Is).
// Exposed for the tests.
double PairCurrent(double driving_V, const DiodeModel& diode, double loop_ohm);

}  // namespace dorvantel::simulation
