#include "ui/simulation/module_entry.h"

#include <QCoreApplication>
#include <QObject>
#include <type_traits>

#include "ui/base/window_language.h"
#include "ui/simulation/simulation_window.h"
#include "wording/translate.h"

namespace {

// The module's own copy of translate() learns the main program's language:
// the words of wording/ that it shows take Qt's translation.
std::string TranslateWords(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* dorvantel_open_simulation_window(QWidget* mainWindow, QObject* notifier,
                                                                   const dorvantel::FieldRecord* fields,
                                                                   const dorvantel::DiodeBase* diodes) {
  static_assert(std::is_same_v<decltype(&dorvantel_open_simulation_window), dorvantel::OpenSimulationWindowFunction>);
  const QString language = QCoreApplication::instance()->property(dorvantel::kLanguageProperty).toString();
  if (!language.isEmpty()) dorvantel::words::InstallTranslator(TranslateWords, language.toStdString());
  auto* window = new dorvantel::SimulationWindow(mainWindow, *fields, diodes);
  // The main window announces every recalculation and diode choice.
  QObject::connect(notifier, SIGNAL(designChanged()), window, SLOT(designChanged()));
  return window;
}
