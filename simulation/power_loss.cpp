#include "simulation/power_loss.h"

#include <cmath>

#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

// The model's drop across one diode carrying `current_A`.
double DiodeDrop_V(const DiodeModel& d, double current_A) {
  return d.emission * kThermalVoltage * std::log1p(current_A / d.saturation_A) + d.series_ohm * current_A;
}

// One diode's loss while its path conducts, averaged over the interval.
double ConductingDiodeLoss_W(const Circuit& c, const Waveform& interval) {
  const std::size_t n = interval.diode_A.size();
  if (n < 2) return 0;
  double sum = 0;
  // The interval repeats: its last sample is its first.
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const double i = interval.diode_A[k];
    if (i > 0) sum += DiodeDrop_V(c.diode, i) * i;
  }
  return sum / static_cast<double>(n - 1);
}

}  // namespace

double NominalLoss_W(const Circuit& c, const SimulationResult& r, std::optional<double> regulated_V) {
  const RectifierCase& rectifier = CaseOf(c.rectifier);
  const double rails = rectifier.negative_rail ? 2 : 1;
  const double load_A = std::isinf(c.load_ohm) ? 0 : r.mean_output_V / c.load_ohm;
  double loss = rectifier.windings * r.secondary_rms_A * r.secondary_rms_A * SourceOhm(c.source);
  loss += rectifier.factors.diode_count * rectifier.diode_duty * ConductingDiodeLoss_W(c, r.interval);
  const double first_capacitors = rectifier.stacked ? 2 : rails;
  loss += first_capacitors * r.capacitor_ripple_rms_A * r.capacitor_ripple_rms_A * c.filter.esr_ohm;
  double series_ohm = 0;
  if (c.filter.kind == Filter::Crc) series_ohm = c.filter.filter_ohm;
  if (c.filter.kind == Filter::Clc || c.filter.kind == Filter::ChokeInput) series_ohm = c.filter.choke_ohm;
  loss += rails * load_A * load_A * series_ohm;
  if (regulated_V && r.mean_output_V > *regulated_V) loss += rails * (r.mean_output_V - *regulated_V) * load_A;
  return loss;
}

}  // namespace dorvantel::simulation
