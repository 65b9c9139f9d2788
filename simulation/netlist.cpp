#include "simulation/netlist.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace dorvantel::simulation {
namespace {

std::string Num(double x) {
  char buffer[40];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 10).ptr;
  return std::string(buffer, end);
}

}  // namespace

double SteadyCapacitorVoltage(const SupplyDesign& d, const SimulationResult& r) {
  // At t = 0 the EMF is zero and no diode conducts: out is the divider of the
  // capacitor's voltage through its ESR and the load.
  const double load_S = std::isinf(d.load_ohm) ? 0.0 : 1 / d.load_ohm;
  return r.half_period.output_V.front() * (1 + d.esr_ohm * load_S);
}

std::string Netlist(const SupplyDesign& d, double steady_capacitor_V, const std::string& title) {
  if (title.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("a netlist title is one line");
  const double period = 1 / d.mains_hz;
  const double max_step = period / (2 * kNetlistStepsPerHalfPeriod);
  const double stop = kNetlistPeriods * period;
  const std::string from = Num(stop - 2 * period), to = Num(stop), earlier = Num(stop - 4 * period);
  // A SPICE resistor must not be zero.
  const auto resistance = [](double ohm) { return Num(std::max(ohm, 1e-9)); };

  std::string n;
  n += "* " + title + "\n";
  n += "* Mains " + Num(d.mains_hz) + " Hz; the capacitor starts at its steady-state voltage.\n";
  n += "V1 emf b SIN(0 " + Num(std::numbers::sqrt2 * d.secondary_rms_V) + " " + Num(d.mains_hz) + ")\n";
  n += "RW emf a " + resistance(d.winding_resistance_ohm) + "\n";
  // While no diode conducts the secondary floats, and the solver loses it at
  // the next turn-on.
  n += "RFA a 0 1e9\nRFB b 0 1e9\n";
  n += "VD1 a d1 0\n";
  n += "D1 d1 out DBRIDGE\n";
  n += "D2 b out DBRIDGE\n";
  n += "D3 0 a DBRIDGE\n";
  n += "D4 0 b DBRIDGE\n";
  n += "RESR out cap " + resistance(d.esr_ohm) + "\n";
  n += "C1 cap 0 " + Num(d.capacitance_F) + "\n";
  if (!std::isinf(d.load_ohm)) n += "RLOAD out 0 " + Num(d.load_ohm) + "\n";
  n += ".model DBRIDGE D(IS=" + Num(d.diode.saturation_A) + " N=" + Num(d.diode.emission) +
       " RS=" + Num(d.diode.series_ohm) + ")\n";
  n += ".ic v(cap)=" + Num(steady_capacitor_V) + "\n";
  n += ".tran " + Num(max_step) + " " + Num(stop) + " 0 " + Num(max_step) + "\n";
  n += ".meas tran mean_output_V AVG v(out) from=" + from + " to=" + to + "\n";
  n += ".meas tran max_output_V MAX v(out) from=" + from + " to=" + to + "\n";
  n += ".meas tran min_output_V MIN v(out) from=" + from + " to=" + to + "\n";
  n += ".meas tran diode_peak_A MAX i(VD1) from=" + from + " to=" + to + "\n";
  n += ".meas tran mean_output_earlier_V AVG v(out) from=" + earlier + " to=" + from + "\n";
  n += ".end\n";
  return n;
}

}  // namespace dorvantel::simulation
