// The main window's layout, written down from the layout tables: every
// control's parent, place, size, caption, colour and tool-tip; the window
// frame, the menu, the schematic's drawing order and the self-sizing labels.
#include <QFontInfo>
#include <QHelpEvent>
#include <QMenuBar>
#include <QScreen>
#include <QToolTip>

#include "tests/ui/ui_test_support.h"
#include "ui/widgets/auto_label.h"
#include "ui/widgets/diode_list.h"
#include "ui/widgets/group_box.h"
#include "ui/widgets/input_edit.h"
#include "ui/widgets/schematic_caption.h"
#include "ui/widgets/up_down.h"
#include "ui_unit1.h"

using namespace dorvantel;
using namespace dorvantel::test;

namespace {

const QColor kNavy(0, 0, 128);
const QColor kLime(0, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kWindowText;  // an invalid colour stands for the window-text colour
const char* const kWindow = "centralwidget";

QColor Expected(const QColor& colour, const QWidget& window) {
  return colour.isValid() ? colour : window.palette().color(QPalette::WindowText);
}

void CompareGeometry(const QWidget& control, const char* parent, QRect expected) {
  QVERIFY(control.parentWidget() != nullptr);
  QCOMPARE(control.parentWidget()->objectName(), QString::fromLatin1(parent));
  QCOMPARE(control.geometry(), expected);
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<StartedWindow> started_;
  TForm1& window() { return *started_->window; }
  template <class T>
  T& control(const QString& name) {
    T* found = window().findChild<T*>(name);
    if (found == nullptr) qFatal("no control %s", qPrintable(name));
    return *found;
  }

 private slots:
  void init() { started_ = std::make_unique<StartedWindow>(); }
  void cleanup() { started_.reset(); }

  void groupBoxes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("GroupBox1") << "GroupBox1" << kWindow << QRect(8, 6, 289, 108) << "Входные данные" << kWindowText;
    QTest::newRow("GroupBox2") << "GroupBox2" << kWindow << QRect(308, 6, 277, 423) << " Результаты расчета "
                               << kWindowText;
    QTest::newRow("GroupBox6") << "GroupBox6" << "GroupBox2" << QRect(10, 17, 257, 80) << "Трансформатор" << kNavy;
    QTest::newRow("GroupBox4") << "GroupBox4" << "GroupBox2" << QRect(10, 102, 257, 242) << " Диоды " << kNavy;
    QTest::newRow("GroupBox5") << "GroupBox5" << "GroupBox2" << QRect(10, 350, 257, 63) << "Конденсатор" << kNavy;
    QTest::newRow("GroupBox3") << "GroupBox3" << kWindow << QRect(8, 117, 289, 312) << "" << kWindowText;
  }

  void groupBoxes() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    auto& box = control<TGroupBox>(name);
    CompareGeometry(box, qPrintable(parent), geometry);
    QCOMPARE(box.title(), caption);
    if (!caption.isEmpty()) QCOMPARE(box.captionColor(), Expected(colour, window()));
    QVERIFY(box.toolTip().isEmpty());
  }

  void captionLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    auto row = [](const char* name, const char* parent, int x, int y, int width, const char* caption,
                  const char* toolTip) {
      QTest::newRow(name) << name << parent << QRect(x, y, width, 13) << QString::fromUtf8(caption)
                          << QString::fromUtf8(toolTip);
    };
    row("lblVolt", "GroupBox1", 13, 17, 213, "Напряжение на выходе выпрямителя (В) :", "");
    row("lblTok", "GroupBox1", 13, 48, 176, "Ток на выходе выпрямителя (мА) :", "");
    row("Label6", "GroupBox1", 13, 80, 141, "Амплитуда пульсаций (мВ) :", "");
    row("Label13", "GroupBox6", 13, 19, 187, "Напр. на втор. обм. трансформ.  (В) :",
        "Напряжение на вторичной обмотке трансформатора");
    row("Label15", "GroupBox6", 13, 37, 174, "Ток во втор. обм. трансформ. (А) :", "Ток во вторичной обмотке трансформатора");
    row("Label16", "GroupBox6", 14, 55, 173, "Мощн. втор. обм. трансф-ра. (Вт) :", "Мощность вторичной обмотки трансформатора");
    row("Label8", "GroupBox4", 13, 20, 139, "Обр. пост. напряжение (В) :", "Минимальное обратное постоянное напряжение на диоде");
    row("Label9", "GroupBox4", 13, 40, 193, "Допустимый прямой средний ток (А) :", "Минимальный допустимый прямой средний ток");
    row("Label10", "GroupBox4", 13, 58, 157, "Рассеиваемая мощность (Вт) :", "Мощность, рассеиваемая на диоде");
    row("Label12", "GroupBox4", 13, 76, 171, "Мощность потерь на диодах (Вт) :", "Мощность потерь на диодах");
    row("Label11", "GroupBox4", 13, 96, 161, "Площадь теплоотвода (кв.см.) :", "Площадь теплоотвода для каждого диода");
    row("Label2", "GroupBox4", 13, 129, 58, "Тип диода :", "");
    row("Label1", "GroupBox4", 13, 155, 172, "Прямое падение напряжения (В) :", "Прямое падение напряжения на диоде");
    row("Label3", "GroupBox4", 13, 175, 170, "Макс. пост. обр. напряжение (В) :", "Максимальное постоянное обратное напряжение диода");
    row("Label4", "GroupBox4", 13, 195, 126, "Средний прямой ток (А) :", "Средний прямой ток через диод");
    row("Label5", "GroupBox4", 13, 215, 145, "Средний обратный ток (мА) :", "Средний обратный ток через диод");
    row("Label7", "GroupBox5", 13, 19, 158, "Емкость конденсатора (мкФ) :", "Емкость конденсатора фильтра");
    row("Label14", "GroupBox5", 13, 37, 129, "Рабочее напряжение (В) :", "Минимальное рабочее напряжение конденсатора");
  }

  // The widths are those of the captions in the window's face: the face
  // chosen gives them to the pixel.
  void captionLabels() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    auto& label = control<TAutoLabel>(name);
    QCOMPARE(label.text(), caption);
    CompareGeometry(label, qPrintable(parent), geometry);
    QCOMPARE(label.textColor(), Expected(kWindowText, window()));
    QCOMPARE(label.toolTip(), toolTip);
    QCOMPARE(QFontInfo(label.font()).family(), QStringLiteral("MS Sans Serif"));
  }

  void valueLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");  // after the first calculation
    QTest::newRow("Uent") << "Uent" << "GroupBox6" << QPoint(208, 19) << "17.77";
    QTest::newRow("Ient") << "Ient" << "GroupBox6" << QPoint(196, 38) << "4.44";
    QTest::newRow("Ptr") << "Ptr" << "GroupBox6" << QPoint(196, 55) << "78.90";
    QTest::newRow("Urev") << "Urev" << "GroupBox4" << QPoint(161, 20) << "25.13";
    QTest::newRow("Idir") << "Idir" << "GroupBox4" << QPoint(214, 41) << "6.28";
    QTest::newRow("Pras") << "Pras" << "GroupBox4" << QPoint(176, 58) << "1.33";
    QTest::newRow("Ppoter") << "Ppoter" << "GroupBox4" << QPoint(191, 76) << "5.32";
    QTest::newRow("Cool") << "Cool" << "GroupBox4" << QPoint(182, 96) << "53.20";
    QTest::newRow("Upad") << "Upad" << "GroupBox4" << QPoint(192, 156) << "1";
    QTest::newRow("Uobr") << "Uobr" << "GroupBox4" << QPoint(191, 175) << "100";
    QTest::newRow("Ipr") << "Ipr" << "GroupBox4" << QPoint(148, 195) << "10";
    QTest::newRow("Iobr") << "Iobr" << "GroupBox4" << QPoint(167, 215) << "0.5";
    QTest::newRow("Ccond") << "Ccond" << "GroupBox5" << QPoint(179, 19) << "2000.00";
    QTest::newRow("Ucond") << "Ucond" << "GroupBox5" << QPoint(150, 37) << "не менее 25.13";
  }

  // Navy, no tool-tip, the size of their text.
  void valueLabels() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QPoint, place);
    QFETCH(QString, text);
    auto& label = control<TAutoLabel>(name);
    QCOMPARE(label.text(), text);
    const QFontMetrics metrics(label.font());
    CompareGeometry(label, qPrintable(parent), QRect(place, QSize(metrics.horizontalAdvance(text), 13)));
    QCOMPARE(label.textColor(), kNavy);
    QVERIFY(label.toolTip().isEmpty());
  }

  void inputs_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QRect>("editGeometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QRect>("spinGeometry");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("increment");
    QTest::newRow("Edit1") << "Edit1" << QRect(232, 14, 33, 21) << "16" << "Напряжение на выходе выпрямителя"
                           << "VoltUD" << QRect(265, 14, 16, 21) << 1 << 100 << 1;
    QTest::newRow("Edit2") << "Edit2" << QRect(197, 45, 39, 21) << "4000" << "Ток на выходе выпрямителя"
                           << "TokUD" << QRect(236, 45, 17, 21) << 100 << 10000 << 100;
    QTest::newRow("Edit3") << "Edit3" << QRect(159, 77, 33, 21) << "10" << "Амплитуда пульсаций"
                           << "UpDown1" << QRect(192, 77, 17, 21) << 1 << 1000 << 1;
  }

  // Read-only navy edits; the spin buttons are controls of their own, flush
  // against the edits' right edges, never taking the focus.
  void inputs() {
    QFETCH(QString, edit);
    QFETCH(QRect, editGeometry);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, spin);
    QFETCH(QRect, spinGeometry);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, increment);
    auto& input = control<TInputEdit>(edit);
    CompareGeometry(input, "GroupBox1", editGeometry);
    QCOMPARE(input.text(), text);
    QVERIFY(input.isReadOnly());
    QCOMPARE(input.textColor(), kNavy);
    QCOMPARE(input.palette().color(QPalette::Base), window().palette().color(QPalette::Base));
    QCOMPARE(input.toolTip(), toolTip);
    auto& spinButton = control<TUpDown>(spin);
    CompareGeometry(spinButton, "GroupBox1", spinGeometry);
    QCOMPARE(spinButton.edit(), &input);
    QCOMPARE(input.spinButton(), &spinButton);
    QCOMPARE(spinButton.minimum(), minimum);
    QCOMPARE(spinButton.maximum(), maximum);
    QCOMPARE(spinButton.increment(), increment);
    QCOMPARE(spinButton.focusPolicy(), Qt::NoFocus);
    QVERIFY(spinButton.toolTip().isEmpty());
  }

  void diodeListAndBevel() {
    auto& list = control<TDiodeList>(QStringLiteral("diodsel"));
    CompareGeometry(list, "GroupBox4", QRect(78, 126, 121, 21));
    QCOMPARE(list.toolTip(), QStringLiteral("Тип диода или диодной сборки"));
    QCOMPARE(list.textColor(), kNavy);
    QCOMPARE(list.maxVisibleItems(), 8);
    QCOMPARE(list.placeholderText(), QStringLiteral("Нет вариантов"));
    CompareGeometry(control<QWidget>(QStringLiteral("Bevel1")), "GroupBox4", QRect(10, 118, 237, 9));
  }

  void schematicCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");  // a width of -1: follows the text
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("blackBox");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("U2") << "U2" << QRect(100, 71, 50, 16) << "centre" << kLime << false << "17.77 В"
                        << "Напряжение на вторичной обмотке трансформатора (входе выпрямителя)";
    QTest::newRow("I2") << "I2" << QRect(129, 17, 44, 16) << "centre" << kLime << true << "4.44 А"
                        << "Ток во вторичной обмотке трансформатора";
    QTest::newRow("Un") << "Un" << QRect(205, 218, 46, 16) << "centre" << kLime << true << "16 В"
                        << "Напряжение на выходе выпрямителя";
    QTest::newRow("In") << "In" << QRect(153, 250, -1, 0) << "right" << kLime << false << "4.0 А"
                        << "Ток на выходе выпрямителя";
    QTest::newRow("Diodes") << "Diodes" << QRect(48, 169, -1, 0) << "left" << kWhite << true << "Alpha10"
                            << "Тип диода или диодной сборки";
    QTest::newRow("Cond") << "Cond" << QRect(37, 193, -1, 0) << "left" << kWhite << true << "2200 мкФ х 35 В"
                          << "Рекомендуемый для установки конденсатор";
  }

  void schematicCaptions() {
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(QString, anchor);
    QFETCH(QColor, colour);
    QFETCH(bool, blackBox);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    auto& caption = control<TSchematicCaption>(name);
    QCOMPARE(caption.parentWidget()->objectName(), QStringLiteral("GroupBox3"));
    QCOMPARE(caption.text(), text);
    QCOMPARE(caption.textColor(), colour);
    QCOMPARE(caption.opaque(), blackBox);
    if (blackBox) QCOMPARE(caption.palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(caption.toolTip(), toolTip);
    QCOMPARE(caption.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(caption.font().pixelSize(), 13);
    const QFontMetrics metrics(caption.font());
    if (anchor == "centre") {
      QCOMPARE(caption.geometry(), box);
      QCOMPARE(caption.alignment(), Qt::AlignHCenter | Qt::AlignTop);
    } else {
      const int width = metrics.horizontalAdvance(text);
      QCOMPARE(caption.width(), width);
      QCOMPARE(caption.y(), box.y());
      if (anchor == "right") {
        QCOMPARE(caption.x() + caption.width(), box.x());
        QVERIFY(caption.alignment() & Qt::AlignRight);
      } else {
        QCOMPARE(caption.x(), box.x());
      }
    }
  }

  void pictureAndHotSpots() {
    auto& picture = control<QLabel>(QStringLiteral("Image1"));
    CompareGeometry(picture, "GroupBox3", QRect(4, 9, 280, 298));
    QVERIFY(!picture.pixmap().isNull());
    QCOMPARE(picture.pixmap().deviceIndependentSize().toSize(), QSize(280, 298));
    QVERIFY(picture.toolTip().isEmpty());
    const struct {
      const char* name;
      QRect geometry;
      const char* toolTip;
    } spots[] = {{"bvlTransf", {16, 16, 65, 121}, "Трансформатор"},
                 {"bvlBridge", {193, 48, 57, 65}, "Выпрямитель (Диодный мост)"},
                 {"bvlCond", {200, 168, 41, 41}, "Сглаживающий конденсатор"},
                 {"bvlCharge", {200, 254, 50, 50}, "Нагрузка"}};
    for (const auto& spot : spots) {
      auto& area = control<QWidget>(QString::fromLatin1(spot.name));
      CompareGeometry(area, "GroupBox3", spot.geometry);
      QCOMPARE(area.toolTip(), QString::fromUtf8(spot.toolTip));
      QCOMPARE(area.cursor().shape(), Qt::PointingHandCursor);
    }
    // Bottom to top.
    QStringList order;
    for (QObject* child : control<QWidget>(QStringLiteral("GroupBox3")).children()) {
      if (child->isWidgetType()) order << child->objectName();
    }
    QCOMPARE(order, (QStringList{"Image1", "U2", "I2", "Un", "In", "Diodes", "Cond", "bvlCharge", "bvlTransf",
                                 "bvlCond", "bvlBridge"}));
  }

  // The pointer over the load shows "Нагрузка"; over the bare picture no
  // tool-tip shows and the cursor is the normal one.
  void toolTipsOverTheSchematic() {
    window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    auto& schematic = control<QWidget>(QStringLiteral("GroupBox3"));
    auto showAt = [&](QPoint point) -> QWidget* {
      QToolTip::hideText();
      if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return nullptr;
      QWidget* under = schematic.childAt(point);
      QHelpEvent event(QEvent::ToolTip, under->mapFrom(&schematic, point), schematic.mapToGlobal(point));
      QApplication::sendEvent(under, &event);
      return under;
    };
    QWidget* load = showAt(QPoint(225, 279));
    QVERIFY(load != nullptr);
    QCOMPARE(load->objectName(), QStringLiteral("bvlCharge"));
    QCOMPARE(load->cursor().shape(), Qt::PointingHandCursor);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Нагрузка"));
    QWidget* bare = showAt(QPoint(60, 260));
    QVERIFY(bare != nullptr);
    QCOMPARE(bare->objectName(), QStringLiteral("Image1"));
    QCOMPARE(bare->cursor().shape(), Qt::ArrowCursor);
    QTest::qWait(100);
    QVERIFY(!QToolTip::isVisible());
  }

  // Exactly the controls that the layout gives a tool-tip have one; all
  // stay up to 10 s, appear after 500 ms, on white.
  void toolTipSettings() {
    QStringList withToolTip;
    for (QWidget* widget : window().findChildren<QWidget*>()) {
      if (widget->toolTip().isEmpty()) continue;
      withToolTip << widget->objectName();
      QCOMPARE(widget->toolTipDuration(), 10000);
    }
    withToolTip.sort();
    QStringList expected{"Edit1", "Edit2", "Edit3", "diodsel", "Label13", "Label15", "Label16", "Label8",
                         "Label9", "Label10", "Label12", "Label11", "Label1", "Label3", "Label4", "Label5",
                         "Label7", "Label14", "U2", "I2", "Un", "In", "Diodes", "Cond", "bvlTransf",
                         "bvlBridge", "bvlCond", "bvlCharge"};
    expected.sort();
    QCOMPARE(withToolTip, expected);
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(Qt::white));
    QCOMPARE(window().style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
  }

  // Caption, fixed client area below the menu bar, no maximise button,
  // centred on the desktop.
  void windowFrame() {
    QCOMPARE(window().windowTitle(), QStringLiteral("Dorvantel 1.0"));
    QCOMPARE(window().centralWidget()->size(), QSize(592, 437));
    QCOMPARE(window().size(), QSize(592, 437 + window().menuBar()->height()));
    QCOMPARE(window().minimumSize(), window().maximumSize());
    QVERIFY(!(window().windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window().windowFlags() & Qt::WindowMinimizeButtonHint);
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(window().isVisible());
    QCOMPARE(window().frameGeometry().center(), desktop.center());
    QVERIFY(!window().windowIcon().isNull());
  }

  void menu() {
    QStringList shown;
    for (QAction* top : window().menuBar()->actions()) {
      shown << top->text();
      for (QAction* item : top->menu()->actions()) {
        shown << (item->isSeparator() ? QStringLiteral("-") : item->text() + " " + item->shortcut().toString());
      }
    }
    QCOMPARE(shown, (QStringList{"Файл", "Сброс Ctrl+N", "Сохранить Ctrl+S", "-", "Выход Ctrl+E", "Моделирование",
                                 "Проверить расчет… F5", "Справка",
                                 "Справка F1", "-", "О программе "}));
  }

  // At the corners of the inputs the widest texts of the fixed captions fit
  // their boxes whole, with either separator: "111,07 В" in the 50 pixels of
  // U2, "11,11 А" in the 44 of I2. The captions' face comes closest to the
  // layout's 13-pixel face, where these two are 50 and 43 pixels wide.
  void widestCaptionsFitTheirBoxes_data() {
    QTest::addColumn<QString>("volts");
    QTest::addColumn<QString>("milliamps");
    QTest::addColumn<QStringList>("texts");  // of U2, I2 and Un
    QTest::newRow("100 V, 10000 mA") << "100" << "10000" << QStringList{"111.07 В", "11.11 А", "100 В"};
    QTest::newRow("1 V, 100 mA") << "1" << "100" << QStringList{"1.11 В", "0.11 А", "1 В"};
  }

  void widestCaptionsFitTheirBoxes() {
    QFETCH(QString, volts);
    QFETCH(QString, milliamps);
    QFETCH(QStringList, texts);
    control<TInputEdit>(QStringLiteral("Edit1")).setFieldText(volts);
    control<TInputEdit>(QStringLiteral("Edit2")).setFieldText(milliamps);
    control<TInputEdit>(QStringLiteral("Edit3")).setFieldText(QStringLiteral("1"));
    const QStringList names{"U2", "I2", "Un"};
    for (int i = 0; i < names.size(); ++i) {
      const auto& caption = control<TSchematicCaption>(names[i]);
      QCOMPARE(caption.text(), texts[i]);
      QCOMPARE(QFontInfo(caption.font()).family(), QStringLiteral("Liberation Sans"));
      const QFontMetrics metrics(caption.font());
      for (const QString& text : {texts[i], QString(texts[i]).replace(u'.', u',')}) {
        // Centred as the label draws it; the ink must stay inside the box.
        const int advance = metrics.horizontalAdvance(text);
        const int left = (caption.width() - advance) / 2;
        const QRect ink = metrics.tightBoundingRect(text).translated(left, 0);
        const QByteArray what = (names[i] + " \"" + text + "\": " + QString::number(advance) + " px in " +
                                 QString::number(caption.width()))
                                    .toUtf8();
        QVERIFY2(advance <= caption.width(), what.constData());
        QVERIFY2(ink.left() >= 0 && ink.right() < caption.width(), what.constData());
      }
    }
    const QFontMetrics metrics(control<TSchematicCaption>(QStringLiteral("U2")).font());
    if (volts == "100") {
      QCOMPARE(metrics.horizontalAdvance(QStringLiteral("111,07 В")), 50);
      QCOMPARE(metrics.horizontalAdvance(QStringLiteral("11,11 А")), 43);
    }
  }

  // A fixed caption keeps its box: a wider text is centred and cut off at
  // both edges, a narrow one stays clear of them.
  void fixedCaptionClipsAtBothEdges() {
    auto& caption = control<TSchematicCaption>(QStringLiteral("U2"));
    auto limeInColumns = [&](int from, int to) {
      const QImage image = caption.grab().toImage();
      for (int x = from; x <= to; ++x) {
        for (int y = 0; y < image.height(); ++y) {
          const QColor pixel = image.pixelColor(x, y);
          if (pixel.green() > 150 && pixel.red() < 100 && pixel.blue() < 100) return true;
        }
      }
      return false;
    };
    caption.setText(QStringLiteral("1.0 В"));
    QCOMPARE(caption.geometry(), QRect(100, 71, 50, 16));
    QVERIFY(!limeInColumns(0, 4));
    QVERIFY(!limeInColumns(45, 49));
    QVERIFY(limeInColumns(20, 29));
    caption.setText(QStringLiteral("123456,78 В"));
    QCOMPARE(caption.geometry(), QRect(100, 71, 50, 16));
    QVERIFY(limeInColumns(0, 1));
    QVERIFY(limeInColumns(48, 49));
  }

  // `In` grows to the left when its text gets longer, its right edge staying
  // at 153 beside the red cross.
  void inKeepsItsRightEdge() {
    auto& caption = control<TSchematicCaption>(QStringLiteral("In"));
    control<TInputEdit>(QStringLiteral("Edit2")).setFieldText(QStringLiteral("9900"));
    QCOMPARE(caption.text(), QStringLiteral("9.9 А"));
    const int narrow = caption.width();
    QCOMPARE(caption.x() + caption.width(), 153);
    control<TUpDown>(QStringLiteral("TokUD")).step(1);
    QCOMPARE(caption.text(), QStringLiteral("10.0 А"));
    QVERIFY(caption.width() > narrow);
    QCOMPARE(caption.x() + caption.width(), 153);
    QCOMPARE(caption.y(), 250);
  }
};

DORVANTEL_UI_TEST_MAIN(LayoutTest)
#include "layout_test.moc"
