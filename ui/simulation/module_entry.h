#pragma once
// The simulation window module's one entry, by which the main window opens
// it (ui/windows/simulation_window_loader.h): its type and the names that
// the loader asks for.
class QObject;
class QWidget;

namespace dorvantel {

class DiodeBase;
class FieldRecord;

// Creates the window as a tool window of `mainWindow`, reading `fields`
// whenever `notifier` emits designChanged(); its «Подобрать» searches the
// diode types of `diodes`, the catalog the main window loaded (it outlives
// the window and is not changed). The window deletes itself when closed.
using OpenSimulationWindowFunction = QWidget* (*)(QWidget* mainWindow, QObject* notifier, const FieldRecord* fields,
                                                  const DiodeBase* diodes);
inline constexpr const char* kSimulationWindowEntry = "dorvantel_open_simulation_window";
inline constexpr const char* kSimulationWindowModule = "dorvantel_simulation_window";

}  // namespace dorvantel
