#pragma once
// The system's font configuration, loaded ahead on a thread of its own.
//
// Fontconfig reads its configuration files and font caches when a program
// first asks for a font: 7 to 9 ms of the window's start-up on a 2-core
// machine, spent before the window can measure a single text. Connecting to
// the display needs no font, so the program starts the load first thing and
// the application object waits for it just before it registers the window's
// faces: the two overlap on a second core. Fontconfig keeps what was loaded
// as its current configuration, which every later font request uses.
#include <functional>
#include <thread>

namespace dorvantel {

// Loads fontconfig's current configuration (FcInit), unless it is loaded.
void LoadSystemFontConfiguration();

class FontConfigurationLoad {
 public:
  // Starts `load` on a thread of its own.
  explicit FontConfigurationLoad(std::function<void()> load = LoadSystemFontConfiguration);

  // Returns once the load has ended; at once when it has. The destructor
  // waits too, so the load never outlives its owner.
  void wait();

 private:
  std::jthread loader_;
};

}  // namespace dorvantel
