// The simulation window of the running program: F5 loads its module, the
// window follows the main window's inputs and diode choice and fits the
// smallest screen.
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLegendMarker>
#include <QLineSeries>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QProgressBar>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <sys/stat.h>
#include <iterator>

#include "simulation/topologies.h"
#include "tests/ui/ui_test_support.h"
#include "ui_unit1.h"

namespace dorvantel {
namespace {

QWidget* SimulationWindow() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == QLatin1String("SimulationWindow") && top->isVisible()) return top;
  }
  return nullptr;
}

// The simulated mean output voltage in the window's table.
double MeanOutput(QWidget* window) {
  auto* table = window->findChild<QTableWidget*>(QStringLiteral("figures"));
  return table->item(0, 1)->text().toDouble();
}

}  // namespace

namespace {

// The netlist that the window's «Схема для SPICE…» saves as `path`, typed
// into the save dialog as a user would; empty when nothing was saved.
QString SavedNetlist(QWidget* window, const QString& path) {
  QTimer::singleShot(300, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  });
  QPushButton* saveNetlist = nullptr;
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("Схема для SPICE…")) saveNetlist = button;
  }
  if (saveNetlist == nullptr) return {};
  saveNetlist->click();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace


namespace {

// The shipped parts tables that «Подобрать» searches, beside the catalog.
bool CopyPartsTables(const QString& folder) {
  for (const char* name : {"/capacitors.csv", "/capacitor_series.csv", "/transformers.csv", "/diode_surge.csv"}) {
    if (!QFile::copy(QStringLiteral(DORVANTEL_DATA) + QLatin1String(name), folder + QLatin1String(name))) return false;
  }
  return true;
}

// The window opened on 12 V, 1000 mA, 100 mV with its first figures shown.
QWidget* OpenOnTwelveVolts(test::StartedWindow& started) {
  started.window->show();
  started.ui().Edit1->setFieldText(QStringLiteral("12"));
  started.ui().Edit2->setFieldText(QStringLiteral("1000"));
  started.ui().Edit3->setFieldText(QStringLiteral("100"));
  started.ui().N11->trigger();
  QWidget* window = SimulationWindow();
  if (window == nullptr) return nullptr;
  QSignalSpy shown(window, SIGNAL(figuresShown()));
  if (!shown.wait(10000)) return nullptr;
  while (shown.wait(500)) {
  }
  return window;
}

// Presses «Подобрать» and waits for what the search ends with.
bool Propose(QWidget* window) {
  QSignalSpy ended(window, SIGNAL(proposalShown()));
  auto* propose = window->findChild<QPushButton*>(QStringLiteral("propose"));
  if (propose == nullptr || !propose->isEnabled()) return false;
  propose->click();
  return ended.wait(90000);
}

// The diodes each rectifier takes, as the parts list counts them.
int DiodesOf(simulation::Rectifier rectifier) {
  switch (rectifier) {
    case simulation::Rectifier::HalfWave:
      return 1;
    case simulation::Rectifier::CentreTap:
    case simulation::Rectifier::Doubler:
      return 2;
    default:
      return 4;
  }
}

// The parts list's rows by position ("C1", "VD1–VD4").
QMap<QString, int> PartRows(QTableWidget* parts) {
  QMap<QString, int> rows;
  for (int i = 0; i < parts->rowCount(); ++i) rows[parts->item(i, 0)->text()] = i;
  return rows;
}

// Answers the modal boxes of a save as a user would, until it goes:
// types `path` into the file dialog, confirms replacing a file, gives up
// waiting for a pipe's reader, and keeps the text of a failure's box. Each
// answer is queued: a box it opens runs its own loop, in which the timer
// must fire again.
class SaveAnswers : public QObject {
 public:
  explicit SaveAnswers(const QString& path) : path_(path) {
    connect(&timer_, &QTimer::timeout, this, &SaveAnswers::answer);
    timer_.start(100);
  }
  QStringList failures;

 private:
  void answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == answered_) return;
    answered_ = modal;
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      name->setText(path_);
      QMetaObject::invokeMethod(name, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
    } else if (auto* wait = qobject_cast<QProgressDialog*>(modal)) {
      QMetaObject::invokeMethod(wait, &QProgressDialog::cancel, Qt::QueuedConnection);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
        // Replace the existing file: the writer decides what may be replaced.
        QMetaObject::invokeMethod(yes, &QAbstractButton::click, Qt::QueuedConnection);
      } else {
        failures << box->text();
        QMetaObject::invokeMethod(box, &QWidget::close, Qt::QueuedConnection);
      }
    }
  }

  QString path_;
  QTimer timer_;
  QPointer<QWidget> answered_;
};

}  // namespace

class SimulationWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::addLibraryPath(QStringLiteral(DORVANTEL_MODULE_DIR)); }

  void f5OpensOneWindowThatFollowsTheInputs() {
    test::StartedWindow started;
    started.window->show();
    started.ui().N11->trigger();
    QWidget* window = SimulationWindow();
    QVERIFY2(window != nullptr, qPrintable(started.boxes.texts().join('\n')));
    QSignalSpy shown(window, SIGNAL(figuresShown()));
    QVERIFY(shown.wait(10000));

    // 16 V, 4 A from 2200 uF, the secondary's 17.77 V rated at full load
    // (19.68 V open-circuit): about a volt and a half above the design,
    // with volts of ripple and a warning.
    const double atFourAmperes = MeanOutput(window);
    QVERIFY2(atFourAmperes > 16 && atFourAmperes < 19, qPrintable(QString::number(atFourAmperes)));
    // The corners beside it: low mains lower, high mains with no load at the
    // EMF's peak (1.1 x 1.414 x 19.68 V), each corner only where it answers.
    auto* corners = window->findChild<QTableWidget*>(QStringLiteral("corners"));
    QVERIFY(corners != nullptr && corners->isVisible());
    QCOMPARE(corners->columnCount(), 4);
    QCOMPARE(corners->horizontalHeaderItem(1)->text(), QStringLiteral("Сеть −10 %\nC −20 %"));
    QCOMPARE(corners->horizontalHeaderItem(2)->text(), QStringLiteral("Сеть +10 %\nбез нагрузки"));
    QCOMPARE(corners->rowCount(), 7);
    QCOMPARE(corners->item(0, 0)->text(), QStringLiteral("Среднее выходное напряжение, В"));
    const double lowMains = corners->item(0, 1)->text().replace(',', '.').toDouble();
    QVERIFY2(lowMains > 10 && lowMains < atFourAmperes - 1, qPrintable(QString::number(lowMains)));
    QVERIFY(corners->item(0, 2)->text().isEmpty());
    QCOMPARE(corners->item(3, 0)->text(), QStringLiteral("Наибольшее выходное напряжение, В"));
    const double noLoad = corners->item(3, 2)->text().replace(',', '.').toDouble();
    QVERIFY2(std::abs(noLoad - 30.62) < 0.02, qPrintable(QString::number(noLoad)));
    // Every corner's highest voltage, the ratings being checked against the
    // highest of them.
    for (int column = 1; column <= 3; ++column) QVERIFY(!corners->item(3, column)->text().isEmpty());
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("warning"))->text().isEmpty());
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("figures"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("16"));
    // The calculation's column holds only what the calculation made: it
    // makes no conduction angle.
    QCOMPARE(table->item(8, 0)->text(), QStringLiteral("Угол проводимости диода, °"));
    QVERIFY(!table->item(8, 1)->text().isEmpty());
    QCOMPARE(table->item(8, 2)->text(), QString());
    // The simulated circuit is drawn beside its figures.
    auto* schematic = window->findChild<QWidget*>(QStringLiteral("schematic"));
    QVERIFY(schematic != nullptr && schematic->isVisible());
    const QImage drawing = schematic->grab().toImage();
    bool ink = false;
    for (int y = 0; y < drawing.height() && !ink; ++y) {
      for (int x = 0; x < drawing.width() && !ink; ++x) ink = drawing.pixelColor(x, y) != drawing.pixelColor(0, 0);
    }
    QVERIFY2(ink, "the schematic is blank");

    // Another load current: the recalculation reaches the window by itself,
    // the design's column and the model's.
    const QString diodeMeanAtFourAmperes = table->item(5, 1)->text();
    started.ui().Edit2->setFieldText(QStringLiteral("500"));
    QTRY_COMPARE_WITH_TIMEOUT(table->item(5, 2)->text(), started.text(Field::NeededForwardCurrent), 10000);
    QCOMPARE(table->item(5, 2)->text(), QStringLiteral("0.79"));
    QVERIFY(table->item(5, 1)->text() != diodeMeanAtFourAmperes);

    // F5 again brings the same window forward instead of a second one.
    started.ui().N11->trigger();
    QCOMPARE(SimulationWindow(), window);
    window->close();
    QTRY_VERIFY(SimulationWindow() == nullptr);
  }

  // The switch-on's tab: its first peak far above the steady state's, its
  // rows beside a plot that is drawn.
  void switchOnTabShowsTheFirstPeak() {
    test::StartedWindow started;
    started.window->show();
    started.ui().N11->trigger();
    QWidget* window = SimulationWindow();
    QVERIFY(window != nullptr);
    QSignalSpy shown(window, SIGNAL(figuresShown()));
    QVERIFY(shown.wait(10000));
    auto* plots = window->findChild<QTabWidget*>(QStringLiteral("plots"));
    QVERIFY(plots != nullptr);
    QCOMPARE(plots->count(), 2);
    QCOMPARE(plots->tabText(1), QStringLiteral("Включение"));
    plots->setCurrentIndex(1);
    auto* rows = window->findChild<QTableWidget*>(QStringLiteral("switchOnFigures"));
    QVERIFY(rows != nullptr && rows->isVisible());
    QCOMPARE(rows->item(0, 0)->text(), QStringLiteral("Первый пик тока диодов, А"));
    auto* figures = window->findChild<QTableWidget*>(QStringLiteral("figures"));
    const double steadyPeak = figures->item(4, 1)->text().toDouble();
    const double firstPeak = rows->item(0, 1)->text().toDouble();
    // 25 V of EMF peak over about 0.6 Ohm of loop into the empty 2200 uF.
    QVERIFY2(firstPeak > 3 * steadyPeak && firstPeak > 30, qPrintable(rows->item(0, 1)->text()));
    const QImage plot = window->findChild<QWidget*>(QStringLiteral("switchOn"))->grab().toImage();
    int inked = 0;
    for (int y = 0; y < plot.height(); y += 2) {
      for (int x = 0; x < plot.width(); x += 2) inked += plot.pixelColor(x, y) != plot.pixelColor(0, 0);
    }
    QVERIFY2(inked > 500, "the switch-on's plot is blank");
    window->close();
  }

  // With the shipped transformers beside the catalog, the window names the
  // part that carries the design, or says that none does.
  void transformerLineNamesThePartThatCarriesTheLoad() {
    test::StartedWindow started;
    QVERIFY(QFile::copy(QStringLiteral(DORVANTEL_DATA "/transformers.csv"), started.directory.path() + "/transformers.csv"));
    started.window->show();
    started.ui().N11->trigger();
    QWidget* window = SimulationWindow();
    QVERIFY(window != nullptr);
    QSignalSpy shown(window, SIGNAL(figuresShown()));
    QVERIFY(shown.wait(10000));
    auto* line = window->findChild<QLabel*>(QStringLiteral("transformer"));
    auto* warning = window->findChild<QLabel*>(QStringLiteral("warning"));
    QVERIFY(line != nullptr);
    // 16 V at 4 A takes over 100 VA; the table's parts give 7 and 12 VA:
    // the transformer to order instead.
    QTRY_VERIFY2_WITH_TIMEOUT(line->text().startsWith(QStringLiteral("Трансформатор под заказ: 18 В, ")),
                              qPrintable(line->text()), 10000);
    QVERIFY2(warning->text().contains(QStringLiteral("Ни один трансформатор из таблицы не подходит")),
             qPrintable(warning->text()));

    // 5 V at 1 A: FP12-950's two 6.3 V windings in parallel.
    started.ui().Edit1->setFieldText(QStringLiteral("5"));
    started.ui().Edit2->setFieldText(QStringLiteral("1000"));
    QTRY_VERIFY_WITH_TIMEOUT(line->text().startsWith(QStringLiteral(
                                 "Трансформатор FP12-950: 12 ВА, две обмотки параллельно, 6.30 В; загрузка ")),
                             10000);
    QVERIFY(line->isVisible());
    const QRegularExpressionMatch load =
        QRegularExpression(QStringLiteral("загрузка ([0-9.]+) %, ВА/Вт ([0-9.]+)")).match(line->text());
    QVERIFY2(load.hasMatch(), qPrintable(line->text()));
    const double percent = load.captured(1).toDouble(), factor = load.captured(2).toDouble();
    QVERIFY2(percent > 30 && percent <= 100, qPrintable(line->text()));
    QVERIFY2(factor > 1.2 && factor < 2, qPrintable(line->text()));
    QVERIFY2(line->text().contains(QStringLiteral("\nС ним: выход ")), qPrintable(line->text()));
    QVERIFY(!warning->text().contains(QStringLiteral("Ни один трансформатор")));
    QVERIFY2(warning->text().contains(QStringLiteral("оценён по мощности")), qPrintable(warning->text()));
    window->close();
  }

  // With the shipped capacitors beside the catalog, the window names the
  // part and its count that carry the ripple, with its endurance, and says
  // that the endurance holds within the rating.
  void capacitorLineNamesThePartThatCarriesTheRipple() {
    test::StartedWindow started;
    for (const char* name : {"/capacitors.csv", "/capacitor_series.csv"}) {
      QVERIFY(QFile::copy(QStringLiteral(DORVANTEL_DATA) + QLatin1String(name), started.directory.path() + QLatin1String(name)));
    }
    started.window->show();
    started.ui().N11->trigger();
    QWidget* window = SimulationWindow();
    QVERIFY(window != nullptr);
    auto* line = window->findChild<QLabel*>(QStringLiteral("capacitors"));
    QVERIFY(line != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!line->text().isEmpty(), 10000);
    const QRegularExpressionMatch part = QRegularExpression(QStringLiteral(
        "^Конденсатор фильтра: ([2-6]) × \\S.* ток пульсаций ([0-9.]+) А на каждый при допустимых ([0-9.]+) А на 100 Гц; "
        "ESR [0-9.]+ Ом; срок службы [0-9 ]+ ч при 40 °C$")).match(line->text());
    QVERIFY2(part.hasMatch(), qPrintable(line->text()));
    QVERIFY2(part.captured(2).toDouble() <= part.captured(3).toDouble(), qPrintable(line->text()));
    const QString warnings = window->findChild<QLabel*>(QStringLiteral("warning"))->text();
    QVERIFY2(warnings.contains(QStringLiteral("верен, пока ток пульсаций не больше допустимого")), qPrintable(warnings));
    QVERIFY2(!warnings.contains(QStringLiteral("больше допустимого для него (около")), qPrintable(warnings));
    window->close();
  }

  // A broken table is named among the warnings, with its path, line and
  // column, instead of its section vanishing without a word; a pipe in its
  // place is refused without waiting for a writer.
  void brokenTablesAreNamedAmongTheWarnings() {
    test::StartedWindow started;
    const QString folder = started.directory.path();
    QFile transformers(folder + QStringLiteral("/transformers.csv"));
    QVERIFY(transformers.open(QIODevice::WriteOnly));
    transformers.write("maker_series,name,construction,VA,primary_V,secondary_V,secondaries,secondary_A,"
                       "regulation_pct,off_load_V,source\nM,T1,EI,abc,230,14,1,3.57,,,sheet\n");
    transformers.close();
    QVERIFY(QDir(folder).mkdir(QStringLiteral("regulators.csv")));
    QVERIFY(::mkfifo(QFile::encodeName(folder + QStringLiteral("/diode_surge.csv")).constData(), 0644) == 0);
    started.window->show();
    started.ui().N11->trigger();
    QWidget* window = SimulationWindow();
    QVERIFY(window != nullptr);
    QSignalSpy shown(window, SIGNAL(figuresShown()));
    QVERIFY(shown.wait(10000));
    const QString warnings = window->findChild<QLabel*>(QStringLiteral("warning"))->text();
    QVERIFY2(warnings.contains(QStringLiteral("таблица трансформаторов %1/transformers.csv, строка 2, столбец VA: "
                                              "не число: \"abc\"").arg(folder)),
             qPrintable(warnings));
    QVERIFY2(warnings.contains(QStringLiteral("таблица стабилизаторов %1/regulators.csv: это папка").arg(folder)),
             qPrintable(warnings));
    QVERIFY2(warnings.contains(QStringLiteral("таблица ударных токов диодов %1/diode_surge.csv: это именованный канал")
                                   .arg(folder)),
             qPrintable(warnings));
    window->close();
  }

  // The regulator after the capacitor: «нет» at first and no figures; a
  // fixed part shows its figures at the corners, the spin stays off; an
  // adjustable part turns the spin on within its range, and its output is
  // the spin's.
  void regulatorChoiceShowsItsFigures() {
    test::StartedWindow started;
    QVERIFY(QFile::copy(QStringLiteral(DORVANTEL_DATA "/regulators.csv"),
                        started.directory.path() + QStringLiteral("/regulators.csv")));
    started.window->show();
    started.ui().Edit2->setFieldText(QStringLiteral("1000"));
    started.ui().N11->trigger();
    QWidget* window = SimulationWindow();
    QVERIFY(window != nullptr);
    QSignalSpy shown(window, SIGNAL(figuresShown()));
    QVERIFY(shown.wait(10000));
    auto* choice = window->findChild<QComboBox*>(QStringLiteral("regulator"));
    auto* spin = window->findChild<QDoubleSpinBox*>(QStringLiteral("regulatedV"));
    auto* figures = window->findChild<QTableWidget*>(QStringLiteral("regulatorFigures"));
    QVERIFY(choice != nullptr && spin != nullptr && figures != nullptr);
    QCOMPARE(choice->count(), 16);  // «нет» and the table's 15 rows
    QCOMPARE(choice->itemText(0), QStringLiteral("Стабилизатор: нет"));
    QVERIFY(!figures->isVisible());
    QVERIFY(!spin->isEnabled());

    choice->setCurrentIndex(choice->findText(QStringLiteral("Стабилизатор: L7812CV")));
    QTRY_VERIFY_WITH_TIMEOUT(figures->isVisible(), 10000);
    QVERIFY(!spin->isEnabled());
    QCOMPARE(figures->item(0, 1)->text(), QStringLiteral("L7812CV на 12 В"));
    QCOMPARE(figures->item(1, 1)->text(), QStringLiteral("2.00"));
    // The headroom is the low-mains trough of the corners' table less 12 V
    // and the 2 V dropout.
    auto* corners = window->findChild<QTableWidget*>(QStringLiteral("corners"));
    QCOMPARE(corners->item(1, 0)->text(), QStringLiteral("Наименьшее выходное напряжение, В"));
    const double trough = corners->item(1, 1)->text().toDouble();
    const double headroom = figures->item(2, 1)->text().toDouble();
    QVERIFY2(std::abs(headroom - (trough - 14)) < 0.011, qPrintable(figures->item(2, 1)->text()));
    QVERIFY2(figures->item(3, 1)->text().endsWith(QStringLiteral("(допустимо 35)")), qPrintable(figures->item(3, 1)->text()));
    QCOMPARE(figures->item(4, 1)->text(), QStringLiteral("1 (допустимо 1.5)"));
    // The high-mains, full-load mean less 12 V, times 1 A.
    const double fullLoadMean = corners->item(0, 3)->text().toDouble();
    QVERIFY2(std::abs(figures->item(5, 1)->text().toDouble() - (fullLoadMean - 12)) < 0.011,
             qPrintable(figures->item(5, 1)->text()));

    choice->setCurrentIndex(choice->findText(QStringLiteral("Стабилизатор: LM317T")));
    QTRY_COMPARE_WITH_TIMEOUT(figures->item(0, 1)->text(), QStringLiteral("LM317T на 5 В"), 10000);
    QVERIFY(spin->isEnabled());
    QCOMPARE(spin->minimum(), 1.2);
    QCOMPARE(spin->maximum(), 37.0);
    QCOMPARE(figures->item(1, 1)->text(), QStringLiteral("неизвестно"));  // no dropout in its datasheet
    spin->setValue(9);
    QTRY_COMPARE_WITH_TIMEOUT(figures->item(0, 1)->text(), QStringLiteral("LM317T на 9 В"), 10000);

    choice->setCurrentIndex(0);
    QTRY_VERIFY_WITH_TIMEOUT(!figures->isVisible(), 10000);
    QVERIFY(!spin->isEnabled());
    window->close();
  }

  // The rectifier's choice: the whole window follows it. Against the bridge,
  // the centre tap gives another mean output and each of its diodes blocks
  // both halves (about twice the reverse peak);
  // the half-wave's one diode carries the whole load current (about twice
  // the bridge diode's mean). The design's column stays the bridge's, the
  // drawing and the switch-on change, and the netlist saved is the chosen
  // circuit's.
  void rectifierChoiceIsFollowedByTheWholeWindow() {
    test::StartedWindow started;
    started.window->show();
    started.ui().N11->trigger();
    QWidget* window = SimulationWindow();
    QVERIFY(window != nullptr);
    QSignalSpy shown(window, SIGNAL(figuresShown()));
    QVERIFY(shown.wait(10000));
    auto* choice = window->findChild<QComboBox*>(QStringLiteral("rectifier"));
    QVERIFY(choice != nullptr && choice->isVisible());
    QCOMPARE(choice->count(), 5);
    QCOMPARE(choice->currentText(), QStringLiteral("Мост"));
    QCOMPARE(choice->itemText(1), QStringLiteral("Однополупериодный"));
    QCOMPARE(choice->itemText(2), QStringLiteral("Со средней точкой"));
    QCOMPARE(choice->itemData(2, Qt::ToolTipRole).toString(),
             QStringLiteral("двухполупериодный выпрямитель со средней точкой (два диода)"));

    auto* table = window->findChild<QTableWidget*>(QStringLiteral("figures"));
    auto* corners = window->findChild<QTableWidget*>(QStringLiteral("corners"));
    auto* switchOn = window->findChild<QTableWidget*>(QStringLiteral("switchOnFigures"));
    auto* schematic = window->findChild<QWidget*>(QStringLiteral("schematic"));
    QVERIFY(table != nullptr && corners != nullptr && switchOn != nullptr && schematic != nullptr);
    auto number = [](const QTableWidgetItem* item) { return item->text().toDouble(); };
    struct Seen {
      double mean, diodeMean, reversePeak, lowMainsMean, firstPeak;
      QString designedMean;
      QImage drawing;
    };
    auto seen = [&] {
      return Seen{number(table->item(0, 1)), number(table->item(5, 1)), number(table->item(7, 1)),
                  number(corners->item(0, 1)), number(switchOn->item(0, 1)), table->item(0, 2)->text(),
                  schematic->grab().toImage()};
    };
    auto choose = [&](const QString& text) {
      shown.clear();
      choice->setCurrentIndex(choice->findText(text));
      QVERIFY(shown.wait(10000));
      // A run that started before the choice may be shown first.
      while (shown.wait(500)) {
      }
    };
    QCOMPARE(table->item(7, 0)->text(), QStringLiteral("Обратное напряжение диода, В"));
    const Seen bridge = seen();

    choose(QStringLiteral("Со средней точкой"));
    const Seen tap = seen();
    // One diode drop less, but each half-winding, rated for less current,
    // has more resistance: a different mean.
    QVERIFY2(std::abs(tap.mean - bridge.mean) >= 0.05,
             qPrintable(QStringLiteral("%1 %2").arg(tap.mean).arg(bridge.mean)));
    QVERIFY2(tap.reversePeak > 1.7 * bridge.reversePeak && tap.reversePeak < 2.2 * bridge.reversePeak,
             qPrintable(QStringLiteral("%1 %2").arg(tap.reversePeak).arg(bridge.reversePeak)));
    QVERIFY2(std::abs(tap.diodeMean - bridge.diodeMean) < 0.1 * bridge.diodeMean,
             qPrintable(QStringLiteral("%1 %2").arg(tap.diodeMean).arg(bridge.diodeMean)));
    QCOMPARE(tap.designedMean, QStringLiteral("16"));
    QVERIFY(tap.lowMainsMean != bridge.lowMainsMean && tap.lowMainsMean < tap.mean);
    QVERIFY(tap.firstPeak != bridge.firstPeak);
    QVERIFY2(tap.drawing != bridge.drawing, "the schematic still shows the bridge");

    // The netlist saved through the real dialog is the centre tap's.
    const QString netlist = SavedNetlist(window, started.directory.path() + QStringLiteral("/tap.cir"));
    QVERIFY2(netlist.contains(QStringLiteral("\nD2 b out DTAP\n")) && netlist.contains(QStringLiteral("\nRW2 ")),
             qPrintable(netlist));
    QVERIFY2(!netlist.contains(QStringLiteral("DBRIDGE")) && !netlist.contains(QStringLiteral("\nD3 ")),
             qPrintable(netlist));

    choose(QStringLiteral("Однополупериодный"));
    const Seen half = seen();
    QVERIFY2(half.diodeMean > 1.8 * bridge.diodeMean && half.diodeMean < 2.2 * bridge.diodeMean,
             qPrintable(QStringLiteral("%1 %2").arg(half.diodeMean).arg(bridge.diodeMean)));
    QVERIFY2(half.mean < bridge.mean, qPrintable(QStringLiteral("%1 %2").arg(half.mean).arg(bridge.mean)));
    QCOMPARE(half.designedMean, QStringLiteral("16"));
    QVERIFY(half.drawing != bridge.drawing && half.drawing != tap.drawing);

    // The doubler: half the secondary's voltage, yet about the bridge's
    // output from its stack, each diode blocking about the output.
    choose(QStringLiteral("Удвоитель"));
    const Seen doubler = seen();
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Среднее выходное напряжение, В"));
    QVERIFY2(doubler.mean > 0.5 * bridge.mean && doubler.mean < 1.5 * bridge.mean,
             qPrintable(QStringLiteral("%1 %2").arg(doubler.mean).arg(bridge.mean)));
    QCOMPARE(doubler.designedMean, QStringLiteral("16"));
    QVERIFY(doubler.drawing != bridge.drawing && doubler.drawing != tap.drawing && doubler.drawing != half.drawing);

    // Back to the bridge: its own figures again.
    choose(QStringLiteral("Мост"));
    QCOMPARE(number(table->item(0, 1)), bridge.mean);
    QCOMPARE(number(table->item(7, 1)), bridge.reversePeak);
    window->close();
  }

  // The ± rails: the plot gets the negative rail's curve, the positive one
  // turned round at the same instant, and loses it again with another
  // rectifier; the table two lines for it after the positive rail's.
  void dualRailsArePlottedAndTabled() {
    test::StartedWindow started;
    started.window->show();
    started.ui().N11->trigger();
    QWidget* window = SimulationWindow();
    QVERIFY(window != nullptr);
    QSignalSpy shown(window, SIGNAL(figuresShown()));
    QVERIFY(shown.wait(10000));
    auto* choice = window->findChild<QComboBox*>(QStringLiteral("rectifier"));
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("figures"));
    QVERIFY(choice != nullptr && table != nullptr);
    QChart* chart = nullptr;
    for (QChartView* view : window->findChildren<QChartView*>()) {
      for (QAbstractSeries* series : view->chart()->series()) {
        if (series->name() == QStringLiteral("Выходное напряжение, В")) chart = view->chart();
      }
    }
    QVERIFY(chart != nullptr);
    auto named = [&](const QString& name) {
      for (QAbstractSeries* series : chart->series()) {
        if (series->name() == name) return qobject_cast<QLineSeries*>(series);
      }
      return static_cast<QLineSeries*>(nullptr);
    };
    QLineSeries* positive = named(QStringLiteral("Выходное напряжение, В"));
    QLineSeries* negative = named(QStringLiteral("Отрицательное плечо, В"));
    QVERIFY(positive != nullptr && negative != nullptr);
    auto legendShows = [&](QLineSeries* series) {
      const QList<QLegendMarker*> markers = chart->legend()->markers(series);
      return !markers.isEmpty() && markers.front()->isVisible();
    };
    QVERIFY(!negative->isVisible() && !legendShows(negative));
    const int bridgeRows = table->rowCount();

    shown.clear();
    choice->setCurrentIndex(choice->findText(QStringLiteral("Двуполярный ±")));
    QVERIFY(shown.wait(10000));
    while (shown.wait(500)) {
    }
    QVERIFY(negative->isVisible() && legendShows(negative));
    QCOMPARE(negative->count(), positive->count());
    QVERIFY(positive->count() > 100);
    for (int k = 0; k < positive->count(); k += 97) {
      QCOMPARE(negative->at(k).x(), positive->at(k).x());
      QCOMPARE(negative->at(k).y(), -positive->at(k).y());
    }
    QCOMPARE(table->rowCount(), bridgeRows + 2);
    QCOMPARE(table->item(4, 0)->text(), QStringLiteral("Среднее напряжение отрицательного плеча, В"));
    QCOMPARE(table->item(5, 0)->text(), QStringLiteral("Размах пульсаций отрицательного плеча, В"));
    QCOMPARE(table->item(4, 1)->text().toDouble(), -table->item(0, 1)->text().toDouble());
    QCOMPARE(table->item(5, 1)->text(), table->item(1, 1)->text());
    QCOMPARE(table->item(4, 2)->text(), QStringLiteral("-16"));

    shown.clear();
    choice->setCurrentIndex(choice->findText(QStringLiteral("Мост")));
    QVERIFY(shown.wait(10000));
    while (shown.wait(500)) {
    }
    QVERIFY(!negative->isVisible() && !legendShows(negative));
    QCOMPARE(table->rowCount(), bridgeRows);
    window->close();
  }

  // The filter's choice: every filter the simulation knows, the capacitor
  // first. The CRC filter's second capacitor takes ripple off; the design's
  // column and the rectifier stay; the drawing and the saved netlist are the
  // CRC's.
  void filterChoiceIsFollowedByTheWholeWindow() {
    test::StartedWindow started;
    started.window->show();
    started.ui().N11->trigger();
    QWidget* window = SimulationWindow();
    QVERIFY(window != nullptr);
    QSignalSpy shown(window, SIGNAL(figuresShown()));
    QVERIFY(shown.wait(10000));
    auto* choice = window->findChild<QComboBox*>(QStringLiteral("filter"));
    QVERIFY(choice != nullptr && choice->isVisible());
    QCOMPARE(choice->count(), static_cast<int>(std::size(simulation::kFilters)));
    QCOMPARE(choice->currentText(), QStringLiteral("Фильтр C"));
    QVERIFY(choice->findText(QStringLiteral("Фильтр CRC")) > 0);

    auto* table = window->findChild<QTableWidget*>(QStringLiteral("figures"));
    auto* schematic = window->findChild<QWidget*>(QStringLiteral("schematic"));
    auto number = [&](int row) { return table->item(row, 1)->text().toDouble(); };
    const double mean = number(0), ripple = number(1);
    const QImage drawing = schematic->grab().toImage();

    shown.clear();
    choice->setCurrentIndex(choice->findText(QStringLiteral("Фильтр CRC")));
    QVERIFY(shown.wait(10000));
    while (shown.wait(500)) {
    }
    // At the defaults the capacitor is small for 4 A (about 10 V of ripple):
    // the second capacitor still takes a good part of it off, and the mean
    // moves with the waveform's shape.
    QVERIFY2(std::abs(number(0) - mean) >= 0.05, qPrintable(QStringLiteral("%1 %2").arg(number(0)).arg(mean)));
    QVERIFY2(number(1) < 0.7 * ripple, qPrintable(QStringLiteral("%1 %2").arg(number(1)).arg(ripple)));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("16"));
    QVERIFY2(schematic->grab().toImage() != drawing, "the schematic still shows the capacitor alone");

    const QString netlist = SavedNetlist(window, started.directory.path() + QStringLiteral("/crc.cir"));
    QVERIFY2(netlist.contains(QStringLiteral("\nRF rect out ")) && netlist.contains(QStringLiteral("\nD1 d1 rect DBRIDGE\n")),
             qPrintable(netlist));

    // A choke input cannot follow the doubler's pair of capacitors: with the
    // doubler it is greyed out, and where it was chosen the capacitor takes
    // its place; with the bridge again it can be chosen.
    auto* rectifier = window->findChild<QComboBox*>(QStringLiteral("rectifier"));
    auto* items = qobject_cast<QStandardItemModel*>(choice->model());
    QVERIFY(items != nullptr);
    const int chokeInput = choice->findText(QStringLiteral("Фильтр LC"));
    QVERIFY(chokeInput > 0);
    choice->setCurrentIndex(chokeInput);
    rectifier->setCurrentIndex(rectifier->findText(QStringLiteral("Удвоитель")));
    QCOMPARE(choice->currentText(), QStringLiteral("Фильтр C"));
    QVERIFY(!items->item(chokeInput)->isEnabled());
    QVERIFY(items->item(choice->findText(QStringLiteral("Фильтр CLC")))->isEnabled());
    shown.clear();
    QVERIFY(shown.wait(10000));
    while (shown.wait(500)) {
    }
    auto* warning = window->findChild<QLabel*>(QStringLiteral("warning"));
    QVERIFY2(!warning->text().contains(QStringLiteral("cannot")), qPrintable(warning->text()));
    rectifier->setCurrentIndex(rectifier->findText(QStringLiteral("Мост")));
    QVERIFY(items->item(chokeInput)->isEnabled());
    window->close();
  }

  // The transformer's line follows the rectifier: the centre tap takes a
  // pair of windings in series with the joint as the tap.
  void transformerLineFollowsTheRectifier() {
    test::StartedWindow started;
    QVERIFY(QFile::copy(QStringLiteral(DORVANTEL_DATA "/transformers.csv"), started.directory.path() + "/transformers.csv"));
    started.window->show();
    started.ui().Edit1->setFieldText(QStringLiteral("5"));
    started.ui().Edit2->setFieldText(QStringLiteral("500"));
    started.ui().N11->trigger();
    QWidget* window = SimulationWindow();
    QVERIFY(window != nullptr);
    auto* line = window->findChild<QLabel*>(QStringLiteral("transformer"));
    QTRY_VERIFY_WITH_TIMEOUT(line->text().contains(QStringLiteral("параллельно")), 10000);
    auto* choice = window->findChild<QComboBox*>(QStringLiteral("rectifier"));
    choice->setCurrentIndex(choice->findText(QStringLiteral("Со средней точкой")));
    QTRY_VERIFY2_WITH_TIMEOUT(line->text().contains(QStringLiteral("две обмотки последовательно, средняя точка")),
                              qPrintable(line->text()), 10000);
    window->close();
  }

  // «Подобрать» on 12 V, 1 A, 100 mV: a design that passes is shown, its
  // rectifier and filter chosen in the window, its figures within the
  // requirements, and its parts listed.
  void proposeShowsADesignThatPasses() {
    test::StartedWindow started;
    QVERIFY(CopyPartsTables(started.directory.path()));
    QWidget* window = OpenOnTwelveVolts(started);
    QVERIFY(window != nullptr);
    auto* plots = window->findChild<QTabWidget*>(QStringLiteral("plots"));
    QCOMPARE(plots->count(), 2);  // no parts list before a proposal
    QVERIFY(Propose(window));

    auto* line = window->findChild<QLabel*>(QStringLiteral("proposal"));
    QVERIFY(line->isVisible());
    QVERIFY2(line->text().startsWith(QStringLiteral("Предложение: ")), qPrintable(line->text()));
    QVERIFY2(line->text().contains(QStringLiteral("Потери при номинальной сети: ")), qPrintable(line->text()));
    // The rectifier's choice is the proposal's: its full name in the title.
    auto* rectifier = window->findChild<QComboBox*>(QStringLiteral("rectifier"));
    const QString rectifierName = rectifier->itemData(rectifier->currentIndex(), Qt::ToolTipRole).toString();
    QVERIFY2(line->text().section('\n', 0, 0).contains(rectifierName),
             qPrintable(rectifierName + QStringLiteral(" / ") + line->text()));

    // Every requirement met, as the search checked it.
    auto* requirements = window->findChild<QTableWidget*>(QStringLiteral("requirements"));
    QVERIFY(requirements->rowCount() >= 8);
    for (int i = 0; i < requirements->rowCount(); ++i) {
      QVERIFY2(requirements->item(i, 3)->text() == QStringLiteral("выполнено"),
               qPrintable(requirements->item(i, 0)->text()));
    }
    // And as the window shows it: the mean within 12 V +-5 %, the swing at
    // low mains within twice the 100 mV amplitude.
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("figures"));
    QVERIFY2(std::abs(MeanOutput(window) - 12) <= 0.6, qPrintable(table->item(0, 1)->text()));
    auto* corners = window->findChild<QTableWidget*>(QStringLiteral("corners"));
    int swingRow = -1;
    for (int i = 0; i < corners->rowCount(); ++i) {
      if (corners->item(i, 0)->text().startsWith(QStringLiteral("Размах пульсаций"))) swingRow = i;
    }
    QVERIFY(swingRow >= 0);
    QVERIFY2(corners->item(swingRow, 1)->text().toDouble() <= 0.2, qPrintable(corners->item(swingRow, 1)->text()));

    // The parts list, shown at once, agrees with the circuit chosen.
    auto* parts = window->findChild<QTableWidget*>(QStringLiteral("partsList"));
    QCOMPARE(plots->count(), 3);
    QVERIFY(parts->isVisible());
    const QMap<QString, int> rows = PartRows(parts);
    QVERIFY2(rows.contains(QStringLiteral("T1")) && rows.contains(QStringLiteral("C1")), qPrintable(QStringList(rows.keys()).join(' ')));
    const auto chosen = static_cast<simulation::Rectifier>(rectifier->currentData().toInt());
    int diodes = 0;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
      if (row.key().startsWith(QStringLiteral("VD"))) diodes = parts->item(row.value(), 3)->text().toInt();
    }
    QCOMPARE(diodes, DiodesOf(chosen));
    auto* filter = window->findChild<QComboBox*>(QStringLiteral("filter"));
    const auto filterChosen = static_cast<simulation::Filter>(filter->currentData().toInt());
    QCOMPARE(rows.contains(QStringLiteral("R1")), filterChosen == simulation::Filter::Crc);
    QCOMPARE(rows.contains(QStringLiteral("L1")),
             filterChosen == simulation::Filter::Clc || filterChosen == simulation::Filter::ChokeInput);
    QCOMPARE(rows.contains(QStringLiteral("C2")),
             filterChosen == simulation::Filter::Crc || filterChosen == simulation::Filter::Clc);
    QVERIFY(!parts->item(rows[QStringLiteral("C1")], 5)->text().isEmpty());  // the part's page
    QVERIFY(window->findChild<QPushButton*>(QStringLiteral("saveBillOfMaterials"))->isEnabled());
    window->close();
  }

  // The parts list saved as CSV through the save dialog; a named pipe that
  // nobody reads is not replaced by a file, and the failure is said.
  void partsListSavesAsCsv() {
    test::StartedWindow started;
    QVERIFY(CopyPartsTables(started.directory.path()));
    QWidget* window = OpenOnTwelveVolts(started);
    QVERIFY(window != nullptr);
    QVERIFY(Propose(window));
    auto* parts = window->findChild<QTableWidget*>(QStringLiteral("partsList"));
    const QMap<QString, int> rows = PartRows(parts);
    QVERIFY(rows.contains(QStringLiteral("C1")));
    const QString capacitor = parts->item(rows[QStringLiteral("C1")], 1)->text();
    const QString source = parts->item(rows[QStringLiteral("C1")], 5)->text();
    auto* save = window->findChild<QPushButton*>(QStringLiteral("saveBillOfMaterials"));

    const QString path = started.directory.path() + QStringLiteral("/parts.csv");
    {
      SaveAnswers answers(path);
      save->click();
      QVERIFY2(answers.failures.isEmpty(), qPrintable(answers.failures.join('\n')));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.front(), QStringLiteral("Позиция,Деталь,Производитель,Количество,Чем выбрана,Источник"));
    QCOMPARE(lines.size(), parts->rowCount() + 2);  // the header, the rows, the empty end
    const QStringList c1 = lines.filter(QRegularExpression(QStringLiteral("^C1,")));
    QCOMPARE(c1.size(), 1);
    QVERIFY2(c1.front().startsWith(QStringLiteral("C1,%1,").arg(capacitor)), qPrintable(c1.front()));
    // The figure that chose it, and its datasheet last, quoted for its commas.
    QVERIFY2(c1.front().contains(QStringLiteral(" мкФ × ")), qPrintable(c1.front()));
    QVERIFY(!source.isEmpty());
    QVERIFY2(c1.front().endsWith(source.contains(',') ? '"' + source + '"' : source), qPrintable(c1.front()));

    const QString pipe = started.directory.path() + QStringLiteral("/pipe.csv");
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0644) == 0);
    {
      SaveAnswers answers(pipe);
      save->click();
      QCOMPARE(answers.failures.size(), 1);
      QVERIFY2(answers.failures.front().contains(QStringLiteral("никакая программа не читает")),
               qPrintable(answers.failures.front()));
    }
    struct stat status {};
    QVERIFY(::stat(QFile::encodeName(pipe).constData(), &status) == 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    window->close();
  }

  // A change of the main window's inputs, or of a choice in the window,
  // leaves the proposal for the simulation of what is chosen.
  void aChangeLeavesTheProposal() {
    test::StartedWindow started;
    QVERIFY(CopyPartsTables(started.directory.path()));
    QWidget* window = OpenOnTwelveVolts(started);
    QVERIFY(window != nullptr);
    auto* line = window->findChild<QLabel*>(QStringLiteral("proposal"));
    auto* plots = window->findChild<QTabWidget*>(QStringLiteral("plots"));
    auto* save = window->findChild<QPushButton*>(QStringLiteral("saveBillOfMaterials"));
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("figures"));
    QVERIFY(Propose(window));
    QVERIFY(line->isVisible() && save->isEnabled());

    QSignalSpy shown(window, SIGNAL(figuresShown()));
    started.ui().Edit2->setFieldText(QStringLiteral("500"));
    QTRY_VERIFY(!line->isVisible());
    QVERIFY(!save->isEnabled());
    QCOMPARE(plots->count(), 2);
    // The window simulates its choices (now the proposal's circuit) again,
    // on the new design: its figures, or why that circuit fails at 500 mA.
    auto* warning = window->findChild<QLabel*>(QStringLiteral("warning"));
    QTRY_VERIFY_WITH_TIMEOUT(
        !shown.isEmpty() || warning->text().startsWith(QStringLiteral("Схему не удалось промоделировать")), 10000);
    if (!shown.isEmpty()) {
      QTRY_COMPARE_WITH_TIMEOUT(table->item(5, 2)->text(), started.text(Field::NeededForwardCurrent), 10000);
    }

    QVERIFY(Propose(window));
    QVERIFY(line->isVisible());
    auto* mains = window->findChild<QComboBox*>(QStringLiteral("mains"));
    mains->setCurrentIndex(1 - mains->currentIndex());
    QVERIFY(!line->isVisible());
    QCOMPARE(plots->count(), 2);
    window->close();
  }

  // «Отмена» stops the search: nothing proposed, the choices and figures as
  // they were, «Подобрать» ready again.
  void cancelLeavesTheWindowAsItWas() {
    test::StartedWindow started;
    QVERIFY(CopyPartsTables(started.directory.path()));
    QWidget* window = OpenOnTwelveVolts(started);
    QVERIFY(window != nullptr);
    auto* rectifier = window->findChild<QComboBox*>(QStringLiteral("rectifier"));
    auto* filter = window->findChild<QComboBox*>(QStringLiteral("filter"));
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("figures"));
    auto* propose = window->findChild<QPushButton*>(QStringLiteral("propose"));
    auto* cancel = window->findChild<QPushButton*>(QStringLiteral("cancelProposal"));
    auto* progress = window->findChild<QProgressBar*>(QStringLiteral("proposalProgress"));
    QVERIFY(propose != nullptr && cancel != nullptr && progress != nullptr);
    QVERIFY(!cancel->isVisible() && !progress->isVisible());
    const int rectifierBefore = rectifier->currentIndex(), filterBefore = filter->currentIndex();
    const QString meanBefore = table->item(0, 1)->text();

    QSignalSpy ended(window, SIGNAL(proposalShown()));
    propose->click();
    QVERIFY(cancel->isVisible() && progress->isVisible());
    QVERIFY(!propose->isEnabled());
    cancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible(), 30000);
    QVERIFY(!cancel->isVisible());
    QVERIFY(propose->isEnabled());
    QTest::qWait(500);
    QCOMPARE(ended.count(), 0);
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("proposal"))->isVisible());
    QCOMPARE(window->findChild<QTabWidget*>(QStringLiteral("plots"))->count(), 2);
    QCOMPARE(rectifier->currentIndex(), rectifierBefore);
    QCOMPARE(filter->currentIndex(), filterBefore);
    QCOMPARE(table->item(0, 1)->text(), meanBefore);
    window->close();
  }

  // With its figures and warnings shown, the window fits the smallest screen
  // the users have, whole and readable: no column of the table scrolled away,
  // no warning line cut off.
  // The regulator's figures shown too, the longest name chosen, and the
  // ± rails with the C-L-C filter, whose drawing is the largest and whose
  // table the longest.
  void fitsTheSmallestScreen() {
    const QSize smallest(1024, 768);
    test::StartedWindow started;
    QVERIFY(QFile::copy(QStringLiteral(DORVANTEL_DATA "/regulators.csv"),
                        started.directory.path() + QStringLiteral("/regulators.csv")));
    started.window->show();
    started.ui().N11->trigger();
    QWidget* window = SimulationWindow();
    QVERIFY(window != nullptr);
    QSignalSpy shown(window, SIGNAL(figuresShown()));
    QVERIFY(shown.wait(10000));
    auto* choice = window->findChild<QComboBox*>(QStringLiteral("regulator"));
    choice->setCurrentIndex(choice->findText(QStringLiteral("Стабилизатор: LM1085IT-ADJ")));
    auto* rectifier = window->findChild<QComboBox*>(QStringLiteral("rectifier"));
    rectifier->setCurrentIndex(rectifier->findText(QStringLiteral("Двуполярный ±")));
    // The C-L-C filter's drawing is the widest.
    auto* filter = window->findChild<QComboBox*>(QStringLiteral("filter"));
    filter->setCurrentIndex(filter->findText(QStringLiteral("Фильтр CLC")));
    QVERIFY(filter->currentIndex() > 0);
    auto* figures = window->findChild<QTableWidget*>(QStringLiteral("figures"));
    // The ± rails' diodes each block both halves: twice the bridge's 23 V,
    // two rows further down for the negative rail's.
    QTRY_VERIFY_WITH_TIMEOUT(figures->rowCount() == 16 && figures->item(9, 1)->text().toDouble() > 40, 10000);
    auto* regulatorFigures = window->findChild<QTableWidget*>(QStringLiteral("regulatorFigures"));
    QTRY_VERIFY_WITH_TIMEOUT(regulatorFigures->isVisible(), 10000);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();  // the layout takes up the figures

    for (const auto& [what, size] : {std::pair{"minimum size hint", window->minimumSizeHint()},
                                     std::pair{"minimum size", window->minimumSize()},
                                     std::pair{"frame", window->frameGeometry().size()}}) {
      QVERIFY2(size.width() <= smallest.width() && size.height() <= smallest.height(),
               qPrintable(QStringLiteral("%1 %2×%3").arg(what).arg(size.width()).arg(size.height())));
    }
    // Where the screen has that room (the X11 run at 1024×768), the whole
    // frame lies on it.
    const QRect screen = window->screen()->availableGeometry();
    if (screen.width() >= smallest.width() && screen.height() >= smallest.height()) {
      QVERIFY(screen.contains(window->frameGeometry()));
    }

    auto* table = window->findChild<QTableWidget*>(QStringLiteral("figures"));
    QVERIFY(table->horizontalHeader()->length() <= table->viewport()->width());
    // The schematic whole, captions and all: at least the size at which
    // its closed-up grid fits.
    auto* schematic = window->findChild<QWidget*>(QStringLiteral("schematic"));
    QVERIFY2(schematic->width() >= schematic->minimumSizeHint().width() &&
                 schematic->height() >= schematic->minimumSizeHint().height(),
             qPrintable(QStringLiteral("%1×%2").arg(schematic->width()).arg(schematic->height())));
    QVERIFY(regulatorFigures->horizontalHeader()->length() <= regulatorFigures->viewport()->width());
    auto* warning = window->findChild<QLabel*>(QStringLiteral("warning"));
    QVERIFY(warning->text().contains('\n'));
    const int wrappedHeight = warning->heightForWidth(warning->width());
    QVERIFY2(warning->height() >= wrappedHeight,
             qPrintable(QStringLiteral("%1 < %2").arg(warning->height()).arg(wrappedHeight)));
    window->close();
  }
};

}  // namespace dorvantel

DORVANTEL_UI_TEST_MAIN(dorvantel::SimulationWindowTest)
#include "simulation_window_test.moc"
