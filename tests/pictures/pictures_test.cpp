// The committed pictures decoded through our libjpeg decoder: their sizes, the colours at the
// places where the main window lays captions and hot spots over the schematic, damaged data,
// the high-resolution variants and the icon.

#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <future>

#include "ui/pictures/jpeg_image.h"

using dorvantel::DecodeJpeg;
using dorvantel::LoadPicture;
using dorvantel::ProgramIcon;
using dorvantel::ReadPicture;
using dorvantel::ReadPng;

namespace {

// A file that cannot be read ends the whole run through qFatal. Empty bytes handed back instead
// would decode to a null image, and the damaged-data tests would take that for a pass.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  return file.readAll();
}

// PICTURE_SOURCES has to be a string literal, since it is joined to the "/" inside QStringLiteral
// at compile time; the same holds for PICTURE_FIXTURES below.
QByteArray PictureFile(const QString& name) {
  return ReadFile(QStringLiteral(PICTURE_SOURCES "/") + name);
}

QByteArray Fixture(const QString& name) {
  return ReadFile(QStringLiteral(PICTURE_FIXTURES "/") + name);
}

// JPEG keeps flat colours within a few levels; edges of thin lines drift further.
constexpr int kTolerance = 48;

// Each channel is compared on its own and the limit itself still passes: with the default of 48, a
// white element may read as low as 207 and a black one as high as 48. Alpha is not looked at.
bool Near(QRgb actual, const QColor& expected, int tolerance = kTolerance) {
  return std::abs(qRed(actual) - expected.red()) <= tolerance &&
         std::abs(qGreen(actual) - expected.green()) <= tolerance &&
         std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

QString Describe(QRgb colour) {
  return QStringLiteral("(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

// The same seed gives the same bytes on each run, so a decoder failure on random data can be
// repeated. The bound 256 is exclusive, which yields the full byte range 0 to 255.
QByteArray RandomBytes(quint32 seed, int count) {
  QRandomGenerator generator(seed);
  QByteArray bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator.bounded(256));
  return bytes;
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is no test of its own: it fills
// the table for the slot of the same name without the ending, which then runs once per row and
// reads its columns with QFETCH. Column names and types must therefore agree between the two.
class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void decodesCommittedPictures_data();
  void decodesCommittedPictures();
  void schematicColours_data();
  void schematicColours();
  void nothingUnderTransparentCaptions_data();
  void nothingUnderTransparentCaptions();
  void decodesGrayscale();
  void decodesProgressiveColour();
  void damagedDataGivesNullImage_data();
  void damagedDataGivesNullImage();
  void damagedDataPrintsNothing();
  void loadPicturePicksResolution_data();
  void loadPicturePicksResolution();
  void loadPictureOfUnknownNameIsNull();
  void pngPicturesHoldTheDecodedJpegs_data();
  void pngPicturesHoldTheDecodedJpegs();
  void programIcon();
  void programIconAnswersAsAPixmapIcon_data();
  void programIconAnswersAsAPixmapIcon();
};

void PicturesTest::decodesCommittedPictures_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QSize>("size");
  QTest::newRow("schematic") << "schematic.jpg" << QSize(280, 298);
  // The @2x pictures have exactly twice the width and height (2 x 280 = 560, 2 x 298 = 596), which
  // is what lets the colour test below reuse one set of coordinates for both files.
  QTest::newRow("schematic@2x") << "schematic@2x.jpg" << QSize(560, 596);
  QTest::newRow("banner") << "banner.jpg" << QSize(330, 55);
  QTest::newRow("banner@2x") << "banner@2x.jpg" << QSize(660, 110);
}

void PicturesTest::decodesCommittedPictures() {
  QFETCH(QString, file);
  QFETCH(QSize, size);
  const QImage image = DecodeJpeg(PictureFile(file));
  QVERIFY(!image.isNull());
  QCOMPARE(image.size(), size);
  // The format is part of what is expected of the decoder: the grayscale test asks for the same
  // one, so callers meet a single pixel layout whatever the JPEG's components.
  QCOMPARE(image.format(), QImage::Format_RGB32);
}

// Picture coordinates of the elements that the window's captions and hot spots point at.
void PicturesTest::schematicColours_data() {
  // Points are given in pixels of the ordinary picture; the test doubles them for the
  // high-resolution one.
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<QColor>("colour");
  const QColor white(255, 255, 255), black(0, 0, 0), green(0, 255, 0), red(255, 0, 0),
      cyan(0, 255, 255);
  QTest::newRow("transformer core, left column") << QPoint(46, 70) << white;
  QTest::newRow("transformer core, right column") << QPoint(47, 70) << white;
  QTest::newRow("upper wire") << QPoint(90, 37) << white;
  QTest::newRow("lower wire") << QPoint(90, 105) << white;
  QTest::newRow("secondary voltage arrow, upper head") << QPoint(117, 44) << green;
  QTest::newRow("secondary voltage arrow, lower head") << QPoint(117, 101) << green;
  // This point lies inside the area of the secondary voltage caption checked further down (x 96 to
  // 145, y 62 to 77), so the arrow must be interrupted here, between its heads at y 44 and y 101.
  QTest::newRow("gap between the arrow halves") << QPoint(117, 70) << black;
  QTest::newRow("secondary current cross, centre") << QPoint(142, 39) << red;
  QTest::newRow("secondary current cross, arm") << QPoint(139, 36) << red;
  QTest::newRow("bridge, left corner") << QPoint(194, 71) << white;
  QTest::newRow("positive rail") << QPoint(164, 140) << white;
  QTest::newRow("negative rail") << QPoint(271, 140) << white;
  QTest::newRow("capacitor plate") << QPoint(215, 175) << white;
  QTest::newRow("output voltage arrow") << QPoint(200, 232) << green;
  QTest::newRow("output current cross") << QPoint(165, 251) << red;
  QTest::newRow("load, top edge") << QPoint(218, 273) << white;
  QTest::newRow("load, inside") << QPoint(218, 279) << black;
  QTest::newRow("red plus") << QPoint(181, 290) << red;
  QTest::newRow("cyan minus") << QPoint(252, 290) << cyan;
  QTest::newRow("empty background, lower left") << QPoint(20, 250) << black;
  QTest::newRow("empty background, middle") << QPoint(100, 200) << black;
}

// Checked in both resolutions: the high-resolution picture must show the same drawing.
void PicturesTest::schematicColours() {
  QFETCH(QPoint, at);
  QFETCH(QColor, colour);
  for (const auto& [file, scale] : {std::pair{"schematic.jpg", 1}, std::pair{"schematic@2x.jpg", 2}}) {
    const QImage image = DecodeJpeg(PictureFile(QString::fromLatin1(file)));
    QVERIFY(!image.isNull());
    // Scaling the point gives the upper left pixel of the 2 x 2 block that stands for it in the
    // larger picture: (47, 70) is read at (94, 140). A line must therefore cover that very pixel
    // in both files, not merely lie near it.
    const QRgb actual = image.pixel(at * scale);
    QVERIFY2(Near(actual, colour),
             qPrintable(QStringLiteral("%1 at %2,%3: %4, expected %5")
                            .arg(QString::fromLatin1(file)).arg(at.x() * scale).arg(at.y() * scale)
                            .arg(Describe(actual), Describe(colour.rgb()))));
  }
}

// These captions draw only their text, so any drawing under them would show through it.
void PicturesTest::nothingUnderTransparentCaptions_data() {
  QTest::addColumn<QRect>("area");
  // Areas are in pixels of the ordinary picture, the only one this test decodes.
  QTest::newRow("secondary voltage") << QRect(96, 62, 50, 16);
  // The area spans x 90 to 149, so it ends well short of the output current cross, checked at x
  // 165 in the colour table.
  QTest::newRow("output current, grown left") << QRect(90, 241, 60, 16);
}

void PicturesTest::nothingUnderTransparentCaptions() {
  QFETCH(QRect, area);
  const QImage image = DecodeJpeg(PictureFile("schematic.jpg"));
  QVERIFY(!image.isNull());
  // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=. For a
  // top of 62 and a height of 16 the last row is 77.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb actual = image.pixel(x, y);
      // A narrower limit than the default: no thin line is expected here, so there is no edge
      // drift to allow for.
      QVERIFY2(Near(actual, Qt::black, 40),
               qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(Describe(actual))));
    }
  }
}

// Four 8-pixel blocks of grey 0, 85, 170 and 255 in a one-component JPEG.
void PicturesTest::decodesGrayscale() {
  const QImage image = DecodeJpeg(Fixture("gray-levels.jpg"));
  QCOMPARE(image.size(), QSize(32, 8));
  // A one-component JPEG must still come out as RGB32, with the grey value repeated in red, green
  // and blue; the comparison below checks each of the three.
  QCOMPARE(image.format(), QImage::Format_RGB32);
  const int levels[] = {0, 85, 170, 255};
  for (int block = 0; block < 4; ++block) {
    // Samples the middle of each block: x is 4, 12, 20 and 28. JPEG transforms each 8 x 8 block by
    // itself, so a flat block comes back almost exactly and a tolerance of 3 is enough.
    const QRgb actual = image.pixel(block * 8 + 4, 4);
    QVERIFY2(Near(actual, QColor(levels[block], levels[block], levels[block]), 3),
             qPrintable(QStringLiteral("block %1: %2").arg(block).arg(Describe(actual))));
  }
}

// Red, green / blue, white quadrants in a progressive JPEG: also proves the channel order.
void PicturesTest::decodesProgressiveColour() {
  const QImage image = DecodeJpeg(Fixture("quadrants-progressive.jpg"));
  QCOMPARE(image.size(), QSize(16, 16));
  const struct {
    QPoint at;
    QColor colour;
  } quadrants[] = {{{4, 4}, Qt::red}, {{12, 4}, Qt::green}, {{4, 12}, Qt::blue}, {{12, 12}, Qt::white}};
  // Swapped red and blue channels would show at (4, 4) and (4, 12). Green and white look the same
  // either way and could not reveal it.
  for (const auto& quadrant : quadrants) {
    const QRgb actual = image.pixel(quadrant.at);
    QVERIFY2(Near(actual, quadrant.colour, 8), qPrintable(Describe(actual)));
  }
}

void PicturesTest::damagedDataGivesNullImage_data() {
  QTest::addColumn<QByteArray>("bytes");
  // The cut rows are prefixes of this one good file, so what makes them bad is just the missing
  // rest.
  const QByteArray whole = PictureFile("schematic.jpg");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("start marker only") << whole.left(2);
  QTest::newRow("cut inside the header") << whole.left(100);
  QTest::newRow("cut after the header") << whole.left(1000);
  QTest::newRow("cut in the middle") << whole.left(whole.size() / 2);
  // The hardest cut to notice: only the last two bytes are gone. libjpeg by itself merely warns
  // when data ends early and carries on as if the end marker were there, so a null image here
  // means that such a warning has to count as failure.
  QTest::newRow("end marker missing") << whole.left(whole.size() - 2);
  QTest::newRow("random bytes") << RandomBytes(1, 4096);
  QTest::newRow("start marker and random bytes") << QByteArray("\xFF\xD8", 2) + RandomBytes(2, 4096);
  // Real tables followed by noise: the header parses, and the damage is met only while the scan is
  // being decoded. The silence test below decodes the same bytes, built with the same seed.
  QTest::newRow("header and random scan data") << whole.left(1000) + RandomBytes(3, 8192);
  QTest::newRow("CMYK, which we do not convert") << Fixture("cmyk.jpg");
}

void PicturesTest::damagedDataGivesNullImage() {
  QFETCH(QByteArray, bytes);
  QVERIFY(DecodeJpeg(bytes).isNull());
}

// libjpeg's default handlers write to stderr; ours must stay silent.
void PicturesTest::damagedDataPrintsNothing() {
  QTemporaryFile capture;
  QVERIFY(capture.open());
  // A duplicate of the real stderr, kept so that it can be put back after descriptor 2 has been
  // pointed at the temporary file.
  const int savedStderr = dup(STDERR_FILENO);
  QVERIFY(savedStderr >= 0);
  // The switch is made at the descriptor because libjpeg's default handlers write through C's
  // stderr, which Qt's message handling never sees.
  dup2(capture.handle(), STDERR_FILENO);
  const QByteArray whole = PictureFile("schematic.jpg");
  // Results are kept in variables and checked later: a failing QVERIFY returns from the function
  // at once, which here would leave stderr pointing at the temporary file for the tests that
  // follow.
  const bool truncatedNull = DecodeJpeg(whole.left(whole.size() / 2)).isNull();
  const bool corruptNull = DecodeJpeg(whole.left(1000) + RandomBytes(3, 8192)).isNull();
  dup2(savedStderr, STDERR_FILENO);
  close(savedStderr);
  QVERIFY(truncatedNull);
  QVERIFY(corruptNull);
  QCOMPARE(capture.readAll(), QByteArray());
}

void PicturesTest::loadPicturePicksResolution_data() {
  QTest::addColumn<QString>("base");
  QTest::addColumn<qreal>("screenRatio");
  QTest::addColumn<QSize>("pixels");
  QTest::addColumn<qreal>("pictureRatio");
  QTest::addColumn<QSize>("logical");
  QTest::newRow("schematic, ordinary screen") << "schematic" << 1.0 << QSize(280, 298) << 1.0 << QSize(280, 298);
  // No variant exists for 1.5, so the larger picture is expected: 560 pixels at a ratio of 2 still
  // take up 280 logical ones. The logical size is the same in each row of a picture, whichever
  // variant was picked.
  QTest::newRow("schematic, 1.5") << "schematic" << 1.5 << QSize(560, 596) << 2.0 << QSize(280, 298);
  QTest::newRow("schematic, 2") << "schematic" << 2.0 << QSize(560, 596) << 2.0 << QSize(280, 298);
  QTest::newRow("banner, ordinary screen") << "banner" << 1.0 << QSize(330, 55) << 1.0 << QSize(330, 55);
  QTest::newRow("banner, 2") << "banner" << 2.0 << QSize(660, 110) << 2.0 << QSize(330, 55);
}

void PicturesTest::loadPicturePicksResolution() {
  QFETCH(QString, base);
  QFETCH(qreal, screenRatio);
  QFETCH(QSize, pixels);
  QFETCH(qreal, pictureRatio);
  QFETCH(QSize, logical);
  const QPixmap picture = LoadPicture(base, screenRatio);
  QVERIFY(!picture.isNull());
  QCOMPARE(picture.size(), pixels);
  QCOMPARE(picture.devicePixelRatio(), pictureRatio);
  QCOMPARE(picture.deviceIndependentSize().toSize(), logical);
  // Read on another thread, as the main window has its schematic read: the same picture.
  const QImage image = std::async(std::launch::async, ReadPicture, base, screenRatio).get();
  QCOMPARE(image.devicePixelRatio(), pictureRatio);
  // QImage's comparison covers size, format and pixels but not the device pixel ratio, which is
  // why the ratio has its own check above.
  QCOMPARE(image, picture.toImage());
}

void PicturesTest::loadPictureOfUnknownNameIsNull() {
  // Both ratios are tried, since the high-resolution name is looked up separately and has to fail
  // just as quietly.
  QVERIFY(LoadPicture("no-such-picture", 1.0).isNull());
  QVERIFY(LoadPicture("no-such-picture", 2.0).isNull());
}

// The schematic is carried as a PNG of exactly the pixels its JPEG decodes to: a JPEG
// rendered anew without its PNG would leave the window showing the old picture.
void PicturesTest::pngPicturesHoldTheDecodedJpegs_data() {
  QTest::addColumn<QString>("base");
  QTest::addColumn<qreal>("screenRatio");
  QTest::addColumn<QString>("jpeg");
  QTest::newRow("schematic") << "schematic" << 1.0 << "schematic.jpg";
  QTest::newRow("schematic@2x") << "schematic" << 2.0 << "schematic@2x.jpg";
}

void PicturesTest::pngPicturesHoldTheDecodedJpegs() {
  QFETCH(QString, base);
  QFETCH(qreal, screenRatio);
  QFETCH(QString, jpeg);
  // Brought to the decoder's format so that pixel values can be compared directly; RGB32 reports
  // an alpha of 255 on both sides.
  const QImage shown = LoadPicture(base, screenRatio).toImage().convertToFormat(QImage::Format_RGB32);
  // Checked apart from the pixels: a picture that LoadPicture had taken from the JPEG itself would
  // match just as well, and the comparison alone would not notice a missing PNG.
  QVERIFY(QFile::exists(QStringLiteral(":/pictures/%1%2.png").arg(base, screenRatio > 1 ? "@2x" : "")));
  const QImage decoded = DecodeJpeg(PictureFile(jpeg));
  QVERIFY(!decoded.isNull());
  QCOMPARE(shown.size(), decoded.size());
  for (int y = 0; y < decoded.height(); ++y) {
    for (int x = 0; x < decoded.width(); ++x) {
      // No tolerance here, unlike the colour tests: PNG is lossless, so the two must agree
      // exactly. QFAIL leaves the test at the first difference, so an outdated picture gives one
      // message and not one per pixel.
      if (shown.pixel(x, y) != decoded.pixel(x, y)) {
        QFAIL(qPrintable(QStringLiteral("%1,%2: %3, the JPEG gives %4")
                             .arg(x).arg(y).arg(Describe(shown.pixel(x, y)), Describe(decoded.pixel(x, y)))));
      }
    }
  }
}

void PicturesTest::programIcon() {
  const QIcon icon = ProgramIcon();
  const QList<QSize> sizes = icon.availableSizes();
  // The lists are compared in order, so the sizes must also be reported from smallest to largest.
  QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
  // The sampled column grows with the side by integer division: 22 for a side of 64, 44 for 128,
  // and 5 for 16 (352 / 64, rounded down).
  for (const int side : {16, 32, 48, 64, 128}) {
    // The ratio of 1.0 is spelled out so that the answer has exactly the asked number of pixels,
    // whatever screen the test runs on.
    const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
    QCOMPARE(image.size(), QSize(side, side));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);  // transparent background
    // The triangle's middle: bright red.
    const QRgb middle = image.pixel(side * 22 / 64, side / 2);
    QVERIFY2(qAlpha(middle) == 255 && qRed(middle) > 200 && qGreen(middle) < 80 && qBlue(middle) < 80,
             qPrintable(Describe(middle)));
  }
}

// The icon decodes at each request; its answers must be those of an icon that holds the five
// pictures as pixmaps, for stored sizes and others, in every mode.
void PicturesTest::programIconAnswersAsAPixmapIcon_data() {
  QTest::addColumn<int>("side");
  QTest::addColumn<QIcon::Mode>("mode");
  // Stored sizes are mixed with sizes between them (20, 100) and beyond the largest (256, 300,
  // 512), where QIcon hands out pixmaps no larger than it holds.
  for (const int side : {16, 20, 32, 48, 64, 100, 128, 256, 300, 512}) {
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
      QTest::addRow("%d px, mode %d", side, int(mode)) << side << mode;
    }
  }
}

void PicturesTest::programIconAnswersAsAPixmapIcon() {
  QFETCH(int, side);
  QFETCH(QIcon::Mode, mode);
  // The reference: Qt's own pixmap icon filled from the same five PNG resources. Expected values
  // are taken from it at run time, so they follow the Qt in use and are not written down here.
  QIcon pixmaps;
  for (const int stored : {16, 32, 48, 64, 128}) {
    pixmaps.addPixmap(QPixmap::fromImage(ReadPng(QStringLiteral(":/pictures/icon-%1.png").arg(stored))));
  }
  const QIcon icon = ProgramIcon();
  const QSize size(side, side);
  QCOMPARE(icon.availableSizes(mode), pixmaps.availableSizes(mode));
  QCOMPARE(icon.actualSize(size, mode), pixmaps.actualSize(size, mode));
  const QImage answer = icon.pixmap(size, 1.0, mode).toImage();
  const QImage expected = pixmaps.pixmap(size, 1.0, mode).toImage();
  QVERIFY(!answer.isNull());
  // Compared with the reference and not with the requested size, because a request for 300 may
  // rightly be answered with a smaller pixmap.
  QCOMPARE(answer.size(), expected.size());
  // Images of different formats are unequal even when they show the same, so both are converted
  // first.
  QCOMPARE(answer.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
  // Painting is checked as well as pixmap(), since an icon engine answers the two through separate
  // functions.
  QImage painted(size, QImage::Format_ARGB32_Premultiplied);
  QImage paintedExpected(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has uninitialised pixels; without the fill the two canvases could differ wherever
  // the icon leaves them untouched.
  painted.fill(Qt::transparent);
  paintedExpected.fill(Qt::transparent);
  {
    // The block ends the painter before its image is compared.
    QPainter painter(&painted);
    icon.paint(&painter, painted.rect(), Qt::AlignCenter, mode);
  }
  {
    QPainter painter(&paintedExpected);
    pixmaps.paint(&painter, paintedExpected.rect(), Qt::AlignCenter, mode);
  }
  QCOMPARE(painted, paintedExpected);
}

// The generated main() creates the application object that QPixmap needs. The .moc include after
// it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
