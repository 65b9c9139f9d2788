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
//
// «Подобрать» searches for a design that passes every requirement
// (simulation/proposal.h) on a worker thread, with a progress bar and
// «Отмена»; its answer sets the rectifier and the filter and is shown as the
// window shows a simulation, titled as the proposal, with its requirements
// and its parts list (wording/bill_of_materials.h), which can be saved as
// CSV. Any change of the inputs or of the window's choices leaves it for
// the simulation of what is chosen.
#include <QFutureWatcher>
#include <QWidget>
#include <atomic>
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
#include "simulation/proposal.h"
#include "wording/bill_of_materials.h"

class QChart;
class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineSeries;
class QProgressBar;
class QPushButton;
class QTabWidget;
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

// A search's end: the proposal, or why there is none. The request's table
// pointers point into this outcome's own tables.
struct ProposalOutcome {
  simulation::ProposalRequest request;
  std::optional<simulation::Proposal> proposal;
  std::optional<simulation::CapacitorCatalog> capacitors;
  std::optional<std::vector<TransformerRow>> transformers;
  std::optional<DiodeSurgeTable> surges;
  std::vector<std::string> tableNotes;
  char separator = '.';
  bool cancelled = false;
  QString failure;  // set when the search could not run
};

class SimulationWindow : public QWidget {
  Q_OBJECT

 public:
  // `diodes`: the catalog the search chooses from; without it «Подобрать» is off.
  SimulationWindow(QWidget* mainWindow, const FieldRecord& fields, const DiodeBase* diodes = nullptr);
  ~SimulationWindow() override;

  // The last figures shown (tests).
  const SimulationOutcome* outcome() const { return shown_.get(); }

 public slots:
  void designChanged();

 signals:
  void figuresShown();
  // A search ended with something to show: a proposal, the nearest miss or why none.
  void proposalShown();

 private:
  void start();
  void show(std::shared_ptr<const SimulationOutcome> outcome);
  void savePlot();
  void saveWaveform();
  void saveNetlist();
  void rectifierChosen();
  void regulatorChosen();
  // Greys out the filters that cannot follow `rectifier`.
  void greyFiltersFor(simulation::Rectifier rectifier);
  void propose();
  void proposalEnded(std::shared_ptr<const ProposalOutcome> outcome);
  // `passes`: the proposal, else the nearest miss.
  void showProposal(const simulation::ProposedDesign& design, std::shared_ptr<const ProposalOutcome> outcome,
                    bool passes);
  // Back to the simulation of what is chosen: a change came.
  void leaveProposal();
  void saveBillOfMaterials();

  const FieldRecord& fields_;
  const DiodeBase* diodes_;
  QTabWidget* plots_;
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

  QPushButton* propose_;
  QProgressBar* proposalProgress_;
  QPushButton* cancelProposal_;
  QLabel* proposalLine_;  // the proposal's title, loss and binding, over the whole window
  QWidget* partsPage_;    // the tab of the parts list and the requirements
  QTableWidget* partsList_;
  QTableWidget* requirements_;
  QPushButton* saveBom_;
  QFutureWatcher<std::shared_ptr<const ProposalOutcome>> proposalWatcher_;
  // Set by «Отмена» or a change; the search's progress reads it.
  std::shared_ptr<std::atomic<bool>> proposalStop_;
  // The proposal shown, and its parts; nothing while the window simulates its choices.
  std::shared_ptr<const ProposalOutcome> proposal_;
  std::vector<words::BomRow> bom_;
};

}  // namespace dorvantel
