#pragma once
// The Help command: the help document of the window's language
// (Help/Help.chm, Help/en/Help.chm: ui/base/window_language.h) opened with the
// desktop's viewer, or a stop box that says why it cannot be shown:
//   no document in any folder looked in -> "Файл справки Help/Help.chm не найден." and the folders
//   no viewer for it on the desktop     -> "Нет программы для просмотра справки ..."
// Both boxes are captioned with the application title, like every other
// failure of a command.
#include <QString>
#include <QStringList>

#include "ui/base/message_box.h"
#include "ui/base/shell_open.h"

namespace dorvantel {

// The Russian document; HelpDocument() gives the one of the window's language.
inline const QString kHelpDocument = QStringLiteral("Help/Help.chm");

// The folders where the help document is looked for, in order: the current
// folder, then the program's data folder (platform/data_files.h).
QStringList HelpSearchFolders();

// The help document in the first of `folders` that holds it as a file;
// empty when none does.
QString FindHelpDocument(const QStringList& folders);

QString MissingHelpText(const QStringList& folders);
QString NoHelpViewerText(const QString& document);

// Runs the command: the document goes to `open`, the boxes to `boxes`.
// Returns at once; the viewer runs by itself.
void ShowHelp(const StopBoxes& boxes, const DocumentOpener& open);

}  // namespace dorvantel
