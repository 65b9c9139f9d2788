#pragma once
// Opens the simulation window, which lives in its own module with Qt Charts
// and the simulation: loaded at the first open, so the main window starts
// without either.
//
// The module is looked for in <program folder>/../lib/dorvantel/ (installed)
// and then in the program's own folder (the build tree), then in Qt's
// library paths.
#include <QString>

class QObject;
class QWidget;

namespace dorvantel {

class FieldRecord;

// The module's one entry, resolved by name: creates the window as a tool
// window of `mainWindow`, reading `fields` whenever `notifier` emits
// designChanged(). The window deletes itself when closed.
using OpenSimulationWindowFunction = QWidget* (*)(QWidget* mainWindow, QObject* notifier, const FieldRecord* fields);
inline constexpr const char* kSimulationWindowEntry = "dorvantel_open_simulation_window";
inline constexpr const char* kSimulationWindowModule = "dorvantel_simulation_window";

// Shows the window (creating it at the first call, raising it later).
// Shows a stop box among the main window's when the module cannot be loaded.
void OpenSimulationWindow(QWidget& mainWindow, QObject& notifier, const FieldRecord& fields);

}  // namespace dorvantel
