#include "ui/simulation/simulation_window.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QSvgGenerator>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "core/number_text.h"
#include "parts/diode_surge.h"
#include "parts/table_file.h"
#include "platform/data_files.h"
#include "simulation/design_check.h"
#include "simulation/netlist.h"
#include "simulation/topologies.h"
#include "simulation/transformer_choice.h"
#include "simulation/parts_choice.h"
#include "simulation/transformer_offers.h"
#include "simulation/waveform_csv.h"
#include "ui/base/save_file.h"
#include "ui/simulation/schematic_view.h"
#include "ui/simulation/switch_on_view.h"
#include "ui/simulation/time_chart.h"
#include "wording/capacitor_words.h"
#include "wording/parts_words.h"
#include "wording/proposal_words.h"
#include "wording/simulation_words.h"
#include "wording/transformer_order_words.h"

namespace dorvantel {
namespace {

constexpr int kPlottedPeriods = 3;
// Every n-th sample is plotted: 1500 points for three periods are plenty on screen.
constexpr int kPlotStride = 8;
const char* const kCaption = QT_TRANSLATE_NOOP("dorvantel::SimulationWindow", "Проверка расчета");
// The first size where the screen has room for it. On a smaller screen the
// window takes the screen's free area less what a window manager adds
// around it (title bar, borders), so that the whole frame is on the screen.
constexpr QSize kFirstSize(1120, 600);
constexpr QSize kFrameAllowance(16, 48);

// The diode type's surge rating from the shipped table, found as the
// catalog is; nothing without the table or a row. A broken table gives
// nothing too, and its refusal among the warnings.
// Why a run in the window gave no figures: the solver's refusal in its
// words, anything else as it says.
QString FailureText(const std::exception& error, char separator) {
  if (const auto* refused = dynamic_cast<const simulation::SimulationRefused*>(&error)) {
    return QString::fromStdString(words::SimulationFailure(words::RefusalText(*refused, separator)));
  }
  return QString::fromStdString(words::SimulationFailure(error.what()));
}

// The diode types' surge ratings, found as the catalog is; nothing without
// the table, and a broken table's refusal among the notes.
std::optional<DiodeSurgeTable> DiodeSurgeTableOf(std::vector<std::string>& notes) {
  const auto file = FindTableFile(PartsTable::DiodeSurge, DataSearchFolders());
  if (!file) return std::nullopt;
  try {
    return ReadDiodeSurgeFile(*file);
  } catch (const TableError& error) {
    notes.push_back(words::TableRefusalText(error.refusal()));
    return std::nullopt;
  }
}

std::optional<double> DiodeSurgeOf(const std::string& type, std::vector<std::string>& notes) {
  const std::optional<DiodeSurgeTable> table = DiodeSurgeTableOf(notes);
  if (!table) return std::nullopt;
  const std::optional<DiodeSurge> surge = SurgeOf(*table, type);
  return surge ? std::optional(surge->surge_A) : std::nullopt;
}

// The standard transformers from the shipped table, found as the catalog
// is; nothing without a table, and then the window shows no choice. A broken
// table gives nothing too, and its refusal among the warnings.
struct TransformerTableFile {
  std::string path;
  std::vector<TransformerRow> rows;
};
std::optional<TransformerTableFile> TransformerTable(std::vector<std::string>& notes) {
  const auto file = FindTableFile(PartsTable::Transformers, DataSearchFolders());
  if (!file) return std::nullopt;
  try {
    return TransformerTableFile{file->string(), ReadTransformerFile(*file)};
  } catch (const TableError& error) {
    notes.push_back(words::TableRefusalText(error.refusal()));
    return std::nullopt;
  }
}

// The shipped capacitors and their series' rules, found as the catalog is;
// nothing without both tables. A broken table gives nothing too, and its
// refusal among the warnings.
std::optional<simulation::CapacitorCatalog> CapacitorTable(std::vector<std::string>& notes) {
  const auto parts = FindTableFile(PartsTable::Capacitors, DataSearchFolders());
  const auto rules = FindTableFile(PartsTable::CapacitorSeries, DataSearchFolders());
  if (!parts || !rules) return std::nullopt;
  try {
    return simulation::CapacitorCatalog(ReadCapacitorFile(*parts), ReadCapacitorSeriesFile(*rules));
  } catch (const TableError& error) {
    notes.push_back(words::TableRefusalText(error.refusal()));
    return std::nullopt;
  }
}

// The shipped regulators, found as the catalog is; none without a table,
// and then the choice offers only «нет». A broken table gives none too, and
// `note` its refusal.
std::vector<RegulatorRow> ShippedRegulators(std::string& note) {
  const auto file = FindTableFile(PartsTable::Regulators, DataSearchFolders());
  if (!file) return {};
  try {
    return ReadRegulatorFile(*file);
  } catch (const TableError& error) {
    note = words::TableRefusalText(error.refusal());
    return {};
  }
}

// The regulator chosen and the output it holds.
struct RegulatorChoice {
  RegulatorRow row;
  double regulated_V;
};

// The regulator chosen in the window, with the output it holds: a fixed
// part's own, an adjustable one's from the spin.
std::optional<RegulatorChoice> ChosenRegulator(const QComboBox& choice, const QDoubleSpinBox& spin,
                                               const std::vector<RegulatorRow>& rows) {
  const int index = choice.currentIndex() - 1;
  if (index < 0) return std::nullopt;
  const RegulatorRow& row = rows[index];
  return RegulatorChoice{row, row.kind == RegulatorKind::Fixed ? *row.output_V : spin.value()};
}

// The rectifier's short name in the choice; the bridge is the design's own.
QString RectifierChoiceText(simulation::Rectifier rectifier) {
  switch (rectifier) {
    case simulation::Rectifier::Bridge:
      return SimulationWindow::tr("Мост");
    case simulation::Rectifier::HalfWave:
      return SimulationWindow::tr("Однополупериодный");
    case simulation::Rectifier::CentreTap:
      return SimulationWindow::tr("Со средней точкой");
    case simulation::Rectifier::Dual:
      return SimulationWindow::tr("Двуполярный ±");
    case simulation::Rectifier::Doubler:
      return SimulationWindow::tr("Удвоитель");
  }
  return {};
}

// The circuit chosen in the window: the mains, the rectifier and the filter.
struct CircuitChoice {
  double mains_hz;
  simulation::Rectifier rectifier;
  simulation::Filter filter;
};

std::shared_ptr<const SimulationOutcome> Compute(const FieldRecord& fields, const CircuitChoice& choice,
                                                 const std::optional<RegulatorChoice>& regulator) {
  auto outcome = std::make_shared<SimulationOutcome>();
  outcome->separator = fields.decimalSeparator();
  try {
    simulation::DesignOverrides overrides;
    overrides.mains_hz = choice.mains_hz;
    // The bridge's design, scaled for the chosen rectifier as on the command
    // line: the design's column of the figures stays the bridge's. The
    // filter's other parts by the estimates' rules.
    overrides.rectifier = choice.rectifier;
    overrides.filter = choice.filter;
    outcome->design = ReadDesignValues(fields);
    // Everything simulated for the window spends from one budget: the
    // figures come within about a second or the window says why not.
    simulation::WorkBudget budget;
    // The capacitors and the transformer, as on the command line:
    // everything after them is simulated with the chosen part's ESR.
    const auto catalog = CapacitorTable(outcome->tableNotes);
    const auto table = TransformerTable(outcome->tableNotes);
    const simulation::TransformerRows rows =
        table ? simulation::RowsToOffer(table->rows, choice.rectifier) : simulation::TransformerRows{};
    simulation::PartsChoice parts = simulation::ChooseParts(
        outcome->design, overrides, outcome->tolerances, simulation::CheckDesign(outcome->design, overrides, {}, budget),
        catalog ? &*catalog : nullptr, {}, simulation::kDefaultAmbientC, table ? &rows.offered : nullptr,
        {simulation::TransformerRequest::Kind::Auto, {}}, budget);
    simulation::DesignCheck& check = parts.check;
    if (catalog) outcome->capacitors = std::move(parts.capacitors);
    if (table) {
      outcome->transformer = std::move(parts.transformer);
      outcome->transformerOrder = std::move(parts.order);
      for (const simulation::SetAsideRow& aside : rows.set_aside) {
        outcome->tableNotes.push_back(words::SetAsideText(aside, table->path));
      }
    }
    outcome->model = check.model;
    outcome->result = std::move(check.result);
    outcome->rows = std::move(check.rows);
    outcome->cornerRows = simulation::CornerRows(check.corners);
    outcome->warnings = std::move(check.warnings);
    if (regulator) {
      outcome->regulator = simulation::CheckRegulator(regulator->row, regulator->regulated_V,
                                                      outcome->design.output_current_mA * 1e-3,
                                                      simulation::kDefaultAmbientC, check.corners);
      for (const simulation::Warning& w : simulation::RegulatorWarnings(*outcome->regulator)) {
        outcome->warnings.push_back(w);
      }
    }
    outcome->schematic = simulation::SchematicOf(outcome->model.circuit, outcome->design.diode.name);
    outcome->diodeSurge_A = DiodeSurgeOf(outcome->design.diode.name, outcome->tableNotes);
    outcome->switchOn = simulation::SwitchOnOf(outcome->model.circuit, outcome->result, outcome->diodeSurge_A, budget);
  } catch (const std::exception& error) {
    outcome->failure = FailureText(error, outcome->separator);
  }
  return outcome;
}

// What «Подобрать» asks, as the window has it chosen.
struct ProposalChoice {
  double mains_hz;
  bool dual_rails;
  std::optional<RegulatorChoice> regulator;
};

// The search over the shipped tables, on a worker thread. `progress` is
// called after each candidate and returns false to stop it.
std::shared_ptr<const ProposalOutcome> ComputeProposal(const FieldRecord& fields, const DiodeBase& diodes,
                                                       const ProposalChoice& choice,
                                                       const simulation::ProposalProgress& progress) {
  auto outcome = std::make_shared<ProposalOutcome>();
  outcome->separator = fields.decimalSeparator();
  try {
    simulation::ProposalRequest& request = outcome->request;
    request.design = ReadDesignValues(fields);
    request.mains_hz = choice.mains_hz;
    request.ambient_C = simulation::kDefaultAmbientC;
    request.dual_rails = choice.dual_rails;
    if (choice.regulator) {
      request.regulator = choice.regulator->row;
      request.regulated_V = choice.regulator->regulated_V;
    }
    request.diodes = &diodes;
    outcome->capacitors = CapacitorTable(outcome->tableNotes);
    if (const auto table = TransformerTable(outcome->tableNotes)) outcome->transformers = table->rows;
    outcome->surges = DiodeSurgeTableOf(outcome->tableNotes);
    if (!outcome->capacitors) {
      outcome->failure = SimulationWindow::tr(
          "Для подбора нужна таблица конденсаторов (capacitors.csv и capacitor_series.csv) рядом с каталогом.");
      return outcome;
    }
    request.capacitors = &*outcome->capacitors;
    request.transformers = outcome->transformers ? &*outcome->transformers : nullptr;
    request.surges = outcome->surges ? &*outcome->surges : nullptr;
    outcome->proposal = simulation::ProposeDesign(request, progress);
  } catch (const simulation::ProposalCancelled&) {
    outcome->cancelled = true;
  } catch (const std::exception& error) {
    outcome->failure = FailureText(error, outcome->separator);
  }
  return outcome;
}

// A proposed design as the window shows a simulation of its choices.
std::shared_ptr<const SimulationOutcome> OutcomeOf(const simulation::ProposedDesign& p,
                                                   const ProposalOutcome& proposal) {
  auto outcome = std::make_shared<SimulationOutcome>();
  outcome->separator = proposal.separator;
  outcome->tolerances = proposal.request.tolerances;
  outcome->design = p.design;
  outcome->model = p.check.model;
  outcome->result = p.check.result;
  outcome->rows = p.check.rows;
  outcome->cornerRows = simulation::CornerRows(p.check.corners);
  outcome->warnings = p.check.warnings;
  outcome->schematic = simulation::SchematicOf(p.check.model.circuit, p.design.diode.name);
  outcome->switchOn = p.switch_on;
  outcome->diodeSurge_A = p.diode_surge_A;
  if (p.transformer) {
    simulation::TransformerCheck transformer;
    transformer.use = p.transformer;
    transformer.check = p.check;
    outcome->transformer = std::move(transformer);
  }
  outcome->transformerOrder = p.order;
  if (!p.capacitors.empty()) outcome->capacitors = simulation::CapacitorCheck{p.capacitors, std::nullopt, 0};
  outcome->regulator = p.regulator;
  if (p.regulator) {
    for (const simulation::Warning& w : simulation::RegulatorWarnings(*p.regulator)) outcome->warnings.push_back(w);
  }
  outcome->tableNotes = proposal.tableNotes;
  return outcome;
}

// Writes through the one writer: a regular file is replaced only when whole,
// a device or pipe gets the bytes directly, a folder is left alone.
bool SaveBytes(QWidget* parent, const QString& path, const QByteArray& bytes) {
  const std::optional<QString> failure = SaveFile(path, std::string_view(bytes.constData(), bytes.size()));
  if (!failure) return true;
  const QString text = SimulationWindow::tr("Файл %1 не записан: %2").arg(path, *failure);
  QMessageBox::critical(parent, SimulationWindow::tr(kCaption), text);
  return false;
}

}  // namespace

SimulationWindow::SimulationWindow(QWidget* mainWindow, const FieldRecord& fields, const DiodeBase* diodes)
    : QWidget(mainWindow, Qt::Window), fields_(fields), diodes_(diodes) {
  setObjectName(QStringLiteral("SimulationWindow"));
  setWindowTitle(tr(kCaption));
  setAttribute(Qt::WA_DeleteOnClose);

  voltage_ = new QLineSeries;
  voltage_->setName(tr("Выходное напряжение, В"));
  negativeVoltage_ = new QLineSeries;
  negativeVoltage_->setName(tr("Отрицательное плечо, В"));
  current_ = new QLineSeries;
  current_->setName(tr("Ток диода, А"));
  const TimeChart chart = MakeTimeChart(tr("Время, мс"), {voltage_, negativeVoltage_}, {current_}, {520, 360});
  chart_ = chart.chart;
  chartView_ = chart.view;
  timeAxis_ = chart.timeAxis;
  voltageAxis_ = chart.voltageAxis;
  currentAxis_ = chart.currentAxis;

  schematic_ = new SchematicView;
  switchOn_ = new SwitchOnView;
  plots_ = new QTabWidget;
  plots_->setObjectName(QStringLiteral("plots"));
  plots_->addTab(chartView_, tr("Установившийся режим"));
  plots_->addTab(switchOn_, tr("Включение"));

  // The proposal's parts and its requirements, a tab shown with a proposal.
  partsList_ = new QTableWidget(0, 6);
  partsList_->setObjectName(QStringLiteral("partsList"));
  partsList_->setHorizontalHeaderLabels(
      {tr("Позиция"), tr("Деталь"), tr("Производитель"), tr("Кол."), tr("Чем выбрана"), tr("Источник")});
  partsList_->verticalHeader()->hide();
  partsList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  partsList_->setWordWrap(false);
  partsList_->verticalHeader()->setDefaultSectionSize(partsList_->fontMetrics().height() + 6);
  requirements_ = new QTableWidget(0, 4);
  requirements_->setObjectName(QStringLiteral("requirements"));
  requirements_->setHorizontalHeaderLabels({tr("Требование"), tr("Значение"), tr("Граница"), tr("Итог")});
  requirements_->verticalHeader()->hide();
  requirements_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  requirements_->verticalHeader()->setDefaultSectionSize(requirements_->fontMetrics().height() + 6);
  saveBom_ = new QPushButton(tr("Сохранить список деталей…"));
  saveBom_->setObjectName(QStringLiteral("saveBillOfMaterials"));
  saveBom_->setEnabled(false);
  connect(saveBom_, &QPushButton::clicked, this, &SimulationWindow::saveBillOfMaterials);
  partsPage_ = new QWidget(this);
  auto* partsLayout = new QVBoxLayout(partsPage_);
  partsLayout->addWidget(partsList_, 3);
  partsLayout->addWidget(requirements_, 2);
  auto* partsButtons = new QHBoxLayout;
  partsButtons->addStretch(1);
  partsButtons->addWidget(saveBom_);
  partsLayout->addLayout(partsButtons);
  // Added as a tab with a proposal, taken away when it is left.
  partsPage_->hide();

  proposalLine_ = new QLabel;
  proposalLine_->setObjectName(QStringLiteral("proposal"));
  proposalLine_->setWordWrap(true);
  proposalLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  proposalLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  proposalLine_->hide();

  propose_ = new QPushButton(tr("Подобрать"));
  propose_->setObjectName(QStringLiteral("propose"));
  propose_->setToolTip(tr("Подобрать схему и детали, которые выполняют все требования во всех крайних случаях"));
  propose_->setEnabled(diodes_ != nullptr);
  connect(propose_, &QPushButton::clicked, this, &SimulationWindow::propose);
  proposalProgress_ = new QProgressBar;
  proposalProgress_->setObjectName(QStringLiteral("proposalProgress"));
  proposalProgress_->setMaximumWidth(100);
  proposalProgress_->hide();
  cancelProposal_ = new QPushButton(tr("Отмена"));
  cancelProposal_->setObjectName(QStringLiteral("cancelProposal"));
  cancelProposal_->hide();
  connect(cancelProposal_, &QPushButton::clicked, this, [this] {
    if (proposalStop_) proposalStop_->store(true);
  });
  connect(&proposalWatcher_, &QFutureWatcher<std::shared_ptr<const ProposalOutcome>>::finished, this,
          [this] { proposalEnded(proposalWatcher_.result()); });
  // Beside the tabs, where the row of choices below has no room left on the
  // smallest screen.
  auto* proposeCorner = new QWidget;
  auto* proposeRow = new QHBoxLayout(proposeCorner);
  proposeRow->setContentsMargins(0, 0, 0, 2);
  proposeRow->addWidget(propose_);
  proposeRow->addWidget(proposalProgress_);
  proposeRow->addWidget(cancelProposal_);
  plots_->setCornerWidget(proposeCorner, Qt::TopRightCorner);

  table_ = new QTableWidget(0, 3);
  table_->setObjectName(QStringLiteral("figures"));
  table_->setHorizontalHeaderLabels({tr("Показатель"), tr("Модель"), tr("Расчет")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  table_->setMinimumWidth(420);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);

  // The corners: a column each, a row for each figure a corner answers.
  corners_ = new QTableWidget(0, 4);
  corners_->setObjectName(QStringLiteral("corners"));
  corners_->verticalHeader()->hide();
  corners_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  corners_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  corners_->verticalHeader()->setDefaultSectionSize(corners_->fontMetrics().height() + 6);
  corners_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  corners_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  warning_ = new QLabel;
  warning_->setObjectName(QStringLiteral("warning"));
  warning_->setWordWrap(true);
  // The warnings wrap to the width of the table above them and never widen
  // the window. An empty label asks for the face's average character width,
  // which the bitmap face gives as 611 pixels: before the first figures that
  // alone made the window 1159 pixels wide at least.
  warning_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  warning_->setStyleSheet(QStringLiteral("color: #a00000"));

  transformer_ = new QLabel;
  transformer_->setObjectName(QStringLiteral("transformer"));
  transformer_->setWordWrap(true);
  // Wraps to the tables' width, as the warnings do.
  transformer_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  capacitors_ = new QLabel;
  capacitors_->setObjectName(QStringLiteral("capacitors"));
  capacitors_->setWordWrap(true);
  capacitors_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  mains_ = new QComboBox;
  mains_->setObjectName(QStringLiteral("mains"));
  mains_->addItem(tr("Сеть 50 Гц"), 50.0);
  mains_->addItem(tr("Сеть 60 Гц"), 60.0);
  connect(mains_, &QComboBox::currentIndexChanged, this, &SimulationWindow::designChanged);

  rectifier_ = new QComboBox;
  rectifier_->setObjectName(QStringLiteral("rectifier"));
  for (const simulation::Rectifier rectifier : simulation::kRectifiers) {
    rectifier_->addItem(RectifierChoiceText(rectifier), static_cast<int>(rectifier));
    // The full name, with the count of diodes, where the short one is not enough.
    rectifier_->setItemData(rectifier_->count() - 1, QString::fromStdString(words::RectifierName(rectifier)),
                            Qt::ToolTipRole);
  }
  rectifier_->setToolTip(tr("Выпрямитель моделируемой схемы"));
  connect(rectifier_, &QComboBox::currentIndexChanged, this, &SimulationWindow::rectifierChosen);

  filter_ = new QComboBox;
  filter_->setObjectName(QStringLiteral("filter"));
  for (const simulation::Filter filter : simulation::kFilters) {
    // The parts' letters in their order, as designers name a filter.
    filter_->addItem(tr("Фильтр %1").arg(QString::fromLatin1(simulation::CaseOf(filter).key).toUpper()),
                     static_cast<int>(filter));
  }
  filter_->setToolTip(tr("Фильтр после выпрямителя; его детали оцениваются по правилам справки"));
  connect(filter_, &QComboBox::currentIndexChanged, this, &SimulationWindow::designChanged);

  regulators_ = ShippedRegulators(regulatorTableNote_);
  regulator_ = new QComboBox;
  regulator_->setObjectName(QStringLiteral("regulator"));
  regulator_->addItem(tr("Стабилизатор: нет"));
  for (const RegulatorRow& row : regulators_) {
    regulator_->addItem(tr("Стабилизатор: %1").arg(QString::fromStdString(row.name)));
  }
  regulatedV_ = new QDoubleSpinBox;
  regulatedV_->setObjectName(QStringLiteral("regulatedV"));
  regulatedV_->setSuffix(tr(" В"));
  regulatedV_->setDecimals(2);
  regulatedV_->setSingleStep(0.1);
  // Until a part's range is known; 5 V, the commonest rail, to start from.
  regulatedV_->setRange(1, 100);
  regulatedV_->setValue(5);
  regulatedV_->setToolTip(tr("Выходное напряжение регулируемого стабилизатора"));
  regulatedV_->setEnabled(false);
  connect(regulator_, &QComboBox::currentIndexChanged, this, &SimulationWindow::regulatorChosen);
  connect(regulatedV_, &QDoubleSpinBox::valueChanged, this, &SimulationWindow::designChanged);

  // The regulator's figures, shown while one is chosen.
  regulatorFigures_ = new QTableWidget(0, 2);
  regulatorFigures_->setObjectName(QStringLiteral("regulatorFigures"));
  regulatorFigures_->horizontalHeader()->hide();
  regulatorFigures_->verticalHeader()->hide();
  regulatorFigures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  regulatorFigures_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  regulatorFigures_->verticalHeader()->setDefaultSectionSize(regulatorFigures_->fontMetrics().height() + 6);
  regulatorFigures_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  regulatorFigures_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  regulatorFigures_->hide();

  auto* savePlot = new QPushButton(tr("Сохранить график…"));
  auto* saveWave = new QPushButton(tr("Сохранить форму (CSV)…"));
  auto* saveNet = new QPushButton(tr("Схема для SPICE…"));
  connect(savePlot, &QPushButton::clicked, this, &SimulationWindow::savePlot);
  connect(saveWave, &QPushButton::clicked, this, &SimulationWindow::saveWaveform);
  connect(saveNet, &QPushButton::clicked, this, &SimulationWindow::saveNetlist);

  auto* side = new QVBoxLayout;
  side->addWidget(table_, 1);
  side->addWidget(corners_);
  side->addWidget(capacitors_);
  side->addWidget(transformer_);
  side->addWidget(regulatorFigures_);
  side->addWidget(warning_);
  auto* plotAndCircuit = new QVBoxLayout;
  plotAndCircuit->addWidget(plots_, 1);
  plotAndCircuit->addWidget(schematic_);
  auto* top = new QHBoxLayout;
  top->addLayout(plotAndCircuit, 1);
  top->addLayout(side);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(mains_);
  buttons->addWidget(rectifier_);
  buttons->addWidget(filter_);
  buttons->addWidget(regulator_);
  buttons->addWidget(regulatedV_);
  buttons->addStretch(1);
  buttons->addWidget(savePlot);
  buttons->addWidget(saveWave);
  buttons->addWidget(saveNet);
  auto* all = new QVBoxLayout(this);
  all->addWidget(proposalLine_);
  all->addLayout(top, 1);
  all->addLayout(buttons);
  resize(kFirstSize.boundedTo(screen()->availableGeometry().size() - kFrameAllowance));

  connect(&watcher_, &QFutureWatcher<std::shared_ptr<const SimulationOutcome>>::finished, this, [this] {
    std::shared_ptr<const SimulationOutcome> outcome = watcher_.result();
    if (pending_) {
      pending_ = false;
      start();
    }
    // A run started before the proposal came is not what is chosen now.
    if (!proposal_) show(std::move(outcome));
  });
  start();
}

SimulationWindow::~SimulationWindow() {
  // A run still going finishes into a result that nobody shows; a search is
  // stopped at its next candidate.
  if (proposalStop_) proposalStop_->store(true);
  proposalWatcher_.waitForFinished();
  watcher_.waitForFinished();
}

void SimulationWindow::designChanged() {
  leaveProposal();
  if (watcher_.isRunning()) {
    pending_ = true;
    return;
  }
  start();
}

void SimulationWindow::rectifierChosen() {
  greyFiltersFor(static_cast<simulation::Rectifier>(rectifier_->currentData().toInt()));
  designChanged();
}

void SimulationWindow::greyFiltersFor(simulation::Rectifier rectifier) {
  // A filter that cannot follow the rectifier (a choke input after the
  // doubler's pair of capacitors) is greyed out, and the capacitor taken
  // instead where it was chosen.
  auto* items = qobject_cast<QStandardItemModel*>(filter_->model());
  const QSignalBlocker quiet(filter_);
  for (int row = 0; row < filter_->count(); ++row) {
    const bool fits =
        simulation::FilterFollows(rectifier, static_cast<simulation::Filter>(filter_->itemData(row).toInt()));
    items->item(row)->setEnabled(fits);
    if (!fits && filter_->currentIndex() == row) filter_->setCurrentIndex(0);
  }
}

void SimulationWindow::regulatorChosen() {
  const int index = regulator_->currentIndex() - 1;
  const bool adjustable = index >= 0 && regulators_[index].kind != RegulatorKind::Fixed;
  if (adjustable) {
    // The part's own range; where the datasheet sets no upper bound, what
    // the supply can give.
    const simulation::RegulatedRange range = simulation::RegulatedRangeOf(regulators_[index]);
    const QSignalBlocker quiet(regulatedV_);
    regulatedV_->setRange(range.min_V.value_or(1), range.max_V.value_or(100));
  }
  regulatedV_->setEnabled(adjustable);
  designChanged();
}

void SimulationWindow::start() {
  const FieldRecord snapshot = fields_;
  const CircuitChoice choice{mains_->currentData().toDouble(),
                            static_cast<simulation::Rectifier>(rectifier_->currentData().toInt()),
                            static_cast<simulation::Filter>(filter_->currentData().toInt())};
  const std::optional<RegulatorChoice> regulator = ChosenRegulator(*regulator_, *regulatedV_, regulators_);
  watcher_.setFuture(QtConcurrent::run(
      [snapshot, choice, regulator] { return Compute(snapshot, choice, regulator); }));
}

void SimulationWindow::show(std::shared_ptr<const SimulationOutcome> outcome) {
  if (!outcome->failure.isEmpty()) {
    warning_->setText(outcome->failure);
    return;
  }
  const simulation::Waveform wave = simulation::MainsPeriods(outcome->result, kPlottedPeriods);
  const simulation::SimulationResult& r = outcome->result;
  // The negative rail is the positive one turned round at the same instant
  // (the simulation's ± rails), and plotted so.
  const bool negativeRail = r.negative_mean_output_V.has_value();
  QList<QPointF> volts, negativeVolts, amps;
  for (std::size_t k = 0; k < wave.time_s.size(); k += kPlotStride) {
    volts.append({wave.time_s[k] * 1e3, wave.output_V[k]});
    if (negativeRail) negativeVolts.append({wave.time_s[k] * 1e3, -wave.output_V[k]});
    amps.append({wave.time_s[k] * 1e3, wave.diode_A[k]});
  }
  voltage_->replace(volts);
  negativeVoltage_->replace(negativeVolts);
  negativeVoltage_->setVisible(negativeRail);
  for (QLegendMarker* marker : chart_->legend()->markers(negativeVoltage_)) marker->setVisible(negativeRail);
  current_->replace(amps);
  timeAxis_->setRange(0, wave.time_s.back() * 1e3);
  const double highest_V = std::max(1.0, r.max_output_V * 1.1);
  voltageAxis_->setRange(negativeRail ? -highest_V : 0, highest_V);
  voltageAxis_->applyNiceNumbers();
  currentAxis_->setRange(0, std::max(0.1, r.diode_peak_A * 1.1));
  currentAxis_->applyNiceNumbers();

  const char sep = outcome->separator;
  table_->setRowCount(static_cast<int>(outcome->rows.size()));
  for (int i = 0; i < table_->rowCount(); ++i) {
    const simulation::FigureRow& row = outcome->rows[i];
    table_->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(words::FigureName(row.figure))));
    table_->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(words::ShownText(row.simulated, sep))));
    table_->setItem(i, 2, new QTableWidgetItem(QString::fromStdString(words::DesignedText(row, sep))));
  }
  QStringList cornerHeadings{tr("Крайний случай")};
  for (simulation::Corner corner : {simulation::Corner::LowMains, simulation::Corner::HighMainsNoLoad,
                                    simulation::Corner::HighMainsFullLoad}) {
    // Two lines a heading, the mains above the rest, keep the columns narrow.
    cornerHeadings << QString::fromStdString(words::CornerHeading(corner, outcome->tolerances, sep))
                          .replace(QStringLiteral(", "), QStringLiteral("\n"));
  }
  corners_->setHorizontalHeaderLabels(cornerHeadings);
  corners_->setRowCount(static_cast<int>(outcome->cornerRows.size()));
  for (int i = 0; i < corners_->rowCount(); ++i) {
    const simulation::CornerRow& row = outcome->cornerRows[i];
    corners_->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(words::FigureName(row.figure))));
    for (std::size_t k = 0; k < row.cells.size(); ++k) {
      const QString cell = row.cells[k] ? QString::fromStdString(words::ShownText(*row.cells[k], sep)) : QString();
      corners_->setItem(i, static_cast<int>(k) + 1, new QTableWidgetItem(cell));
    }
  }
  // As tall and as wide as its cells, without scroll bars: the figures'
  // table above takes what room is left, the plot gives up the width.
  corners_->resizeColumnsToContents();
  int width = 2 * corners_->frameWidth();
  for (int column = 0; column < corners_->columnCount(); ++column) width += corners_->columnWidth(column);
  corners_->setMinimumWidth(width);
  corners_->setFixedHeight(corners_->horizontalHeader()->sizeHint().height() +
                           corners_->rowCount() * corners_->verticalHeader()->defaultSectionSize() +
                           2 * corners_->frameWidth());
  regulatorFigures_->setVisible(outcome->regulator.has_value());
  if (outcome->regulator) {
    const std::vector<words::SwitchOnRow> rows = words::RegulatorRows(*outcome->regulator, sep);
    regulatorFigures_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < regulatorFigures_->rowCount(); ++i) {
      regulatorFigures_->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(rows[i].name)));
      regulatorFigures_->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(rows[i].text)));
    }
    regulatorFigures_->resizeColumnsToContents();
    regulatorFigures_->setFixedHeight(regulatorFigures_->rowCount() *
                                          regulatorFigures_->verticalHeader()->defaultSectionSize() +
                                      2 * regulatorFigures_->frameWidth());
  }
  QStringList lines;
  for (const simulation::Warning& w : outcome->warnings) lines << QString::fromStdString(words::WarningText(w, sep));
  transformer_->clear();
  if (outcome->transformer) {
    const simulation::TransformerCheck& t = *outcome->transformer;
    if (t.use && t.check) {
      transformer_->setText(QString::fromStdString(words::TransformerSummary(*t.use, sep)) + QStringLiteral("\n") +
                            tr("С ним: выход %1 В, пульсации %2 В")
                                .arg(QString::fromStdString(FixedText(static_cast<Extended>(t.check->result.mean_output_V), 2, sep)),
                                     QString::fromStdString(FixedText(static_cast<Extended>(t.check->result.ripple_pp_V), 3, sep))));
    }
    for (const std::string& note : words::TransformerNotes(t, sep)) lines << QString::fromStdString(note);
  }
  if (outcome->transformerOrder) {
    transformer_->setText(tr("Трансформатор под заказ: %1")
                              .arg(QString::fromStdString(words::TransformerOrderLine(*outcome->transformerOrder, sep))));
  }
  capacitors_->clear();
  if (outcome->capacitors) {
    QStringList parts;
    for (const simulation::CapacitorChoice& choice : outcome->capacitors->positions) {
      const std::string name = words::CapacitorPositionName(choice.duty.position, outcome->model.circuit.rectifier);
      parts << QString::fromStdString(
          name + ": " +
          (choice.pick ? words::CapacitorSummary(*choice.pick, choice.duty.ripple_Hz, simulation::kDefaultAmbientC, sep)
                       : words::CapacitorNeedText(choice.duty, sep)));
      for (const std::string& note : words::CapacitorNotes(choice, outcome->model.circuit.rectifier, sep)) {
        lines << QString::fromStdString(note);
      }
    }
    capacitors_->setText(parts.join('\n'));
  }
  // A table that could not be read is named, not passed over in silence.
  for (const std::string& note : outcome->tableNotes) lines << QString::fromStdString(note);
  if (!regulatorTableNote_.empty()) lines << QString::fromStdString(regulatorTableNote_);
  warning_->setText(lines.join('\n'));
  schematic_->setSchematic(outcome->schematic, sep);
  switchOn_->setSwitchOn(outcome->switchOn, outcome->diodeSurge_A, sep);
  shown_ = std::move(outcome);
  emit figuresShown();
}

void SimulationWindow::propose() {
  if (diodes_ == nullptr || proposalWatcher_.isRunning()) return;
  proposalLine_->hide();
  const FieldRecord snapshot = fields_;
  const auto rectifier = static_cast<simulation::Rectifier>(rectifier_->currentData().toInt());
  const ProposalChoice choice{mains_->currentData().toDouble(), rectifier == simulation::Rectifier::Dual,
                              ChosenRegulator(*regulator_, *regulatedV_, regulators_)};
  proposalStop_ = std::make_shared<std::atomic<bool>>(false);
  propose_->setEnabled(false);
  proposalProgress_->setRange(0, 0);  // busy until the first candidate ends
  proposalProgress_->show();
  cancelProposal_->show();
  // The progress is posted to the window; the window waits for the search
  // before it goes, so `this` outlives every post.
  proposalWatcher_.setFuture(QtConcurrent::run([this, snapshot, choice, stop = proposalStop_, diodes = diodes_] {
    return ComputeProposal(snapshot, *diodes, choice, [this, stop](int done, int total) {
      QMetaObject::invokeMethod(
          this,
          [this, done, total] {
            proposalProgress_->setRange(0, total);
            proposalProgress_->setValue(done);
          },
          Qt::QueuedConnection);
      return !stop->load();
    });
  }));
}

void SimulationWindow::proposalEnded(std::shared_ptr<const ProposalOutcome> outcome) {
  proposalProgress_->hide();
  cancelProposal_->hide();
  propose_->setEnabled(true);
  // Cancelled, or a change came after its last candidate: the window stays
  // as it is.
  if (outcome->cancelled || (proposalStop_ && proposalStop_->load())) return;
  QStringList lines;
  if (!outcome->failure.isEmpty()) {
    lines << outcome->failure;
  } else if (outcome->proposal->best) {
    showProposal(*outcome->proposal->best, outcome, true);
    return;
  } else if (outcome->proposal->nearest_miss) {
    showProposal(*outcome->proposal->nearest_miss, outcome, false);
    return;
  } else if (outcome->proposal->failed_everywhere) {
    lines << QString::fromStdString(words::NothingPassesText(*outcome->proposal->failed_everywhere));
  }
  for (const std::string& note : outcome->tableNotes) lines << QString::fromStdString(note);
  proposalLine_->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
  proposalLine_->setText(lines.join('\n'));
  proposalLine_->show();
  emit proposalShown();
}

void SimulationWindow::showProposal(const simulation::ProposedDesign& design,
                                    std::shared_ptr<const ProposalOutcome> outcome, bool passes) {
  const char sep = outcome->separator;
  {
    // The proposal's circuit is what the window shows now: chosen quietly,
    // a choice made by hand afterwards leaves the proposal.
    const QSignalBlocker quietRectifier(rectifier_);
    const QSignalBlocker quietFilter(filter_);
    rectifier_->setCurrentIndex(rectifier_->findData(static_cast<int>(design.rectifier())));
    greyFiltersFor(design.rectifier());
    filter_->setCurrentIndex(filter_->findData(static_cast<int>(design.filter())));
  }
  proposal_ = outcome;
  show(OutcomeOf(design, *outcome));

  const simulation::FilterParts& filter = design.check.model.circuit.filter;
  const simulation::Proposal& proposal = *outcome->proposal;
  QStringList lines;
  // A few lines over the whole window: the smallest screen has little
  // height to spare. A sentence going on after a semicolon starts lower case.
  const auto goingOn = [](const std::string& text) {
    QString line = QString::fromStdString(text);
    if (!line.isEmpty()) line[0] = line[0].toLower();
    return line;
  };
  if (passes) {
    lines << QString::fromStdString(words::ProposalTitle(design.rectifier(), filter, sep) + ". " +
                                    words::LossLine(design.loss_W, sep) + ". " +
                                    words::CapacitorVolumeLine(design.capacitor_volume_mm3, sep));
    QStringList bindings;
    for (const simulation::Binding& binding : design.bindings) {
      bindings << (bindings.isEmpty() ? QString::fromStdString(words::BindingLine(binding, sep))
                                      : QString::fromStdString(words::BindingText(binding, sep)));
    }
    if (!bindings.isEmpty()) lines << bindings.join(QStringLiteral("; "));
    for (std::size_t k = 0; k < proposal.alternatives.size(); ++k) {
      const simulation::ProposedDesign& other = proposal.alternatives[k];
      lines << QString::fromStdString(words::AlternativeTitle(static_cast<int>(k) + 1, other.rectifier(),
                                                              other.check.model.circuit.filter, sep)) +
                   QStringLiteral("; ") + goingOn(words::LossLine(other.loss_W, sep));
    }
  } else {
    if (proposal.failed_everywhere) {
      lines << QString::fromStdString(words::NothingPassesText(*proposal.failed_everywhere));
    }
    lines << QString::fromStdString(words::NearestMissTitle(design.rectifier(), filter, sep));
    if (const simulation::RequirementCheck* unmet = design.Unmet()) {
      lines << QString::fromStdString(words::RequirementLine(*unmet, sep));
    }
  }
  proposalLine_->setStyleSheet(passes ? QStringLiteral("font-weight: bold")
                                      : QStringLiteral("color: #a00000; font-weight: bold"));
  proposalLine_->setText(lines.join('\n'));
  proposalLine_->show();

  requirements_->setRowCount(static_cast<int>(design.requirements.size()));
  for (int i = 0; i < requirements_->rowCount(); ++i) {
    const simulation::RequirementCheck& check = design.requirements[i];
    const words::RequirementTexts texts = words::RequirementFigures(check, sep);
    requirements_->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(words::RequirementName(check))));
    requirements_->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(texts.value)));
    requirements_->setItem(i, 2, new QTableWidgetItem(QString::fromStdString(texts.bound)));
    auto* verdict = new QTableWidgetItem(QString::fromStdString(words::RequirementVerdict(check.met())));
    if (!check.met()) verdict->setForeground(QColor(0xa0, 0, 0));
    requirements_->setItem(i, 3, verdict);
  }
  requirements_->resizeColumnsToContents();

  bom_ = words::BillOfMaterials(design, outcome->surges ? &*outcome->surges : nullptr, sep);
  partsList_->setRowCount(static_cast<int>(bom_.size()));
  for (int i = 0; i < partsList_->rowCount(); ++i) {
    const words::BomRow& row = bom_[i];
    const QStringList cells{QString::fromStdString(row.position), QString::fromStdString(row.part),
                            QString::fromStdString(row.maker),    QString::number(row.count),
                            QString::fromStdString(row.figure),   QString::fromStdString(row.source)};
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setToolTip(cells[column]);  // the long figures and addresses whole
      partsList_->setItem(i, column, item);
    }
  }
  partsList_->resizeColumnsToContents();
  if (plots_->indexOf(partsPage_) < 0) plots_->addTab(partsPage_, tr("Список деталей"));
  plots_->setCurrentWidget(partsPage_);
  // Only a proposal that passes is a list to buy by.
  saveBom_->setEnabled(passes);
  emit proposalShown();
}

void SimulationWindow::leaveProposal() {
  if (proposalStop_ && proposalWatcher_.isRunning()) proposalStop_->store(true);
  proposalLine_->hide();
  if (!proposal_) return;
  proposal_.reset();
  bom_.clear();
  saveBom_->setEnabled(false);
  plots_->removeTab(plots_->indexOf(partsPage_));
}

void SimulationWindow::saveBillOfMaterials() {
  if (!proposal_ || bom_.empty()) return;
  const QString path = QFileDialog::getSaveFileName(this, tr("Сохранить список деталей"), QString(),
                                                    tr("Таблица CSV (*.csv)"));
  if (path.isEmpty()) return;
  SaveBytes(this, path, QByteArray::fromStdString(words::BillOfMaterialsCsv(bom_)));
}

void SimulationWindow::savePlot() {
  QString filter;
  // Told apart as a whole, whatever a translation makes of the words.
  const QString svgFilter = tr("Рисунок SVG (*.svg)");
  const QString path = QFileDialog::getSaveFileName(this, tr("Сохранить график"), QString(),
                                                    tr("Рисунок PNG (*.png)") + QStringLiteral(";;") + svgFilter, &filter);
  if (path.isEmpty()) return;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) || filter == svgFilter) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(chartView_->size());
    svg.setViewBox(QRect(QPoint(0, 0), chartView_->size()));
    svg.setTitle(tr(kCaption));
    QPainter painter(&svg);
    chartView_->render(&painter);
  } else {
    chartView_->grab().save(&buffer, "PNG");
  }
  SaveBytes(this, path, bytes);
}

void SimulationWindow::saveWaveform() {
  if (!shown_) return;
  const QString path = QFileDialog::getSaveFileName(this, tr("Сохранить форму"), QString(),
                                                    tr("Таблица CSV (*.csv)"));
  if (path.isEmpty()) return;
  const std::string csv = simulation::WaveformCsv(simulation::MainsPeriods(shown_->result, kPlottedPeriods));
  SaveBytes(this, path, QByteArray::fromStdString(csv));
}

void SimulationWindow::saveNetlist() {
  if (!shown_) return;
  const QString path = QFileDialog::getSaveFileName(this, tr("Схема для SPICE"), QString(),
                                                    tr("Схема SPICE (*.cir)"));
  if (path.isEmpty()) return;
  const simulation::Circuit& circuit = shown_->model.circuit;
  const std::string netlist =
      simulation::Netlist(circuit, simulation::SteadyFilterState(circuit, shown_->result),
                          simulation::NetlistTitle(shown_->design, circuit));
  SaveBytes(this, path, QByteArray::fromStdString(netlist));
}

}  // namespace dorvantel
