#pragma once
// A design that passes, found from the three inputs: the rectifier, the
// filter, the secondary's rated voltage, the capacitors of the parts table
// (with their count) and the diode type of the catalog, such that every
// requirement below holds in the nominal case and at every corner
// (corners.h).
//
// The requirements:
// - without a regulator: the mean output at nominal mains within
//   kOutputWindow (+-5 %) of the asked voltage; the ripple's amplitude (half
//   the swing) at low mains with the capacitance at its lower tolerance
//   within the asked one;
// - with a regulator: the trough at low mains (smallest capacitance) at
//   least its output plus its dropout; its input at high mains without load
//   within its limit; its load within its current; its heat removable by a
//   heat sink at the ambient;
// - every capacitor within its rated voltage (the highest voltage across it
//   in any case) and within its rated ripple current at high mains and full
//   load, at the ripple's frequency;
// - the diode type within its reverse voltage (the highest reverse peak of
//   any case) and its average forward current (high mains, full load), and
//   its surge rating not below the switch-on's first peak, or with an NTC
//   sized for it (which the proposal then names);
// - the transformer's VA covering the windings' simulated VA at nominal
//   mains.
//
// The search, for each rectifier (the bridge, the centre tap, the half wave,
// the doubler; the ± rails alone when they are asked for) and each filter
// that can follow it (the capacitor, CRC, CLC, the choke input):
//  1. the capacitance for the ripple (with a regulator: for a swing of
//     kRegulatorRippleShare of the regulator's input need) and the
//     secondary's voltage for the output (with a regulator: for the trough),
//     each a root search of a monotonic function on the other fixed: the
//     voltage, the capacitance, the voltage again;
//  2. the diode type: of the catalog's types that stand the simulated
//     reverse peak and mean current, one whose surge rating is known before
//     one whose is not, then the least rated current, the least reverse
//     voltage, the least forward drop (its drop is left to the transformer's
//     search);
//  3. the transformer: one to order, the lowest half volt that keeps the
//     secondary's requirement (a bisection over the half volts about the
//     voltage found), and in its place a row of the table within half a
//     volt of it, of the least VA that covers the current, where that
//     keeps the requirement too;
//  4. the capacitors: the parts of least volume for each position
//     (capacitor_choice.h), simulated again with the parts' own capacitance
//     and ESR, and chosen for more where the ripple is then above its bound;
//     a CLC filter whose capacitors alone cannot meet the ripple is tried
//     again with its choke to order ten and a hundred times the rule's
//     division (supply_model.h);
//  5. the corners and the switch-on of the result, and every requirement.
// Of the candidates that pass, the least power lost at nominal mains, then
// the least capacitor volume: the proposal; the next two are its
// alternatives. Each one's first capacitor is then made as small as the
// requirements let it be (the parts' ESR may need less than the estimate
// did), and the requirement that bound it named: what the next smaller
// capacitor (one part fewer, or the series' next smaller part) and a
// secondary kBindingStep_V lower fail.
//
// The search spends from a budget of its own (kSearchEvaluations, about
// two seconds of one core); a candidate that the simulation refuses, or
// whose share runs out, fails with Requirement::Simulation.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/diode_base.h"
#include "parts/diode_surge.h"
#include "parts/regulator_table.h"
#include "parts/transformer_table.h"
#include "simulation/capacitor_choice.h"
#include "simulation/regulator_check.h"
#include "simulation/switch_on.h"
#include "simulation/transformer_choice.h"
#include "simulation/transformer_order.h"

namespace dorvantel::simulation {

// The asked output's window without a regulator: +-5 %.
inline constexpr double kOutputWindow = 0.05;
// With a regulator, the capacitance is sized for a swing at low mains of
// this share of the regulator's input need (its output plus its dropout).
inline constexpr double kRegulatorRippleShare = 0.1;
// What the binding check takes off the secondary's rated voltage.
inline constexpr double kBindingStep_V = 1.0;
// The search's budget in evaluations of the circuit's equations (see
// work_budget.h): two runs' worth, some two seconds of one core with the
// parts' choices around them.
inline constexpr long kSearchEvaluations = 2 * kRunEvaluations;
// Alternatives shown beside the proposal.
inline constexpr int kAlternatives = 2;

enum class Requirement {
  OutputVoltage,      // mean output at nominal mains within kOutputWindow
  Ripple,             // ripple amplitude at low mains, smallest capacitance
  RegulatorHeadroom,  // trough at low mains >= regulated output + dropout
  RegulatorInput,     // input at high mains, no load, within the limit
  RegulatorCurrent,   // load current within the regulator's
  RegulatorHeat,      // some heat sink holds the junction at the ambient
  CapacitorVoltage,   // highest voltage within the part's rating
  CapacitorRipple,    // ripple current within the part's rating
  CapacitorPart,      // some part (or kMaxParallelCapacitors) of the table serves
  DiodeReverse,       // highest reverse peak within Uobr
  DiodeCurrent,       // mean current within Ipr
  DiodeSurge,         // switch-on peak within the surge rating, else an NTC for it
  DiodeType,          // some type of the catalog stands the reverse peak and the mean current
  TransformerVA,      // the transformer's VA covers the simulated VA
  Transformer,        // some transformer (of the table or to order) keeps the requirements
  Simulation,         // the simulation refused the candidate or its budget ran out (value 0, min 1: never met)
};

// One requirement as checked: the figure and the bounds it must keep.
struct RequirementCheck {
  Requirement requirement;
  double value = 0;
  std::optional<double> min;
  std::optional<double> max;
  // The capacitor position (index into ProposedDesign::capacitors) of a
  // capacitor's requirement.
  int position = 0;
  bool met() const { return (!min || value >= *min) && (!max || value <= *max); }
};

// The choke to order (CLC and choke input): its figures as one tells a maker, not a catalogue part.
struct ChokeSpec {
  double inductance_mH = 0;
  double current_A = 0;  // the DC load current at high mains, full load
  double resistance_ohm = 0;
};

// What made a smaller part fail: the part made smaller and the requirement
// it then fails, with its figures; nothing in `failed` when there is no
// smaller part (the smallest of the series, one part) or it fails nothing
// the search checks.
struct Binding {
  enum class Part { Capacitor, Secondary } part;
  std::string smaller;  // the smaller part tried: "EEUFR1V391", "2 x ...", "17 V"
  std::optional<RequirementCheck> failed;
};

struct ProposedDesign {
  // What SupplyFromDesign rebuilds the proposal's model from: the inputs
  // with the chosen diode type, and every figure of the circuit.
  DesignValues design;
  DesignOverrides overrides;
  DesignCheck check;  // nominal and corners, as --simulate shows it
  std::vector<CapacitorChoice> capacitors;  // the first position, then the second
  SwitchOn switch_on;
  std::optional<double> diode_surge_A;  // the type's rating, where the table has it
  // The transformer: a part of the table, or one to order.
  std::optional<TransformerUse> transformer;
  std::optional<TransformerOrder> order;
  std::optional<ChokeSpec> choke;
  std::optional<RegulatorCheck> regulator;
  double loss_W = 0;             // at nominal mains: diodes, windings, ESR, filter, regulator
  double capacitor_volume_mm3 = 0;
  std::vector<RequirementCheck> requirements;  // every one checked, in the order above
  std::vector<Binding> bindings;               // the capacitor's, then the secondary's

  Rectifier rectifier() const { return overrides.rectifier; }
  Filter filter() const { return overrides.filter; }
  // The first requirement not met, or nothing.
  const RequirementCheck* Unmet() const;
};

// One candidate (rectifier and filter) and how it ended.
struct CandidateOutcome {
  Rectifier rectifier = Rectifier::Bridge;
  Filter filter = Filter::Capacitor;
  bool passed = false;
  // The requirement it failed (the first unmet), with its figures where it
  // got as far as a design.
  std::optional<RequirementCheck> failed;
  std::optional<ProposedDesign> design;  // as far as it got
};

struct Proposal {
  std::optional<ProposedDesign> best;
  std::vector<ProposedDesign> alternatives;  // up to kAlternatives
  // When nothing passes: the requirement that failed the most candidates,
  // and the nearest miss (the candidate whose unmet requirement is missed
  // by the least share of its bound).
  std::optional<Requirement> failed_everywhere;
  std::optional<ProposedDesign> nearest_miss;
  std::vector<CandidateOutcome> candidates;
};

struct ProposalRequest {
  // The calculation's values for the inputs (Edit1..3); its figures seed
  // the search.
  DesignValues design;
  double mains_hz = kDefaultMainsHz;
  CornerTolerances tolerances;
  double ambient_C = kDefaultAmbientC;
  // The regulator after the filter, and the output it holds.
  std::optional<RegulatorRow> regulator;
  double regulated_V = 0;
  // The ± rails asked for: they are the only rectifier tried.
  bool dual_rails = false;
  const DiodeBase* diodes = nullptr;
  const DiodeSurgeTable* surges = nullptr;  // may be null: no rating known
  const CapacitorCatalog* capacitors = nullptr;
  const std::vector<TransformerRow>* transformers = nullptr;  // may be null: to order only
};

// Called after each candidate with the candidates done and their number;
// returns false to stop the search.
using ProposalProgress = std::function<bool(int done, int total)>;

class ProposalCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "the search was cancelled"; }
};

// The requirement's name in the JSON: output_voltage, ripple,
// regulator_headroom, regulator_input, regulator_current, regulator_heat,
// capacitor_voltage, capacitor_ripple, capacitor_part, diode_reverse,
// diode_current, diode_surge, diode_type, transformer_VA, transformer,
// simulation.
std::string_view RequirementKey(Requirement requirement);

// The candidates in the order they are tried.
std::vector<std::pair<Rectifier, Filter>> ProposalCandidates(bool dual_rails);

// Throws ProposalCancelled when `progress` returns false, std::invalid_argument
// for a request without a diode catalog or capacitor table.
Proposal ProposeDesign(const ProposalRequest& request, const ProposalProgress& progress = {});

}  // namespace dorvantel::simulation
