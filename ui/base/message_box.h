#pragma once
// Stop boxes: the error message box of the catalog loader and of every
// failure. Each has a caption, a text, the stop icon and one OK button, and
// waits for the user, unless the end of the program has been requested: then
// it closes at once.
//
// Each window says where its boxes go: on screen, or (in the tests) into a
// recorder. Code that knows only a widget reaches the boxes of its window.
#include <QString>
#include <functional>

class QObject;

namespace dorvantel {

struct StopBox {
  QString caption;
  QString text;
  bool closesAtOnce = false;  // an end request was pending when it opened
};

using StopBoxPresenter = std::function<void(const StopBox&)>;

// A modal QMessageBox, or nothing at all while an end request is pending.
void ShowStopBoxOnScreen(const StopBox& box);

class StopBoxes {
 public:
  explicit StopBoxes(StopBoxPresenter presenter = ShowStopBoxOnScreen);
  void show(const QString& caption, const QString& text) const;

 private:
  StopBoxPresenter presenter_;
};

// A window that keeps stop boxes of its own.
class StopBoxOwner {
 public:
  virtual const StopBoxes& stopBoxes() const = 0;

 protected:
  ~StopBoxOwner() = default;
};

// The stop boxes of the window that `object` belongs to; the on-screen ones
// when it is not a widget or its window keeps none of its own.
const StopBoxes& StopBoxesOf(const QObject* object);

}  // namespace dorvantel
