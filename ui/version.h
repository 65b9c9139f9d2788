#pragma once
// The program's version and title, as --version, the task-bar entry and the
// failure box give them.
#include <QLatin1String>
#include <QString>

namespace dorvantel {

inline constexpr const char* kProgramVersion = "1.0";

// Labels the task-bar entry and captions the failure box: "Dorvantel 1.0".
inline const QString kApplicationTitle = QStringLiteral("Dorvantel ") + QLatin1String(kProgramVersion);

}  // namespace dorvantel
