// The About command and the box's behaviour: centring over the main window,
// the diode count, the timer, the five-text cycle carried over between shows,
// and which clicks close the box.

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "about_test_fonts.h"
#include "ui/about/centre_over.h"
#include "ui/about/unit2.h"

using dorvantel::CentredOver;
using dorvantel::TAboutBox;

namespace {

const QString kText1 = QStringLiteral("Расчет мостового выпрямителя по заданным параметрам");
const QString kText2 = QStringLiteral("Расчет основных характеристик мостового выпрямителя");
const QString kText3 = QStringLiteral("Подбор выпрямительных диодов и емкости конденсатора");
const QString kText4 = QStringLiteral("Сохранение результатов расчета в файл");
const QString kCount150 = QStringLiteral("Количество известных типов диодов : 150");

const QSize kBoxSize(340, 175);

QLabel& Label(const TAboutBox& box, const char* name) {
  auto* label = box.findChild<QLabel*>(QLatin1String(name));
  if (label == nullptr) qFatal("no label %s", name);
  return *label;
}

QTimer& Timer(const TAboutBox& box) {
  auto* timer = box.findChild<QTimer*>(QStringLiteral("Timer1"));
  if (timer == nullptr) qFatal("no Timer1");
  return *timer;
}

QString Information(const TAboutBox& box) { return Label(box, "Information").text(); }

// Runs the About command over `mainWindow`; `whileShown` runs inside the
// modal show once the box is on screen. Returns whether the box was still
// open afterwards (it is then closed here, so that the command returns).
bool RunAbout(TAboutBox& box, const QWidget& mainWindow, int count, const std::function<void()>& whileShown) {
  bool leftOpen = false;
  bool ran = false;
  QTimer::singleShot(0, &box, [&] {
    ran = true;
    if (QTest::qWaitForWindowExposed(&box)) whileShown();
    leftOpen = box.isVisible();
    if (leftOpen) box.reject();
  });
  box.ShowAbout(&mainWindow, count);
  if (!ran) qFatal("the About command returned without showing the box");
  return leftOpen;
}

// A real click, through the window, at a point of the box.
void ClickAt(TAboutBox& box, QPoint pointInBox) {
  QTest::mouseClick(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, pointInBox);
}

// The middle of a control, in the box's coordinates.
QPoint MiddleOf(const TAboutBox& box, const char* name) {
  const auto* widget = box.findChild<QWidget*>(QLatin1String(name));
  if (widget == nullptr) qFatal("no control %s", name);
  return widget->mapTo(&box, widget->rect().center());
}

}  // namespace

class AboutCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    dorvantel::test::RegisterTestFonts();
    mainWindow_.setWindowTitle(QStringLiteral("main"));
    mainWindow_.setGeometry(100, 80, 592, 437);
    mainWindow_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow_));
  }

  void centring_data() {
    QTest::addColumn<QRect>("ownerFrame");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("even room") << QRect(100, 80, 600, 400) << QPoint(230, 192);
    QTest::newRow("odd room rounds down") << QRect(100, 80, 601, 402) << QPoint(230, 193);
    // Halves of a negative room are truncated toward zero, not floored.
    QTest::newRow("narrower owner") << QRect(200, 300, 299, 120) << QPoint(180, 273);
    QTest::newRow("raised to zero") << QRect(10, 20, 100, 50) << QPoint(0, 0);
    QTest::newRow("owner off the top left") << QRect(-500, -300, 600, 400) << QPoint(0, 0);
    QTest::newRow("owner same size") << QRect(7, 9, 340, 175) << QPoint(7, 9);
  }
  void centring() {
    QFETCH(QRect, ownerFrame);
    QFETCH(QPoint, expected);
    QCOMPARE(CentredOver(ownerFrame, kBoxSize), expected);
  }

  void createdHiddenWithTheTimerStopped() {
    TAboutBox box;
    QVERIFY(box.isHidden());
    QCOMPARE(Timer(box).interval(), 3500);
    QVERIFY(!Timer(box).isSingleShot());
    QVERIFY(!Timer(box).isActive());
    QCOMPARE(Information(box), kText1);
    QCOMPARE(box.aboutStep(), 0);
  }

  // Centred over the main window where it stands at each use, the count set,
  // the timer running while the box shows; stopped once it has closed.
  void aboutCommandCentresSetsCountAndRunsTimer() {
    TAboutBox box;
    const auto expectedPlace = [&] {
      const QRect frame = mainWindow_.frameGeometry();
      return QPoint(std::max(0, frame.x() + (frame.width() - 340) / 2),
                    std::max(0, frame.y() + (frame.height() - 175) / 2));
    };
    QPoint firstPlace;
    bool leftOpen = RunAbout(box, mainWindow_, 150, [&] {
      QVERIFY(box.isVisible());
      QVERIFY(box.isModal());
      firstPlace = box.frameGeometry().topLeft();
      QCOMPARE(firstPlace, expectedPlace());
      QCOMPARE(box.frameGeometry().size(), kBoxSize);
      QCOMPARE(Label(box, "DiodeCount").text(), QStringLiteral("150"));
      QVERIFY(Label(box, "DiodeCount").isHidden());
      QVERIFY(Timer(box).isActive());
      QCOMPARE(Timer(box).remainingTime() > 3000, true);
      // The main window takes no input while the box is up.
      QVERIFY(!mainWindow_.isEnabled() || QApplication::activeModalWidget() == &box);
    });
    QVERIFY(leftOpen);
    QVERIFY(box.isHidden());
    QVERIFY(!Timer(box).isActive());

    const QRect before = mainWindow_.geometry();
    const QPoint newPlace = mainWindow_.pos() + QPoint(250, 140);
    mainWindow_.move(newPlace);
    QTRY_COMPARE(mainWindow_.frameGeometry().topLeft(), newPlace);
    RunAbout(box, mainWindow_, 7, [&] {
      QCOMPARE(box.frameGeometry().topLeft(), expectedPlace());
      QCOMPARE(box.frameGeometry().topLeft(), firstPlace + QPoint(250, 140));
      QCOMPARE(Label(box, "DiodeCount").text(), QStringLiteral("7"));
      QVERIFY(Timer(box).isActive());
    });
    mainWindow_.setGeometry(before);
  }

  void aboutCommandNearTheScreenCorner() {
    TAboutBox box;
    QWidget small;
    small.setGeometry(0, 0, 120, 90);
    small.show();
    QVERIFY(QTest::qWaitForWindowExposed(&small));
    RunAbout(box, small, 3, [&] { QCOMPARE(box.frameGeometry().topLeft(), QPoint(0, 0)); });
  }

  // First show after start-up: the first tick writes the first text again,
  // then come the second, third and fourth, the count, and the first again.
  void textCycle() {
    TAboutBox box;
    const QStringList expected = {kText1, kText2, kText3, kText4, kCount150, kText1, kText2};
    const QList<int> steps = {1, 2, 3, 4, 0, 1, 2};
    RunAbout(box, mainWindow_, 150, [&] {
      QCOMPARE(Information(box), kText1);
      for (int tick = 0; tick < expected.size(); ++tick) {
        box.Timer1Timer();
        QCOMPARE(Information(box), expected[tick]);
        QCOMPARE(box.aboutStep(), steps[tick]);
      }
    });
  }

  // The count text reads the count of the show it appears in.
  void countTextFollowsTheLastCommand() {
    TAboutBox box;
    RunAbout(box, mainWindow_, 150, [&] {
      for (int tick = 0; tick < 4; ++tick) box.Timer1Timer();
    });
    RunAbout(box, mainWindow_, 1234, [&] {
      box.Timer1Timer();
      QCOMPARE(Information(box), QStringLiteral("Количество известных типов диодов : 1234"));
    });
  }

  // Closed while the fourth text shows, the box reopens with the fourth text
  // and goes on with the count; nothing is reset by closing.
  void cycleCarriesOverBetweenShows() {
    TAboutBox box;
    RunAbout(box, mainWindow_, 150, [&] {
      for (int tick = 0; tick < 4; ++tick) box.Timer1Timer();
      QCOMPARE(Information(box), kText4);
      ClickAt(box, MiddleOf(box, "Label4"));
    });
    QCOMPARE(Information(box), kText4);
    QCOMPARE(box.aboutStep(), 4);
    RunAbout(box, mainWindow_, 150, [&] {
      QCOMPARE(Information(box), kText4);
      box.Timer1Timer();
      QCOMPARE(Information(box), kCount150);
      box.Timer1Timer();
      QCOMPARE(Information(box), kText1);
    });
  }

  // The timer itself drives the cycle while the box shows, and stops with it.
  void timerTicksOnlyWhileShown() {
    TAboutBox box;
    Timer(box).setInterval(20);
    RunAbout(box, mainWindow_, 150, [&] {
      QTRY_COMPARE(box.aboutStep(), 2);
      QCOMPARE(Information(box), kText2);
      ClickAt(box, MiddleOf(box, "Information"));
    });
    const int step = box.aboutStep();
    const QString text = Information(box);
    QTest::qWait(120);
    QCOMPARE(box.aboutStep(), step);
    QCOMPARE(Information(box), text);
  }

  // A click on the panel, the banner or any visible label closes the box; a
  // click on the line under the banner, or on the see-through margin, does
  // not; the hidden count takes no clicks, so one at its place closes.
  void clicks_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("point");  // in the box, when there is no target
    QTest::addColumn<bool>("closes");
    for (const char* name : {"Image1", "Label1", "Copyright", "Label6", "Label4", "Information", "Label2",
                             "Label3"}) {
      QTest::newRow(name) << QString::fromLatin1(name) << QPoint() << true;
    }
    QTest::newRow("panel, bare") << QString() << QPoint(300, 123) << true;
    QTest::newRow("panel, its bevel") << QString() << QPoint(3, 3) << true;
    QTest::newRow("panel, right under the line") << QString() << QPoint(20, 3 + 57 + 9) << true;
    QTest::newRow("where DiodeCount sits") << QString() << QPoint(3 + 232 + 20, 3 + 144 + 6) << true;
    QTest::newRow("line, its drawn edge") << QString() << QPoint(3 + 100, 3 + 57) << false;
    QTest::newRow("line, below its edge") << QString() << QPoint(3 + 300, 3 + 57 + 5) << false;
    QTest::newRow("margin, top left") << QString() << QPoint(1, 1) << false;
    QTest::newRow("margin, bottom") << QString() << QPoint(170, 172) << false;
  }
  void clicks() {
    QFETCH(QString, target);
    QFETCH(QPoint, point);
    QFETCH(bool, closes);
    TAboutBox box;
    const bool leftOpen = RunAbout(box, mainWindow_, 150, [&] {
      const QPoint where = target.isEmpty() ? point : MiddleOf(box, target.toLatin1().constData());
      ClickAt(box, where);
    });
    QCOMPARE(leftOpen, !closes);
    QVERIFY(!Timer(box).isActive());
  }

  void clickOnLineThenPanel() {
    TAboutBox box;
    int closedAfter = 0;
    RunAbout(box, mainWindow_, 150, [&] {
      ClickAt(box, MiddleOf(box, "line"));
      if (!box.isVisible()) return;
      closedAfter = 1;
      ClickAt(box, MiddleOf(box, "pnlAbout"));
      if (!box.isVisible()) closedAfter = 2;
    });
    QCOMPARE(closedAfter, 2);
  }

  void otherButtonsAndKeysDoNotClose() {
    TAboutBox box;
    const bool leftOpen = RunAbout(box, mainWindow_, 150, [&] {
      QTest::mouseClick(box.windowHandle(), Qt::RightButton, Qt::NoModifier, MiddleOf(box, "Information"));
      QTest::keyClick(&box, Qt::Key_Escape);
      QTest::keyClick(&box, Qt::Key_Return);
      QTest::keyClick(&box, Qt::Key_Space);
    });
    QVERIFY(leftOpen);
  }

  // Closed by the window system rather than a click: the timer stops too.
  void closedByTheWindowSystem() {
    TAboutBox box;
    bool timerRanWhileShown = false;
    const bool leftOpen = RunAbout(box, mainWindow_, 150, [&] {
      timerRanWhileShown = Timer(box).isActive();
      box.close();
    });
    QVERIFY(timerRanWhileShown);
    QVERIFY(!leftOpen);
    QVERIFY(!Timer(box).isActive());
  }

 private:
  QWidget mainWindow_;
};

QTEST_MAIN(AboutCommandTest)
#include "command_test.moc"
