// The windows in the language that the desktop chooses: ctest runs this under
// LANG=en_US.UTF-8 and under LANG=ru_RU.UTF-8. Every control's text speaks
// that language; every caption fits the box that the layout gives it at the
// window's font (up to the next control on its row, inside its frame), on
// several designs; the group titles, the menu, the schematic's captions, the
// About box's cycling lines and the simulation window's table and warnings
// too.
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <set>

#include "report/write_report.h"
#include "tests/ui/ui_test_support.h"
#include "ui/about/unit2.h"
#include "ui/base/window_language.h"
#include "ui/widgets/auto_label.h"
#include "ui/widgets/group_box.h"
#include "ui/widgets/schematic_caption.h"
#include "ui_unit1.h"

using namespace dorvantel;
using namespace dorvantel::test;

namespace {

// The least room between a caption and the next control on its row; the
// Russian layout keeps at least 5 pixels.
constexpr int kGap = 4;

// Cyrillic in `text`, but for the names of diode types, which the catalog
// spells as it does in any language.
bool HasRussianWords(QString text, const QStringList& names = {}) {
  for (const QString& name : names) text.remove(name);
  static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  return text.contains(cyrillic);
}

// The right edge that a label's text may reach: the next visible control
// of its parent whose row it shares, less the gap, or else the parent's
// inner edge.
int RoomRightOf(const QWidget& label) {
  const QWidget& parent = *label.parentWidget();
  int right = parent.contentsRect().right();
  for (QWidget* other : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == &label || !other->isVisible()) continue;
    const QRect g = other->geometry();
    if (g.bottom() < label.y() || g.top() > label.geometry().bottom() || g.left() <= label.x()) continue;
    right = std::min(right, g.left() - kGap);
  }
  return right;
}

QWidget* SimulationWindow() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == QLatin1String("SimulationWindow") && top->isVisible()) return top;
  }
  return nullptr;
}

struct Design {
  const char* volts;
  const char* milliamps;
  const char* millivolts;
};
// The usual one, the largest figures (no standard capacitor), the smallest,
// and one in between with long figures.
constexpr Design kDesigns[] = {{"16", "4000", "10"}, {"100", "10000", "1"}, {"1", "100", "1000"}, {"48", "9900", "3"}};

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private:
  words::Language language_ = words::Language::Russian;
  bool english() const { return language_ == words::Language::English; }

  // The names of the fitting diode types of the window, which stay as the
  // catalog writes them.
  static QStringList DiodeNames(const StartedWindow& started) {
    QStringList names;
    for (int i = 0; i < started.ui().diodsel->count(); ++i) names << started.ui().diodsel->itemText(i);
    return names;
  }

  static void SetDesign(StartedWindow& started, const Design& design) {
    started.ui().Edit1->setFieldText(QString::fromLatin1(design.volts));
    started.ui().Edit2->setFieldText(QString::fromLatin1(design.milliamps));
    started.ui().Edit3->setFieldText(QString::fromLatin1(design.millivolts));
  }

 private slots:
  void initTestCase() {
    // The desktop's language, as the program's entry reads it; the compiled
    // translation from the build folder, the test's own folder having none.
    const words::Language desktop = words::ProgramLanguage(std::vector<std::string>{});
    language_ = SpeakWindowLanguage(*qApp, desktop, {DORVANTEL_BUILD_DATA});
    QCOMPARE(language_, desktop);
    QCoreApplication::addLibraryPath(QStringLiteral(DORVANTEL_BUILD_DATA));
    qInfo("window language: %s", words::LanguageCode(language_).data());
  }

  void controlsSpeakTheLanguage() {
    StartedWindow started;
    started.window->show();
    const QStringList names = DiodeNames(started);
    QStringList texts;
    for (const QLabel* label : started.window->findChildren<QLabel*>()) texts << label->text() << label->toolTip();
    for (const QGroupBox* box : started.window->findChildren<QGroupBox*>()) texts << box->title();
    for (const QAction* action : started.window->findChildren<QAction*>()) texts << action->text();
    for (const QMenu* menu : started.window->findChildren<QMenu*>()) texts << menu->title();
    texts << started.ui().diodsel->placeholderText();
    for (const QString& text : texts) QCOMPARE(HasRussianWords(text, names), !english() && HasRussianWords(text));
    bool anyRussian = false;
    for (const QString& text : texts) anyRussian = anyRussian || HasRussianWords(text, names);
    QCOMPARE(anyRussian, !english());

    // A few of them word for word.
    QCOMPARE(started.ui().GroupBox1->title(),
             english() ? QStringLiteral("Input data") : QStringLiteral("Входные данные"));
    QCOMPARE(started.ui().lblVolt->text(), english() ? QStringLiteral("Rectifier output voltage (V) :")
                                                     : QStringLiteral("Напряжение на выходе выпрямителя (В) :"));
    QCOMPARE(started.ui().Label13->text(), english() ? QStringLiteral("Secondary voltage (V) :")
                                                     : QStringLiteral("Напр. на втор. обм. трансформ.  (В) :"));
    QCOMPARE(started.ui().N11->text(),
             english() ? QStringLiteral("Check the design…") : QStringLiteral("Проверить расчет…"));
    QCOMPARE(started.text(Field::NeededCapacitorVoltage),
             english() ? QStringLiteral("at least 25.13") : QStringLiteral("не менее 25.13"));
    QCOMPARE(started.text(Field::StandardCapacitor),
             english() ? QStringLiteral("2200 µF / 35 V") : QStringLiteral("2200 мкФ х 35 В"));
    QCOMPARE(started.text(Field::SecondaryVoltageCaption),
             english() ? QStringLiteral("17.77 V") : QStringLiteral("17.77 В"));

    // The report and the help follow the window.
    QCOMPARE(ReportFileCodePage(), english() ? ReportCodePage::Utf8 : ReportCodePage::Windows1251);
    QCOMPARE(HelpDocument(), english() ? QStringLiteral("Help/en/Help.chm") : QStringLiteral("Help/Help.chm"));
  }

  void everyCaptionFitsItsBox() {
    StartedWindow started;
    started.window->show();
    for (const Design& design : kDesigns) {
      SetDesign(started, design);
      const QString where = QStringLiteral("%1 V %2 mA %3 mV: ").arg(design.volts, design.milliamps, design.millivolts);
      for (const char* name : {"GroupBox1", "GroupBox6", "GroupBox4", "GroupBox5"}) {
        const auto* box = started.window->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY(box != nullptr);
        for (const TAutoLabel* label : box->findChildren<TAutoLabel*>(Qt::FindDirectChildrenOnly)) {
          const int right = label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text()) - 1;
          QVERIFY2(right <= RoomRightOf(*label),
                   qPrintable(where + label->objectName() + " «" + label->text() + "» reaches " +
                              QString::number(right) + ", its box ends at " + QString::number(RoomRightOf(*label))));
          QVERIFY2(label->geometry().bottom() <= box->contentsRect().bottom(), qPrintable(label->objectName()));
        }
      }
      for (const TGroupBox* box : started.window->findChildren<TGroupBox*>()) {
        // The title stands on the frame, a few pixels in from each side.
        const int title = QFontMetrics(box->font()).horizontalAdvance(box->title());
        QVERIFY2(title + 16 <= box->width(), qPrintable(box->objectName() + " «" + box->title() + "»"));
      }
      // The schematic's captions stay on the picture and clear of each other.
      const QWidget* picture = started.ui().Image1;
      const QList<TSchematicCaption*> captions = started.window->findChildren<TSchematicCaption*>();
      QCOMPARE(captions.size(), 6);
      for (const TSchematicCaption* caption : captions) {
        const QString what = where + caption->objectName() + " «" + caption->text() + "»";
        QVERIFY2(picture->geometry().contains(caption->geometry()), qPrintable(what));
        QVERIFY2(QFontMetrics(caption->font()).horizontalAdvance(caption->text()) <= caption->width(),
                 qPrintable(what));
        for (const TSchematicCaption* other : captions) {
          if (other != caption && !other->text().isEmpty() && !caption->text().isEmpty()) {
            QVERIFY2(!caption->geometry().intersects(other->geometry()),
                     qPrintable(what + " meets " + other->objectName()));
          }
        }
      }
    }
  }

  void theMenuFits() {
    StartedWindow started;
    started.window->show();
    QMenuBar* bar = started.window->menuBar();
    QVERIFY(bar->sizeHint().width() <= started.window->width());
    for (QAction* action : bar->actions()) {
      QVERIFY(!action->text().isEmpty());
      const QRect place = bar->actionGeometry(action);
      QVERIFY2(place.right() < bar->width(), qPrintable(action->text()));
      QMenu* menu = action->menu();
      QVERIFY(menu != nullptr);
      QVERIFY2(menu->sizeHint().width() < started.window->width(), qPrintable(action->text()));
    }
  }

  void aboutBoxLinesFit() {
    StartedWindow started;
    started.window->show();
    TAboutBox box;
    box.show();
    auto* information = box.findChild<QLabel*>(QStringLiteral("Information"));
    QVERIFY(information != nullptr);
    // The five lines come round every 3.5 s; here one step at a time (a fast
    // timer sampled by a polling wait can show the same line every time).
    std::set<QString> lines;
    // Four lines and the count of diode types.
    for (int step = 0; step < 5; ++step) {
      box.Timer1Timer();
      lines.insert(information->text());
    }
    lines.erase(QString());
    QCOMPARE(lines.size(), std::size_t(5));
    for (const QString& line : lines) {
      QCOMPARE(HasRussianWords(line), !english());
      const QRect needed =
          QFontMetrics(information->font())
              .boundingRect(information->contentsRect(), int(information->alignment()) | Qt::TextWordWrap, line);
      QVERIFY2(needed.width() <= information->contentsRect().width() &&
                   needed.height() <= information->contentsRect().height(),
               qPrintable("«" + line + "» needs " + QString::number(needed.width()) + "×" +
                          QString::number(needed.height())));
    }
    for (const QLabel* label : box.findChildren<QLabel*>()) {
      if (label == information) continue;
      QCOMPARE(HasRussianWords(label->text()), !english() && HasRussianWords(label->text()));
      QVERIFY2(box.rect().contains(label->geometry()) || label->parentWidget() != &box,
               qPrintable(label->objectName()));
    }
  }

  void simulationWindowSpeaksTheLanguage() {
    StartedWindow started;
    started.window->show();
    started.ui().N11->trigger();
    QWidget* window = SimulationWindow();
    QVERIFY2(window != nullptr, qPrintable(started.boxes.texts().join('\n')));
    QSignalSpy shown(window, SIGNAL(figuresShown()));
    QVERIFY(shown.wait(10000));
    const QStringList names = DiodeNames(started);
    QStringList texts{window->windowTitle()};
    for (const QTableWidget* table : window->findChildren<QTableWidget*>()) {
      for (int column = 0; column < table->columnCount(); ++column) {
        if (table->horizontalHeaderItem(column) != nullptr) texts << table->horizontalHeaderItem(column)->text();
      }
      for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
          if (table->item(row, column) != nullptr) texts << table->item(row, column)->text();
        }
      }
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
    for (const QPushButton* button : window->findChildren<QPushButton*>()) texts << button->text();
    const auto* warning = window->findChild<QLabel*>(QStringLiteral("warning"));
    QVERIFY(warning != nullptr && !warning->text().isEmpty());
    for (const QString& text : texts) QVERIFY2(!english() || !HasRussianWords(text, names), qPrintable(text));
    auto* figures = window->findChild<QTableWidget*>(QStringLiteral("figures"));
    QCOMPARE(figures->item(0, 0)->text(),
             english() ? QStringLiteral("Mean output voltage, V") : QStringLiteral("Среднее выходное напряжение, В"));
    QVERIFY2(warning->text().contains(english() ? QStringLiteral("far above") : QStringLiteral("намного больше")),
             qPrintable(warning->text()));
    // The figures are the same in both languages: the design's column as the
    // main window shows it.
    QCOMPARE(figures->item(0, 2)->text(), QStringLiteral("16"));
    window->close();
  }
};

int main(int argc, char** argv) {
  DorvantelApplication application(argc, argv);
  LanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
