// Each window's name as the X server holds it (_NET_WM_NAME, read with
// xprop), on a real X server: every window, box and dialog shows exactly its
// own caption. Qt appends the application's display name to every title on
// X11 when one is set, which gave the catalog's box "Dorvantel — Dorvantel 1.0".
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

#include "tests/ui/ui_test_support.h"
#include "ui/about/unit2.h"
#include "ui/application.h"
#include "ui/base/version.h"

using namespace dorvantel;
using namespace dorvantel::test;

namespace {

// The window's _NET_WM_NAME; empty when xprop tells none.
QString XWindowName(WId window) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_NAME")});
  if (!xprop.waitForFinished(10000)) return {};
  const QString output = QString::fromUtf8(xprop.readAllStandardOutput());
  const QRegularExpressionMatch name = QRegularExpression(QStringLiteral("_NET_WM_NAME\\([^)]*\\) = \"(.*)\"")).match(output);
  return name.hasMatch() ? name.captured(1) : QString();
}

// Calls `open`, which shows a modal window and returns when it has closed;
// meanwhile reads the modal window's X name and closes it. Returns the name.
QString NameOfModal(const std::function<void()>& open) {
  QString name;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    poll.stop();
    for (int attempt = 0; attempt < 40 && name.isEmpty(); ++attempt) {
      QTest::qWait(50);
      name = XWindowName(modal->winId());
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  });
  poll.start();
  open();
  return name;
}

}  // namespace

class CaptionsX11Test : public QObject {
  Q_OBJECT

 private slots:
  void mainWindow() {
    StartedWindow started;
    started.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(started.window.get()));
    QTRY_COMPARE(XWindowName(started.window->winId()), QStringLiteral("Dorvantel 1.0"));
  }

  // The stop boxes as the program puts them on screen (no recorder here).
  void stopBoxes_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("the catalog's error box") << QStringLiteral("Dorvantel");
    QTest::newRow("the failure box") << kApplicationTitle;
  }

  void stopBoxes() {
    QFETCH(QString, caption);
    QCOMPARE(NameOfModal([&] { StopBoxes().show(caption, QStringLiteral("Файл Diode_Base.diod не найден")); }), caption);
  }

  // No title of its own: Qt's Russian default for a save dialog.
  void saveDialog() {
    StartedWindow started;
    started.window->show();
    QCOMPARE(NameOfModal([&] { started.window->saveDialog().execute(); }), QStringLiteral("Сохранить как"));
  }

  // Borderless, so the name is never drawn; still it is the box's own.
  void aboutBox() {
    StartedWindow started;
    started.window->show();
    TAboutBox box;
    QCOMPARE(NameOfModal([&] { box.ShowAbout(started.window.get(), 3); }), QStringLiteral("О программе"));
  }
};

DORVANTEL_UI_TEST_MAIN(CaptionsX11Test)
#include "captions_x11_test.moc"
