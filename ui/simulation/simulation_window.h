#pragma once
// «Проверка расчета»: the simulated supply beside the design, following the
// main window's inputs and diode choice. A plot of the output voltage and of
// one diode's current over the last three mains periods, the simulated
// circuit's schematic, a table of the simulated figures next to the designed
// ones, a table of the corners (low and high mains, simulation/corners.h),
// the standard transformer chosen for it (simulation/transformer_choice.h)
// with its load, a warning line, a linear regulator after the
// capacitor with its figures (simulation/regulator_check.h), the mains frequency, and saving the plot (PNG, SVG),
// the waveform (CSV) and the SPICE netlist. A choice of the rectifier: the
// whole window (the simulation, the schematic, the corners, the switch-on,
// the regulator, the transformer and what is saved) follows it, while the
// design's column stays the bridge's. The simulation runs on a worker thread; changes that come
// while it runs are folded into one more run.
#include <QFutureWatcher>
#include <QWidget>
#include <memory>

#include "core/field_set.h"
#include "design/design_values.h"
#include "simulation/capacitor_need.h"
#include "simulation/figures.h"
#include "simulation/regulator_check.h"
#include "simulation/schematic.h"
#include "simulation/switch_on.h"
#include "simulation/capacitor_choice.h"
#include "simulation/transformer_choice.h"
#include "simulation/transformer_order.h"

class QChart;
class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineSeries;
class QTableWidget;
class QValueAxis;

namespace dorvantel {

class SchematicView;
class SwitchOnView;

struct SimulationOutcome {
  DesignValues design;
  simulation::SupplyModel model;
  simulation::SimulationResult result;
  std::vector<simulation::FigureRow> rows;
  std::vector<simulation::CornerRow> cornerRows;
  simulation::CornerTolerances tolerances;
  std::vector<simulation::Warning> warnings;
  simulation::Schematic schematic;
  // The switch-on and the diode type's surge rating, where the table has it.
  simulation::SwitchOn switchOn;
  std::optional<double> diodeSurge_A;
  // The standard transformer of the shipped table and the design simulated
  // with it; nothing without the table.
  std::optional<simulation::TransformerCheck> transformer;
  // No row of the table fits: the transformer to order.
  std::optional<simulation::TransformerOrder> transformerOrder;
  // The capacitors chosen from the shipped table (the figures above are
  // simulated with the first one's ESR); nothing without the table.
  std::optional<simulation::CapacitorCheck> capacitors;

  // The chosen regulator's check at the corners; nothing without a choice.
  std::optional<simulation::RegulatorCheck> regulator;
  // The refusals of the parts tables that could not be read, and the
  // transformers set aside (wording/parts_words.h), shown as warnings.
  std::vector<std::string> tableNotes;
  char separator = '.';  // the fields' decimal separator
  QString failure;       // set when the design could not be simulated
};

class SimulationWindow : public QWidget {
  Q_OBJECT

 public:
  SimulationWindow(QWidget* mainWindow, const FieldRecord& fields);
  ~SimulationWindow() override;

  // The last figures shown (tests).
  const SimulationOutcome* outcome() const { return shown_.get(); }

 public slots:
  void designChanged();

 signals:
  void figuresShown();

 private:
  void start();
  void show(std::shared_ptr<const SimulationOutcome> outcome);
  void savePlot();
  void saveWaveform();
  void saveNetlist();
  void rectifierChosen();
  void regulatorChosen();

  const FieldRecord& fields_;
  QChart* chart_;
  QChartView* chartView_;
  QLineSeries* voltage_;
  QLineSeries* negativeVoltage_;  // the negative rail of the ± rails, hidden for the others
  QLineSeries* current_;
  QValueAxis* timeAxis_;
  QValueAxis* voltageAxis_;
  QValueAxis* currentAxis_;
  SchematicView* schematic_;
  SwitchOnView* switchOn_;
  QTableWidget* table_;
  QTableWidget* corners_;
  QLabel* warning_;
  QLabel* transformer_;
  QLabel* capacitors_;
  QComboBox* mains_;
  // The rectifier simulated: the bridge (the design's), half-wave or centre tap.
  QComboBox* rectifier_;
  // The filter simulated: the capacitor (the design's) or one of the others.
  QComboBox* filter_;
  // «Стабилизатор: нет» and the rows of regulators.csv; the spin sets an
  // adjustable one's output and is enabled only for those.
  std::vector<RegulatorRow> regulators_;
  std::string regulatorTableNote_;  // the regulators' table's refusal, where it is broken
  QComboBox* regulator_;
  QDoubleSpinBox* regulatedV_;
  QTableWidget* regulatorFigures_;
  QFutureWatcher<std::shared_ptr<const SimulationOutcome>> watcher_;
  bool pending_ = false;
  std::shared_ptr<const SimulationOutcome> shown_;
};

}  // namespace dorvantel
