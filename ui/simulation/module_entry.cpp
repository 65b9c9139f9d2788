#include "ui/simulation/module_entry.h"

#include <QObject>
#include <type_traits>

#include "ui/simulation/simulation_window.h"

extern "C" Q_DECL_EXPORT QWidget* dorvantel_open_simulation_window(QWidget* mainWindow, QObject* notifier,
                                                                   const dorvantel::FieldRecord* fields) {
  static_assert(std::is_same_v<decltype(&dorvantel_open_simulation_window), dorvantel::OpenSimulationWindowFunction>);
  auto* window = new dorvantel::SimulationWindow(mainWindow, *fields);
  // The main window announces every recalculation and diode choice.
  QObject::connect(notifier, SIGNAL(designChanged()), window, SLOT(designChanged()));
  return window;
}
