// Time of one spin step as the user makes it: the Up or Down key in the
// current's edit, the recalculation it runs, and the repaint of what changed.
// Usage: step_timing CATALOG [STEPS]   (prints the median and the 95th percentile)
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "catalog/load_diode_base.h"
#include "ui/application.h"
#include "ui/windows/unit1.h"
#include "ui_unit1.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: step_timing CATALOG [STEPS]\n");
    return 2;
  }
  const QString catalog = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  const int steps = argc > 2 ? std::atoi(argv[2]) : 400;
  int qtArgc = 1;
  dorvantel::DorvantelApplication application(qtArgc, argv);
  QTemporaryDir directory;
  QFile::copy(catalog, directory.filePath(QString::fromLatin1(dorvantel::kCatalogFileName)));
  QDir::setCurrent(directory.path());

  dorvantel::TForm1 window;
  const QSignalSpy recalculated(&window, &dorvantel::TForm1::designChanged);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  QLineEdit* edit = window.controls().Edit2;
  edit->setFocus();
  QApplication::processEvents();

  std::vector<double> microseconds;
  QElapsedTimer timer;
  for (int i = 0; i < steps; ++i) {
    // Up through the whole range, then down again.
    const Qt::Key key = (i / 99) % 2 == 0 ? Qt::Key_Up : Qt::Key_Down;
    timer.start();
    QTest::keyClick(edit, key);
    // The window paints what changed, as the event loop does after the key.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    microseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
  }
  std::sort(microseconds.begin(), microseconds.end());
  std::printf("spin step with recalculation and repaint (%s, %d steps): median %.0f us, 95th percentile %.0f us\n",
              qPrintable(QGuiApplication::platformName()), steps, microseconds[microseconds.size() / 2],
              microseconds[microseconds.size() * 95 / 100]);
  std::printf("recalculations run: %d\n", static_cast<int>(recalculated.count()));
  return 0;
}
