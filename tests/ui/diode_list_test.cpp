// The diode list: the user's choice by mouse and by keyboard shows the
// chosen type's figures and puts its name on the schematic; the program's
// own choice after every input change takes the first item again.
#include <QAbstractItemView>
#include <QScrollBar>
#include <QSignalSpy>

#include "tests/ui/ui_test_support.h"
#include "ui/widgets/up_down.h"
#include "ui_unit1.h"

using namespace dorvantel;
using namespace dorvantel::test;

namespace {

// The fitting types of good.diod for the default inputs, in catalog order.
const QStringList kFitting{"Alpha10", "beta20", "Bravo30", "Charlie", "Delta5"};

QStringList Items(const QComboBox& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.itemText(i);
  return items;
}

struct Figures {
  QString Upad, Uobr, Ipr, Iobr, Pras, Ppoter, Cool, Diodes;
};

Figures Shown(const StartedWindow& started) {
  return {started.text(Field::DiodeForwardVoltage), started.text(Field::DiodeReverseVoltage), started.text(Field::DiodeForwardCurrent),
          started.text(Field::DiodeReverseCurrent), started.text(Field::DiodePower), started.text(Field::DiodesLoss),
          started.text(Field::HeatsinkArea), started.text(Field::DiodeTypeCaption)};
}

void CompareFigures(const Figures& actual, const Figures& expected) {
  QCOMPARE(actual.Upad, expected.Upad);
  QCOMPARE(actual.Uobr, expected.Uobr);
  QCOMPARE(actual.Ipr, expected.Ipr);
  QCOMPARE(actual.Iobr, expected.Iobr);
  QCOMPARE(actual.Pras, expected.Pras);
  QCOMPARE(actual.Ppoter, expected.Ppoter);
  QCOMPARE(actual.Cool, expected.Cool);
  QCOMPARE(actual.Diodes, expected.Diodes);
}

// Bravo30: Upad 1.1, Ipr 15, Iobr 0.1, Uobr 400 at 4000 mA.
const Figures kBravo{"1.1", "400", "15", "0.1", "1.47", "5.88", "58.80", "Bravo30"};
// Alpha10: Upad 1, Ipr 10, Iobr 0.5, Uobr 100.
const Figures kAlpha{"1", "100", "10", "0.5", "1.33", "5.32", "53.20", "Alpha10"};

void Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class DiodeListTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithTheFirstFittingType() {
    StartedWindow started;
    QComboBox& list = *started.ui().diodsel;
    QCOMPARE(Items(list), kFitting);
    QCOMPARE(list.currentIndex(), 0);
    CompareFigures(Shown(started), kAlpha);
    QCOMPARE(list.maxVisibleItems(), 8);
    QVERIFY(!list.isEditable());
  }

  // The open list drops below its box and shows 8 items of 13 pixels, with
  // a scroll bar for the rest.
  void openListShowsEightItems() {
    StartedWindow started;
    Activate(*started.window);
    started.ui().Edit2->setFieldText(QStringLiteral("600"));  // every filler type fits
    QComboBox& list = *started.ui().diodsel;
    QVERIFY(list.count() > 100);
    // The start-up leaves the open list to its first opening.
    QVERIFY(list.findChild<QAbstractItemView*>() == nullptr);
    list.showPopup();
    QAbstractItemView* view = list.view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    QCOMPARE(view->sizeHintForRow(0), 13);
    QCOMPARE(view->palette().color(QPalette::Text), list.palette().color(QPalette::Text));
    QCOMPARE(view->viewport()->height() / 13, 8);
    QVERIFY(view->verticalScrollBar()->isVisible());
    QVERIFY(view->window()->geometry().top() >= list.mapToGlobal(list.rect().bottomLeft()).y());
    list.hidePopup();
  }

  // A click on the third item of the open list.
  void mouseChoice() {
    StartedWindow started;
    Activate(*started.window);
    QComboBox& list = *started.ui().diodsel;
    list.showPopup();
    QAbstractItemView* view = list.view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QRect third = view->visualRect(list.model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, third.center());
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(list.currentIndex(), 2);
    CompareFigures(Shown(started), kBravo);
    // The next change of an input chooses the first item again.
    started.ui().UpDown1->step(1);
    QCOMPARE(list.currentIndex(), 0);
    CompareFigures(Shown(started), kAlpha);
  }

  // Arrow keys on the closed list are a choice by the user too.
  void keyboardStepChoice() {
    StartedWindow started;
    Activate(*started.window);
    QComboBox& list = *started.ui().diodsel;
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.currentIndex(), 2);
    CompareFigures(Shown(started), kBravo);
  }

  // Typing opens the list and selects the first item that begins with what
  // was typed, ignoring case; keys less than 500 ms apart extend the search,
  // a longer pause starts it anew.
  void typingSearches() {
    StartedWindow started;
    Activate(*started.window);
    QComboBox& list = *started.ui().diodsel;
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_B, {}, 10);
    QVERIFY(list.view()->isVisible());
    QCOMPARE(list.currentText(), QStringLiteral("beta20"));
    QCOMPARE(started.text(Field::DiodeTypeCaption), QStringLiteral("beta20"));
    QTest::keyClicks(list.view(), QStringLiteral("R"));  // "br" within the interval
    QCOMPARE(list.currentText(), QStringLiteral("Bravo30"));
    CompareFigures(Shown(started), kBravo);
    QTest::qWait(650);
    QTest::keyClicks(list.view(), QStringLiteral("c"));  // a new search
    QCOMPARE(list.currentText(), QStringLiteral("Charlie"));
    QCOMPARE(started.text(Field::DiodeTypeCaption), QStringLiteral("Charlie"));
    QTest::keyClick(list.view(), Qt::Key_Return);
    QTRY_VERIFY(!list.view()->isVisible());
    QCOMPARE(list.currentText(), QStringLiteral("Charlie"));
  }

  // Reset that changes nothing keeps the user's choice and its figures.
  void resetWithoutChangeKeepsTheChoice() {
    StartedWindow started;
    QComboBox& list = *started.ui().diodsel;
    list.setCurrentIndex(2);
    emit list.activated(2);
    CompareFigures(Shown(started), kBravo);
    started.ui().N9->trigger();
    QCOMPARE(list.currentIndex(), 2);
    CompareFigures(Shown(started), kBravo);
  }

  // The program fills and chooses without announcing a user's choice; with
  // nothing fitting, the list holds no item and shows its placeholder.
  void programChoiceIsSilentAndEmptyListShowsPlaceholder() {
    StartedWindow started;
    QComboBox& list = *started.ui().diodsel;
    QSignalSpy activations(&list, &QComboBox::activated);
    QSignalSpy indexChanges(&list, &QComboBox::currentIndexChanged);
    started.ui().Edit2->setFieldText(QStringLiteral("100"));  // 0.16 A: nothing fits
    QCOMPARE(activations.count(), 0);
    QCOMPARE(indexChanges.count(), 0);
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.currentIndex(), -1);
    QCOMPARE(list.placeholderText(), QStringLiteral("Нет вариантов"));
    QCOMPARE(started.text(Field::DiodeTypeCaption), QStringLiteral("Нет вариантов"));
    for (Field field : {Field::DiodeForwardVoltage, Field::DiodeReverseVoltage, Field::DiodeForwardCurrent, Field::DiodeReverseCurrent, Field::DiodePower, Field::DiodesLoss, Field::HeatsinkArea}) {
      QCOMPARE(started.text(field), QStringLiteral("?"));
    }
    started.ui().Edit2->setFieldText(QStringLiteral("4000"));
    QCOMPARE(activations.count(), 0);
    QCOMPARE(Items(list), kFitting);
    CompareFigures(Shown(started), kAlpha);
  }
};

DORVANTEL_UI_TEST_MAIN(DiodeListTest)
#include "diode_list_test.moc"
