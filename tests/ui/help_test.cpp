// The Help command (F1): the help document found under the current folder is
// handed to the desktop's viewer and the window goes on; without the
// document, or without a viewer for it, a stop box says so.
#include <QFile>
#include <QTemporaryDir>

#include "tests/ui/ui_test_support.h"
#include "ui/windows/help_command.h"
#include "ui/base/shell_open.h"
#include "ui_unit1.h"

using namespace dorvantel;
using namespace dorvantel::test;

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

QString PutHelpDocument(const QString& folder) {
  QDir(folder).mkpath(QStringLiteral("Help"));
  const QString path = QDir(folder).absoluteFilePath(kHelpDocument);
  return WriteFile(path, "ITSF") ? path : QString();
}

// PATH set to one folder while it lives.
class SearchPath {
 public:
  explicit SearchPath(const QString& folder) : previous_(qgetenv("PATH")) { qputenv("PATH", folder.toLocal8Bit()); }
  ~SearchPath() { qputenv("PATH", previous_); }

 private:
  QByteArray previous_;
};

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  void handsTheDocumentOfTheCurrentFolderToTheDesktop() {
    StartedWindow started;
    const QString document = PutHelpDocument(started.directory.path());
    QVERIFY(!document.isEmpty());
    QStringList opened;
    started.window->setDocumentOpener([&](const QString& path, NoViewerReport) { opened << path; });
    started.ui().N6->trigger();
    QCOMPARE(opened, QStringList{document});
    QVERIFY(started.boxes.boxes().empty());
  }

  // Before, F1 did nothing at all here.
  void aMissingDocumentIsToldInABox_data() {
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("no Help folder") << false;
    QTest::newRow("a folder named Help.chm") << true;  // not a document
  }

  void aMissingDocumentIsToldInABox() {
    QFETCH(bool, folderInItsPlace);
    StartedWindow started;
    if (folderInItsPlace) QVERIFY(QDir(started.directory.path()).mkpath(kHelpDocument));
    int opened = 0;
    started.window->setDocumentOpener([&](const QString&, NoViewerReport) { ++opened; });
    started.ui().N6->trigger();
    QCOMPARE(opened, 0);
    QCOMPARE(started.boxes.boxes().size(), std::size_t{1});
    const StopBox& box = started.boxes.boxes().front();
    QCOMPARE(box.caption, QStringLiteral("Dorvantel 1.0"));
    // the current folder, then the data folder: the test program's own
    QCOMPARE(box.text, QStringLiteral("Файл справки Help/Help.chm не найден.\nИскали в папках:\n") +
                           QDir::toNativeSeparators(QDir(started.directory.path()).canonicalPath()) + u'\n' +
                           QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
  }

  // The default opener asks xdg-open, whose status tells whether a viewer
  // took the document. A stand-in xdg-open on PATH plays the desktop.
  void aMissingViewerIsToldInABox_data() {
    QTest::addColumn<int>("status");  // of the stand-in; -1: there is no xdg-open
    QTest::addColumn<bool>("told");
    QTest::newRow("a viewer showed it") << 0 << false;
    QTest::newRow("no program for its type") << 3 << true;
    QTest::newRow("the desktop's opener failed") << 4 << true;
    QTest::newRow("no xdg-open at all") << -1 << true;
  }

  void aMissingViewerIsToldInABox() {
    QFETCH(int, status);
    QFETCH(bool, told);
    StartedWindow started;
    const QString document = PutHelpDocument(started.directory.path());
    QTemporaryDir bin;
    const QString received = bin.filePath(QStringLiteral("received"));
    if (status >= 0) {
      const QString script = bin.filePath(QStringLiteral("xdg-open"));
      QVERIFY(WriteFile(script, QStringLiteral("#!/bin/sh\nprintf '%s' \"$*\" > '%1'\nexit %2\n")
                                    .arg(received)
                                    .arg(status)
                                    .toLocal8Bit()));
      QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    {
      const SearchPath path(bin.path());
      started.ui().N6->trigger();
    }
    // The command returns at once; the outcome arrives through the loop.
    QVERIFY(started.boxes.boxes().empty());
    if (status >= 0) {
      QTRY_COMPARE(ReadFile(received), document);
    }
    if (told) {
      QTRY_COMPARE(started.boxes.boxes().size(), std::size_t{1});
      QCOMPARE(started.boxes.boxes().front().caption, QStringLiteral("Dorvantel 1.0"));
      QCOMPARE(started.boxes.boxes().front().text, NoHelpViewerText(document));
      QVERIFY(started.boxes.boxes().front().text.startsWith(QStringLiteral("Нет программы для просмотра справки ")));
    } else {
      QTest::qWait(300);  // time for the stand-in's end to come through
      QVERIFY(started.boxes.boxes().empty());
    }
  }
};

DORVANTEL_UI_TEST_MAIN(HelpTest)
#include "help_test.moc"
