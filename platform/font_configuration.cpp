#include "platform/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <utility>

namespace dorvantel {

void LoadSystemFontConfiguration() {
  // A missing or broken configuration is not reported here: the toolkit
  // meets it again at its first font and copes as it always does.
  FcInit();
}

FontConfigurationLoad::FontConfigurationLoad(std::function<void()> load) : loader_(std::move(load)) {}

void FontConfigurationLoad::wait() {
  if (loader_.joinable()) loader_.join();
}

}  // namespace dorvantel
