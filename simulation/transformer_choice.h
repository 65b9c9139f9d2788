#pragma once
// The standard transformer for a design, from the table of real parts
// (transformer_table.h), and the design simulated again with it.
//
// The rule:
// - A row is used as it is wired: a single winding as it is; a row with two
//   equal secondaries either in series (twice the voltage at the winding's
//   current) or in parallel (the winding's voltage at twice its current).
//   One winding of a pair alone is never offered: the pair in parallel gives
//   the same voltage with twice the current.
//   A centre-tapped rectifier (and the ± rails, whose bridge sits on a
//   centre-tapped secondary) needs the two equal secondaries in series with
//   the joint as the tap (CentreTap): each half gives the winding's voltage
//   at its current, and the halves take turns, so the VA used is both
//   halves' (2 x U x the RMS current of one half). A row with one secondary
//   has no tap to offer it.
// - Its rated (full-load) voltage meets the need, the design's rated
//   secondary voltage U_need (`Uent`, or --secondary-rated-v), when it is
//   not below it and not more than kVoltageExcessMax above it: below, the
//   output falls short of the asked voltage; far above, the diodes, the
//   capacitor and any regulator after it take the excess as heat.
// - Its VA covers what the secondary really carries: U_rated x the RMS
//   secondary current that the simulation found (a capacitor-input filter
//   draws short peaks, so this is 1.4 to 1.8 times the DC watts), not the
//   DC watts.
// - Of the rows that qualify, the smallest rated VA; at equal VA the lowest
//   voltage; then the table's order.
// With the part chosen the supply is simulated again with its figures: its
// rated voltage for the source's full-load voltage and its regulation k for
// the open-circuit EMF U_rated (1 + k) behind R = k U_rated / I_rated (I_rated
// the connection's rated current). k is the datasheet's regulation; where it
// is not given but the off-load voltage is, k = U_off / U_rated - 1; where
// neither is, the estimate by power (TransformerRegulation) of the part's
// rated VA, and the result says so. A higher voltage or a lower regulation
// draws more current, so the choice is made again with the current of the
// part chosen until it stays the same (kChoiceRounds at most).
#include <optional>
#include <string>
#include <vector>

#include "simulation/design_check.h"
#include "parts/transformer_table.h"

namespace dorvantel::simulation {

inline constexpr double kVoltageExcessMax = 0.25;
inline constexpr int kChoiceRounds = 3;

enum class WindingConnection { Single, Series, Parallel, CentreTap };

// One way of wiring a row, with the connection's full-load voltage and
// current (of each half, for CentreTap).
struct TransformerOffer {
  TransformerRow row;
  WindingConnection connection = WindingConnection::Single;
  double rated_V = 0;
  double rated_A = 0;
};

// The ways a row may be wired for `rectifier`: Single for one winding;
// Series and Parallel for two; for the centre-tapped rectifier CentreTap of
// two, and nothing of one.
std::vector<TransformerOffer> Connections(const TransformerRow& row, Rectifier rectifier = Rectifier::Bridge);

// The VA an offer's windings carry at a simulated RMS current (of one half,
// for CentreTap).
double UsedVA(const TransformerOffer& offer, double secondary_rms_A);

// The smallest offer by the rule above for the need, or nothing when none qualifies.
std::optional<TransformerOffer> ChooseTransformer(const std::vector<TransformerRow>& rows, double need_V,
                                                  double secondary_rms_A, Rectifier rectifier = Rectifier::Bridge);

// The row named `name` wired to suit the need: the lowest connection's
// voltage at or above it, else the highest there is. Nothing for a name not
// in the table or a row that cannot be wired for the rectifier.
std::optional<TransformerOffer> NamedTransformer(const std::vector<TransformerRow>& rows, const std::string& name,
                                                 double need_V, Rectifier rectifier = Rectifier::Bridge);

enum class RegulationFrom { Datasheet, OffLoadVoltage, Estimate };

// The part's winding as the model sees it.
struct TransformerWinding {
  double regulation = 0;  // k, a fraction
  RegulationFrom from = RegulationFrom::Datasheet;
  double open_circuit_V = 0;  // U_rated (1 + k)
  double winding_ohm = 0;     // k U_rated / I_rated
};
TransformerWinding WindingOf(const TransformerOffer& offer);

// The user's overrides with the part's rated voltage, open-circuit voltage
// and winding resistance filled in where the user did not give them.
DesignOverrides WithTransformer(DesignOverrides user, const TransformerWinding& winding, const TransformerOffer& offer);

// How the chosen part is loaded, from the simulation with it.
struct TransformerUse {
  TransformerOffer offer;
  TransformerWinding winding;
  double secondary_rms_A = 0;         // simulated, with the part
  double used_VA = 0;                 // UsedVA(offer, secondary_rms_A)
  double load_ratio = 0;              // used_VA / the part's rated VA
  double capacitor_input_factor = 0;  // used_VA / the DC watts at the load
};

// What the choice asks for, from the command line or the window.
struct TransformerRequest {
  enum class Kind { None, Auto, Named } kind = Kind::Auto;
  std::string name;  // Named
};

struct TransformerCheck {
  double need_V = 0;   // the design's rated secondary voltage
  double need_VA = 0;  // need_V x the secondary RMS current the estimate's simulation found
  std::optional<TransformerUse> use;  // nothing: no row qualifies
  // No row qualifies for the current that the last part tried drew: that
  // part with its load, to say by how much it fell short.
  std::optional<TransformerUse> overloaded;
  std::optional<DesignCheck> check;   // the design simulated again with the part
};

// The part for `estimated` (CheckDesign of the same design and overrides) and
// the design with it. A Named request for a name not in the table, or for a
// row that cannot be wired for the rectifier, throws std::invalid_argument; Kind::None gives an empty check.
TransformerCheck CheckTransformer(const DesignValues& design, const DesignOverrides& overrides,
                                  const CornerTolerances& tolerances, const DesignCheck& estimated,
                                  const std::vector<TransformerRow>& rows, const TransformerRequest& request);

}  // namespace dorvantel::simulation
