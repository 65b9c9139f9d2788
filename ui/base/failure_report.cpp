#include "ui/base/failure_report.h"

#include <stdexcept>

#include "ui/base/version.h"

namespace dorvantel {

QString FailureBoxText(const QString& message) {
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
  return message;
}

void ShowFailure(const StopBoxes& boxes, std::exception_ptr failure) noexcept {
  QString message;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    message = QString::fromUtf8(error.what());
  } catch (...) {
  }
  try {
    boxes.show(kApplicationTitle, FailureBoxText(message));
  } catch (...) {
    // Showing the box failed itself (out of memory): nothing more can be told.
  }
}

}  // namespace dorvantel
