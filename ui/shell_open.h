#pragma once
// Opening a document with the desktop's own viewer (the Help command).
#include <QString>
#include <functional>

namespace dorvantel {

// Runs from the event loop, after OpenWithDesktop has returned, when the
// desktop turns out to have no viewer for the document.
using NoViewerReport = std::function<void()>;

// Hands `path` (relative paths resolve against the current directory) to the
// desktop and returns at once; the viewer runs by itself. The default opener
// asks xdg-open: when it cannot be started, or ends with a failure (no
// program for the document's type, or none that could open it), `noViewer`
// runs.
void OpenWithDesktop(const QString& path, NoViewerReport noViewer);

// How a document is handed over, as an absolute path. Tests put their own in
// place.
using DocumentOpener = std::function<void(const QString& absolutePath, NoViewerReport noViewer)>;
DocumentOpener SetDocumentOpener(DocumentOpener opener);

}  // namespace dorvantel
