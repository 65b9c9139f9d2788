#pragma once
// The application object: its name, its look and the one place where a
// failure that escaped an event handler is caught.
#include <QApplication>

namespace dorvantel {

class FontConfigurationLoad;

class DorvantelApplication : public QApplication {
 public:
  // The arguments are passed on to Qt only; the program itself takes none
  // into account (the entry hands over the program name alone). A font
  // configuration load started before is waited for before the window's
  // faces are registered.
  DorvantelApplication(int& argc, char** argv, FontConfigurationLoad* fontConfiguration = nullptr);

  // Shows a failure escaping the dispatch of an event, among the stop boxes
  // of the receiver's window, and goes on.
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace dorvantel
