#include "simulation/steady_state.h"

#include <algorithm>
#include <boost/math/special_functions/lambert_w.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <boost/numeric/odeint.hpp>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace dorvantel::simulation {
namespace {

namespace odeint = boost::numeric::odeint;

using Stepper = odeint::runge_kutta_dopri5<double, double, double, double, odeint::vector_space_algebra>;

// Step control: the capacitor's voltage to 1e-10 of the EMF's peak.
constexpr double kRelativeTolerance = 1e-9;
// The steady state: the start voltage to 1 uV.
constexpr double kSteadyTolerance_V = 1e-6;
constexpr int kMaxRootIterations = 60;
constexpr double kConductionShare = 0.01;

// W(exp(k)), the u with u + ln u = k. Boost's Lambert W takes exp(k) while
// it fits in a double; the drives of a large supply do not, and there Newton
// from the asymptote k - ln k converges in a few steps.
double WrightOmega(double k) {
  if (k < 1) return boost::math::lambert_w0(std::exp(k));
  double u = k - std::log(k);
  for (int i = 0; i < 50; ++i) {
    const double step = (u + std::log(u) - k) / (1 + 1 / u);
    u -= step;
    if (std::abs(step) <= 1e-15 * u) break;
  }
  return u;
}

// The circuit seen from the capacitor's voltage.
struct Circuit {
  double peak_V;
  double omega;
  double load_S;         // 1 / load
  double out_share;      // out = out_share x (vc + esr x i)
  double out_series;     // esr x out_share
  double loop_ohm;       // winding + two diodes' Rs + what the output node adds
  double capacitance_F;
  DiodeModel diode;

  explicit Circuit(const SupplyDesign& d)
      : peak_V(std::numbers::sqrt2 * d.secondary_rms_V),
        omega(2 * std::numbers::pi * d.mains_hz),
        load_S(std::isinf(d.load_ohm) ? 0.0 : 1 / d.load_ohm),
        out_share(1 / (1 + d.esr_ohm * load_S)),
        out_series(d.esr_ohm * out_share),
        loop_ohm(d.winding_resistance_ohm + 2 * d.diode.series_ohm + out_series),
        capacitance_F(d.capacitance_F),
        diode(d.diode) {}

  double emf(double t) const { return peak_V * std::sin(omega * t); }

  struct Point {
    double pair_A, output_V, capacitor_A;
  };
  // Within the first half period, where the EMF is not negative.
  Point at(double capacitor_V, double t) const {
    const double pair = std::max(0.0, PairCurrent(std::abs(emf(t)) - out_share * capacitor_V, diode, loop_ohm));
    const double out = out_share * capacitor_V + out_series * pair;
    return {pair, out, out_share * (pair - load_S * capacitor_V)};
  }

  void operator()(const double& capacitor_V, double& derivative, double t) const {
    derivative = at(capacitor_V, t).capacitor_A / capacitance_F;
  }
};

double HalfPeriod(const SupplyDesign& d) { return 0.5 / d.mains_hz; }

double InitialStep(const SupplyDesign& d) { return HalfPeriod(d) * 1e-3; }

// The capacitor's voltage after one half period from `start_V`.
double AfterHalfPeriod(const Circuit& circuit, const SupplyDesign& d, double start_V) {
  double v = start_V;
  const double tolerance = kRelativeTolerance * circuit.peak_V;
  odeint::integrate_adaptive(odeint::make_controlled(tolerance, kRelativeTolerance, Stepper()), circuit, v, 0.0,
                             HalfPeriod(d), InitialStep(d));
  return v;
}

void Check(const SupplyDesign& d) {
  const bool sane = d.secondary_rms_V > 0 && d.mains_hz > 0 && d.capacitance_F > 0 && d.load_ohm > 0 &&
                    d.winding_resistance_ohm >= 0 && d.esr_ohm >= 0 && d.diode.saturation_A > 0 &&
                    d.diode.emission > 0 && d.diode.series_ohm >= 0 && std::isfinite(d.secondary_rms_V) &&
                    std::isfinite(d.capacitance_F) && std::isfinite(d.mains_hz);
  if (!sane) throw std::invalid_argument("the supply's figures cannot be simulated");
}

}  // namespace

double PairCurrent(double driving_V, const DiodeModel& diode, double loop_ohm) {
  const double is = diode.saturation_A;
  const double m = 2 * diode.emission * kThermalVoltage;
  if (loop_ohm <= 0) return is * std::expm1(driving_V / m);
  // With x = i + Is and u = x R / m: u + ln u = (drive + Is R) / m + ln(Is R / m).
  const double k = (driving_V + is * loop_ohm) / m + std::log(is * loop_ohm / m);
  return WrightOmega(k) * m / loop_ohm - is;
}

SimulationResult Simulate(const SupplyDesign& d, int samples) {
  Check(d);
  if (samples < 2) throw std::invalid_argument("at least two samples per half period");
  const Circuit circuit(d);
  SimulationResult r;

  // The start voltage that the half period brings back.
  auto change = [&](double start_V) {
    ++r.half_periods_integrated;
    return AfterHalfPeriod(circuit, d, start_V) - start_V;
  };
  double low = 0, high = circuit.peak_V;
  double steady = high;
  const double at_high = change(high);
  if (at_high < 0) {
    std::uintmax_t iterations = kMaxRootIterations;
    const auto close = [](double a, double b) { return std::abs(a - b) <= kSteadyTolerance_V; };
    const auto [a, b] = boost::math::tools::toms748_solve(change, low, high, change(low), at_high, close, iterations);
    steady = 0.5 * (a + b);
  }
  r.cycle_change_V = std::abs(change(steady));

  // The periodic half period, densely.
  Waveform& w = r.half_period;
  const double half = HalfPeriod(d);
  std::vector<double> times(samples);
  for (int k = 0; k < samples; ++k) times[k] = half * k / (samples - 1);
  double v = steady;
  const double tolerance = kRelativeTolerance * circuit.peak_V;
  odeint::integrate_times(odeint::make_dense_output(tolerance, kRelativeTolerance, Stepper()), circuit, v,
                          times.begin(), times.end(), InitialStep(d), [&](const double& capacitor_V, double t) {
                            const Circuit::Point p = circuit.at(capacitor_V, t);
                            w.time_s.push_back(t);
                            w.secondary_V.push_back(circuit.emf(t));
                            w.output_V.push_back(p.output_V);
                            w.diode_A.push_back(p.pair_A);
                            w.secondary_A.push_back(p.pair_A);
                            // The idle diodes stand the output plus one conducting drop.
                            const double drop = 0.5 * (circuit.emf(t) - d.winding_resistance_ohm * p.pair_A - p.output_V);
                            r.diode_reverse_peak_V = std::max(r.diode_reverse_peak_V, p.output_V + drop);
                          });

  // Means over the half period by the trapezoid rule.
  const double dt = half / (samples - 1);
  auto mean = [&](auto value) {
    double sum = 0;
    for (int k = 0; k + 1 < samples; ++k) sum += 0.5 * (value(k) + value(k + 1)) * dt;
    return sum / half;
  };
  const auto [lowest, highest] = std::minmax_element(w.output_V.begin(), w.output_V.end());
  r.min_output_V = *lowest;
  r.max_output_V = *highest;
  r.ripple_pp_V = r.max_output_V - r.min_output_V;
  r.mean_output_V = mean([&](int k) { return w.output_V[k]; });
  r.diode_peak_A = *std::max_element(w.diode_A.begin(), w.diode_A.end());
  const double pair_mean = mean([&](int k) { return w.diode_A[k]; });
  const double pair_square = mean([&](int k) { return w.diode_A[k] * w.diode_A[k]; });
  // Each diode carries the pair's current in one half of the period.
  r.diode_mean_A = pair_mean / 2;
  r.diode_rms_A = std::sqrt(pair_square / 2);
  r.secondary_rms_A = std::sqrt(pair_square);
  r.transformer_VA = r.secondary_rms_A * d.secondary_rms_V;
  r.capacitor_ripple_rms_A = std::sqrt(mean([&](int k) {
    const double capacitor_A = w.diode_A[k] - w.output_V[k] / d.load_ohm;
    return capacitor_A * capacitor_A;
  }));
  const auto conducting = std::count_if(w.diode_A.begin(), w.diode_A.end(),
                                        [&](double i) { return i > kConductionShare * r.diode_peak_A; });
  r.conduction_angle_deg = 180.0 * static_cast<double>(conducting) / (samples - 1);
  return r;
}

Waveform MainsPeriods(const SimulationResult& result, int periods) {
  const Waveform& h = result.half_period;
  Waveform w;
  const std::size_t n = h.time_s.size();
  if (n < 2) return w;
  const double half = h.time_s.back();
  for (int part = 0; part < 2 * periods; ++part) {
    const bool negative = part % 2 == 1;
    // The last sample of a half equals the first of the next: keep it once.
    for (std::size_t k = part == 0 ? 0 : 1; k < n; ++k) {
      w.time_s.push_back(part * half + h.time_s[k]);
      w.secondary_V.push_back(negative ? -h.secondary_V[k] : h.secondary_V[k]);
      w.output_V.push_back(h.output_V[k]);
      w.diode_A.push_back(negative ? 0.0 : h.diode_A[k]);
      w.secondary_A.push_back(negative ? -h.secondary_A[k] : h.secondary_A[k]);
    }
  }
  return w;
}

}  // namespace dorvantel::simulation
