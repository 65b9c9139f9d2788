#pragma once
// The program's version and title, as --version, the task-bar entry and the
// failure box give them.
#include <QString>

#include "core/version.h"

namespace dorvantel {

// Labels the task-bar entry and captions the failure box: "Dorvantel 1.0".
inline const QString kApplicationTitle = QStringLiteral("Dorvantel ") + QString::fromLatin1(kVersion.data(), kVersion.size());

}  // namespace dorvantel
