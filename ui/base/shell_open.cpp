#include "ui/base/shell_open.h"

#include <QProcess>

namespace dorvantel {

// xdg-open picks the desktop's viewer for the document's type. It ends at
// once where the desktop hands the document on (GNOME, KDE), or runs the
// viewer and ends with it; a status other than 0 means that nothing could
// open the document (3: no program for its type, 4: the desktop's opener
// failed).
//
// The process object has no owner, so that ending the program neither kills
// xdg-open (and with it, on a plain X session, the viewer) nor reports it as
// failed: it goes only when xdg-open has ended.
void OpenWithXdgOpen(const QString& absolutePath, NoViewerReport noViewer) {
  auto* process = new QProcess;
  process->setProgram(QStringLiteral("xdg-open"));
  process->setArguments({absolutePath});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  QObject::connect(process, &QProcess::errorOccurred, process, [process, noViewer](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    process->deleteLater();
    if (noViewer) noViewer();
  });
  QObject::connect(process, &QProcess::finished, process, [process, noViewer](int status, QProcess::ExitStatus how) {
    process->deleteLater();
    if ((how != QProcess::NormalExit || status != 0) && noViewer) noViewer();
  });
  process->start();
}

}  // namespace dorvantel
