// The three inputs and the commands: spin steps and bounds, arrow keys,
// holding an arrow, Reset, the menu's shortcuts, the keyboard order, the
// decimal separator, Help and the About hook.
#include <QClipboard>
#include <QFile>
#include <cstdlib>

#include "catalog/load_diode_base.h"
#include "design/recalculate.h"
#include "tests/ui/ui_test_support.h"
#include "ui/base/program_end.h"
#include "ui/base/shell_open.h"
#include "ui/widgets/up_down.h"
#include "ui_unit1.h"

using namespace dorvantel;
using namespace dorvantel::test;

namespace {

void Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

void ClickArrow(TUpDown& spinButton, int direction) {
  const QRect arrow = direction > 0 ? spinButton.upArrowRect() : spinButton.downArrowRect();
  QTest::mouseClick(&spinButton, Qt::LeftButton, {}, arrow.center());
}

// Every field and the list as the headless calculation gives them for the
// default inputs on the same catalog.
QStringList DefaultFigures(const QString& catalog) {
  DiodeBase base;
  CatalogLog log;
  LoadDiodeBase(base, catalog.toStdString(), log);
  FieldRecord record('.');
  Recalculate(record, base);
  QStringList figures;
  for (Field field : AllFields()) figures << QString::fromStdString(record.text(field));
  for (int i = 0; i < record.itemCount(); ++i) figures << QString::fromStdString(record.itemText(i));
  figures << QString::fromStdString(record.shownText());
  return figures;
}

}  // namespace

class InputsTest : public QObject {
  Q_OBJECT

 private slots:
  void spinSteps_data() {
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("recalculations");
    QTest::newRow("Edit1 up at 100 stays") << "VoltUD" << "100" << 1 << 1 << "100" << 0;
    QTest::newRow("Edit1 down at 1 stays") << "VoltUD" << "1" << -1 << 1 << "1" << 0;
    QTest::newRow("Edit1 up by 1") << "VoltUD" << "16" << 1 << 2 << "18" << 2;
    QTest::newRow("Edit1 up to its maximum") << "VoltUD" << "99" << 1 << 3 << "100" << 1;
    QTest::newRow("Edit2 up by 100") << "TokUD" << "4000" << 1 << 1 << "4100" << 1;
    QTest::newRow("Edit2 up to 10000, no separator") << "TokUD" << "9900" << 1 << 2 << "10000" << 1;
    QTest::newRow("Edit2 down to 100") << "TokUD" << "200" << -1 << 3 << "100" << 1;
    QTest::newRow("Edit2 down at 100 stays") << "TokUD" << "100" << -1 << 1 << "100" << 0;
    QTest::newRow("Edit3 up to 1000") << "UpDown1" << "999" << 1 << 2 << "1000" << 1;
    QTest::newRow("Edit3 down at 1 stays") << "UpDown1" << "1" << -1 << 1 << "1" << 0;
    QTest::newRow("Edit3 down by 1") << "UpDown1" << "10" << -1 << 1 << "9" << 1;
  }

  // Clicks on the arrows: one step each, stopping at the bounds; a step at a
  // bound leaves the text and runs no recalculation.
  void spinSteps() {
    QFETCH(QString, spin);
    QFETCH(QString, start);
    QFETCH(int, direction);
    QFETCH(int, clicks);
    QFETCH(QString, expected);
    QFETCH(int, recalculations);

    StartedWindow started;
    auto* spinButton = started.window->findChild<TUpDown*>(spin);
    QVERIFY(spinButton != nullptr && spinButton->edit() != nullptr);
    spinButton->edit()->setFieldText(start);
    const QSignalSpy recalculated(started.window.get(), &TForm1::designChanged);
    for (int i = 0; i < clicks; ++i) ClickArrow(*spinButton, direction);
    QCOMPARE(spinButton->edit()->text(), expected);
    QCOMPARE(recalculated.count(), recalculations);
    QVERIFY(started.boxes.boxes().empty());
  }

  // With Edit2 focused the Up arrow key steps its spin button: «4100» after
  // start-up, and the figures follow at once.
  void arrowKeysInFocusedEdits() {
    StartedWindow started;
    const QSignalSpy recalculated(started.window.get(), &TForm1::designChanged);
    Activate(*started.window);
    started.ui().Edit2->setFocus();
    QTest::keyClick(started.ui().Edit2, Qt::Key_Up);
    QCOMPARE(started.text(Field::OutputCurrent), QStringLiteral("4100"));
    QCOMPARE(started.text(Field::NeededForwardCurrent), QStringLiteral("6.44"));
    QCOMPARE(started.text(Field::OutputCurrentCaption), QStringLiteral("4.1 А"));
    started.ui().Edit3->setFocus();
    QTest::keyClick(started.ui().Edit3, Qt::Key_Down);
    QCOMPARE(started.text(Field::Ripple), QStringLiteral("9"));
    started.ui().Edit1->setFocus();
    QTest::keyClick(started.ui().Edit1, Qt::Key_Up);
    QCOMPARE(started.text(Field::OutputVoltage), QStringLiteral("17"));
    QCOMPARE(recalculated.count(), 3);
  }

  // Holding an arrow repeats the step, always by the same amount, one
  // recalculation per step.
  void holdingAnArrowRepeatsTheSameStep() {
    StartedWindow started;
    const QSignalSpy recalculated(started.window.get(), &TForm1::designChanged);
    TUpDown& spinButton = *started.ui().TokUD;
    QTest::mousePress(&spinButton, Qt::LeftButton, {}, spinButton.upArrowRect().center());
    QTest::qWait(900);
    QTest::mouseRelease(&spinButton, Qt::LeftButton, {}, spinButton.upArrowRect().center());
    const int steps = static_cast<int>(recalculated.count());
    QVERIFY2(steps >= 3, qPrintable(QStringLiteral("%1 steps").arg(steps)));
    QCOMPARE(started.text(Field::OutputCurrent), QString::number(4000 + 100 * steps));
    QTest::qWait(200);  // released: no more steps
    QCOMPARE(recalculated.count(), steps);
  }

  void reset_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("recalculations");
    QTest::newRow("nothing to reset") << QStringList{"16", "4000", "10"} << 0;
    QTest::newRow("only Edit3 differs") << QStringList{"16", "4000", "11"} << 1;
    QTest::newRow("only Edit1 differs") << QStringList{"100", "4000", "10"} << 1;
    QTest::newRow("Edit1 and Edit2 differ") << QStringList{"5", "100", "10"} << 2;
    QTest::newRow("all three differ") << QStringList{"1", "10000", "1000"} << 3;
  }

  // Reset by Ctrl+N: every input that differs is set back and recalculates
  // at once; afterwards the window shows exactly the start-up figures; the
  // next step starts from the reset value.
  void reset() {
    QFETCH(QStringList, inputs);
    QFETCH(int, recalculations);
    StartedWindow started;
    Activate(*started.window);
    const QStringList initial = DefaultFigures(started.directory.path() + "/Diode_Base.diod");
    QCOMPARE(ShownFigures(*started.window), initial);
    started.ui().Edit1->setFieldText(inputs[0]);
    started.ui().Edit2->setFieldText(inputs[1]);
    started.ui().Edit3->setFieldText(inputs[2]);
    const QSignalSpy recalculated(started.window.get(), &TForm1::designChanged);
    QTest::keyClick(started.ui().Edit1, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(recalculated.count(), recalculations);
    QCOMPARE(ShownFigures(*started.window), initial);
    ClickArrow(*started.ui().TokUD, 1);
    QCOMPARE(started.text(Field::OutputCurrent), QStringLiteral("4100"));
  }

  void shortcutsWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("command");
    for (const char* focus : {"Edit1", "Edit2", "Edit3", "diodsel"}) {
      QTest::addRow("Ctrl+N in %s", focus) << focus << (Qt::CTRL | Qt::Key_N).toCombined() << "reset";
      QTest::addRow("Ctrl+S in %s", focus) << focus << (Qt::CTRL | Qt::Key_S).toCombined() << "save";
      QTest::addRow("Ctrl+E in %s", focus) << focus << (Qt::CTRL | Qt::Key_E).toCombined() << "exit";
      QTest::addRow("F1 in %s", focus) << focus << QKeyCombination(Qt::Key_F1).toCombined() << "help";
    }
  }

  void shortcutsWhereverTheFocusIs() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, command);
    StartedWindow started;
    Activate(*started.window);
    started.ui().Edit1->setFieldText(QStringLiteral("50"));
    int saveDialogs = 0;
    started.window->saveDialog().setChooser([&](QWidget*, const QString&) {
      ++saveDialogs;
      return QString();
    });
    int helps = 0;
    QVERIFY(QDir(started.directory.path()).mkpath(QStringLiteral("Help")));
    QFile help(started.directory.path() + QStringLiteral("/Help/Help.chm"));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    started.window->setDocumentOpener([&](const QString&, NoViewerReport) { ++helps; });
    auto* target = started.window->findChild<QWidget*>(focus);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    const QKeyCombination combination = QKeyCombination::fromCombined(key);
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());

    QCOMPARE(started.text(Field::OutputVoltage), command == "reset" ? QStringLiteral("16") : QStringLiteral("50"));
    QCOMPARE(saveDialogs, command == "save" ? 1 : 0);
    QCOMPARE(ProgramEndPending(), command == "exit");
    QCOMPARE(helps, command == "help" ? 1 : 0);
  }

  // Tab visits Edit1, Edit2, Edit3, diodsel and back, Shift+Tab the other
  // way; an edit entered by Tab has its whole text selected; the spin
  // buttons never take the focus.
  void keyboardOrder() {
    StartedWindow started;
    Activate(*started.window);
    const Ui::TForm1& ui = started.ui();
    QCOMPARE(QApplication::focusWidget(), ui.Edit1);
    QCOMPARE(ui.Edit1->selectedText(), QStringLiteral("16"));
    const QList<QWidget*> forward{ui.Edit2, ui.Edit3, ui.diodsel, ui.Edit1, ui.Edit2};
    for (QWidget* expected : forward) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), expected);
      if (auto* edit = qobject_cast<QLineEdit*>(expected)) QCOMPARE(edit->selectedText(), edit->text());
    }
    const QList<QWidget*> backward{ui.Edit1, ui.diodsel, ui.Edit3};
    for (QWidget* expected : backward) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), expected);
    }
    for (TUpDown* spinButton : started.window->findChildren<TUpDown*>()) {
      QCOMPARE(spinButton->focusPolicy(), Qt::NoFocus);
    }
    // A click on an arrow leaves the focus where it was.
    ClickArrow(*ui.VoltUD, 1);
    QCOMPARE(QApplication::focusWidget(), ui.Edit3);
  }

  // The inputs take no typing, deleting or pasting; their text can be
  // selected and copied.
  void inputsAreReadOnly() {
    StartedWindow started;
    const QSignalSpy recalculated(started.window.get(), &TForm1::designChanged);
    Activate(*started.window);
    QLineEdit& edit = *started.ui().Edit2;
    edit.setFocus();
    QApplication::clipboard()->setText(QStringLiteral("7"));
    QTest::keyClicks(&edit, QStringLiteral("123"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("4000"));
    QCOMPARE(recalculated.count(), 0);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("4000"));
  }

  // The separator is the regional setting, read at start-up and again when
  // the system announces a change; shown texts change at their next writing.
  void decimalSeparatorFollowsTheRegionalSetting() {
    const QByteArray previous = qgetenv("LC_ALL");
    qputenv("LC_ALL", "ru_RU.UTF-8");
    {
      StartedWindow russian;
      if (russian.text(Field::SecondaryVoltage) != QStringLiteral("17,77")) {
        qputenv("LC_ALL", previous);
        QSKIP("no ru_RU.UTF-8 locale on this machine (scripts/install-deps.sh makes it)");
      }
    }
    qputenv("LC_ALL", "C.UTF-8");
    StartedWindow started;
    QCOMPARE(started.text(Field::SecondaryVoltage), QStringLiteral("17.77"));
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QCOMPARE(started.text(Field::SecondaryVoltage), QStringLiteral("17.77"));  // no rewrite by itself
    QEvent localeChange(QEvent::LocaleChange);
    QApplication::sendEvent(started.window.get(), &localeChange);
    QCOMPARE(started.text(Field::SecondaryVoltage), QStringLiteral("17.77"));
    ClickArrow(*started.ui().VoltUD, 1);
    QCOMPARE(started.text(Field::SecondaryVoltage), QStringLiteral("18,88"));
    QCOMPARE(started.text(Field::OutputCurrentCaption), QStringLiteral("4,0 А"));
    qputenv("LC_ALL", previous);
  }

  // The About command calls its hook (the box itself comes with its own unit).
  void aboutCallsItsHook() {
    StartedWindow started;
    int calls = 0;
    started.window->setAboutHook([&] { ++calls; });
    started.ui().N7->trigger();
    QCOMPARE(calls, 1);
    QCOMPARE(started.ui().N7->shortcut(), QKeySequence());
  }
};

DORVANTEL_UI_TEST_MAIN(InputsTest)
#include "inputs_test.moc"
