#pragma once
// What the window tests share: a current directory holding a chosen catalog,
// a recorder of the stop boxes, and the test program's entry.
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "ui/application.h"
#include "ui/base/message_box.h"
#include "ui/windows/unit1.h"

namespace dorvantel::test {

// Makes a fresh directory current, with tests/ui/fixtures/<fixture> copied in
// as Diode_Base.diod (none when the fixture name is empty); restores the
// previous current directory when it goes.
class CatalogDirectory {
 public:
  explicit CatalogDirectory(const QString& fixture);
  ~CatalogDirectory();
  QString path() const { return directory_.path(); }

 private:
  QTemporaryDir directory_;
  QString previous_;
};

// Records the stop boxes handed to its presenter instead of showing them.
class BoxRecorder {
 public:
  StopBoxPresenter presenter() {
    return [this](const StopBox& box) { boxes_.push_back(box); };
  }
  const std::vector<StopBox>& boxes() const { return boxes_; }
  QStringList texts() const;
  void clear() { boxes_.clear(); }

 private:
  std::vector<StopBox> boxes_;
};

// A main window started on a catalog fixture, with the boxes recorded. Any
// end request left pending by the start-up is consumed on destruction.
struct StartedWindow {
  explicit StartedWindow(const QString& fixture = QStringLiteral("good.diod"));
  ~StartedWindow();

  CatalogDirectory directory;
  BoxRecorder boxes;
  std::unique_ptr<TForm1> window;

  const Ui::TForm1& ui() const { return window->controls(); }
  // The text that the field's control shows.
  QString text(Field field) const;
};

// Every field, the list's items and its shown text as the window's controls
// show them, in the order of AllFields().
QStringList ShownFigures(const TForm1& window);

// A whole run of the program: RunProgram with the main window's boxes going
// to `boxes`. A watchdog ends the loop after `watchdogMs`, so that a hang
// fails the test instead of stopping it.
struct ProgramRun {
  int status;
  qint64 milliseconds;  // how long it ran
};
ProgramRun RunWholeProgram(BoxRecorder& boxes, int watchdogMs = 10000);

// The main window that RunProgram has created, while it exists.
TForm1* RunningMainWindow();

// Runs the event loop once to take up (and so clear) a pending end request.
void ConsumeEndRequest();

}  // namespace dorvantel::test

// The test program's entry, with the program's own application object.
#define DORVANTEL_UI_TEST_MAIN(TestClass)                   \
  int main(int argc, char** argv) {                         \
    dorvantel::DorvantelApplication application(argc, argv); \
    TestClass test;                                         \
    return QTest::qExec(&test, argc, argv);                 \
  }
