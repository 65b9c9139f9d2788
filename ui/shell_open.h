#pragma once
// Opening a document with the desktop's own viewer (the Help command).
#include <QString>
#include <functional>

namespace dorvantel {

// Hands `path` (relative paths resolve against the current directory) to the
// desktop and returns at once. Any failure (no file, no viewer) is silent.
void OpenWithDesktop(const QString& path);

// How a document is handed over, as an absolute path; the default opens a
// local file URL with QDesktopServices. Tests put their own in place.
using DocumentOpener = std::function<void(const QString& absolutePath)>;
DocumentOpener SetDocumentOpener(DocumentOpener opener);

}  // namespace dorvantel
