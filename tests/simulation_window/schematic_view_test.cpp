// The schematic painted: every part the circuit lists is drawn where the
// description puts it, with its values as captions.
#include <QImage>
#include <QtTest>

#include "simulation/supply_model.h"
#include "ui/simulation/schematic_view.h"

namespace dorvantel {
namespace {

using simulation::Symbol;

// The default design's supply (16 V, 4000 mA, 10 mV, 2200 uF), as the
// window would get it.
simulation::Circuit DefaultCircuit() {
  DesignValues v;
  v.output_voltage_V = 16;
  v.output_current_mA = 4000;
  v.ripple_mV = 10;
  v.secondary_voltage_V = 17.77;
  v.secondary_current_A = 4.44;
  v.secondary_power_W = 78.9;
  v.required_forward_current_A = 6.28;
  v.diode.forward_voltage_V = 1.1;
  v.diode.forward_current_A = 10;
  v.required_capacitance_uF = 2000;
  v.capacitor = StandardCapacitor{2200, 35};
  return simulation::SupplyFromDesign(v).circuit;
}

// The default design on the centre tap with the C-L-C filter: the widest
// drawing.
simulation::Circuit ClcCircuit() {
  simulation::Circuit c = DefaultCircuit();
  c.rectifier = simulation::Rectifier::CentreTap;
  c.filter.kind = simulation::Filter::Clc;
  c.filter.choke_H = 0.01;
  c.filter.choke_ohm = 0.12;
  c.filter.second_capacitance_F = c.filter.capacitance_F;
  return c;
}

// Some ink within `radius` pixels of `at`.
bool InkNear(const QImage& image, QPointF at, int radius) {
  const QColor paper = image.pixelColor(0, 0);
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      if (x * x + y * y > radius * radius) continue;
      const QPoint p = at.toPoint() + QPoint(x, y);
      if (image.rect().contains(p) && image.pixelColor(p) != paper) return true;
    }
  }
  return false;
}

}  // namespace

class SchematicViewTest : public QObject {
  Q_OBJECT

 private slots:
  void paintsEveryPartOfTheBridge() {
    SchematicView view;
    view.setSchematic(simulation::SchematicOf(DefaultCircuit(), "КД213А"), ',');
    view.resize(view.sizeHint());
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);

    const SchematicView::Drawn& drawn = view.drawn();
    QCOMPARE(drawn.count(Symbol::Diode), 4);
    QCOMPARE(drawn.count(Symbol::Winding), 1);
    QCOMPARE(drawn.count(Symbol::Capacitor), 1);
    QCOMPARE(drawn.count(Symbol::Resistor), 2);  // the ESR and the load
    QCOMPARE(drawn.grounds, 3);
    QCOMPARE(drawn.junctions, 1);

    // Ink on every part's symbol, at the middle of its terminals, nearer than
    // its leads end.
    for (const simulation::SchematicPart& part : view.schematic().parts) {
      const QPointF middle = (view.pixelOf(part.from) + view.pixelOf(part.to)) / 2;
      QVERIFY2(InkNear(image, middle, 5), qPrintable(QStringLiteral("nothing at %1, %2").arg(middle.x()).arg(middle.y())));
    }
    // ... and none far from everything: the corner of the paper.
    QVERIFY(!InkNear(image, QPointF(2, 2), 1));
  }

  // The values as the main window writes numbers: its separator, its units.
  void captionsAreTheValues() {
    SchematicView view;
    view.setSchematic(simulation::SchematicOf(DefaultCircuit(), "КД213А"), ',');
    view.resize(view.sizeHint());
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    const QStringList captions = view.drawn().captions;
    // The winding's EMF is the open-circuit one: 17.77 V rated, 10.7 % more.
    for (const char* expected : {"19,68 В", "50 Гц", "ESR 0,090 Ом", "C 2200 мкФ", "Rн 4,00 Ом", "КД213А"}) {
      QVERIFY2(captions.contains(QString::fromUtf8(expected)), qPrintable(captions.join(" | ")));
    }
    QVERIFY2(captions.filter(QStringLiteral("обмотка 0,4")).size() == 1, qPrintable(captions.join(" | ")));
  }

  // The filters with a choke: the inductor's turns on its axis, its
  // inductance and resistance as its caption, every part inked and every
  // caption within the view's size.
  void paintsTheChokeOfEachFilterWithIt_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("capacitors");
    QTest::newRow("lc") << static_cast<int>(simulation::Filter::ChokeInput) << 1;
    QTest::newRow("clc") << static_cast<int>(simulation::Filter::Clc) << 2;
  }
  void paintsTheChokeOfEachFilterWithIt() {
    QFETCH(int, filter);
    QFETCH(int, capacitors);
    simulation::Circuit c = DefaultCircuit();
    c.filter.kind = static_cast<simulation::Filter>(filter);
    c.filter.choke_H = 0.01;
    c.filter.choke_ohm = 0.12;
    c.filter.second_capacitance_F = 2200e-6;
    SchematicView view;
    view.setSchematic(simulation::SchematicOf(c, "КД213А"), ',');
    view.resize(view.sizeHint());
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    if (const QByteArray folder = qgetenv("DORVANTEL_SCHEMATIC_IMAGES"); !folder.isEmpty()) {
      image.save(QString::fromUtf8(folder) + QStringLiteral("/%1.png").arg(QString::fromUtf8(QTest::currentDataTag())));
    }
    const SchematicView::Drawn& drawn = view.drawn();
    QCOMPARE(drawn.count(Symbol::Inductor), 1);
    QCOMPARE(drawn.count(Symbol::Capacitor), capacitors);
    QVERIFY2(drawn.captions.contains(QStringLiteral("L 10 мГн")), qPrintable(drawn.captions.join(" | ")));
    QVERIFY2(drawn.captions.contains(QStringLiteral("0,120 Ом")), qPrintable(drawn.captions.join(" | ")));
    for (const simulation::SchematicPart& part : view.schematic().parts) {
      const QPointF middle = (view.pixelOf(part.from) + view.pixelOf(part.to)) / 2;
      QVERIFY2(InkNear(image, middle, 5), qPrintable(QStringLiteral("nothing at %1, %2").arg(middle.x()).arg(middle.y())));
      if (part.symbol != Symbol::Inductor) continue;
      // The turns (four of 12 pixels across 48) bulge above the axis, where
      // a plain wire leaves paper: the top of the third, drawn left to right.
      QVERIFY(InkNear(image, middle + QPointF(6, -6), 1));
      QVERIFY(!InkNear(image, middle + QPointF(6, -10), 1));
    }
    const QColor paper = image.pixelColor(0, 0);
    for (int x = 0; x < image.width(); ++x) QCOMPARE(image.pixelColor(x, 0), paper);
  }

  // Every caption lies within the size the view asks for: nothing cut off.
  void asksForRoomForAllItsCaptions() {
    SchematicView view;
    view.setSchematic(simulation::SchematicOf(DefaultCircuit(), "Нет вариантов"), ',');
    view.resize(view.sizeHint());
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    const QColor paper = image.pixelColor(0, 0);
    for (int x = 0; x < image.width(); ++x) {
      QCOMPARE(image.pixelColor(x, 0), paper);
      QCOMPARE(image.pixelColor(x, image.height() - 1), paper);
    }
    for (int y = 0; y < image.height(); ++y) {
      QCOMPARE(image.pixelColor(0, y), paper);
      QCOMPARE(image.pixelColor(image.width() - 1, y), paper);
    }
  }

  // Short of room (the widest drawing, C-L-C on the centre tap, beside the
  // window's tables on a 1024-pixel screen) the grid closes up and the
  // whole drawing still fits, captions and all; with room it keeps its
  // natural grid. At the smallest size the view asks for, nothing is cut.
  void closesUpTheGridWhereRoomIsShort() {
    SchematicView view;
    view.setSchematic(simulation::SchematicOf(ClcCircuit(), "КД213А"), ',');
    QVERIFY(view.minimumSizeHint().width() < view.sizeHint().width());

    double natural = 0;
    for (const QSize size : {view.sizeHint(), (view.sizeHint() + view.minimumSizeHint()) / 2, view.minimumSizeHint()}) {
      view.resize(size);
      QImage image(view.size(), QImage::Format_RGB32);
      view.render(&image);
      const SchematicView::Drawn& drawn = view.drawn();
      if (natural == 0) natural = drawn.unit;
      QVERIFY2(QRectF(view.rect()).contains(drawn.extent),
               qPrintable(QStringLiteral("%1×%2 at %3").arg(size.width()).arg(size.height()).arg(drawn.unit)));
      const QColor paper = image.pixelColor(0, 0);
      for (int y = 0; y < image.height(); ++y) {
        QCOMPARE(image.pixelColor(0, y), paper);
        QCOMPARE(image.pixelColor(image.width() - 1, y), paper);
      }
      QCOMPARE(drawn.count(Symbol::Inductor), 1);
    }
    QCOMPARE(natural, 34.0);
    QVERIFY2(view.drawn().unit < natural, qPrintable(QString::number(view.drawn().unit)));
  }
};

}  // namespace dorvantel

QTEST_MAIN(dorvantel::SchematicViewTest)
#include "schematic_view_test.moc"
