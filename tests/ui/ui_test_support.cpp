#include "tests/ui/ui_test_support.h"

#include <QFile>

#include "catalog/load_diode_base.h"
#include "ui/program_end.h"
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

BoxRecorder::BoxRecorder() {
  previous_ = SetStopBoxPresenter([this](const StopBox& box) { boxes_.push_back(box); });
}

BoxRecorder::~BoxRecorder() { SetStopBoxPresenter(previous_); }

QStringList BoxRecorder::texts() const {
  QStringList result;
  for (const StopBox& box : boxes_) result << box.text;
  return result;
}

StartedWindow::StartedWindow(const QString& fixture) : directory(fixture), window(std::make_unique<TForm1>()) {}

StartedWindow::~StartedWindow() {
  window.reset();
  if (ProgramEndPending()) ConsumeEndRequest();
}

QString StartedWindow::text(Field field) const {
  return QString::fromStdString(window->fields().text(field));
}

void ConsumeEndRequest() {
  if (!ProgramEndPending()) return;
  RunEventLoop();
}

}  // namespace dorvantel::test
