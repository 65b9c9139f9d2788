#include "simulation/proposal.h"

#include <algorithm>
#include <array>
#include <boost/math/tools/toms748_solve.hpp>
#include <cstdio>
#include <limits>
#include <cmath>
#include <map>
#include <numbers>
#include <span>
#include <stdexcept>
#include <tuple>

#include "simulation/power_loss.h"
#include "simulation/topologies.h"

namespace dorvantel::simulation {

const RequirementCheck* ProposedDesign::Unmet() const {
  for (const RequirementCheck& r : requirements) {
    if (!r.met()) return &r;
  }
  return nullptr;
}

std::string_view RequirementKey(Requirement requirement) {
  switch (requirement) {
    case Requirement::OutputVoltage:
      return "output_voltage";
    case Requirement::Ripple:
      return "ripple";
    case Requirement::RegulatorHeadroom:
      return "regulator_headroom";
    case Requirement::RegulatorInput:
      return "regulator_input";
    case Requirement::RegulatorCurrent:
      return "regulator_current";
    case Requirement::RegulatorHeat:
      return "regulator_heat";
    case Requirement::CapacitorVoltage:
      return "capacitor_voltage";
    case Requirement::CapacitorRipple:
      return "capacitor_ripple";
    case Requirement::CapacitorPart:
      return "capacitor_part";
    case Requirement::DiodeReverse:
      return "diode_reverse";
    case Requirement::DiodeCurrent:
      return "diode_current";
    case Requirement::DiodeSurge:
      return "diode_surge";
    case Requirement::DiodeType:
      return "diode_type";
    case Requirement::TransformerVA:
      return "transformer_VA";
    case Requirement::Transformer:
      return "transformer";
    case Requirement::Simulation:
      return "simulation";
  }
  return "";
}

std::vector<std::pair<Rectifier, Filter>> ProposalCandidates(bool dual_rails) {
  static constexpr std::array kSingle{Rectifier::Bridge, Rectifier::CentreTap, Rectifier::HalfWave, Rectifier::Doubler};
  static constexpr std::array kDual{Rectifier::Dual};
  std::vector<std::pair<Rectifier, Filter>> candidates;
  for (Rectifier rectifier : dual_rails ? std::span<const Rectifier>(kDual) : std::span<const Rectifier>(kSingle)) {
    for (Filter filter : kFilters) {
      if (FilterFollows(rectifier, filter)) candidates.emplace_back(rectifier, filter);
    }
  }
  return candidates;
}

namespace {

// The solves sample the interval more coarsely than the figures shown: they
// ask for a mean, a trough and a swing, which a few hundred samples give to
// far better than the requirements' margins.
constexpr int kSolveSamples = 300;
// Each solve ends within this share of its variable: the parts that follow
// come in steps far coarser.
constexpr double kSolveTolerance = 1e-2;
// A bracket grows by this factor per step: from a seed, and from the last
// solve's answer.
constexpr double kSeedBracketStep = 1.3;
constexpr double kNearBracketStep = 1.05;
// Of the budget left, the share the candidates may spend; the rest is the
// proposals' full checks and bindings'.
constexpr double kCandidatesShare = 0.75;
// The secondary's and the capacitance's search range.
constexpr double kLowestSecondary_V = 0.5;
constexpr double kHighestSecondary_V = 1000;
constexpr double kSmallestCapacitance_uF = 1;
// Parts of the table tried in place of a transformer to order.
constexpr std::size_t kTableTries = 2;
// The proposal's first capacitor is made smaller at most so many times.
constexpr int kShrinkSteps = 4;
// Half volts tried upwards for a transformer to order, and how far below the
// voltage found the search for the lowest begins.
constexpr int kHalfVoltSteps = 5;
constexpr double kOrderSearchBelow = 0.08;

// The simulation refused the candidate: a check that is never met.
RequirementCheck Refused() { return {Requirement::Simulation, 0, 1, std::nullopt}; }

// A candidate stopped at a requirement that nothing it can still choose meets.
struct CandidateFailed {
  RequirementCheck check;
};

struct Search {
  const ProposalRequest& request;
  double asked_V;
  double load_A;
  double ripple_amplitude_V;
  // With a regulator: the trough it needs, its output plus its dropout.
  std::optional<double> regulator_need_V;
  double largest_capacitance_uF;  // kMaxParallelCapacitors of the table's largest part

  bool Regulated() const { return regulator_need_V.has_value(); }
};

// The free figures of one candidate.
struct Trial {
  Rectifier rectifier = Rectifier::Bridge;
  Filter filter = Filter::Capacitor;
  DesignValues design;  // the inputs, with the diode type
  double secondary_V = 0;  // rated, of each half
  double rated_A = 0;      // of the transformer to order, held through a solve
  std::optional<VaStep> step;  // the order's VA step, once chosen
  std::optional<TransformerOffer> offer;  // a part of the table instead
  double needed_uF = 0;          // what the requirements need
  double capacitance_uF = 0;     // what is fitted: the parts'
  std::optional<double> esr_ohm;  // the parts'; nothing: the estimate, following the capacitance
  double second_uF = 0;           // the second capacitor's parts; 0: as the first
  // A CLC filter's choke divides the ripple at the first capacitor by this
  // (supply_model.h's rule with kPiChokeRippleDivision).
  double choke_division = kPiChokeRippleDivision;
};

int Windings(Rectifier rectifier) { return static_cast<int>(CaseOf(rectifier).windings); }

// The design and overrides SupplyFromDesign builds the trial's model from.
// A transformer to order is the design's own secondary (rated voltage,
// current and power, scaled for the rectifier), so that the model's
// regulation and winding follow from its VA by the same rule as everywhere.
std::pair<DesignValues, DesignOverrides> Rebuilt(const Search& s, const Trial& t) {
  DesignValues v = t.design;
  DesignOverrides o;
  o.rectifier = t.rectifier;
  o.filter = t.filter;
  o.mains_hz = s.request.mains_hz;
  o.capacitance_uF = std::clamp(t.capacitance_uF, kCapacitanceUfLimits.min, kCapacitanceUfLimits.max);
  o.esr_ohm = std::clamp(t.esr_ohm.value_or(EstimatedEsr(*o.capacitance_uF / 1e6)), kResistanceOhmLimits.min,
                         kResistanceOhmLimits.max);
  if (t.filter == Filter::Crc || t.filter == Filter::Clc) {
    o.second_capacitance_uF = std::clamp(t.second_uF > 0 ? t.second_uF : t.capacitance_uF, kCapacitanceUfLimits.min,
                                         kCapacitanceUfLimits.max);
  }
  if (t.filter == Filter::Clc && t.choke_division != kPiChokeRippleDivision) {
    const double w = 2 * std::numbers::pi * CaseOf(t.rectifier).factors.pulses_per_period * s.request.mains_hz;
    const double henries = E6Above_H((1 + t.choke_division) / (w * w * *o.second_capacitance_uF / 1e6));
    o.choke_mH = std::clamp(henries * 1e3, kChokeMhLimits.min, kChokeMhLimits.max);
  }
  if (t.offer) return {v, WithTransformer(o, WindingOf(*t.offer), *t.offer)};
  const RectifierScaling k = ScalingFor(t.rectifier);
  v.secondary_voltage_V = t.secondary_V / k.voltage;
  v.secondary_current_A = t.rated_A / k.current;
  v.secondary_power_W = Windings(t.rectifier) * t.secondary_V * t.rated_A / k.power;
  return {v, o};
}

Circuit CircuitOf(const Search& s, const Trial& t) {
  const auto [v, o] = Rebuilt(s, t);
  return SupplyFromDesign(v, o).circuit;
}

SimulationResult NominalOf(const Search& s, const Trial& t, WorkBudget& budget) {
  return Simulate(CircuitOf(s, t), budget, kSolveSamples);
}

SimulationResult LowMainsOf(const Search& s, const Trial& t, WorkBudget& budget) {
  return Simulate(CornerCircuit(CircuitOf(s, t), Corner::LowMains, s.request.tolerances), budget, kSolveSamples);
}

// The x in [lowest, highest] at which the rising `f` reaches 0, to
// kSolveTolerance, the bracket found from `guess` outwards on ln x. The
// upper end of the last bracket: f >= 0 there. `lowest` when even it gives
// f >= 0; nothing when even `highest` gives f < 0.
template <class F>
std::optional<double> RisingRoot(F&& f, double guess, double lowest, double highest, double bracket_step) {
  const double low_end = std::log(lowest), high_end = std::log(highest), step = std::log(bracket_step);
  double a = std::log(std::clamp(guess, lowest, highest));
  double fa = f(a);
  double b = a, fb = fa;
  if (fa < 0) {
    while (fb < 0) {
      if (b >= high_end) return std::nullopt;
      a = b;
      fa = fb;
      b = std::min(b + step, high_end);
      fb = f(b);
    }
  } else {
    while (fa >= 0) {
      if (a <= low_end) return lowest;
      b = a;
      fb = fa;
      a = std::max(a - step, low_end);
      fa = f(a);
    }
  }
  std::uintmax_t iterations = 40;
  const auto close = [](double x, double y) { return std::abs(x - y) <= kSolveTolerance; };
  const auto [x, y] = boost::math::tools::toms748_solve(f, a, b, fa, fb, close, iterations);
  return std::exp(y);
}

// The requirement the secondary's voltage is found for: the mean output at
// nominal mains, or with a regulator the trough at low mains.
double SecondaryFigure(const Search& s, const Trial& t, WorkBudget& budget) {
  return s.Regulated() ? LowMainsOf(s, t, budget).min_output_V : NominalOf(s, t, budget).mean_output_V;
}
double SecondaryTarget(const Search& s) { return s.Regulated() ? *s.regulator_need_V : s.asked_V; }

// The transformer to order's rated current follows the last simulation's
// RMS current, and its regulation the VA.
void FollowCurrent(const Search& s, Trial& t, WorkBudget& budget) {
  t.rated_A = std::max(NominalOf(s, t, budget).secondary_rms_A, 1e-6);
}

void SolveSecondary(const Search& s, Trial& t, WorkBudget& budget, double bracket_step = kNearBracketStep) {
  const double target = SecondaryTarget(s);
  // The RMS current of each voltage tried, so that the answer's need not
  // be simulated again (only without a regulator: the trough is a corner's).
  std::map<double, double> rms_at;
  const auto excess = [&](double log_V) {
    Trial x = t;
    x.secondary_V = std::exp(log_V);
    try {
      if (!s.Regulated()) {
        const SimulationResult r = NominalOf(s, x, budget);
        rms_at[x.secondary_V] = r.secondary_rms_A;
        return r.mean_output_V - target;
      }
      return SecondaryFigure(s, x, budget) - target;
    } catch (const SimulationRefused& refused) {
      // The doubler's stack emptied: the load is too heavy for it at this voltage.
      if (refused.reason != Refusal::StackEmptied) throw;
      return -target;
    }
  };
  // The output is near proportional to the secondary: the seed moved by
  // the ratio first, and the bracket sought about it.
  double guess = t.secondary_V;
  if (bracket_step == kSeedBracketStep) {
    const double at_seed = excess(std::log(guess)) + target;
    if (at_seed > 0) guess = std::clamp(guess * target / at_seed, kLowestSecondary_V, kHighestSecondary_V);
    bracket_step = kNearBracketStep * kNearBracketStep;
  }
  const std::optional<double> volts = RisingRoot(excess, guess, kLowestSecondary_V, kHighestSecondary_V, bracket_step);
  if (!volts) {
    Trial x = t;
    x.secondary_V = kHighestSecondary_V;
    throw CandidateFailed({s.Regulated() ? Requirement::RegulatorHeadroom : Requirement::OutputVoltage,
                           SecondaryFigure(s, x, budget), target, std::nullopt});
  }
  t.secondary_V = *volts;
  const auto known = rms_at.find(t.secondary_V);
  if (known != rms_at.end()) {
    t.rated_A = std::max(known->second, 1e-6);
  } else {
    FollowCurrent(s, t, budget);
  }
}

// The swing the capacitance is found for, against its bound: the ripple's
// amplitude at low mains, or with a regulator kRegulatorRippleShare of its
// input need.
double RippleFigure(const Search& s, const SimulationResult& low_mains) {
  return s.Regulated() ? low_mains.ripple_pp_V : low_mains.ripple_pp_V / 2;
}
double RippleBound(const Search& s) {
  return s.Regulated() ? kRegulatorRippleShare * *s.regulator_need_V : s.ripple_amplitude_V;
}

void SolveCapacitance(const Search& s, Trial& t, WorkBudget& budget, double bracket_step = kNearBracketStep) {
  const double bound = RippleBound(s);
  const auto margin = [&](double log_uF) {
    Trial x = t;
    x.capacitance_uF = std::exp(log_uF);
    try {
      return bound - RippleFigure(s, LowMainsOf(s, x, budget));
    } catch (const SimulationRefused& refused) {
      // Too small a stack for the load: the doubler needs more.
      if (refused.reason != Refusal::StackEmptied) throw;
      return -bound;
    }
  };
  // The ripple falls about as the capacitance rises; behind a CRC filter,
  // whose second capacitor follows the first, as its square (a CLC
  // filter's choke follows the second capacitor and keeps its division):
  // the seed moved by the ratio first.
  double guess = t.needed_uF;
  if (bracket_step == kSeedBracketStep) {
    const double at_seed = bound - margin(std::log(guess));
    const double power = t.filter == Filter::Crc ? 0.5 : 1;
    if (at_seed > 0) guess = std::clamp(guess * std::pow(at_seed / bound, power), kSmallestCapacitance_uF,
                                        s.largest_capacitance_uF);
    bracket_step = kNearBracketStep * kNearBracketStep;
  }
  const std::optional<double> uF =
      RisingRoot(margin, guess, kSmallestCapacitance_uF, s.largest_capacitance_uF, bracket_step);
  if (!uF) {
    // With a regulator the swing is a choice: the largest capacitance, and
    // the trough decides. Without one the ripple asked is out of reach.
    t.needed_uF = t.capacitance_uF = s.largest_capacitance_uF;
    if (s.Regulated()) return;
    throw CandidateFailed({Requirement::Ripple, RippleFigure(s, LowMainsOf(s, t, budget)), std::nullopt, bound});
  }
  t.needed_uF = t.capacitance_uF = *uF;
}

// Which corners an evaluation simulates: all, or the two at high mains
// that the parts' ratings are chosen on (the diodes' and the capacitors'
// voltages and currents), the low mains corner left empty.
enum class Corners { All, HighMains };

// The nominal case and the corners, in a DesignCheck without the needed
// capacitance, rows or warnings: what the parts' choices read.
DesignCheck Evaluate(const Search& s, const Trial& t, WorkBudget& budget, Corners corners = Corners::All) {
  DesignCheck check;
  const auto [v, o] = Rebuilt(s, t);
  check.model = SupplyFromDesign(v, o);
  check.result = Simulate(check.model.circuit, budget, kSolveSamples);
  const auto corner = [&](Corner which) {
    return Simulate(CornerCircuit(check.model.circuit, which, s.request.tolerances), budget, kSolveSamples);
  };
  if (corners == Corners::All) check.corners.low_mains = corner(Corner::LowMains);
  check.corners.high_mains_no_load = corner(Corner::HighMainsNoLoad);
  check.corners.high_mains_full_load = corner(Corner::HighMainsFullLoad);
  const double windings = Windings(t.rectifier);
  for (SimulationResult* r : {&check.result, &check.corners.low_mains, &check.corners.high_mains_no_load,
                              &check.corners.high_mains_full_load}) {
    r->transformer_VA = windings * r->secondary_rms_A * check.model.secondary.rated_rms_V;
  }
  return check;
}

double HighestReverse_V(const DesignCheck& c) {
  return std::max({c.result.diode_reverse_peak_V, c.corners.low_mains.diode_reverse_peak_V,
                   c.corners.high_mains_no_load.diode_reverse_peak_V, c.corners.high_mains_full_load.diode_reverse_peak_V});
}

std::optional<double> SurgeRating(const Search& s, const std::string& type) {
  if (!s.request.surges) return std::nullopt;
  const std::optional<DiodeSurge> surge = SurgeOf(*s.request.surges, type);
  return surge ? std::optional(surge->surge_A) : std::nullopt;
}

ChosenDiode DiodeOf(const DiodeBase& base, int index) {
  const DiodeRecord& r = base.record(index);
  ChosenDiode d;
  d.name = base.nameText(index);
  d.forward_voltage_V = r.Upad;
  d.max_reverse_voltage_V = r.Uobr;
  d.forward_current_A = r.Ipr;
  if (r.Iobr != kNotGiven) d.reverse_current_mA = r.Iobr;
  return d;
}

// The catalog's type for the simulated needs (see the header); returns
// whether it changed the trial's.
bool ChooseDiode(const Search& s, Trial& t, const DesignCheck& c) {
  const double reverse_V = HighestReverse_V(c);
  const double mean_A = c.corners.high_mains_full_load.diode_mean_A;
  const DiodeBase& base = *s.request.diodes;
  std::optional<int> best;
  std::tuple<bool, double, double, double> best_key;
  double strongest_A = 0;
  for (int i = 0; i < base.count(); ++i) {
    const DiodeRecord& r = base.record(i);
    if (!(r.Upad > 0) || !(r.Ipr > 0) || r.Uobr < reverse_V) continue;
    strongest_A = std::max(strongest_A, r.Ipr);
    if (r.Ipr < mean_A) continue;
    const std::tuple key{!SurgeRating(s, base.nameText(i)), r.Ipr, r.Uobr, r.Upad};
    if (!best || key < best_key) {
      best = i;
      best_key = key;
    }
  }
  if (!best) throw CandidateFailed({Requirement::DiodeType, mean_A, std::nullopt, strongest_A});
  if (t.design.diode.name == base.nameText(*best)) return false;
  t.design.diode = DiodeOf(base, *best);
  return true;
}

bool SecondaryMet(const Search& s, const Trial& t, WorkBudget& budget) {
  const double figure = SecondaryFigure(s, t, budget);
  if (s.Regulated()) return figure >= *s.regulator_need_V;
  return std::abs(figure - s.asked_V) <= kOutputWindow * s.asked_V;
}

// The order at `volts` sized for the RMS current last simulated: the
// current hardly moves with a half volt, and the VA is checked once more on
// the final figures (RunTrial).
std::optional<Trial> SizedOrder(Trial t, double volts, double rms_A) {
  t.offer.reset();
  t.secondary_V = volts;
  const std::optional<VaStep> step = VaStepAbove(Windings(t.rectifier) * volts * rms_A);
  if (!step) return std::nullopt;
  t.step = step;
  t.rated_A = step->VA / (Windings(t.rectifier) * volts);
  return t;
}

// A part of the table within half a volt of the order's voltage, of the
// least VA that covers the current, if it keeps the secondary's requirement
// (the two smallest tried).
std::optional<Trial> TablePart(const Search& s, const Trial& order, double rms_A, WorkBudget& budget) {
  if (!s.request.transformers) return std::nullopt;
  std::vector<TransformerOffer> offers;
  for (const TransformerRow& row : *s.request.transformers) {
    for (const TransformerOffer& offer : Connections(row, order.rectifier)) {
      if (std::abs(offer.rated_V - order.secondary_V) > 0.5 || UsedVA(offer, rms_A) > row.VA) continue;
      offers.push_back(offer);
    }
  }
  std::stable_sort(offers.begin(), offers.end(),
                   [](const TransformerOffer& a, const TransformerOffer& b) { return a.row.VA < b.row.VA; });
  for (std::size_t i = 0; i < offers.size() && i < kTableTries; ++i) {
    Trial x = order;
    x.offer = offers[i];
    x.step.reset();
    x.secondary_V = offers[i].rated_V;
    if (SecondaryMet(s, x, budget)) return x;
  }
  return std::nullopt;
}

// The transformer: one to order in half volts, and in its place a part of
// the table of about its voltage that keeps the requirement.
void ChooseTransformerFor(const Search& s, Trial& t, WorkBudget& budget) {
  const double rms_A = NominalOf(s, t, budget).secondary_rms_A;
  // The lowest half volt that keeps the requirement's lower end (the trough
  // with a regulator, the window's lower end without), by bisection over the
  // half volts from kOrderSearchBelow under the voltage found up to the half
  // volt above it; without a regulator its output must then stay within the
  // window's upper end too.
  struct Probe {
    Trial trial;
    double figure;
  };
  const auto probe = [&](int half_volts) {
    const double volts = half_volts / 2.0;
    std::optional<Trial> x = SizedOrder(t, volts, rms_A);
    if (!x) {
      throw CandidateFailed({Requirement::Transformer, Windings(t.rectifier) * volts * rms_A, std::nullopt,
                             kLargestOrderVA});
    }
    return Probe{*x, SecondaryFigure(s, *x, budget)};
  };
  const double lower_end = s.Regulated() ? *s.regulator_need_V : (1 - kOutputWindow) * s.asked_V;
  int high = static_cast<int>(std::ceil(2 * t.secondary_V - 1e-9));
  int low = std::max(1, static_cast<int>(std::floor(2 * t.secondary_V * (1 - kOrderSearchBelow))));
  Probe best = probe(high);
  for (int step = 0; best.figure < lower_end; ++step) {
    if (step == kHalfVoltSteps) {
      if (s.Regulated()) throw CandidateFailed({Requirement::RegulatorHeadroom, best.figure, lower_end, std::nullopt});
      throw CandidateFailed({Requirement::OutputVoltage, best.figure, lower_end, (1 + kOutputWindow) * s.asked_V});
    }
    low = high;
    best = probe(++high);
  }
  // The lower end must fall short, else the search goes on below it.
  const int span = std::max(1, high - low);
  for (int step = 0; high - low > 0 && step < kHalfVoltSteps; ++step) {
    Probe at_low = probe(low);
    if (at_low.figure < lower_end) break;
    high = low;
    best = std::move(at_low);
    low = std::max(1, low - span);
  }
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    Probe p = probe(middle);
    if (p.figure >= lower_end) {
      high = middle;
      best = std::move(p);
    } else {
      low = middle;
    }
  }
  if (!s.Regulated() && best.figure > (1 + kOutputWindow) * s.asked_V) {
    throw CandidateFailed({Requirement::OutputVoltage, best.figure, lower_end, (1 + kOutputWindow) * s.asked_V});
  }
  std::optional<Trial> part = TablePart(s, best.trial, rms_A, budget);
  t = part ? *part : best.trial;
}

// The figure no part of the table reaches, for the need nothing meets.
RequirementCheck NoPartFor(const Search& s, const CapacitorChoice& choice, int position) {
  const CapacitorCatalog& catalog = *s.request.capacitors;
  const CapacitorDuty& d = choice.duty;
  const CapacitorNeedKind need = choice.unmet.empty() ? CapacitorNeedKind::Capacitance : choice.unmet.front();
  double most = 0;
  switch (need) {
    case CapacitorNeedKind::Voltage:
      for (const CapacitorPart& p : catalog.parts()) most = std::max(most, p.rated_V);
      return {Requirement::CapacitorVoltage, d.voltage_V, std::nullopt, most, position};
    case CapacitorNeedKind::Capacitance:
      for (auto it = catalog.AtLeast(d.voltage_V); it != catalog.end(); ++it) {
        most = std::max(most, kMaxParallelCapacitors * catalog.parts()[*it].capacitance_uF);
      }
      return {Requirement::CapacitorPart, d.capacitance_uF, std::nullopt, most, position};
    case CapacitorNeedKind::RippleCurrent:
      for (auto it = catalog.AtLeast(d.voltage_V); it != catalog.end(); ++it) {
        most = std::max(most, kMaxParallelCapacitors * catalog.parts()[*it].ripple_A.value_or(0));
      }
      return {Requirement::CapacitorRipple, d.ripple_A, std::nullopt, most, position};
  }
  return {Requirement::CapacitorPart, d.capacitance_uF, std::nullopt, most, position};
}

// The capacitors of a trial and its evaluation with them, which the checks
// that follow read rather than simulate the same trial again.
struct Fitted {
  std::vector<CapacitorChoice> capacitors;
  DesignCheck evaluation;  // of the trial as it now stands, every corner
};

// The parts of each position for the trial's needs; the trial then carries
// their capacitance and the first one's ESR. Chosen again on the currents
// with the parts until they stay.
Fitted ChooseCapacitorsFor(const Search& s, Trial& t, WorkBudget& budget) {
  std::vector<CapacitorChoice> choices;
  for (int round = 0; round < kCapacitorChoiceRounds; ++round) {
    // The first round chooses on the high-mains corners; the ones after it
    // simulate the trial with the parts, every corner, for what follows.
    DesignCheck check = Evaluate(s, t, budget, round == 0 ? Corners::HighMains : Corners::All);
    std::vector<CapacitorChoice> next;
    int position = 0;
    for (CapacitorDuty duty : CapacitorDuties(check)) {
      duty.capacitance_uF = t.needed_uF;  // both positions need what the ripple asked of the first
      CapacitorChoice choice = ChooseCapacitor(*s.request.capacitors, duty, s.request.ambient_C);
      if (!choice.pick) throw CandidateFailed{NoPartFor(s, choice, position)};
      next.push_back(std::move(choice));
      ++position;
    }
    const auto same_parts = [&] {
      if (next.size() != choices.size()) return false;
      for (std::size_t i = 0; i < next.size(); ++i) {
        if (next[i].pick->part.part != choices[i].pick->part.part || next[i].pick->count != choices[i].pick->count) {
          return false;
        }
      }
      return true;
    }();
    choices = std::move(next);
    // The parts stay: this round simulated the trial with them.
    if (same_parts && round > 0) return {std::move(choices), std::move(check)};
    const CapacitorPick& first = *choices.front().pick;
    t.capacitance_uF = first.count * first.part.capacitance_uF;
    t.esr_ohm = first.esr_ohm;
    if (choices.size() > 1) t.second_uF = choices[1].pick->count * choices[1].pick->part.capacitance_uF;
  }
  return {std::move(choices), Evaluate(s, t, budget)};
}

// The parts' own ESR and capacitance move the ripple: where it is then above
// the bound, the need grows by the share it is over and the parts are
// chosen again (twice at most).
void MendRipple(const Search& s, Trial& t, Fitted& fitted, WorkBudget& budget) {
  for (int round = 0; round < 2; ++round) {
    const double over = RippleFigure(s, fitted.evaluation.corners.low_mains) / RippleBound(s);
    if (over <= 1) return;
    t.needed_uF = std::min(t.needed_uF * over * over, s.largest_capacitance_uF);
    fitted = ChooseCapacitorsFor(s, t, budget);
  }
}

// The secondary's requirement in an evaluation: the output's window, or
// with a regulator the trough.
bool SecondaryMetIn(const Search& s, const DesignCheck& c) {
  if (s.Regulated()) return c.corners.low_mains.min_output_V >= *s.regulator_need_V;
  return std::abs(c.result.mean_output_V - s.asked_V) <= kOutputWindow * s.asked_V;
}

// Everything the requirements read, for a trial with its parts.
struct Finished {
  DesignCheck check;
  SwitchOn switch_on;
  std::optional<RegulatorCheck> regulator;
};

// A candidate's figures, sampled as the solves sample them (its evaluation
// with its parts where there is one); the proposals' are checked again in
// full (CheckFully).
Finished Finish(const Search& s, const Trial& t, WorkBudget& budget, std::optional<DesignCheck> evaluation = {}) {
  Finished f;
  f.check = evaluation ? std::move(*evaluation) : Evaluate(s, t, budget);
  f.switch_on = SwitchOnOf(f.check.model.circuit, f.check.result, SurgeRating(s, t.design.diode.name), budget,
                           kSolveSamples);
  if (s.request.regulator) {
    f.regulator = CheckRegulator(*s.request.regulator, s.request.regulated_V, s.load_A, s.request.ambient_C,
                                 f.check.corners);
  }
  return f;
}

std::vector<RequirementCheck> Requirements(const Search& s, const Trial& t, const Finished& f,
                                           const std::vector<CapacitorChoice>& capacitors) {
  std::vector<RequirementCheck> list;
  const DesignCheck& c = f.check;
  if (f.regulator) {
    const RegulatorCheck& r = *f.regulator;
    list.push_back({Requirement::RegulatorHeadroom, r.trough_V, *s.regulator_need_V, std::nullopt});
    list.push_back({Requirement::RegulatorInput, r.input_max_V, std::nullopt, r.input_limit_V});
    list.push_back({Requirement::RegulatorCurrent, r.load_A, std::nullopt, r.current_max_A});
    const double most_W =
        std::max(0.0, (r.junction_max_C - r.ambient_C) / (r.junction_case_K_per_W + r.case_to_sink_K_per_W));
    list.push_back({Requirement::RegulatorHeat, r.dissipation_max_W, std::nullopt, most_W});
  } else {
    list.push_back({Requirement::OutputVoltage, c.result.mean_output_V, (1 - kOutputWindow) * s.asked_V,
                    (1 + kOutputWindow) * s.asked_V});
    list.push_back({Requirement::Ripple, c.corners.low_mains.ripple_pp_V / 2, std::nullopt, s.ripple_amplitude_V});
  }
  int position = 0;
  for (const CapacitorChoice& choice : capacitors) {
    const CapacitorPick& pick = *choice.pick;
    const CapacitorPosition where = choice.duty.position;
    list.push_back({Requirement::CapacitorVoltage, HighestCapacitorVoltage(c, where), std::nullopt,
                    pick.part.rated_V, position});
    list.push_back({Requirement::CapacitorRipple, CapacitorRippleCurrent_A(c, where) / pick.count, std::nullopt,
                    pick.ripple_rating_A, position});
    ++position;
  }
  const ChosenDiode& d = t.design.diode;
  list.push_back({Requirement::DiodeReverse, HighestReverse_V(c), std::nullopt, d.max_reverse_voltage_V});
  list.push_back({Requirement::DiodeCurrent, c.corners.high_mains_full_load.diode_mean_A, std::nullopt,
                  d.forward_current_A});
  const SwitchOn& on = f.switch_on;
  const double peak_A = on.with_ntc ? on.with_ntc->peak_A : on.bare.peak_A;
  list.push_back({Requirement::DiodeSurge, peak_A, std::nullopt, on.limit_A});
  // A candidate stopped before its transformer has none to check.
  if (t.offer || t.step) {
    const double rated_VA = t.offer ? t.offer->row.VA : t.step->VA;
    list.push_back({Requirement::TransformerVA, c.result.transformer_VA, std::nullopt, rated_VA});
  }
  return list;
}

double CapacitorVolume(const Trial& t, const std::vector<CapacitorChoice>& capacitors) {
  const RectifierCase& rectifier = CaseOf(t.rectifier);
  // Each rail's parts, and both of the doubler's stack.
  const double sets = rectifier.negative_rail || rectifier.stacked ? 2 : 1;
  double volume = 0;
  for (std::size_t i = 0; i < capacitors.size(); ++i) {
    const double of_position = capacitors[i].pick->volume_mm3;
    volume += (i == 0 ? sets : (rectifier.negative_rail ? 2 : 1)) * of_position;
  }
  return volume;
}

// The proposal of a trial with its parts, simulated and checked.
ProposedDesign Proposed(const Search& s, const Trial& t, std::vector<CapacitorChoice> capacitors, Finished f) {
  ProposedDesign p;
  std::tie(p.design, p.overrides) = Rebuilt(s, t);
  const Circuit& circuit = f.check.model.circuit;
  p.requirements = Requirements(s, t, f, capacitors);
  p.loss_W = NominalLoss_W(circuit, f.check.result,
                           s.request.regulator ? std::optional(s.request.regulated_V) : std::nullopt);
  p.capacitor_volume_mm3 = CapacitorVolume(t, capacitors);
  p.capacitors = std::move(capacitors);
  p.diode_surge_A = SurgeRating(s, t.design.diode.name);
  if (t.filter == Filter::Clc || t.filter == Filter::ChokeInput) {
    const SimulationResult& high = f.check.corners.high_mains_full_load;
    p.choke = ChokeSpec{circuit.filter.choke_H * 1e3, std::abs(high.mean_output_V) / circuit.load_ohm,
                        circuit.filter.choke_ohm};
  }
  const RectifierCase& rectifier = CaseOf(t.rectifier);
  const double rails = rectifier.negative_rail ? 2 : 1;
  const double dc_W = rails * f.check.result.mean_output_V * f.check.result.mean_output_V / circuit.load_ohm;
  const double rms_A = f.check.result.secondary_rms_A;
  if (t.offer) {
    TransformerUse use;
    use.offer = *t.offer;
    use.winding = WindingOf(*t.offer);
    use.secondary_rms_A = rms_A;
    use.used_VA = UsedVA(*t.offer, rms_A);
    use.load_ratio = use.used_VA / t.offer->row.VA;
    use.capacitor_input_factor = dc_W > 0 ? use.used_VA / dc_W : 0;
    p.transformer = use;
  } else if (t.step) {
    TransformerOrder o;
    o.rated_V = t.secondary_V;
    o.windings = Windings(t.rectifier);
    o.step = *t.step;
    o.rated_A = t.rated_A;
    o.regulation = TransformerRegulation(t.step->VA);
    o.off_load_V = o.rated_V * (1 + o.regulation);
    o.secondary_rms_A = rms_A;
    o.used_VA = o.windings * o.rated_V * rms_A;
    o.load_ratio = o.used_VA / t.step->VA;
    o.va_per_dc_W = dc_W > 0 ? o.used_VA / dc_W : 0;
    o.overrides = p.overrides;
    o.check = f.check;
    p.order = std::move(o);
  }
  p.check = std::move(f.check);
  p.switch_on = std::move(f.switch_on);
  p.regulator = std::move(f.regulator);
  return p;
}

Trial Seed(const Search& s, Rectifier rectifier, Filter filter) {
  const DesignValues& v = s.request.design;
  const RectifierScaling k = ScalingFor(rectifier);
  Trial t;
  t.rectifier = rectifier;
  t.filter = filter;
  t.design = v;
  // The design's own figures scaled for the rectifier; a choke input gives
  // about 0.9 of the secondary's RMS against 1.4 for a capacitor.
  t.secondary_V = std::max(k.voltage * v.secondary_voltage_V, kLowestSecondary_V);
  if (filter == Filter::ChokeInput) t.secondary_V *= std::sqrt(2.0) / 0.9;
  if (s.Regulated()) t.secondary_V *= *s.regulator_need_V / s.asked_V;
  t.rated_A = std::max(k.current * v.secondary_current_A, 1e-6);
  // The ideal capacitor's I / (pulses f swing) for the swing the search
  // asks at low mains, of the smallest capacitance.
  const int pulses = CaseOf(rectifier).factors.pulses_per_period;
  const double swing_V = s.Regulated() ? RippleBound(s) : 2 * s.ripple_amplitude_V;
  const double ideal_uF = 1e6 * k.capacitance * s.load_A / (pulses * s.request.mains_hz * swing_V);
  t.needed_uF = std::clamp(ideal_uF / (1 - s.request.tolerances.capacitor_pct / 100), kSmallestCapacitance_uF,
                           s.largest_capacitance_uF);
  t.capacitance_uF = t.needed_uF;
  return t;
}

// One candidate from its seed to its parts and requirements; whatever stops
// it, the design as far as it got.
CandidateOutcome RunTrial(const Search& s, Trial t, WorkBudget& budget) {
  CandidateOutcome outcome;
  outcome.rectifier = t.rectifier;
  outcome.filter = t.filter;
  std::vector<CapacitorChoice> capacitors;
  std::optional<DesignCheck> evaluation;  // of the trial with its parts, as it stands
  std::optional<RequirementCheck> stopped;
  try {
    SolveSecondary(s, t, budget, kSeedBracketStep);
    SolveCapacitance(s, t, budget, kSeedBracketStep);
    SolveSecondary(s, t, budget);
    // A new diode's drop moves the output a little: the transformer's search
    // below starts under the voltage found and steps up past it.
    ChooseDiode(s, t, Evaluate(s, t, budget, Corners::HighMains));
    ChooseTransformerFor(s, t, budget);
    Fitted fitted = ChooseCapacitorsFor(s, t, budget);
    MendRipple(s, t, fitted, budget);
    // The parts' capacitance and ESR move the output: the transformer again
    // where it no longer keeps the requirement, and the parts for it.
    if (!SecondaryMetIn(s, fitted.evaluation)) {
      ChooseTransformerFor(s, t, budget);
      fitted = ChooseCapacitorsFor(s, t, budget);
      MendRipple(s, t, fitted, budget);
    }
    // The diode type for the final currents and voltages.
    if (ChooseDiode(s, t, fitted.evaluation)) fitted = ChooseCapacitorsFor(s, t, budget);
    // The VA for the final current.
    if (t.step) {
      const double used_VA = Windings(t.rectifier) * t.secondary_V * fitted.evaluation.result.secondary_rms_A;
      if (used_VA > t.step->VA) {
        if (std::optional<Trial> sized = SizedOrder(t, t.secondary_V, fitted.evaluation.result.secondary_rms_A)) {
          t = *sized;
          fitted.evaluation = Evaluate(s, t, budget);
        }
      }
    }
    capacitors = std::move(fitted.capacitors);
    evaluation = std::move(fitted.evaluation);
  } catch (const CandidateFailed& failed) {
    stopped = failed.check;
  } catch (const SimulationRefused&) {
    stopped = Refused();
  } catch (const std::invalid_argument&) {
    stopped = Refused();
  }
  if (stopped && stopped->requirement == Requirement::Simulation) {
    outcome.failed = stopped;
    return outcome;
  }
  try {
    // A candidate stopped before its parts is shown with what it has: the
    // figures of its trial, the capacitors' requirements left out.
    if (stopped) capacitors.clear();
    Finished f = Finish(s, t, budget, stopped ? std::nullopt : std::move(evaluation));
    ProposedDesign design = Proposed(s, t, std::move(capacitors), std::move(f));
    if (stopped) {
      // The requirement that stopped it, with the figures it stopped at, in
      // place of the same requirement evaluated on what it got to.
      std::erase_if(design.requirements, [&](const RequirementCheck& r) {
        return r.requirement == stopped->requirement && r.position == stopped->position;
      });
      design.requirements.insert(design.requirements.begin(), *stopped);
    }
    const RequirementCheck* unmet = design.Unmet();
    outcome.passed = unmet == nullptr;
    if (unmet) outcome.failed = *unmet;
    outcome.design = std::move(design);
  } catch (const SimulationRefused&) {
    outcome.failed = stopped ? *stopped : Refused();
  } catch (const std::invalid_argument&) {
    outcome.failed = stopped ? *stopped : Refused();
  }
  return outcome;
}

// The CLC filter's choke, a part to order, may be larger where the
// capacitors alone cannot meet the ripple: ten and a hundred times the
// rule's division before giving up.
constexpr std::array kChokeDivisions{kPiChokeRippleDivision, 10 * kPiChokeRippleDivision,
                                     100 * kPiChokeRippleDivision};

bool CapacitorBound(const CandidateOutcome& c) {
  if (c.passed || !c.failed) return false;
  const Requirement r = c.failed->requirement;
  return r == Requirement::Ripple || r == Requirement::CapacitorPart || r == Requirement::CapacitorRipple;
}

CandidateOutcome RunCandidate(const Search& s, Rectifier rectifier, Filter filter, WorkBudget& budget) {
  Trial t = Seed(s, rectifier, filter);
  CandidateOutcome outcome = RunTrial(s, t, budget);
  if (filter != Filter::Clc) return outcome;
  for (std::size_t i = 1; i < kChokeDivisions.size() && CapacitorBound(outcome); ++i) {
    t.choke_division = kChokeDivisions[i];
    outcome = RunTrial(s, t, budget);
  }
  return outcome;
}

// How far a requirement is missed, as a share of its bound.
double MissShare(const RequirementCheck& r) {
  double miss = 0;
  if (r.min && r.value < *r.min) miss = (*r.min - r.value) / std::max(std::abs(*r.min), 1e-12);
  if (r.max && r.value > *r.max) miss = (r.value - *r.max) / std::max(std::abs(*r.max), 1e-12);
  return miss;
}

// The trial a proposal was made from: its design and overrides hold it.
Trial TrialOf(const Search& s, const ProposedDesign& p) {
  Trial t;
  t.rectifier = p.rectifier();
  t.filter = p.filter();
  t.design = p.design;
  t.design.secondary_voltage_V = s.request.design.secondary_voltage_V;
  t.design.secondary_current_A = s.request.design.secondary_current_A;
  t.design.secondary_power_W = s.request.design.secondary_power_W;
  if (p.transformer) {
    t.offer = p.transformer->offer;
    t.secondary_V = p.transformer->offer.rated_V;
  } else if (p.order) {
    t.secondary_V = p.order->rated_V;
    t.rated_A = p.order->rated_A;
    t.step = p.order->step;
  }
  t.capacitance_uF = p.overrides.capacitance_uF.value_or(0);
  t.esr_ohm = p.overrides.esr_ohm;
  t.second_uF = p.overrides.second_capacitance_uF.value_or(0);
  if (p.overrides.choke_mH) {
    // The choke as proposed: its division, as the rule would round it again.
    const Circuit& c = p.check.model.circuit;
    const double w = 2 * std::numbers::pi * CaseOf(c.rectifier).factors.pulses_per_period * c.source.mains_hz;
    t.choke_division = w * w * c.filter.choke_H * c.filter.second_capacitance_F - 1;
  }
  return t;
}

// The first requirement the trial fails with the given parts, or nothing.
// `finished`, where given, keeps the figures it read.
std::optional<RequirementCheck> FirstFailed(const Search& s, const Trial& t,
                                            const std::vector<CapacitorChoice>& capacitors, WorkBudget& budget,
                                            std::optional<Finished>* finished = nullptr) {
  try {
    Finished f = Finish(s, t, budget);
    for (const RequirementCheck& r : Requirements(s, t, f, capacitors)) {
      if (!r.met()) return r;
    }
    if (finished) *finished = std::move(f);
  } catch (const SimulationRefused&) {
    return Refused();
  } catch (const std::invalid_argument&) {
    return Refused();
  }
  return std::nullopt;
}

std::string CountedPart(int count, const std::string& part) {
  return count > 1 ? std::to_string(count) + " × " + part : part;
}

// The next smaller first capacitor: one part fewer, else the part of the
// same series and voltage with the next smaller capacitance.
std::optional<CapacitorChoice> SmallerCapacitor(const Search& s, const CapacitorChoice& choice) {
  CapacitorChoice smaller = choice;
  CapacitorPick& pick = *smaller.pick;
  if (pick.count > 1) {
    const double per_part_mm3 = pick.volume_mm3 / pick.count;
    pick.esr_ohm *= static_cast<double>(pick.count) / (pick.count - 1);
    pick.ripple_A *= static_cast<double>(pick.count) / (pick.count - 1);
    --pick.count;
    pick.volume_mm3 = per_part_mm3 * pick.count;
    return smaller;
  }
  const CapacitorCatalog& catalog = *s.request.capacitors;
  std::optional<std::size_t> next;
  for (std::size_t i = 0; i < catalog.parts().size(); ++i) {
    const CapacitorPart& part = catalog.parts()[i];
    if (part.maker != pick.part.maker || part.series != pick.part.series || part.rated_V != pick.part.rated_V ||
        part.capacitance_uF >= pick.part.capacitance_uF || !part.ripple_A || !part.diameter_mm || !part.length_mm) {
      continue;
    }
    if (!next || part.capacitance_uF > catalog.parts()[*next].capacitance_uF) next = i;
  }
  if (!next) return std::nullopt;
  CapacitorChoice named = NamedCapacitor(catalog, *next, choice.duty, s.request.ambient_C);
  if (!named.pick) return std::nullopt;
  named.unmet.clear();
  // One part, as the proposal's one.
  if (named.pick->count != 1) {
    CapacitorDuty one = choice.duty;
    one.capacitance_uF = catalog.parts()[*next].capacitance_uF;
    one.ripple_A = 0;
    named = NamedCapacitor(catalog, *next, one, s.request.ambient_C);
    named.duty = choice.duty;
    named.pick->ripple_A = choice.duty.ripple_A;
  }
  return named;
}

std::vector<Binding> Bindings(const Search& s, const ProposedDesign& p, WorkBudget& budget) {
  std::vector<Binding> bindings;
  const Trial t = TrialOf(s, p);
  if (!p.capacitors.empty()) {
    Binding b{Binding::Part::Capacitor, {}, std::nullopt};
    if (std::optional<CapacitorChoice> smaller = SmallerCapacitor(s, p.capacitors.front())) {
      b.smaller = CountedPart(smaller->pick->count, smaller->pick->part.part);
      Trial x = t;
      x.capacitance_uF = smaller->pick->count * smaller->pick->part.capacitance_uF;
      x.esr_ohm = smaller->pick->esr_ohm;
      std::vector<CapacitorChoice> parts = p.capacitors;
      parts.front() = *smaller;
      b.failed = FirstFailed(s, x, parts, budget);
    }
    bindings.push_back(std::move(b));
  }
  Binding b{Binding::Part::Secondary, {}, std::nullopt};
  Trial x = t;
  x.offer.reset();
  x.secondary_V = t.secondary_V - kBindingStep_V;
  if (x.secondary_V >= kLowestSecondary_V) {
    const double VA = t.offer ? t.offer->row.VA : t.step ? t.step->VA : Windings(t.rectifier) * t.secondary_V * t.rated_A;
    x.step = t.offer ? VaStepAbove(VA) : t.step;
    x.rated_A = VA / (Windings(t.rectifier) * x.secondary_V);
    char volts[32];
    std::snprintf(volts, sizeof volts, "%g V", x.secondary_V);
    b.smaller = volts;
    b.failed = FirstFailed(s, x, p.capacitors, budget);
  }
  bindings.push_back(std::move(b));
  return bindings;
}

// The first capacitor as small as the requirements let it be: the part's
// own ESR may keep the ripple within the bound with less than the need the
// estimate found. The next smaller part is taken while it fails nothing.
void Shrink(const Search& s, ProposedDesign& p, WorkBudget& budget) {
  for (int step = 0; step < kShrinkSteps && !p.capacitors.empty(); ++step) {
    const std::optional<CapacitorChoice> smaller = SmallerCapacitor(s, p.capacitors.front());
    if (!smaller) return;
    Trial x = TrialOf(s, p);
    x.capacitance_uF = smaller->pick->count * smaller->pick->part.capacitance_uF;
    x.esr_ohm = smaller->pick->esr_ohm;
    std::vector<CapacitorChoice> parts = p.capacitors;
    parts.front() = *smaller;
    std::optional<Finished> figures;
    if (FirstFailed(s, x, parts, budget, &figures)) return;
    p = Proposed(s, x, std::move(parts), std::move(*figures));
  }
}

// The proposal's full check, as --simulate shows a design: the needed
// capacitance, the rows and the warnings too.
void CheckFully(const Search& s, ProposedDesign& p, WorkBudget& budget) {
  // A miss keeps the requirement that stopped it, which its parts' figures
  // may not show (a capacitor that no part of the table gives): only its
  // figures are checked in full.
  if (p.Unmet()) {
    try {
      p.check = CheckDesign(p.design, p.overrides, s.request.tolerances, budget);
    } catch (const SimulationRefused&) {
    }
    return;
  }
  Shrink(s, p, budget);
  try {
    const Trial t = TrialOf(s, p);
    Finished f;
    f.check = CheckDesign(p.design, p.overrides, s.request.tolerances, budget);
    // The parts' own ripple ratings are requirements of the proposal; the
    // estimate of a rating for an unnamed capacitor says nothing of them.
    std::erase_if(f.check.warnings,
                  [](const Warning& w) { return w.kind == WarningKind::CapacitorRippleCurrentAboveRating; });
    f.switch_on = SwitchOnOf(f.check.model.circuit, f.check.result, SurgeRating(s, t.design.diode.name), budget);
    if (s.request.regulator) {
      f.regulator = CheckRegulator(*s.request.regulator, s.request.regulated_V, s.load_A, s.request.ambient_C,
                                   f.check.corners);
      for (const Warning& w : RegulatorWarnings(*f.regulator)) f.check.warnings.push_back(w);
    }
    p = Proposed(s, t, p.capacitors, std::move(f));
  } catch (const SimulationRefused&) {
    // The figures of the search stay.
  }
  p.bindings = Bindings(s, p, budget);
}

Search SearchOf(const ProposalRequest& r) {
  if (!r.diodes || r.diodes->count() == 0) throw std::invalid_argument("the search needs the diode catalog");
  if (!r.capacitors || r.capacitors->parts().empty()) throw std::invalid_argument("the search needs the capacitors' table");
  const DesignValues& v = r.design;
  if (!(v.output_voltage_V > 0) || !(v.output_current_mA > 0) || !(v.ripple_mV > 0)) {
    throw std::invalid_argument("the search needs a positive voltage, current and ripple");
  }
  double largest_uF = 0;
  for (const CapacitorPart& part : r.capacitors->parts()) largest_uF = std::max(largest_uF, part.capacitance_uF);
  Search s{r, v.output_voltage_V, v.output_current_mA * 1e-3, v.ripple_mV * 1e-3, std::nullopt,
           std::min(kMaxParallelCapacitors * largest_uF, kCapacitanceUfLimits.max)};
  if (r.regulator) s.regulator_need_V = r.regulated_V + r.regulator->dropout_V.value_or(0);
  return s;
}

}  // namespace

Proposal ProposeDesign(const ProposalRequest& request, const ProposalProgress& progress) {
  const Search s = SearchOf(request);
  WorkBudget budget(kSearchEvaluations);
  Proposal proposal;
  const std::vector<std::pair<Rectifier, Filter>> candidates = ProposalCandidates(request.dual_rails);
  const int total = static_cast<int>(candidates.size()) + 1;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    WorkBudget part = budget.Part(kCandidatesShare / static_cast<double>(candidates.size() - i));
    const long part_evaluations = part.Left();
    proposal.candidates.push_back(RunCandidate(s, candidates[i].first, candidates[i].second, part));
    budget.SpendPart(part, part_evaluations);
    if (progress && !progress(static_cast<int>(i) + 1, total)) throw ProposalCancelled();
  }
  std::vector<const CandidateOutcome*> passed;
  for (const CandidateOutcome& c : proposal.candidates) {
    if (c.passed) passed.push_back(&c);
  }
  std::stable_sort(passed.begin(), passed.end(), [](const CandidateOutcome* a, const CandidateOutcome* b) {
    return std::pair(a->design->loss_W, a->design->capacitor_volume_mm3) <
           std::pair(b->design->loss_W, b->design->capacitor_volume_mm3);
  });
  try {
    if (!passed.empty()) {
      proposal.best = *passed.front()->design;
      CheckFully(s, *proposal.best, budget);
      for (std::size_t i = 1; i < passed.size() && i <= static_cast<std::size_t>(kAlternatives); ++i) {
        proposal.alternatives.push_back(*passed[i]->design);
        CheckFully(s, proposal.alternatives.back(), budget);
      }
    } else {
      std::map<Requirement, int> failures;
      const CandidateOutcome* nearest = nullptr;
      for (const CandidateOutcome& c : proposal.candidates) {
        if (c.failed) ++failures[c.failed->requirement];
        if (c.design && c.failed && (!nearest || MissShare(*c.failed) < MissShare(*nearest->failed))) nearest = &c;
      }
      if (!failures.empty()) {
        proposal.failed_everywhere =
            std::max_element(failures.begin(), failures.end(), [](const auto& a, const auto& b) {
              return a.second < b.second;
            })->first;
      } else {
        proposal.failed_everywhere = Requirement::Simulation;
      }
      if (nearest) {
        proposal.nearest_miss = *nearest->design;
        CheckFully(s, *proposal.nearest_miss, budget);
      }
    }
  } catch (const SimulationRefused&) {
    // The budget ran out on the full checks: the search's own figures stand.
  }
  if (progress && !progress(total, total)) throw ProposalCancelled();
  return proposal;
}

}  // namespace dorvantel::simulation
