#pragma once
// The smoothing capacitors one can order for a simulated design, from the
// table of real parts (parts/capacitor_table.h), and the design simulated
// again with their ESR.
//
// Each capacitor position of the circuit (the first capacitor; the second
// one of the CRC and CLC filters; each of the doubler's pair and each rail's
// of the ± rails carry the same duty and take the same choice) asks for:
// - capacitance: n equal parts in parallel (n <= kMaxParallelCapacitors)
//   whose nominal capacitance covers the circuit's nominal one (the corners
//   already take the tolerance);
// - voltage: a rating at least the highest voltage across the capacitor
//   (HighestCapacitorVoltage: the highest output of the nominal case and
//   the corners, high mains with no load or, near a choke's resonance, under load);
// - ripple current: each part's rated ripple current at the ripple's
//   frequency (2f behind a full-wave rectifier, f behind the half wave and
//   for each capacitor of the doubler, which is charged once a period)
//   covers its share, 1/n, of the simulated RMS ripple current at high
//   mains and full load.
// Of the parts that meet all three the one of least total can volume
// (n x pi D^2 / 4 x L); at equal volume fewer parts, then the lower ESR,
// then the table's order. A part without a rated ripple current or a case
// size cannot be checked and is not offered.
//
// The rating at the ripple's frequency (RippleMultiplierAt): the part's
// rating times its series' multiplier of the highest printed column at or
// below that frequency, of the rows that hold the part's voltage,
// capacitance and case, divided by the multiplier at the frequency the part
// is rated at. Below the lowest printed column (100 Hz against a table that
// begins at 120 Hz) the lowest column is taken down by sqrt(f / f_column):
// the ripple's heat is I^2 ESR, and the dielectric's ESR, tan d / (2 pi f C),
// rises as 1/f, so the same heat allows a current falling as sqrt(f); a real
// ESR has a part that does not rise, so this is on the safe side. A series
// without multiplier rows for the part gets the same rule from the part's
// own rating frequency.
//
// The ESR at the ripple's frequency: tan d / (2 pi f C) with tan d at 120 Hz
// (LossFactorOf): the row's own, else the series' figure for the part's
// voltage plus its rise per full 1000 uF above 1000 uF where the maker
// prints one (a series that prints the rise but no tan d rows gives the
// figure of 1000 uF and below in every row: the rise is added to the row's).
// Where neither gives one, the model's estimate (kCapacitorLossFactor),
// marked as such. n parts in parallel: the part's ESR / n.
//
// The endurance at the ambient (EnduranceAt): the makers' 10 degree rule,
// life_h x 2^((life_at_C - ambient) / 10). The makers give the life with the
// rated ripple current applied: the figure holds while the ripple stays
// within the rating.
//
// The design is simulated again with the chosen first capacitor's ESR (the
// second capacitor is simulated without one, see circuit.h); the ripple
// current changes with it, so the choice is made again on the new currents
// until it stays the same (kCapacitorChoiceRounds at most). A user's own
// ESR (DesignOverrides::esr_ohm) is kept.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "parts/capacitor_table.h"
#include "simulation/design_check.h"

namespace dorvantel::simulation {

inline constexpr int kMaxParallelCapacitors = 6;
inline constexpr int kCapacitorChoiceRounds = 3;
// The makers' rule: the life doubles for every 10 degrees below the rated temperature.
inline constexpr double kLifeDoublingK = 10;

// The parts and their series' rules, the parts ordered by rated voltage so
// that a need's voltage bounds the search (a binary search instead of a
// pass over ten thousand rows).
class CapacitorCatalog {
 public:
  CapacitorCatalog() = default;
  CapacitorCatalog(std::vector<CapacitorPart> parts, std::vector<CapacitorSeriesRule> rules);

  const std::vector<CapacitorPart>& parts() const { return parts_; }
  // The rules of the part's series.
  const std::vector<CapacitorSeriesRule>& RulesOf(const CapacitorPart& part) const;
  // Indices into parts(), rated_V ascending; from the first at or above `volts`.
  std::vector<std::size_t>::const_iterator AtLeast(double volts) const;
  std::vector<std::size_t>::const_iterator end() const { return by_voltage_.end(); }

 private:
  std::vector<CapacitorPart> parts_;
  std::vector<std::size_t> by_voltage_;
  std::map<std::pair<std::string, std::string>, std::vector<CapacitorSeriesRule>> rules_;
};

// The ripple's frequency at each capacitor of the rectifier.
double RippleFrequency_Hz(Rectifier rectifier, double mains_hz);

struct RippleMultiplier {
  double value = 1;
  double column_Hz = 0;       // the printed column taken
  bool below_columns = false;  // taken down by sqrt(f / column_Hz)
};
RippleMultiplier RippleMultiplierAt(const CapacitorPart& part, const std::vector<CapacitorSeriesRule>& rules, double hz);

enum class LossFactorFrom { Row, Series, Estimate };
struct LossFactor {
  double tan_delta = 0;
  LossFactorFrom from = LossFactorFrom::Row;
};
LossFactor LossFactorOf(const CapacitorPart& part, const std::vector<CapacitorSeriesRule>& rules);

// Nothing where the row gives no life.
std::optional<double> EnduranceAt(const CapacitorPart& part, double ambient_C);

enum class CapacitorPosition { First, Second };

// What a position asks of its part.
struct CapacitorDuty {
  CapacitorPosition position = CapacitorPosition::First;
  double capacitance_uF = 0;  // nominal
  double voltage_V = 0;       // HighestCapacitorVoltage
  double ripple_A = 0;        // RMS, high mains and full load, all parts together
  double ripple_Hz = 0;
};

enum class CapacitorNeedKind { Voltage, Capacitance, RippleCurrent };

struct CapacitorPick {
  CapacitorPart part;
  int count = 1;
  double ripple_rating_A = 0;  // of one part at the ripple's frequency
  RippleMultiplier multiplier;
  double ripple_A = 0;         // of one part: the duty's share
  LossFactor loss;
  double esr_ohm = 0;          // of the count in parallel, at the ripple's frequency
  std::optional<double> endurance_h;  // at the ambient
  double volume_mm3 = 0;       // of the count
};

struct CapacitorChoice {
  CapacitorDuty duty;
  std::optional<CapacitorPick> pick;
  // What no part meets (auto: the first of voltage, capacitance with
  // kMaxParallelCapacitors, ripple current that nothing meets, and no pick);
  // for a named part, each need it fails, with the pick.
  std::vector<CapacitorNeedKind> unmet;
};

// The least-volume part for the duty, or what nothing meets.
CapacitorChoice ChooseCapacitor(const CapacitorCatalog& catalog, const CapacitorDuty& duty, double ambient_C);
// The part at `index` with the smallest count that covers the capacitance
// and the ripple (else the capacitance, else kMaxParallelCapacitors), and
// the needs it fails.
CapacitorChoice NamedCapacitor(const CapacitorCatalog& catalog, std::size_t index, const CapacitorDuty& duty,
                               double ambient_C);

// The highest voltage across the position's capacitor: high mains, no load
// (each capacitor of the doubler's stack half of it; a second capacitor after the
// stack, across the output, all of it).
double HighestCapacitorVoltage(const DesignCheck& check, CapacitorPosition position);
// The RMS ripple current of the position's capacitor (all its parts) at high
// mains and full load. The second capacitor's, which the solver does not
// add up, from the output's slope: C2 dv/dt.
double CapacitorRippleCurrent_A(const DesignCheck& check, CapacitorPosition position);
// The duties of the circuit's positions, from its check.
std::vector<CapacitorDuty> CapacitorDuties(const DesignCheck& check);

struct CapacitorRequest {
  enum class Kind { None, Auto, Named } kind = Kind::Auto;
  std::size_t index = 0;  // Named: into the catalog's parts
};

struct CapacitorCheck {
  std::vector<CapacitorChoice> positions;  // empty for Kind::None
  // The design simulated with the chosen first capacitor's ESR; nothing
  // when the ESR stayed the estimate's (none chosen, or the user's own).
  std::optional<DesignCheck> check;
  int rounds = 0;
};

// The parts for `estimated` (CheckDesign of the same design and overrides)
// and the design with them. Throws as CheckDesign does.
CapacitorCheck CheckCapacitors(const DesignValues& design, const DesignOverrides& overrides,
                               const CornerTolerances& tolerances, const DesignCheck& estimated,
                               const CapacitorCatalog& catalog, const CapacitorRequest& request, double ambient_C);
// The same, spending from the run's budget.
CapacitorCheck CheckCapacitors(const DesignValues& design, const DesignOverrides& overrides,
                               const CornerTolerances& tolerances, const DesignCheck& estimated,
                               const CapacitorCatalog& catalog, const CapacitorRequest& request, double ambient_C,
                               WorkBudget& budget);

}  // namespace dorvantel::simulation
