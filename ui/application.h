#pragma once
// The application object: its name, its look and the one place where a
// failure that escaped an event handler is caught.
#include <QApplication>

#include "wording/language.h"

namespace dorvantel {

class FontConfigurationLoad;

class DorvantelApplication : public QApplication {
 public:
  // The arguments are passed on to Qt only; the program itself takes none
  // into account (the entry hands over the program name alone). A font
  // configuration load started before is waited for before the window's
  // faces are registered. The window speaks `language` where its translation
  // is found in the program's data folder, Russian otherwise.
  DorvantelApplication(int& argc, char** argv, FontConfigurationLoad* fontConfiguration = nullptr,
                       words::Language language = words::Language::Russian);

  // Shows a failure escaping the dispatch of an event, among the stop boxes
  // of the receiver's window, and goes on.
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace dorvantel
