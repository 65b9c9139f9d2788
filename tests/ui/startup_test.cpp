// Start-up on good and faulty catalogs: the loader's boxes, the end request,
// the first calculation, the end of the program and its exit code.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTranslator>
#include <sys/stat.h>

#include "tests/ui/ui_test_support.h"
#include "ui/base/program_end.h"
#include "ui_unit1.h"

using namespace dorvantel;
using namespace dorvantel::test;

namespace {

const QString kMissing = QStringLiteral("Файл Diode_Base.diod не найден");
const QString kShort = QStringLiteral(
    "Файл Diod_Base.diod  был изменен.\nМинимальное количество типов диодов должно быть не менее 100.");
const QString kBadXD9 = QStringLiteral("Файл Diod_Base.diod содержит неправильные данные.\nXD9 60 1 0.5 400");
const QString kBadYD7 = QStringLiteral("Файл Diod_Base.diod содержит неправильные данные.\nYD7 1 101 0.5 400");

using Flags = QList<bool>;

// Brackets the texts of one context, as a translation would change them.
class BracketingTranslator : public QTranslator {
 public:
  explicit BracketingTranslator(const char* context) : context_(context) {}
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (qstrcmp(context, context_) != 0) return {};
    return u'[' + QString::fromUtf8(source) + u']';
  }
  bool isEmpty() const override { return false; }

 private:
  const char* context_;
};

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void catalogMessages_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<Flags>("closeAtOnce");
    QTest::addColumn<bool>("shownByLoader");
    QTest::newRow("good") << "good.diod" << QStringList{} << Flags{} << true;
    QTest::newRow("missing") << "" << QStringList{kMissing} << Flags{false} << false;
    QTest::newRow("short") << "short.diod" << QStringList{kShort} << Flags{false} << true;
    QTest::newRow("one bad record") << "one_bad.diod" << QStringList{kBadXD9} << Flags{false} << true;
    QTest::newRow("two bad records") << "two_bad.diod" << QStringList{kBadXD9, kBadYD7} << Flags{false, true} << true;
  }

  // The loader's boxes during the window's creation: exact texts, caption
  // "Dorvantel"; once the end is requested, later boxes close at once.
  void catalogMessages() {
    QFETCH(QString, fixture);
    QFETCH(QStringList, messages);
    QFETCH(Flags, closeAtOnce);
    QFETCH(bool, shownByLoader);

    StartedWindow started(fixture);
    QCOMPARE(started.boxes.texts(), messages);
    Flags flags;
    for (const StopBox& box : started.boxes.boxes()) {
      QCOMPARE(box.caption, QStringLiteral("Dorvantel"));
      flags << box.closesAtOnce;
    }
    QCOMPARE(flags, closeAtOnce);
    QCOMPARE(ProgramEndPending(), !messages.isEmpty());
    QCOMPARE(started.window->isVisible(), shownByLoader);
    // The first calculation runs whatever the catalog did.
    QCOMPARE(started.text(Field::SecondaryVoltage), QStringLiteral("17.77"));
    QCOMPARE(started.text(Field::SecondaryPower), QStringLiteral("78.90"));
  }

  void fatalCatalogEndsRightAfterStartUp_data() { catalogMessages_data(); }

  // The whole run: a fatal catalog error ends the program as soon as the
  // loop has started, without a user event; the result is always 0.
  void fatalCatalogEndsRightAfterStartUp() {
    QFETCH(QString, fixture);
    QFETCH(QStringList, messages);
    if (messages.isEmpty()) QSKIP("a good catalog runs until the user ends it (see endingTheProgram)");

    CatalogDirectory directory(fixture);
    BoxRecorder boxes;
    bool loopHandledAnEvent = false;
    QTimer probe;  // an event waiting when the loop starts
    probe.setSingleShot(true);
    probe.callOnTimeout([&] { loopHandledAnEvent = true; });
    probe.start(0);
    const ProgramRun run = RunWholeProgram(boxes);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.milliseconds < 5000, "the loop did not stop at once");
    QCOMPARE(boxes.texts(), messages);
    QVERIFY(RunningMainWindow() == nullptr);
    QVERIFY(!ProgramEndPending());
    QVERIFY(!loopHandledAnEvent);  // the end came before the loop handled anything
  }

  void catalogThatCannotBeReadEndsTheStart_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("named pipe") << "pipe"
                                << "Файл Diode_Base.diod не прочитан: это именованный канал, а не обычный файл.";
    QTest::newRow("link to /dev/zero") << "zero"
                                       << "Файл Diode_Base.diod не прочитан: это устройство, а не обычный файл.";
    // The window's one text for a file that does not open, whatever the reason.
    QTest::newRow("a folder") << "folder" << kMissing;
    QTest::newRow("a loop of links") << "loop" << kMissing;
    QTest::newRow("a gigabyte") << "huge"
                                << "Файл Diod_Base.diod содержит неправильные данные.\n"
                                   "Файл длиннее 1414000 байт: столько не занимают даже 400 записей.";
  }

  // Whatever stands at the catalog's name, the start-up reaches its message
  // and the program ends: a pipe must not hold open() for ever, a device or
  // a huge file must not be read to its end.
  void catalogThatCannotBeReadEndsTheStart() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    CatalogDirectory directory(QString{});
    const QByteArray catalog = QFile::encodeName(directory.path() + "/Diode_Base.diod");
    if (kind == "pipe") QCOMPARE(::mkfifo(catalog.constData(), 0600), 0);
    if (kind == "zero") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QFile::decodeName(catalog)));
    if (kind == "folder") QVERIFY(QDir().mkdir(QFile::decodeName(catalog)));
    if (kind == "loop") QVERIFY(QFile::link(QFile::decodeName(catalog), QFile::decodeName(catalog)));
    if (kind == "huge") {
      QFile huge(QFile::decodeName(catalog));
      QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64{1} << 30));  // sparse: no disk used
    }
    BoxRecorder boxes;
    const ProgramRun run = RunWholeProgram(boxes, 20000);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.milliseconds < 10000, "the start-up hung on the catalog");
    QCOMPARE(boxes.texts(), QStringList{message});
    QVERIFY(RunningMainWindow() == nullptr);
  }

  // The catalog's words reach the window through Qt's translation, like the
  // window's own texts.
  void catalogWordsTakeTheWindowsTranslation() {
    BracketingTranslator brackets("CatalogWords");
    QVERIFY(QCoreApplication::installTranslator(&brackets));
    StartedWindow started(QString{});
    QCoreApplication::removeTranslator(&brackets);
    QCOMPARE(started.boxes.texts(), QStringList{QStringLiteral("[Файл Diode_Base.diod не найден]")});
  }

  void endingTheProgram_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+E") << "key";
    QTest::newRow("menu Exit") << "menu";
    QTest::newRow("closing the window") << "close";
  }

  // With a good catalog the program runs until Exit, Ctrl+E or closing the
  // main window, then returns 0 with nothing shown.
  void endingTheProgram() {
    QFETCH(QString, how);
    CatalogDirectory directory(QStringLiteral("good.diod"));
    BoxRecorder boxes;
    bool sawRunningWindow = false;
    QTimer::singleShot(50, [&] {
      TForm1* const window = RunningMainWindow();
      QVERIFY(window != nullptr);
      window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window));
      sawRunningWindow = window->isVisible() && window->controls().Uent->text() == QStringLiteral("17.77");
      if (how == "key") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
      } else if (how == "menu") {
        window->controls().N5->trigger();
      } else {
        window->close();
      }
    });
    const ProgramRun run = RunWholeProgram(boxes);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.milliseconds < 5000, "the program did not end");
    QVERIFY(sawRunningWindow);
    QVERIFY(boxes.boxes().empty());
    QVERIFY(RunningMainWindow() == nullptr);
  }

  // The real box: while an end request is pending it does not wait for the
  // user.
  void realBoxClosesAtOnceWhileEndIsPending() {
    QTimer rescue;  // closes a box that wrongly waits, so that the test fails instead of hanging
    bool hadToRescue = false;
    rescue.callOnTimeout([&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        hadToRescue = true;
        modal->close();
      }
    });
    rescue.start(200);
    RequestProgramEnd();
    StopBoxes().show(QStringLiteral("Dorvantel"), QStringLiteral("Файл Diode_Base.diod не найден"));
    rescue.stop();
    ConsumeEndRequest();
    QVERIFY(!hadToRescue);
  }

  // Without an end request the real box waits: it is a modal box with the
  // stop icon, the caption and the text, and one OK button.
  void realBoxWaitsForTheUser() {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QString buttonText;
    QTimer::singleShot(100, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = static_cast<int>(box->buttons().size());
      buttonText = box->buttons().value(0) != nullptr ? box->buttons().value(0)->text() : QString();
      QTest::keyClick(box, Qt::Key_Return);
    });
    StopBoxes().show(QStringLiteral("Dorvantel"), QStringLiteral("Файл Diode_Base.diod не найден"));
    QCOMPARE(caption, QStringLiteral("Dorvantel"));
    QCOMPARE(text, QStringLiteral("Файл Diode_Base.diod не найден"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    QCOMPARE(buttonText, QCoreApplication::translate("QPlatformTheme", "OK"));
  }

  // Qt's own texts (the save dialog, the buttons of the boxes) are Russian
  // whatever the desktop's language.
  void qtTextsAreRussian() {
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Сохранить"));
  }
};

DORVANTEL_UI_TEST_MAIN(StartupTest)
#include "startup_test.moc"
