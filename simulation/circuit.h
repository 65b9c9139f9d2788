#pragma once
// The simulated circuit as one value: which rectifier and which filter with
// its parts, the source, the diodes and the load, in SI units. The equations
// (steady_state.cpp), the SPICE netlist (netlist.cpp) and the schematic
// (schematic.cpp) are all made from it; what each rectifier and each filter
// means for them is written once, as its case (topologies.h).
#include <algorithm>

namespace dorvantel::simulation {

inline constexpr double kDefaultMainsHz = 50.0;
// Thermal voltage kT/q at 27 C (300.15 K), the temperature that SPICE
// simulators assume by default.
inline constexpr double kThermalVoltage = 1.380649e-23 * 300.15 / 1.602176634e-19;

// The smallest resistance of a loop. An ideal loop (winding, diodes and ESR
// all zero) is given this much, in the solver as in the netlist: the path's
// current stays a finite function of its drive, and no real loop comes near.
inline constexpr double kSmallestLoopOhm = 1e-9;

// The smallest resistance of a source. A winding given no resistance has
// this much in series, in the solver as in the netlist: ngspice cannot step
// a sine source that drives a diode through next to nothing (it stops with
// "Timestep too small"), and a milliohm is far below any transformer's
// winding (tens of milliohms for the largest supplies the design takes).
inline constexpr double kSmallestSourceOhm = 1e-3;

enum class Rectifier {
  Bridge,     // four diodes; two in series conduct in each half period
  HalfWave,   // one diode; it conducts in the positive half period only
  CentreTap,  // two diodes from a centre-tapped secondary; one conducts in each half period
  Dual,       // a bridge on a centre-tapped secondary, the tap grounded: a positive and a negative rail
  Doubler,    // full-wave voltage doubler: two diodes charge two capacitors in series, one each half period
};

enum class Filter {
  Capacitor,  // one capacitor (with its ESR) across the rectifier's output
  Crc,        // the capacitor, a series resistor, a second capacitor across the load
  ChokeInput,  // a choke straight from the rectifier, then the capacitor (with its ESR) across the load
  Clc,         // the capacitor, a series choke, a second capacitor across the load (a pi filter)
};

// The secondary: an ideal sine behind the winding's resistance. A
// centre-tapped secondary is two such halves in series, each with this EMF
// and this resistance.
struct Source {
  double emf_rms_V = 0;  // open-circuit EMF (of each half)
  double mains_hz = kDefaultMainsHz;
  double winding_ohm = 0;  // all of the transformer's copper, referred to the secondary (each half)
};

// The resistance in series with the EMF (of each half): the winding's, at
// least kSmallestSourceOhm.
inline double SourceOhm(const Source& source) { return std::max(source.winding_ohm, kSmallestSourceOhm); }

// Each diode: i = Is (exp(v_j / (n Vt)) - 1), v = v_j + i Rs. Unless fitted,
// SPICE's default diode.
struct DiodeModel {
  double saturation_A = 1e-14;
  double emission = 1.0;
  double series_ohm = 0.0;
};

// Of Rectifier::Dual: each rail has these parts, the negative one's
// capacitors turned round. Of Rectifier::Doubler: the first capacitor is
// two of `capacitance_F` in series, each with `esr_ohm`.
struct FilterParts {
  Filter kind = Filter::Capacitor;
  double capacitance_F = 0;
  double esr_ohm = 0;
  // Of Filter::Crc: the series resistor and the capacitor after it (taken
  // without ESR: its ripple current is small against the first one's); the
  // second capacitor also of Filter::Clc.
  double filter_ohm = 0;
  double second_capacitance_F = 0;
  // Of Filter::ChokeInput and Filter::Clc: the choke, its inductance and
  // its winding's resistance.
  double choke_H = 0;
  double choke_ohm = 0;
};

struct Circuit {
  Rectifier rectifier = Rectifier::Bridge;
  Source source;
  DiodeModel diode;  // every diode of the rectifier
  FilterParts filter;
  double load_ohm = 0;  // infinity: no load (of each rail for Rectifier::Dual)
};

}  // namespace dorvantel::simulation
