#pragma once
// The application object: its title, its look and the one place where a
// failure that escaped an event handler is caught.
#include <QApplication>
#include <QString>

#include "ui/version.h"

namespace dorvantel {

// Labels the task-bar entry and captions the failure box: "Dorvantel 1.0".
inline const QString kApplicationTitle = QStringLiteral("Dorvantel ") + QLatin1String(kProgramVersion);

class DorvantelApplication : public QApplication {
 public:
  // The arguments are passed on to Qt only; the program itself takes none
  // into account (the entry hands over the program name alone).
  DorvantelApplication(int& argc, char** argv);

  // Shows a failure escaping the dispatch of an event and goes on.
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace dorvantel
