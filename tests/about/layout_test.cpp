// The About box's layout against its design table: every control's place,
// size, text, face, colour and drawing order; the banner; and what the drawn
// box looks like: see-through margins, bevels, the line under the banner, the
// title over the banner and the centred, wrapped information text.

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <cstdlib>
#include <optional>

#include "about_test_fonts.h"
#include "ui/about/colour_key.h"
#include "ui/about/unit2.h"
#include "ui/pictures/jpeg_image.h"

using dorvantel::TAboutBox;

namespace {

const QColor kFuchsia(255, 0, 255);
const QColor kSkyBlue(166, 202, 240);
const QColor kOrange(251, 165, 66);
const QColor kNavy(0, 0, 128);
const QColor kGrey(128, 128, 128);
const QPoint kPanel(3, 3);  // the panel's corner in the box

// How a control takes its size: fixed at its design size, or from its text.
enum class Sizing { Fixed, Text };

struct Control {
  const char* name;
  QPoint place;      // in the panel
  QSize designSize;  // the size drawn at design time
  Sizing sizing;
  QString text;
  QString family;  // the face asked for
  int characterHeight;
  bool bold;
  std::optional<QColor> colour;  // none: the window-text colour
  bool transparent;              // draws only its text over what lies below
};

// The box's controls in the order in which they are drawn.
const QList<Control>& Controls() {
  static const QList<Control> controls = {
      {"Image1", {2, 2}, {330, 55}, Sizing::Fixed, "", "", 0, false, {}, true},
      {"Label1", {8, 5}, {126, 13}, Sizing::Text, "Расчет выпрямителя", "MS Sans Serif", 11, true, kOrange, true},
      {"Copyright", {99, 111}, {72, 14}, Sizing::Text, "Кельмирон", "Arial", 11, false, kNavy, true},
      {"Label6", {10, 146}, {102, 13}, Sizing::Text, "", "MS Sans Serif", 11, false, kGrey, true},
      {"Label4", {125, 127}, {63, 13}, Sizing::Text, "ноябрь 2005", "MS Sans Serif", 11, false, kNavy, false},
      {"line", {2, 57}, {330, 9}, Sizing::Fixed, "", "", 0, false, {}, true},
      {"Information", {10, 64}, {311, 33}, Sizing::Fixed, "Расчет мостового выпрямителя по заданным параметрам",
       "Arial", 13, true, kNavy, false},
      {"Label2", {9, 127}, {112, 13}, Sizing::Text, "Дата разработки :", "MS Sans Serif", 11, true, {}, false},
      {"Label3", {10, 111}, {85, 13}, Sizing::Text, "Разработчик :", "MS Sans Serif", 11, true, {}, false},
      {"DiodeCount", {232, 144}, {56, 13}, Sizing::Text, "DiodeCount", "MS Sans Serif", 11, false, {}, false},
  };
  return controls;
}

QImage Drawn(TAboutBox& box) { return box.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QColor PixelAt(const QImage& image, QPoint point) { return image.pixelColor(point); }

QString Hex(const QColor& colour) { return colour.name(); }

// The columns of `rect` in which a pixel has exactly `colour`, as a range.
std::pair<int, int> ColumnsWith(const QImage& image, const QRect& rect, const QColor& colour) {
  int first = -1;
  int last = -1;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (image.pixelColor(x, y) != colour) continue;
      if (first < 0 || x < first) first = x;
      if (x > last) last = x;
    }
  }
  return {first, last};
}

}  // namespace

class AboutLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { dorvantel::test::RegisterTestFonts(); }

  void window() {
    TAboutBox box;
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(box.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    QCOMPARE(box.windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(box.size(), QSize(340, 175));
    QCOMPARE(box.minimumSize(), QSize(340, 175));
    QCOMPARE(box.maximumSize(), QSize(340, 175));
    QCOMPARE(box.palette().color(QPalette::Window), kFuchsia);
    QCOMPARE(box.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(box.font().pixelSize(), 11);
    QVERIFY(!box.font().bold());

    auto* panel = box.findChild<QWidget*>(QStringLiteral("pnlAbout"));
    QVERIFY(panel != nullptr);
    QCOMPARE(panel->parentWidget(), &box);
    QCOMPARE(panel->geometry(), QRect(3, 3, 334, 166));
    QCOMPARE(panel->palette().color(QPalette::Window), kSkyBlue);
    QVERIFY(panel->autoFillBackground());
  }

  // Every control's parent, place, size, text, face and colour.
  void controls_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < Controls().size(); ++row) QTest::newRow(Controls()[row].name) << row;
  }
  void controls() {
    QFETCH(int, row);
    const Control& c = Controls()[row];
    TAboutBox box;
    auto* widget = box.findChild<QWidget*>(QLatin1String(c.name));
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget()->objectName(), QStringLiteral("pnlAbout"));
    QCOMPARE(widget->pos(), c.place);
    QCOMPARE(widget->isHidden(), QByteArray(c.name) == "DiodeCount");

    auto* label = qobject_cast<QLabel*>(widget);
    if (c.sizing == Sizing::Fixed) QCOMPARE(widget->size(), c.designSize);
    if (label == nullptr || c.family.isEmpty()) return;

    if (!c.text.isEmpty()) QCOMPARE(label->text(), c.text);
    QCOMPARE(label->font().family(), c.family);
    QCOMPARE(label->font().pixelSize(), c.characterHeight);
    QCOMPARE(label->font().bold(), c.bold);
    const QColor expectedColour = c.colour.value_or(QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(Hex(label->palette().color(label->foregroundRole())), Hex(expectedColour));
    QCOMPARE(label->autoFillBackground(), !c.transparent);
    if (c.family == QLatin1String("Arial")) {
      // Debian's stand-in for the face, with the Cyrillic letters.
      QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
    }

    if (c.sizing == Sizing::Text) {
      // Sized to its text: one line of the face, the whole text inside.
      const QFontMetrics metrics(label->font());
      // (a scalable face's fractional height may round up a pixel)
      QVERIFY2(label->height() >= metrics.height() && label->height() <= metrics.height() + 1,
               qPrintable(QString::number(label->height())));
      QVERIFY2(label->width() >= metrics.horizontalAdvance(label->text()), qPrintable(QString::number(label->width())));
      const bool designedText = !c.text.isEmpty() && QByteArray(c.name) != "Copyright";
      if (designedText && c.family == QLatin1String("MS Sans Serif") && dorvantel::test::BitmapSansSerifInUse()) {
        // In the window's own face a designed text takes its designed width.
        QCOMPARE(label->size(), c.designSize);
      }
    }
  }

  void creditLineIsShortAndRussian() {
    TAboutBox box;
    const QLabel* credit = box.findChild<QLabel*>(QStringLiteral("Label6"));
    QVERIFY(!credit->text().isEmpty());
    QVERIFY(credit->text().contains(QRegularExpression(QStringLiteral("[А-Яа-я]"))));
    QVERIFY2(credit->width() <= 160, qPrintable(credit->text()));
  }

  void informationIsFixedCentredAndWrapped() {
    TAboutBox box;
    const QLabel* information = box.findChild<QLabel*>(QStringLiteral("Information"));
    QVERIFY(information->wordWrap());
    QCOMPARE(information->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(information->size(), QSize(311, 33));
    QVERIFY(QFontInfo(information->font()).bold());
  }

  // Later controls lie over earlier ones.
  void drawingOrder() {
    TAboutBox box;
    QStringList stacked;
    for (QObject* child : box.findChild<QWidget*>(QStringLiteral("pnlAbout"))->children()) {
      if (child->isWidgetType()) stacked << child->objectName();
    }
    QStringList designed;
    for (const Control& c : Controls()) designed << QString::fromLatin1(c.name);
    QCOMPARE(stacked, designed);
  }

  void banner() {
    TAboutBox box;
    const QLabel* image = box.findChild<QLabel*>(QStringLiteral("Image1"));
    const QPixmap banner = image->pixmap();
    QVERIFY(!banner.isNull());
    QCOMPARE(banner.deviceIndependentSize().toSize(), QSize(330, 55));
    QCOMPARE(image->geometry(), QRect(2, 2, 330, 55));
  }

  // The margins are the key colour; the rest, the panel, is not.
  void onlyThePanelIsOpaque() {
    TAboutBox box;
    QCOMPARE(dorvantel::OpaqueRegion(box), QRegion(3, 3, 334, 166));
    const QImage drawn = Drawn(box);
    for (const QPoint p : {QPoint(0, 0), QPoint(2, 2), QPoint(339, 0), QPoint(337, 100), QPoint(0, 174),
                           QPoint(170, 169), QPoint(170, 174), QPoint(339, 174)}) {
      QCOMPARE(Hex(PixelAt(drawn, p)), Hex(kFuchsia));
    }
    QCOMPARE(Hex(PixelAt(drawn, kPanel + QPoint(300, 120))), Hex(kSkyBlue));
  }

  // A raised outer bevel: light top and left, dark bottom and right; inside
  // it a lowered one, the other way round.
  void panelBevels() {
    TAboutBox box;
    const QImage drawn = Drawn(box);
    const QString light = Hex(box.palette().color(QPalette::Light));
    const QString dark = Hex(box.palette().color(QPalette::Dark));
    QVERIFY(light != dark);
    const QRect outer(3, 3, 334, 166);
    QCOMPARE(Hex(PixelAt(drawn, outer.topLeft())), light);
    QCOMPARE(Hex(PixelAt(drawn, {outer.left(), 90})), light);
    QCOMPARE(Hex(PixelAt(drawn, {200, outer.top()})), light);
    QCOMPARE(Hex(PixelAt(drawn, {outer.right(), 90})), dark);
    QCOMPARE(Hex(PixelAt(drawn, {200, outer.bottom()})), dark);
    QCOMPARE(Hex(PixelAt(drawn, outer.bottomRight())), dark);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    QCOMPARE(Hex(PixelAt(drawn, {inner.left(), 90})), dark);
    QCOMPARE(Hex(PixelAt(drawn, {200, inner.bottom()})), light);
    QCOMPARE(Hex(PixelAt(drawn, {inner.right(), 90})), light);
    QCOMPARE(Hex(PixelAt(drawn, {inner.left() + 1, 90})), Hex(kSkyBlue));
  }

  // The raised line right under the banner: a light row over a dark one,
  // the rest of its area the panel's.
  void lineUnderTheBanner() {
    TAboutBox box;
    const QImage drawn = Drawn(box);
    const QPoint line = kPanel + QPoint(2, 57);
    for (const int x : {0, 165, 329}) {
      QCOMPARE(Hex(PixelAt(drawn, line + QPoint(x, 0))), Hex(box.palette().color(QPalette::Light)));
      QCOMPARE(Hex(PixelAt(drawn, line + QPoint(x, 1))), Hex(box.palette().color(QPalette::Dark)));
    }
    QCOMPARE(Hex(PixelAt(drawn, line + QPoint(2, 4))), Hex(kSkyBlue));
    QCOMPARE(Hex(PixelAt(drawn, line + QPoint(0, -1))),
             Hex(dorvantel::LoadPicture(QStringLiteral("banner"), 1).toImage().pixelColor(0, 54)));
  }

  // The orange title is drawn over the banner, which shows between its letters.
  void titleOverTheBanner() {
    TAboutBox box;
    const QImage drawn = Drawn(box);
    const QImage banner = dorvantel::LoadPicture(QStringLiteral("banner"), 1).toImage();
    const QLabel* title = box.findChild<QLabel*>(QStringLiteral("Label1"));
    const QRect area = title->geometry().translated(kPanel);
    int letterPixels = 0;
    int bannerPixels = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor pixel = drawn.pixelColor(x, y);
        if (pixel == kOrange) {
          ++letterPixels;
        } else {
          QCOMPARE(Hex(pixel), Hex(banner.pixelColor(x - kPanel.x() - 2, y - kPanel.y() - 2)));
          ++bannerPixels;
        }
      }
    }
    QVERIFY2(letterPixels > 100, qPrintable(QString::number(letterPixels)));
    QVERIFY(bannerPixels > letterPixels);
    // Away from the title the banner is drawn as it is.
    for (const QPoint p : {QPoint(0, 0), QPoint(200, 30), QPoint(329, 54)}) {
      QCOMPARE(Hex(drawn.pixelColor(kPanel + QPoint(2, 2) + p)), Hex(banner.pixelColor(p)));
    }
  }

  // The first text does not fit in one line: two lines, each centred.
  void informationTwoCentredLines() {
    TAboutBox box;
    const QImage drawn = Drawn(box);
    const QRect area = QRect(10, 64, 311, 33).translated(kPanel);
    const int lineHeight = QFontMetrics(box.findChild<QLabel*>(QStringLiteral("Information"))->font()).height();
    const QRect first(area.left(), area.top(), area.width(), lineHeight);
    const QRect second(area.left(), area.top() + lineHeight, area.width(), area.height() - lineHeight);
    for (const QRect& line : {first, second}) {
      const auto [left, right] = ColumnsWith(drawn, line, kNavy);
      QVERIFY2(left >= 0, "no navy text in a line");
      const int leftGap = left - area.left();
      const int rightGap = area.right() - right;
      QVERIFY2(std::abs(leftGap - rightGap) <= 3,
               qPrintable(QStringLiteral("gaps %1 and %2").arg(leftGap).arg(rightGap)));
    }
    // The second line is the short one.
    QVERIFY(ColumnsWith(drawn, second, kNavy).first > ColumnsWith(drawn, first, kNavy).first + 50);
  }

  // Bold in the window's face is drawn overstruck: a column of text pixels
  // is never alone.
  void boldLabelsAreOverstruck() {
    if (!dorvantel::test::BitmapSansSerifInUse()) QSKIP("the bitmap face is not installed");
    TAboutBox box;
    const QImage drawn = Drawn(box);
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    for (const char* name : {"Label2", "Label3"}) {
      const QRect area = box.findChild<QLabel*>(QLatin1String(name))->geometry().translated(kPanel);
      int textPixels = 0;
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
          if (drawn.pixelColor(x, y) != text) continue;
          ++textPixels;
          const bool hasNeighbour = drawn.pixelColor(x - 1, y) == text || drawn.pixelColor(x + 1, y) == text;
          QVERIFY2(hasNeighbour, qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(x).arg(y)));
        }
      }
      QVERIFY(textPixels > 50);
    }
  }
};

QTEST_MAIN(AboutLayoutTest)
#include "layout_test.moc"
