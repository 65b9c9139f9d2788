#include "ui/windows/help_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/data_files.h"
#include "ui/base/failure_report.h"
#include "ui/base/version.h"
#include "ui/base/window_language.h"

namespace dorvantel {

QStringList HelpSearchFolders() {
  QStringList folders;
  for (const std::filesystem::path& folder : DataSearchFolders()) folders << QFile::decodeName(folder.c_str());
  return folders;
}

QString FindHelpDocument(const QStringList& folders) {
  for (const QString& folder : folders) {
    const QFileInfo document(QDir(folder).absoluteFilePath(HelpDocument()));
    if (document.isFile()) return document.absoluteFilePath();
  }
  return {};
}

QString MissingHelpText(const QStringList& folders) {
  QString text =
      QCoreApplication::translate("HelpCommand", "Файл справки %1 не найден.\nИскали в папках:").arg(HelpDocument());
  for (const QString& folder : folders) text += u'\n' + QDir::toNativeSeparators(folder);
  return text;
}

QString NoHelpViewerText(const QString& document) {
  return QCoreApplication::translate(
             "HelpCommand",
             "Нет программы для просмотра справки %1.\nФайлы CHM открывает, например, программа xchm (пакет xchm).")
      .arg(QDir::toNativeSeparators(document));
}

void ShowHelp(const StopBoxes& boxes, const DocumentOpener& open) {
  const QStringList folders = HelpSearchFolders();
  const QString document = FindHelpDocument(folders);
  if (document.isEmpty()) {
    boxes.show(kApplicationTitle, MissingHelpText(folders));
    return;
  }
  open(document, [boxes, document] {
    // Comes from the event loop, long after the command has returned.
    RunHandler(boxes, [&] { boxes.show(kApplicationTitle, NoHelpViewerText(document)); });
  });
}

}  // namespace dorvantel
