#pragma once
// Opens the simulation window, which lives in its own module with Qt Charts
// and the simulation: loaded at the first open, so the main window starts
// without either.
//
// The module is looked for in <program folder>/../lib/dorvantel/ (installed)
// and then in the program's own folder (the build tree), then in Qt's
// library paths.
class QObject;
class QWidget;

namespace dorvantel {

class DiodeBase;
class FieldRecord;

// Shows the window (creating it at the first call, raising it later).
// Shows a stop box among the main window's when the module cannot be loaded.
// `diodes` is the catalog the search for a design chooses from.
void OpenSimulationWindow(QWidget& mainWindow, QObject& notifier, const FieldRecord& fields, const DiodeBase& diodes);

}  // namespace dorvantel
