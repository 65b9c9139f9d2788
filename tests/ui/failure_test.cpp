// A failure that escapes a handler: shown once, in the box captioned
// "Dorvantel 1.0", with the full-stop rule, and the program goes on.
#include "core/number_text.h"
#include "tests/ui/ui_test_support.h"
#include "ui/base/failure_report.h"
#include "ui/base/program_end.h"
#include "ui/widgets/up_down.h"
#include "ui_unit1.h"

using namespace dorvantel;
using namespace dorvantel::test;

namespace {

// Sets an input's text without running its change handler: a field text
// that does not read as a number, which the program itself never writes.
void PlantText(QLineEdit* edit, const char* text) { edit->QLineEdit::setText(QString::fromUtf8(text)); }

// A window whose stop boxes go to a recorder.
class RecordingWindow : public QWidget, public StopBoxOwner {
 public:
  explicit RecordingWindow(BoxRecorder& recorder) : boxes_(recorder.presenter()) {}
  const StopBoxes& stopBoxes() const override { return boxes_; }

 private:
  StopBoxes boxes_;
};

// A control whose event handling fails with whatever the test gives it.
class FailingControl : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void()> fail;
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) fail();
    return QWidget::event(event);
  }
};

const QString kNotANumber = QStringLiteral("'abc' is not a valid floating point value.");

}  // namespace

class FailureTest : public QObject {
  Q_OBJECT

 private slots:
  void fullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("a letter") << "'x' is not a valid integer value" << "'x' is not a valid integer value.";
    QTest::newRow("a full stop") << "Done." << "Done.";
    QTest::newRow("below the full stop: !") << "Done!" << "Done!";
    QTest::newRow("below the full stop: ,") << "Done," << "Done,";
    QTest::newRow("below the full stop: )") << "(x)" << "(x)";
    QTest::newRow("above the full stop: /") << "a/" << "a/.";
    QTest::newRow("a digit") << "12" << "12.";
    QTest::newRow("Cyrillic") << "Ошибка" << "Ошибка.";
  }

  void fullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(FailureBoxText(message), shown);
  }

  // A text that is not a number stops the recalculation of an arrow key:
  // the step's own text stays, the figures keep their old texts, the
  // failure is shown, and later events work as before.
  void conversionErrorInRecalculateFromAKey() {
    StartedWindow started;
    const Ui::TForm1& ui = started.ui();
    PlantText(ui.Edit1, "abc");
    ui.Edit2->setFocus();
    QTest::keyClick(ui.Edit2, Qt::Key_Up);
    QCOMPARE(started.boxes.texts(), QStringList{kNotANumber});
    QCOMPARE(started.boxes.boxes().front().caption, QStringLiteral("Dorvantel 1.0"));
    QCOMPARE(started.text(Field::OutputCurrent), QStringLiteral("4100"));
    QCOMPARE(started.text(Field::NeededForwardCurrent), QStringLiteral("6.28"));  // not reached

    PlantText(ui.Edit1, "16");
    QTest::keyClick(ui.Edit2, Qt::Key_Up);
    QCOMPARE(started.text(Field::OutputCurrent), QStringLiteral("4200"));
    QCOMPARE(started.text(Field::NeededForwardCurrent), QStringLiteral("6.60"));
    QCOMPARE(started.boxes.boxes().size(), std::size_t{1});
  }

  // The failure ends the whole command: Reset stops at the first input
  // whose recalculation fails; what was written before stays.
  void conversionErrorEndsTheCommand() {
    StartedWindow started;
    const Ui::TForm1& ui = started.ui();
    PlantText(ui.Edit1, "20");
    PlantText(ui.Edit2, "abc");
    ui.N9->trigger();
    QCOMPARE(started.boxes.texts(), QStringList{kNotANumber});
    QCOMPARE(started.text(Field::OutputVoltage), QStringLiteral("16"));
    QCOMPARE(started.text(Field::SecondaryVoltage), QStringLiteral("17.77"));
    QCOMPARE(started.text(Field::OutputCurrent), QStringLiteral("abc"));  // Reset never got there
  }

  // A spin button held down lets go when its step fails: one box, no more
  // steps.
  void failingStepStopsTheRepetition() {
    StartedWindow started;
    TUpDown& spinButton = *started.ui().TokUD;
    PlantText(started.ui().Edit3, "abc");
    QTest::mousePress(&spinButton, Qt::LeftButton, {}, spinButton.upArrowRect().center());
    QTest::qWait(700);
    QTest::mouseRelease(&spinButton, Qt::LeftButton, {}, spinButton.upArrowRect().center());
    QCOMPARE(started.boxes.texts(), QStringList{kNotANumber});
    QCOMPARE(started.text(Field::OutputCurrent), QStringLiteral("4100"));
  }

  void escapingEventDispatch_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ConversionError") << 0 << "'4,70' is not a valid floating point value.";
    QTest::newRow("FloatingPointError") << 1 << "Floating point division by zero.";
    QTest::newRow("std::exception ending in !") << 2 << "Готово!";
    QTest::newRow("not a std::exception") << 3 << "";
  }

  // Whatever escapes a control's event handling is caught by the
  // application's dispatch and shown among the boxes of the control's window.
  void escapingEventDispatch() {
    QFETCH(int, kind);
    QFETCH(QString, shown);
    BoxRecorder boxes;
    RecordingWindow window(boxes);
    FailingControl control(&window);
    control.fail = [kind] {
      switch (kind) {
        case 0:
          ParseNumber("4,70", '.');
          break;
        case 1:
          throw FloatingPointError("Floating point division by zero");
        case 2:
          throw std::runtime_error("Готово!");
        default:
          throw 42;
      }
    };
    QEvent event(QEvent::User);
    QApplication::sendEvent(&control, &event);
    QCOMPARE(boxes.texts(), QStringList{shown});
    QCOMPARE(boxes.boxes().front().caption, QStringLiteral("Dorvantel 1.0"));
  }

  // In the running program: a failing event is shown, the loop goes on, and
  // Exit still ends it with 0.
  void theProgramGoesOn() {
    CatalogDirectory directory(QStringLiteral("good.diod"));
    BoxRecorder boxes;
    QString afterFailure;
    QTimer::singleShot(50, [&] {
      TForm1* const window = RunningMainWindow();
      QVERIFY(window != nullptr);
      PlantText(window->controls().Edit3, "abc");
      QTest::keyClick(window->controls().Edit1, Qt::Key_Up);
      QTimer::singleShot(50, [&afterFailure, window] {
        PlantText(window->controls().Edit3, "10");
        QTest::keyClick(window->controls().Edit1, Qt::Key_Up);
        afterFailure = window->controls().Uent->text();
        window->controls().N5->trigger();
      });
    });
    QCOMPARE(RunWholeProgram(boxes).status, 0);
    QCOMPARE(boxes.texts(), QStringList{kNotANumber});
    QCOMPARE(afterFailure, QStringLiteral("19.99"));  // Edit1 at 18
  }
};

DORVANTEL_UI_TEST_MAIN(FailureTest)
#include "failure_test.moc"
