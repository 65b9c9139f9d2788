#pragma once
// Which rows of the transformers' table the choice may offer for the mains
// and the model: a row is set aside, with its reason, when
// - its primary is not for the mains (parts/transformer_table.h,
//   PrimaryFitsMains: 230 V within 5 %): a 115 V or 12 V primary on the
//   mains would burn or give half the voltage, so it is never offered;
// - a way of wiring it (transformer_choice.h, Connections) gives a winding
//   that the model cannot take: a resistance k U / I outside
//   kResistanceOhmLimits (a datasheet's 1 mA winding) or an open-circuit
//   voltage outside kSecondaryVoltageLimits.
// The programs word each row set aside, naming its line, instead of letting
// the model's limit refuse the whole run.
#include <vector>

#include "parts/transformer_table.h"
#include "simulation/circuit.h"

namespace dorvantel::simulation {

enum class SetAsideWhy { PrimaryNotMains, WindingOutOfModel, OpenCircuitOutOfModel };

struct SetAsideRow {
  TransformerRow row;
  SetAsideWhy why = SetAsideWhy::PrimaryNotMains;
  double value = 0;            // the primary, the winding's ohms or the open-circuit volts
  double low = 0, high = 0;    // what it must lie within
};

struct TransformerRows {
  std::vector<TransformerRow> offered;
  std::vector<SetAsideRow> set_aside;
};

TransformerRows RowsToOffer(const std::vector<TransformerRow>& rows, Rectifier rectifier,
                            double mains_V = kMainsRms_V);

}  // namespace dorvantel::simulation
