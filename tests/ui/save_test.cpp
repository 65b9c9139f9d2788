// Save: the dialog, the byte-exact report, cancelling, remembering the path,
// a file that cannot be written, and a named pipe whose reader comes late or
// never.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTreeView>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "catalog/load_diode_base.h"
#include "design/recalculate.h"
#include "report/write_report.h"
#include "tests/ui/ui_test_support.h"
#include "ui/base/save_dialog.h"
#include "ui/widgets/up_down.h"
#include "ui_unit1.h"

using namespace dorvantel;
using namespace dorvantel::test;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The report that the headless calculation gives for these inputs on the
// same catalog: what the window must have written.
QByteArray ExpectedReport(const QString& catalog, const char* edit1, const char* edit2, const char* edit3) {
  DiodeBase base;
  CatalogLog log;
  LoadDiodeBase(base, catalog.toStdString(), log);
  FieldRecord record('.');
  record.setText(Field::OutputVoltage, edit1);
  record.setText(Field::OutputCurrent, edit2);
  record.setText(Field::Ripple, edit3);
  Recalculate(record, base);
  return QByteArray::fromStdString(ReportBytes(record, base));
}

// Lowers the largest file this process may write, so that writing the
// report fails even for root; restores it afterwards.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = previous_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

// Everything a reader holding `fd` (non-blocking) finds in the pipe.
QByteArray Drain(int fd) {
  QByteArray all;
  char chunk[4096];
  ssize_t count;
  while ((count = ::read(fd, chunk, sizeof chunk)) > 0) all.append(chunk, count);
  return all;
}

// Should the save block the event loop, the timers that play the user never
// fire and the save waits for ever: after a generous while this thread opens
// the pipe's reading end itself, so that the test ends and fails instead of
// hanging.
class PipeWatchdog {
 public:
  explicit PipeWatchdog(const QByteArray& pipe)
      : thread_([this, pipe] {
          const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
          while (!stop_ && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
          if (!stop_) {
            fired_ = true;
            const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            std::this_thread::sleep_for(std::chrono::seconds(5));
            ::close(reader);
          }
        }) {}
  ~PipeWatchdog() {
    stop_ = true;
    thread_.join();
  }
  bool fired() const { return fired_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<bool> fired_{false};
  std::thread thread_;
};

}  // namespace

class SaveTest : public QObject {
  Q_OBJECT

 private slots:
  // The file holds exactly the report of what the window shows, byte for
  // byte: Windows-1251, CR LF, the figures of the current inputs.
  void savesTheByteExactReport() {
    StartedWindow started;
    started.ui().TokUD->step(1);  // 4100 mA
    started.ui().diodsel->setCurrentIndex(2);
    emit started.ui().diodsel->activated(2);  // the choice does not enter the report
    const QString path = started.directory.path() + "/report.txt";
    started.window->saveDialog().setChooser([&](QWidget*, const QString&) { return path; });
    started.ui().N3->trigger();
    const QByteArray written = ReadAll(path);
    QCOMPARE(written, ExpectedReport(started.directory.path() + "/Diode_Base.diod", "16", "4100", "10"));
    QVERIFY(written.contains("\r\nAlpha10\t1\t100\t10\t0.5\t1.37\t5.48\t54.80\r\n"));
    QVERIFY(written.endsWith(QByteArray(65, '-')));
    QVERIFY(started.boxes.boxes().empty());
  }

  // Cancelling creates, truncates and changes nothing.
  void cancelChangesNothing() {
    StartedWindow started;
    const QString path = started.directory.path() + "/old.txt";
    WriteAll(path, "old contents");
    int asked = 0;
    started.window->saveDialog().setChooser([&](QWidget*, const QString&) {
      ++asked;
      return QString();
    });
    started.ui().N3->trigger();
    QCOMPARE(asked, 1);
    QCOMPARE(ReadAll(path), QByteArray("old contents"));
    QCOMPARE(QDir(started.directory.path()).entryList(QDir::Files).size(), 2);  // the catalog and old.txt
    QVERIFY(started.boxes.boxes().empty());
  }

  // The dialog offers nothing at the first Save and the last chosen path at
  // the next one; an existing file is replaced as a whole.
  void remembersThePathAndReplacesTheFile() {
    StartedWindow started;
    const QString path = started.directory.path() + "/report.txt";
    WriteAll(path, QByteArray(10000, 'x'));
    QStringList offered;
    QList<QWidget*> owners;
    started.window->saveDialog().setChooser([&](QWidget* owner, const QString& previous) {
      owners << owner;
      offered << previous;
      return path;
    });
    started.ui().N3->trigger();
    started.ui().Edit3->setFieldText(QStringLiteral("20"));
    started.ui().N3->trigger();
    QCOMPARE(offered, (QStringList{QString(), path}));
    QCOMPARE(owners, (QList<QWidget*>{started.window.get(), started.window.get()}));
    QCOMPARE(ReadAll(path), ExpectedReport(started.directory.path() + "/Diode_Base.diod", "16", "4000", "20"));
  }

  void unwritablePath_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("limitFileSize");
    QTest::newRow("missing folder") << "no-such-folder/report.txt" << "папка не существует" << false;
    QTest::newRow("a folder") << "folder" << "по этому пути находится папка, а не файл" << false;
    QTest::newRow("write fails") << "old.txt" << "файл превысил допустимый размер" << true;
    QTest::newRow("300-byte name") << QString(300, 'n') << "слишком длинное имя файла" << false;
    QTest::newRow("a full device") << "/dev/full" << "на диске или устройстве не осталось места" << false;
  }

  // A report that cannot be written: a box names the path and the reason,
  // and an existing file keeps its contents.
  void unwritablePath() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QFETCH(bool, limitFileSize);
    StartedWindow started;
    QDir(started.directory.path()).mkdir(QStringLiteral("folder"));
    const QString old = started.directory.path() + "/old.txt";
    WriteAll(old, "old contents");
    const QString path = name.startsWith('/') ? name : started.directory.path() + "/" + name;
    started.window->saveDialog().setChooser([&](QWidget*, const QString&) { return path; });
    {
      std::unique_ptr<FileSizeLimit> limit;
      if (limitFileSize) limit = std::make_unique<FileSizeLimit>(100);
      started.ui().N3->trigger();
    }
    QCOMPARE(started.boxes.boxes().size(), std::size_t{1});
    const StopBox& box = started.boxes.boxes().front();
    QCOMPARE(box.caption, QStringLiteral("Dorvantel 1.0"));
    QCOMPARE(box.text, QStringLiteral("Не удалось сохранить отчет в файл\n%1\nПричина: %2.").arg(path, reason));
    QCOMPARE(ReadAll(old), QByteArray("old contents"));
    QCOMPARE(QDir(started.directory.path()).entryList(QDir::Files).size(), 2);  // no temporary file left
  }

  // "cat pipe" started just after Save: the window waits for the reader
  // while its event loop runs (the reader is opened by a timer of that very
  // loop), and the reader gets the whole report.
  void aPipesLateReaderGetsTheReport() {
    StartedWindow started;
    const QString pipe = started.directory.path() + "/pipe";
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    started.window->saveDialog().setChooser([&](QWidget*, const QString&) { return pipe; });
    int reader = -1;
    QTimer::singleShot(300, [&] {
      reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    });
    {
      PipeWatchdog watchdog(QFile::encodeName(pipe));
      started.ui().N3->trigger();
      QVERIFY2(!watchdog.fired(), "the save blocked the event loop");
    }
    QVERIFY(reader >= 0);
    const QByteArray received = Drain(reader);
    ::close(reader);
    QCOMPARE(received, ExpectedReport(started.directory.path() + "/Diode_Base.diod", "16", "4000", "10"));
    QVERIFY(started.boxes.boxes().empty());
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
  }

  // Nobody comes: a box says what is awaited, and its «Отмена» ends the wait
  // with the no-reader reason. The pipe stays a pipe.
  void cancellingTheWaitForAReaderSaysNobodyReads() {
    StartedWindow started;
    const QString pipe = started.directory.path() + "/pipe";
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    started.window->saveDialog().setChooser([&](QWidget*, const QString&) { return pipe; });
    QString shownText;
    QTimer user;  // plays the user, who waits for the box and cancels
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      shownText = box->labelText();
      for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Отмена")) button->click();
      }
    });
    user.start(50);
    {
      PipeWatchdog watchdog(QFile::encodeName(pipe));
      started.ui().N3->trigger();
      QVERIFY2(!watchdog.fired(), "the save blocked the event loop, or its box had no «Отмена»");
    }
    user.stop();
    QCOMPARE(shownText, QStringLiteral("Ожидание программы, читающей канал…"));
    QCOMPARE(started.boxes.boxes().size(), std::size_t{1});
    QCOMPARE(started.boxes.boxes().front().text,
             QStringLiteral("Не удалось сохранить отчет в файл\n%1\nПричина: это канал, из которого никакая программа "
                            "не читает.")
                 .arg(pipe));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    QCOMPARE(QDir(started.directory.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
  }

  void dialogSettings() {
    QFileDialog dialog;
    ConfigureSaveDialog(dialog);
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog.defaultSuffix(), QStringLiteral("txt"));
    QCOMPARE(dialog.nameFilters(), QStringList{QStringLiteral("Текстовый файл (*.txt)")});
    QVERIFY(dialog.testOption(QFileDialog::HideNameFilterDetails));
    QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
    QVERIFY(!dialog.testOption(QFileDialog::ReadOnly));
    QVERIFY(dialog.isSizeGripEnabled());
  }

  // The dialog as the user sees it, in its detail view over a folder with a
  // subfolder, a report and another file: the filter reads "Текстовый файл"
  // alone and lists the .txt files and folders only, and every word the
  // dialog shows is Russian, the type column included ("Папка", not Qt's
  // untranslated "Folder"). Only the file names may be Latin.
  void dialogIsRussianThroughout() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Отчёты")));
    WriteAll(folder.filePath(QStringLiteral("report.txt")), "report");
    WriteAll(folder.filePath(QStringLiteral("notes.dat")), "notes");
    QFileDialog dialog;
    ConfigureSaveDialog(dialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDirectory(folder.path());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto* filter = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(filter != nullptr);
    QCOMPARE(filter->count(), 1);
    QCOMPARE(filter->itemText(0), QStringLiteral("Текстовый файл"));

    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(list != nullptr);
    const QAbstractItemModel* shown = list->model();
    auto shownNames = [&] {
      QStringList names;
      for (int row = 0; row < shown->rowCount(list->rootIndex()); ++row) {
        if (!list->isRowHidden(row, list->rootIndex())) names << shown->index(row, 0, list->rootIndex()).data().toString();
      }
      names.sort();
      return names;
    };
    QTRY_COMPARE(shownNames(), (QStringList{"report.txt", "Отчёты"}));

    // Every text of the dialog, with the file names taken out.
    QStringList words;
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
      if (!widget->isVisible()) continue;
      if (const auto* label = qobject_cast<const QLabel*>(widget)) words << label->text();
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) words << button->text();
      if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < box->count(); ++i) words << box->itemText(i);
      }
      words << widget->toolTip();
    }
    for (int column = 0; column < shown->columnCount(list->rootIndex()); ++column) {
      words << shown->headerData(column, Qt::Horizontal).toString();
      for (int row = 0; row < shown->rowCount(list->rootIndex()); ++row) {
        if (column > 0) words << shown->index(row, column, list->rootIndex()).data().toString();
      }
    }
    QTRY_VERIFY(!shown->index(0, 2, list->rootIndex()).data().toString().isEmpty());
    QStringList typeColumn;
    for (int row = 0; row < shown->rowCount(list->rootIndex()); ++row) {
      typeColumn << shown->index(row, 2, list->rootIndex()).data().toString();
    }
    QVERIFY2(typeColumn.contains(QStringLiteral("Папка")), qPrintable(typeColumn.join(u'|')));
    const QModelIndexList report = shown->match(shown->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                                                QStringLiteral("report.txt"));
    QCOMPARE(report.size(), 1);
    QCOMPARE(report.front().siblingAtColumn(1).data().toString(), QStringLiteral("1 КБ"));
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QStringList english;
    for (QString word : words) {
      word.remove(QStringLiteral("report.txt")).remove(folder.path()).remove(QDir::rootPath());
      if (word.contains(latin)) english << word;
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
  }

  // The real dialog: a name typed without extension gets ".txt"; at the next
  // Save the dialog offers that file, and replacing it asks first.
  void realDialog() {
    StartedWindow started;
    started.window->show();
    bool confirmationAsked = false;
    auto typeNameAndAccept = [&](const QString& typed) {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(nameBox != nullptr);
      if (!typed.isEmpty()) {
        nameBox->clear();
        QTest::keyClicks(nameBox, typed);
      } else {
        QCOMPARE(nameBox->text(), QStringLiteral("report.txt"));
        QTimer::singleShot(200, [&] {
          auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
          QVERIFY(question != nullptr);
          confirmationAsked = true;
          question->button(QMessageBox::Yes)->click();
        });
      }
      QTest::keyClick(nameBox, Qt::Key_Return);
    };
    const QString path = QDir(started.directory.path()).absoluteFilePath(QStringLiteral("report.txt"));
    QTimer::singleShot(300, [&] { typeNameAndAccept(started.directory.path() + "/report"); });
    started.ui().N3->trigger();
    QCOMPARE(started.window->saveDialog().fileName(), path);
    const QByteArray first = ReadAll(path);
    QVERIFY(first.startsWith(QByteArray(65, '*') + "\r\n"));

    started.ui().Edit1->setFieldText(QStringLiteral("20"));
    QTimer::singleShot(300, [&] { typeNameAndAccept(QString()); });
    started.ui().N3->trigger();
    QVERIFY(confirmationAsked);
    QCOMPARE(ReadAll(path), ExpectedReport(started.directory.path() + "/Diode_Base.diod", "20", "4000", "10"));
  }
};

DORVANTEL_UI_TEST_MAIN(SaveTest)
#include "save_test.moc"
