#pragma once
// A window program without a display says so in one line on standard error
// and ends with kExitNoDisplay, instead of Qt's abort:
//  - no DISPLAY, no WAYLAND_DISPLAY and no QT_QPA_PLATFORM: there is nothing
//    to try, and the application object is never made;
//  - the platform plugin fails to start (no X server at DISPLAY, an unknown
//    QT_QPA_PLATFORM): Qt's fatal message becomes that line.
#include <optional>
#include <string>

namespace dorvantel {

// The line to print when no display is named at all (with its line break);
// none when one is, or when QT_QPA_PLATFORM chooses a platform.
std::optional<std::string> MissingDisplayMessage();

// Lives around the construction of the application object. A platform
// plugin that fails meanwhile ends the process with the one line and
// kExitNoDisplay; Qt's other messages of that time are held back and passed
// on to the handler in force when the guard goes.
class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace dorvantel
