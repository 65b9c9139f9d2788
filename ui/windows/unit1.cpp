#include "ui/windows/unit1.h"

#include <future>

#include <QCloseEvent>
#include <QScreen>
#include <QToolTip>

#include "catalog/diode_matching.h"
#include "design/recalculate.h"
#include "core/field_set.h"
#include "core/regional_settings.h"
#include "platform/data_files.h"
#include "report/write_report.h"
#include "ui/base/failure_report.h"
#include "ui/windows/help_command.h"
#include "ui/pictures/jpeg_image.h"
#include "ui/base/program_end.h"
#include "ui/windows/report_file.h"
#include "ui/windows/simulation_window_loader.h"
#include "ui/base/version.h"
#include "ui_unit1.h"
#include "ui/widgets/input_edit.h"
#include "ui/widgets/up_down.h"
#include "wording/catalog_words.h"

namespace dorvantel {

namespace {

constexpr int kClientWidth = 592;
constexpr int kClientHeight = 437;
constexpr int kToolTipHidePauseMs = 10000;
const QString kCatalogCaption = QStringLiteral("Dorvantel");
// The catalog in the current folder or else in the data folder; the bare
// name when neither holds it, so that the loader reports it missing.
std::filesystem::path CatalogFile() {
  return FindDataFile(kCatalogFileName, DataSearchFolders()).value_or(kCatalogFileName);
}

}  // namespace

TForm1::TForm1(StopBoxPresenter presenter, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      stopBoxes_(std::move(presenter)),
      ui_(std::make_unique<Ui::TForm1>()),
      record_(RegionalDecimalSeparator()),
      SaveDialog1(this) {
  // The schematic is decoded on another thread while the controls are made.
  std::future<QImage> schematic =
      std::async(std::launch::async, ReadPicture, QStringLiteral("schematic"), PrimaryScreenPixelRatio());
  ui_->setupUi(this);
  setWindowTitle(kApplicationTitle);
  setWindowIcon(ProgramIcon());
  ui_->Image1->setPixmap(QPixmap::fromImage(schematic.get()));
  for (TUpDown* spinButton : findChildren<TUpDown*>()) spinButton->attach();
  // The inputs start at their initial values, and their spin buttons keep to
  // the inputs' limits.
  for (const InputLimits& input : kInputs) {
    auto* edit = findChild<TInputEdit*>(QString::fromUtf8(FieldName(input.field)));
    edit->setText(QString::fromUtf8(InitialText(input.field)));
    edit->spinButton()->setLimits(input);
  }
  controlFields_ = std::make_unique<WindowFields>(*this);

  ui_->Edit1->setChangeHandler([this] { Edit1Change(); });
  ui_->Edit2->setChangeHandler([this] { Edit2Change(); });
  ui_->Edit3->setChangeHandler([this] { Edit3Change(); });
  ui_->diodsel->setChoiceHandler([this] { diodselChange(); });
  connect(ui_->N9, &QAction::triggered, this, &TForm1::N9Click);
  connect(ui_->N3, &QAction::triggered, this, &TForm1::N3Click);
  connect(ui_->N5, &QAction::triggered, this, &TForm1::N5Click);
  connect(ui_->N6, &QAction::triggered, this, &TForm1::N6Click);
  connect(ui_->N7, &QAction::triggered, this, &TForm1::N7Click);
  connect(ui_->N11, &QAction::triggered, this, &TForm1::N11Click);

  fixWindowSize();
  ui_->Edit1->setFocus();
  RunHandler(stopBoxes_, [this] { FormCreate(); });
  ui_->Edit1->selectAll();
}

TForm1::~TForm1() = default;

void TForm1::fixWindowSize() {
  // The client area below the menu bar is fixed; the window cannot be
  // resized or maximised, and opens centred on the desktop.
  centralWidget()->setFixedSize(kClientWidth, kClientHeight);
  setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  centre();
}

void TForm1::centre() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

void TForm1::showEvent(QShowEvent* event) {
  // The frame's size is known once the window exists on screen.
  if (!centred_) centre();
  centred_ = true;
  QMainWindow::showEvent(event);
}

void TForm1::FormCreate() {
  hide();
  QPalette toolTipColours = QToolTip::palette();
  toolTipColours.setColor(QPalette::ToolTipBase, Qt::white);
  toolTipColours.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(toolTipColours);
  for (QWidget* control : findChildren<QWidget*>()) {
    if (!control->toolTip().isEmpty()) control->setToolTipDuration(kToolTipHidePauseMs);
  }
  LoadDiodeBase(base_, CatalogFile(), *this);
  recalculate();
}

const FieldRecord& TForm1::fields() {
  controlFields_->readInputs(record_);
  return record_;
}

template <class Change>
void TForm1::changeRecord(Change&& change) {
  controlFields_->readInputs(record_);
  try {
    change(record_);
  } catch (...) {
    controlFields_->show(record_);
    throw;
  }
  controlFields_->show(record_);
}

void TForm1::recalculate() {
  changeRecord([this](FieldRecord& record) { Recalculate(record, base_); });
  emit designChanged();
}

void TForm1::Edit1Change() { recalculate(); }
void TForm1::Edit2Change() { recalculate(); }
void TForm1::Edit3Change() { recalculate(); }

void TForm1::diodselChange() {
  changeRecord([this](FieldRecord& record) { DiodeChoiceChanged(record, base_); });
  emit designChanged();
}

void TForm1::N9Click() {
  RunHandler(stopBoxes_, [this] {
    // The inputs the window starts with.
    // Each edit whose text changes runs its recalculation inside the setting.
    ui_->Edit1->setFieldText(QString::fromUtf8(InitialText(Field::OutputVoltage)));
    ui_->Edit2->setFieldText(QString::fromUtf8(InitialText(Field::OutputCurrent)));
    ui_->Edit3->setFieldText(QString::fromUtf8(InitialText(Field::Ripple)));
  });
}

void TForm1::N3Click() {
  RunHandler(stopBoxes_, [this] {
    if (!SaveDialog1.execute()) return;
    if (const auto failure = WriteReportFile(SaveDialog1.fileName(), ReportBytes(fields(), base_))) {
      stopBoxes_.show(kApplicationTitle, *failure);
    }
  });
}

void TForm1::N5Click() { RequestProgramEnd(); }

void TForm1::N6Click() {
  RunHandler(stopBoxes_, [this] { ShowHelp(stopBoxes_, openDocument_); });
}

void TForm1::N11Click() {
  RunHandler(stopBoxes_, [this] { OpenSimulationWindow(*this, *this, record_, base_); });
}

void TForm1::N7Click() {
  RunHandler(stopBoxes_, [this] {
    if (aboutHook_) aboutHook_();
  });
}

void TForm1::changeEvent(QEvent* event) {
  // The user's regional settings changed: later texts take the new separator.
  if (event->type() == QEvent::LocaleChange) record_.setDecimalSeparator(RegionalDecimalSeparator());
  QMainWindow::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  RequestProgramEnd();
  event->accept();
}

void TForm1::showCatalogError(const CatalogFault& fault) {
  stopBoxes_.show(kCatalogCaption, QString::fromStdString(words::WindowCatalogText(fault, record_.decimalSeparator())));
}

void TForm1::requestEnd() { RequestProgramEnd(); }

void TForm1::hideMainWindow() { hide(); }

void TForm1::showMainWindow() { show(); }

}  // namespace dorvantel
