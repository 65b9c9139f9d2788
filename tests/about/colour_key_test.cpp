// The colour key: which pixels of a drawn window stay visible.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTest>

#include "ui/about/colour_key.h"

using dorvantel::ColourKeyRegion;

namespace {

const QColor kFuchsia(255, 0, 255);

// A picture drawn from a map: '.' is the key colour, 'x' sky blue, 'n' a
// colour one step off the key, 'a' the key colour at half alpha.
QImage Picture(const QStringList& rows, QImage::Format format) {
  QImage image(int(rows.first().size()), int(rows.size()), format);
  for (int y = 0; y < rows.size(); ++y) {
    for (int x = 0; x < rows[y].size(); ++x) {
      QColor colour;
      switch (rows[y][x].toLatin1()) {
        case '.': colour = kFuchsia; break;
        case 'x': colour = QColor(166, 202, 240); break;
        case 'n': colour = QColor(254, 0, 255); break;
        case 'a': colour = QColor(255, 0, 255, 128); break;
        default: qFatal("bad map");
      }
      image.setPixelColor(x, y, colour);
    }
  }
  return image;
}

QRegion RegionOf(const QStringList& rows) {
  QRegion region;
  for (int y = 0; y < rows.size(); ++y) {
    for (int x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] == 'x' || rows[y][x] == 'n') region += QRect(x, y, 1, 1);
    }
  }
  return region;
}

}  // namespace

class ColourKeyTest : public QObject {
  Q_OBJECT

 private slots:
  void keyPixelsAreCutAway_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("format");
    const QStringList margins = {"......", ".xxxx.", ".xxxx.", "......", "......"};
    QTest::newRow("margins round a panel") << margins << int(QImage::Format_RGB32);
    QTest::newRow("the same with alpha") << margins << int(QImage::Format_ARGB32);
    QTest::newRow("holes and islands") << QStringList{"x..x.", ".xx..", "x.x.x", "....."}
                                       << int(QImage::Format_RGB32);
    QTest::newRow("a near miss stays") << QStringList{"n..", ".n.", "..n"} << int(QImage::Format_RGB32);
    QTest::newRow("all key") << QStringList{"...", "..."} << int(QImage::Format_RGB32);
    QTest::newRow("no key") << QStringList{"xx", "xx"} << int(QImage::Format_RGB888);
  }
  void keyPixelsAreCutAway() {
    QFETCH(QStringList, rows);
    QFETCH(int, format);
    const QImage image = Picture(rows, QImage::Format(format));
    QCOMPARE(ColourKeyRegion(image, kFuchsia), RegionOf(rows));
  }

  // Only the colour counts, not how opaque the pixel is.
  void keyAtHalfAlphaIsStillKey() {
    const QStringList rows = {"aax", "axa"};
    const QImage image = Picture(rows, QImage::Format_ARGB32);
    QCOMPARE(ColourKeyRegion(image, kFuchsia), QRegion(2, 0, 1, 1) + QRegion(1, 1, 1, 1));
  }

  void anotherKeyColour() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter(&image).fillRect(1, 1, 2, 1, kFuchsia);
    QCOMPARE(ColourKeyRegion(image, Qt::black), QRegion(1, 1, 2, 1));
  }
};

QTEST_MAIN(ColourKeyTest)
#include "colour_key_test.moc"
