#pragma once
// Opening a document with the desktop's own viewer (the Help command).
#include <QString>
#include <functional>

namespace dorvantel {

// Runs from the event loop, after the opener has returned, when the
// desktop turns out to have no viewer for the document.
using NoViewerReport = std::function<void()>;

// How a document, named by its absolute path, is handed to the desktop.
// Returns at once; the viewer runs by itself.
using DocumentOpener = std::function<void(const QString& absolutePath, NoViewerReport noViewer)>;

// The desktop's own opener, xdg-open: when it cannot be started, or ends with
// a failure (no program for the document's type, or none that could open
// it), `noViewer` runs.
void OpenWithXdgOpen(const QString& absolutePath, NoViewerReport noViewer);

}  // namespace dorvantel
