// The see-through margins on a real X server (run under Xvfb, no window
// manager, no compositor): with the box up over a striped window, the screen
// shows the stripes in the margins and the panel everywhere else, and the
// pointer in a margin is over the window behind.

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "about_test_fonts.h"
#include "ui/about/unit2.h"

using dorvantel::TAboutBox;

namespace {

const QColor kFuchsia(255, 0, 255);
const QColor kSkyBlue(166, 202, 240);

// Vertical stripes of two colours, 1 pixel each, so that every pixel of a
// margin is told apart from the box.
class StripedWindow : public QWidget {
 public:
  static QColor StripeAt(int x) { return x % 2 == 0 ? QColor(0, 160, 0) : QColor(240, 240, 0); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (int x = 0; x < width(); ++x) painter.fillRect(x, 0, 1, height(), StripeAt(mapToGlobal(QPoint(x, 0)).x()));
  }
};

// Moves the X pointer and tells which top-level window the server puts it in.
WId WindowUnderPointer(const QString& xdotool, QPoint global) {
  QProcess process;
  process.start(xdotool, {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                          QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
  process.waitForFinished();
  const QString output = QString::fromLatin1(process.readAllStandardOutput());
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("WINDOW=(\\d+)")).match(output);
  return match.hasMatch() ? WId(match.captured(1).toULongLong()) : 0;
}

QImage Screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class AboutX11Test : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server");
    dorvantel::test::RegisterTestFonts();
  }

  void marginsShowTheWindowBehind() {
    StripedWindow behind;
    behind.setWindowFlag(Qt::FramelessWindowHint);
    behind.setGeometry(40, 30, 600, 400);
    behind.show();
    QVERIFY(QTest::qWaitForWindowExposed(&behind));

    TAboutBox box;
    QImage screen;
    QPoint corner;
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) qInfo("xdotool not installed: the X server's routing of clicks is not checked");
    bool closedByClick = false;
    // Inspects the box while it shows; a failed check returns early.
    const auto inspect = [&] {
      QVERIFY(QTest::qWaitForWindowExposed(&box));
      QTest::qWait(300);  // let the X server draw both windows
      corner = box.geometry().topLeft();
      screen = Screen();
      const QString saveTo = qEnvironmentVariable("ABOUT_SCREENSHOT");
      if (!saveTo.isEmpty()) screen.save(saveTo);
      if (!xdotool.isEmpty()) {
        // The X server puts the pointer over the window behind in a margin,
        // over the box on the panel; a real click there closes the box.
        QCOMPARE(WindowUnderPointer(xdotool, corner + QPoint(170, 1)), behind.winId());
        QCOMPARE(WindowUnderPointer(xdotool, corner + QPoint(338, 172)), behind.winId());
        QCOMPARE(WindowUnderPointer(xdotool, corner + QPoint(170, 100)), box.winId());
        QProcess::execute(xdotool, {QStringLiteral("click"), QStringLiteral("1")});
        QTRY_VERIFY(!box.isVisible());
      } else {
        QTest::mouseClick(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(170, 100));
      }
      closedByClick = !box.isVisible();
    };
    QTimer::singleShot(0, &box, [&] {
      inspect();
      if (box.isVisible()) box.reject();
    });
    box.ShowAbout(&behind, 150);
    QVERIFY(closedByClick);
    QCOMPARE(box.mask(), QRegion(3, 3, 334, 166));
    QCOMPARE(corner, QPoint(40 + (600 - 340) / 2, 30 + (400 - 175) / 2));

    int marginPixels = 0;
    for (int y = 0; y < 175; ++y) {
      for (int x = 0; x < 340; ++x) {
        const QPoint p = corner + QPoint(x, y);
        const QColor seen = screen.pixelColor(p);
        QVERIFY2(seen != kFuchsia, qPrintable(QStringLiteral("fuchsia at %1,%2").arg(x).arg(y)));
        const bool margin = x < 3 || y < 3 || x >= 337 || y >= 169;
        if (margin) {
          ++marginPixels;
          QVERIFY2(seen == StripedWindow::StripeAt(p.x()), qPrintable(QStringLiteral("margin %1,%2 shows %3")
                                                                         .arg(x).arg(y).arg(seen.name())));
        }
      }
    }
    QCOMPARE(marginPixels, 340 * 175 - 334 * 166);
    QCOMPARE(screen.pixelColor(corner + QPoint(303, 123)), kSkyBlue);
  }
};

QTEST_MAIN(AboutX11Test)
#include "x11_test.moc"
