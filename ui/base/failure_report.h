#pragma once
// Failures that escape an event handler: a text that does not read as a
// number (ConversionError), a calculation fault (FloatingPointError) or any
// other exception. They are shown in a stop box captioned with the
// application title, among the boxes of the window concerned, and the program
// goes on.
//
// Qt's own frames must never be unwound by an exception: every entry from Qt
// into the program's code (a slot, an event override) runs its body through
// RunHandler, and the application's notify() catches whatever is left.
#include <QString>
#include <exception>
#include <utility>

#include "ui/base/message_box.h"

namespace dorvantel {

// The message with a full stop appended when it is not empty and the code of
// its last character is greater than that of '.'.
QString FailureBoxText(const QString& message);

// Shows the failure; one that is not a std::exception has an empty text.
void ShowFailure(const StopBoxes& boxes, std::exception_ptr failure) noexcept;

template <class Handler>
void RunHandler(const StopBoxes& boxes, Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    ShowFailure(boxes, std::current_exception());
  }
}

}  // namespace dorvantel
