#include "tests/ui/ui_test_support.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "catalog/load_diode_base.h"
#include "ui/program.h"
#include "ui/base/program_end.h"
#include "ui_unit1.h"

namespace dorvantel::test {

CatalogDirectory::CatalogDirectory(const QString& fixture) : previous_(QDir::currentPath()) {
  if (!fixture.isEmpty()) {
    const QString source = QStringLiteral(DORVANTEL_UI_FIXTURES "/") + fixture;
    if (!QFile::copy(source, directory_.filePath(QString::fromLatin1(dorvantel::kCatalogFileName)))) {
      qFatal("cannot copy the fixture %s", qPrintable(source));
    }
  }
  QDir::setCurrent(directory_.path());
}

CatalogDirectory::~CatalogDirectory() { QDir::setCurrent(previous_); }

QStringList BoxRecorder::texts() const {
  QStringList result;
  for (const StopBox& box : boxes_) result << box.text;
  return result;
}

StartedWindow::StartedWindow(const QString& fixture)
    : directory(fixture), window(std::make_unique<TForm1>(boxes.presenter())) {}

StartedWindow::~StartedWindow() {
  window.reset();
  if (ProgramEndPending()) ConsumeEndRequest();
}

namespace {

QString ControlText(const TForm1& window, Field field) {
  const QString name = QString::fromUtf8(FieldName(field));
  if (const auto* edit = window.findChild<QLineEdit*>(name)) return edit->text();
  if (const auto* label = window.findChild<QLabel*>(name)) return label->text();
  qFatal("the window has no control %s", qPrintable(name));
}

}  // namespace

QString StartedWindow::text(Field field) const { return ControlText(*window, field); }

QStringList ShownFigures(const TForm1& window) {
  QStringList figures;
  for (Field field : AllFields()) figures << ControlText(window, field);
  const QComboBox& list = *window.controls().diodsel;
  for (int i = 0; i < list.count(); ++i) figures << list.itemText(i);
  figures << (list.count() == 0 ? list.placeholderText() : list.currentText());
  return figures;
}

ProgramRun RunWholeProgram(BoxRecorder& boxes, int watchdogMs) {
  QTimer watchdog;
  watchdog.callOnTimeout([] { QCoreApplication::exit(0); });
  watchdog.start(watchdogMs);
  QElapsedTimer clock;
  clock.start();
  const int status = RunProgram(boxes.presenter());
  return {status, clock.elapsed()};
}

TForm1* RunningMainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* mainWindow = qobject_cast<TForm1*>(window)) return mainWindow;
  }
  return nullptr;
}

void ConsumeEndRequest() {
  if (!ProgramEndPending()) return;
  RunEventLoop();
}

}  // namespace dorvantel::test
