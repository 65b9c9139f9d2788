#include "ui/windows/simulation_window_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPointer>
#include <QWidget>

#include "ui/base/message_box.h"
#include "ui/base/version.h"
#include "ui/simulation/module_entry.h"

namespace dorvantel {
namespace {

QPointer<QWidget> openWindow;

OpenSimulationWindowFunction ResolveEntry(QString& tried) {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  QStringList folders{programFolder.filePath(QStringLiteral("../lib/dorvantel")), programFolder.path()};
  // Qt's library paths (QT_PLUGIN_PATH, addLibraryPath) too: the tests run
  // from their own folders.
  folders += QCoreApplication::libraryPaths();
  for (const QString& folder : folders) {
    // Stays loaded for the rest of the run: the window's code lives in it.
    auto* library = new QLibrary(QDir(folder).filePath(QString::fromLatin1(kSimulationWindowModule)),
                                 QCoreApplication::instance());
    if (auto entry = reinterpret_cast<OpenSimulationWindowFunction>(library->resolve(kSimulationWindowEntry))) {
      return entry;
    }
    tried += QStringLiteral("\n") + library->errorString();
    delete library;
  }
  return nullptr;
}

}  // namespace

void OpenSimulationWindow(QWidget& mainWindow, QObject& notifier, const FieldRecord& fields, const DiodeBase& diodes) {
  if (!openWindow) {
    static OpenSimulationWindowFunction entry = nullptr;
    QString tried;
    if (entry == nullptr) entry = ResolveEntry(tried);
    if (entry == nullptr) {
      StopBoxesOf(&mainWindow)
          .show(kApplicationTitle,
                QCoreApplication::translate("SimulationWindowLoader", "Окно моделирования не загружено:") + tried);
      return;
    }
    openWindow = entry(&mainWindow, &notifier, &fields, &diodes);
  }
  openWindow->show();
  openWindow->raise();
  openWindow->activateWindow();
}

}  // namespace dorvantel
