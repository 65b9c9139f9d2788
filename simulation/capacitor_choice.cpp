/*
 * Picks real capacitors for a simulated supply and simulates it again with their resistance.
 * CapacitorDuties reads from a DesignCheck what each position must bear; for each duty
 * ChooseCapacitor searches the catalog, or NamedCapacitor takes the part asked for, and both get
 * their figures from PickOf. CheckCapacitors closes the loop: the first position's ESR goes into a
 * new simulation, whose duties lead to a new choice, until the ESR repeats or the rounds run out.
 * Capacitances are in farads in the circuit and in microfarads in duties and parts.
 */
#include "simulation/capacitor_choice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "simulation/supply_model.h"

namespace dorvantel::simulation {
namespace {

// A part's figures at one count, or nothing where the part cannot be checked.
std::optional<CapacitorPick> PickOf(const CapacitorCatalog& catalog, std::size_t index, int count,
                                    const CapacitorDuty& duty, double ambient_C) {
  const CapacitorPart& part = catalog.parts()[index];
  // Without a ripple rating a part cannot be checked, and without its size it cannot be ranked by
  // volume.
  if (!part.ripple_A || !part.diameter_mm || !part.length_mm) return std::nullopt;
  const std::vector<CapacitorSeriesRule>& rules = catalog.RulesOf(part);
  CapacitorPick p;
  p.part = part;
  p.count = count;
  p.multiplier = RippleMultiplierAt(part, rules, duty.ripple_Hz);
  p.ripple_rating_A = *part.ripple_A * p.multiplier.value;
  p.ripple_A = duty.ripple_A / count;
  p.loss = LossFactorOf(part, rules);
  // ESR = tan d / (2 pi f C), divided by the count for parts in parallel: 0.2 at 100 Hz and 1000
  // uF gives 0.318 ohm, two such parts 0.159. Unlike the ripple figures, which are per part, this
  // is the whole group's.
  p.esr_ohm = p.loss.tan_delta / (2 * std::numbers::pi * duty.ripple_Hz * part.capacitance_uF * 1e-6) / count;
  p.endurance_h = EnduranceAt(part, ambient_C);
  p.volume_mm3 = count * std::numbers::pi / 4 * *part.diameter_mm * *part.diameter_mm * *part.length_mm;
  return p;
}

// The fewest parts whose capacitance together covers the need.
int CountForCapacitance(double part_uF, double need_uF) {
  // 4700 uF from 2200 uF parts is 2.14, so 3. The 1e-9 keeps a quotient that rounding left just
  // above a whole number from costing another part.
  return std::max(1, static_cast<int>(std::ceil(need_uF / part_uF - 1e-9)));
}

// Full equality answers false, so of two equal picks the one found first stays.
bool Better(const CapacitorPick& a, const CapacitorPick& b) {
  if (a.volume_mm3 != b.volume_mm3) return a.volume_mm3 < b.volume_mm3;
  if (a.count != b.count) return a.count < b.count;
  return a.esr_ohm < b.esr_ohm;
}

}  // namespace

CapacitorCatalog::CapacitorCatalog(std::vector<CapacitorPart> parts, std::vector<CapacitorSeriesRule> rules)
    : parts_(std::move(parts)) {
  // Only the indexes are sorted: parts_ keeps its order, so a caller's index into parts() holds.
  // The stable sort leaves equal voltages in that order too.
  by_voltage_.resize(parts_.size());
  for (std::size_t i = 0; i < parts_.size(); ++i) by_voltage_[i] = i;
  std::stable_sort(by_voltage_.begin(), by_voltage_.end(),
                   [&](std::size_t a, std::size_t b) { return parts_[a].rated_V < parts_[b].rated_V; });
  for (CapacitorSeriesRule& rule : rules) rules_[{rule.maker, rule.series}].push_back(std::move(rule));
}

const std::vector<CapacitorSeriesRule>& CapacitorCatalog::RulesOf(const CapacitorPart& part) const {
  static const std::vector<CapacitorSeriesRule> none;
  const auto found = rules_.find({part.maker, part.series});
  return found != rules_.end() ? found->second : none;
}

std::vector<std::size_t>::const_iterator CapacitorCatalog::AtLeast(double volts) const {
  // The binary search relies on by_voltage_ rising in rated_V: with 16, 25 and 35 V parts, 20 V
  // gives the 25 V one and 50 V the end.
  return std::partition_point(by_voltage_.begin(), by_voltage_.end(),
                              [&](std::size_t i) { return parts_[i].rated_V < volts; });
}

double RippleFrequency_Hz(Rectifier rectifier, double mains_hz) {
  // A half-wave rectifier charges its capacitor once a mains cycle, as the doubler does each of
  // its two: 50 Hz stays 50. The others charge twice a cycle, so 50 Hz gives 100.
  return rectifier == Rectifier::HalfWave || rectifier == Rectifier::Doubler ? mains_hz : 2 * mains_hz;
}

RippleMultiplier RippleMultiplierAt(const CapacitorPart& part, const std::vector<CapacitorSeriesRule>& rules,
                                    double hz) {
  // The columns that hold the part: frequency -> multiplier.
  std::map<double, double> columns;
  for (const CapacitorSeriesRule& rule : rules) {
    if (rule.kind == SeriesRuleKind::RippleMultiplier && rule.frequency_Hz && RuleCovers(rule, part)) {
      columns[*rule.frequency_Hz] = rule.value;
    }
  }
  // A part that names no frequency for its rating counts as rated at hz, which makes the ratio of
  // the two table values 1.
  const double rated_Hz = part.ripple_at_Hz.value_or(hz);
  // The part's own rating: 1 at its frequency, whatever the table says.
  const auto at = [&](double f) -> std::pair<double, double> {
    if (columns.empty()) return {rated_Hz, 1.0};
    // Finds the highest column not above f, or the lowest column when f lies under them all: with
    // 50, 120 and 1000 Hz, 100 reads the 50 Hz value.
    auto next = columns.upper_bound(f);
    if (next == columns.begin()) return *next;
    --next;
    return *next;
  };
  const double rated_value = at(rated_Hz).second;
  RippleMultiplier m;
  double value = 1;
  if (columns.empty()) {
    m.column_Hz = rated_Hz;
  } else {
    const auto [column, v] = at(hz);
    m.column_Hz = column;
    // Dividing by the value at the rating's own frequency refers the table to this part: with 1.0
    // at 120 Hz and 1.4 at 100 kHz, a part rated at 100 kHz gets 1 / 1.4 = 0.71 at 120 Hz.
    value = v / rated_value;
  }
  // With a steady tan d, ESR grows as 1/f, so equal heat allows a current that falls with the root
  // of f: 100 Hz under a lowest column of 120 Hz gives a factor of 0.913.
  if (hz < m.column_Hz) {
    m.below_columns = true;
    value *= std::sqrt(hz / m.column_Hz);
  }
  m.value = value;
  return m;
}

LossFactor LossFactorOf(const CapacitorPart& part, const std::vector<CapacitorSeriesRule>& rules) {
  std::optional<double> series_tan, rise;
  bool series_has_tan = false;
  for (const CapacitorSeriesRule& rule : rules) {
    if (rule.kind == SeriesRuleKind::TanDelta) {
      // Set even when the rule does not cover this part: what counts below is whether the series
      // has such rows at all.
      series_has_tan = true;
      if (RuleCovers(rule, part)) series_tan = rule.value;
    } else if (rule.kind == SeriesRuleKind::TanDeltaPer1000uF && RuleCovers(rule, part)) {
      rise = rule.value;
    }
  }
  // Whole thousands above the first: 4700 uF gives 3 steps, 1000 uF none. With a rise of 0.02 per
  // step, 4700 uF adds 0.06.
  const double steps = part.capacitance_uF > 1000 ? std::floor((part.capacitance_uF - 1000) / 1000 + 1e-9) : 0;
  const double added = rise ? *rise * steps : 0;
  if (part.tan_delta) {
    // Rows of a series with tan d rows print the figure with the rise in it;
    // a series without gives the figure of 1000 uF and below in every row.
    return {*part.tan_delta + (series_has_tan ? 0 : added), LossFactorFrom::Row};
  }
  if (series_tan) return {*series_tan + added, LossFactorFrom::Series};
  return {kCapacitorLossFactor, LossFactorFrom::Estimate};
}

std::optional<double> EnduranceAt(const CapacitorPart& part, double ambient_C) {
  if (!part.life_h || !part.life_at_C) return std::nullopt;
  // Life doubles for each kLifeDoublingK degrees below the rated temperature, so 2000 h becomes
  // 8000 h two such steps down, and halves for each step above.
  return *part.life_h * std::exp2((*part.life_at_C - ambient_C) / kLifeDoublingK);
}

CapacitorChoice ChooseCapacitor(const CapacitorCatalog& catalog, const CapacitorDuty& duty, double ambient_C) {
  CapacitorChoice choice{duty, std::nullopt, {}};
  bool voltage_met = false, capacitance_met = false;
  for (auto it = catalog.AtLeast(duty.voltage_V); it != catalog.end(); ++it) {
    const CapacitorPart& part = catalog.parts()[*it];
    if (!part.ripple_A || !part.diameter_mm || !part.length_mm) continue;
    voltage_met = true;
    const int fewest = CountForCapacitance(part.capacitance_uF, duty.capacitance_uF);
    if (fewest > kMaxParallelCapacitors) continue;
    capacitance_met = true;
    // The rating per part does not change with the count: the fewest that share the ripple.
    std::optional<CapacitorPick> one = PickOf(catalog, *it, 1, duty, ambient_C);
    // 3.1 A over a 1.2 A rating is 2.58, so 3 parts. PickOf has a result here because the three
    // figures it needs were tested above.
    const int for_ripple = std::max(1, static_cast<int>(std::ceil(duty.ripple_A / one->ripple_rating_A - 1e-12)));
    const int count = std::max(fewest, for_ripple);
    if (count > kMaxParallelCapacitors) continue;
    std::optional<CapacitorPick> pick = PickOf(catalog, *it, count, duty, ambient_C);
    if (!choice.pick || Better(*pick, *choice.pick)) choice.pick = std::move(pick);
  }
  if (!choice.pick) {
    // The first need that no part got past is named alone: ripple current means that some part met
    // the voltage and, within kMaxParallelCapacitors, the capacitance.
    choice.unmet.push_back(!voltage_met      ? CapacitorNeedKind::Voltage
                           : !capacitance_met ? CapacitorNeedKind::Capacitance
                                              : CapacitorNeedKind::RippleCurrent);
  }
  return choice;
}

CapacitorChoice NamedCapacitor(const CapacitorCatalog& catalog, std::size_t index, const CapacitorDuty& duty,
                               double ambient_C) {
  const CapacitorPart& part = catalog.parts()[index];
  CapacitorChoice choice{duty, std::nullopt, {}};
  // Unlike the search, a named part is not dropped for falling short: the count stops at
  // kMaxParallelCapacitors and the shortfall goes into unmet.
  const int fewest = std::min(CountForCapacitance(part.capacitance_uF, duty.capacitance_uF), kMaxParallelCapacitors);
  int count = fewest;
  if (const std::optional<CapacitorPick> one = PickOf(catalog, index, 1, duty, ambient_C); one && one->ripple_rating_A > 0) {
    count = std::clamp(static_cast<int>(std::ceil(duty.ripple_A / one->ripple_rating_A - 1e-12)), fewest,
                       kMaxParallelCapacitors);
  }
  choice.pick = PickOf(catalog, index, count, duty, ambient_C);
  if (part.rated_V < duty.voltage_V) choice.unmet.push_back(CapacitorNeedKind::Voltage);
  // The 1e-9 agrees with CountForCapacitance, so a count accepted there is not called short here.
  if (count * part.capacitance_uF < duty.capacitance_uF * (1 - 1e-9)) choice.unmet.push_back(CapacitorNeedKind::Capacitance);
  // Without a pick the part cannot be shown to bear the ripple, so that need counts as unmet.
  if (!choice.pick || choice.pick->ripple_A > choice.pick->ripple_rating_A) {
    choice.unmet.push_back(CapacitorNeedKind::RippleCurrent);
  }
  return choice;
}

double HighestCapacitorVoltage(const DesignCheck& check, CapacitorPosition position) {
  // Both positions sit at the output with no load: no current, no drop
  // across the CRC's resistor or the choke. A choke input near resonance
  // overshoots that peak under load, so every simulated case counts.
  const double highest = std::max(HighestOutput_V(check.corners), check.result.max_output_V);
  // Each capacitor of the doubler's stack holds half of it; a second
  // capacitor after the stack, across the output, all of it.
  const bool in_stack = check.model.circuit.rectifier == Rectifier::Doubler && position == CapacitorPosition::First;
  return in_stack ? highest / 2 : highest;
}

double CapacitorRippleCurrent_A(const DesignCheck& check, CapacitorPosition position) {
  const SimulationResult& r = check.corners.high_mains_full_load;
  if (position == CapacitorPosition::First) return r.capacitor_ripple_rms_A;
  // The second capacitor is the output node's store: i = C2 dv/dt, by
  // central differences over the periodic interval.
  const Waveform& w = r.interval;
  const std::size_t n = w.output_V.size();
  if (n < 3) return 0;
  const double c2 = check.model.circuit.filter.second_capacitance_F;
  double square = 0;
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const std::size_t before = k == 0 ? n - 2 : k - 1;  // the interval repeats: its last sample is its first
    // Twice the step ahead stands for the span between the two neighbours, which presumes even
    // spacing; at k = 0 subtracting their times would give a negative span.
    const double dt = (w.time_s[k + 1] - w.time_s[k]) * 2;
    const double i = c2 * (w.output_V[k + 1] - w.output_V[before]) / dt;
    square += i * i;
  }
  return std::sqrt(square / static_cast<double>(n - 1));
}

std::vector<CapacitorDuty> CapacitorDuties(const DesignCheck& check) {
  const Circuit& c = check.model.circuit;
  const double hz = RippleFrequency_Hz(c.rectifier, c.source.mains_hz);
  std::vector<CapacitorDuty> duties;
  // First has to be pushed first: FirstEsr takes the front of the choices, which keep this order.
  for (CapacitorPosition position : {CapacitorPosition::First, CapacitorPosition::Second}) {
    const bool second = position == CapacitorPosition::Second;
    if (second && c.filter.kind != Filter::Crc && c.filter.kind != Filter::Clc) continue;
    duties.push_back({position, (second ? c.filter.second_capacitance_F : c.filter.capacitance_F) * 1e6,
                      HighestCapacitorVoltage(check, position), CapacitorRippleCurrent_A(check, position), hz});
  }
  return duties;
}

namespace {

std::vector<CapacitorChoice> Choose(const CapacitorCatalog& catalog, const DesignCheck& check,
                                    const CapacitorRequest& request, double ambient_C) {
  std::vector<CapacitorChoice> choices;
  for (const CapacitorDuty& duty : CapacitorDuties(check)) {
    choices.push_back(request.kind == CapacitorRequest::Kind::Named
                          ? NamedCapacitor(catalog, request.index, duty, ambient_C)
                          : ChooseCapacitor(catalog, duty, ambient_C));
  }
  return choices;
}

// The first capacitor's ESR for the simulation, or nothing to keep the estimate's.
std::optional<double> FirstEsr(const std::vector<CapacitorChoice>& choices) {
  if (choices.empty() || !choices.front().pick) return std::nullopt;
  return std::clamp(choices.front().pick->esr_ohm, kResistanceOhmLimits.min, kResistanceOhmLimits.max);
}

}  // namespace

CapacitorCheck CheckCapacitors(const DesignValues& design, const DesignOverrides& overrides,
                               const CornerTolerances& tolerances, const DesignCheck& estimated,
                               const CapacitorCatalog& catalog, const CapacitorRequest& request, double ambient_C) {
  WorkBudget budget;
  return CheckCapacitors(design, overrides, tolerances, estimated, catalog, request, ambient_C, budget);
}

CapacitorCheck CheckCapacitors(const DesignValues& design, const DesignOverrides& overrides,
                               const CornerTolerances& tolerances, const DesignCheck& estimated,
                               const CapacitorCatalog& catalog, const CapacitorRequest& request, double ambient_C,
                               WorkBudget& budget) {
  CapacitorCheck k;
  if (request.kind == CapacitorRequest::Kind::None) return k;
  k.positions = Choose(catalog, estimated, request, ambient_C);
  // An ESR already set in the overrides is kept: the parts are chosen from the estimated check,
  // and no new simulation is run.
  if (overrides.esr_ohm) return k;
  std::optional<double> simulated_esr;
  for (k.rounds = 0; k.rounds < kCapacitorChoiceRounds; ++k.rounds) {
    const std::optional<double> esr = FirstEsr(k.positions);
    // The same part and count at the same frequency give the same ESR, so another simulation would
    // only repeat the last. Leaving here skips the increment, and rounds therefore counts the
    // simulations run.
    if (!esr || esr == simulated_esr) break;
    DesignOverrides with = overrides;
    with.esr_ohm = esr;
    k.check = CheckDesign(design, with, tolerances, budget);
    simulated_esr = esr;
    k.positions = Choose(catalog, *k.check, request, ambient_C);
  }
  return k;
}

}  // namespace dorvantel::simulation
