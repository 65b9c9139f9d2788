#pragma once
// Stop boxes: the error message box of the catalog loader and of every
// failure. Each has a caption, a text, the stop icon and one OK button, and
// waits for the user, unless the end of the program has been requested: then
// it closes at once.
#include <QString>
#include <functional>

namespace dorvantel {

struct StopBox {
  QString caption;
  QString text;
  bool closesAtOnce = false;  // an end request was pending when it opened
};

// How a box is put on screen; the default is a modal QMessageBox.
using StopBoxPresenter = std::function<void(const StopBox&)>;

void ShowStopBox(const QString& caption, const QString& text);

// Replaces the presenter (tests read the boxes without a modal wait);
// returns the one in force before. An empty function restores the default.
StopBoxPresenter SetStopBoxPresenter(StopBoxPresenter presenter);

}  // namespace dorvantel
