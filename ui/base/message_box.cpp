#include "ui/base/message_box.h"

#include <QMessageBox>
#include <QWidget>

#include "ui/base/program_end.h"

namespace dorvantel {

void ShowStopBoxOnScreen(const StopBox& box) {
  if (box.closesAtOnce) return;  // the pending end ends its modal wait at once
  QMessageBox messageBox(QMessageBox::Critical, box.caption, box.text, QMessageBox::Ok);
  messageBox.exec();
}

StopBoxes::StopBoxes(StopBoxPresenter presenter) : presenter_(std::move(presenter)) {}

void StopBoxes::show(const QString& caption, const QString& text) const {
  presenter_(StopBox{caption, text, ProgramEndPending()});
}

const StopBoxes& StopBoxesOf(const QObject* object) {
  static const StopBoxes onScreen;
  const auto* widget = qobject_cast<const QWidget*>(object);
  const auto* owner = widget != nullptr ? dynamic_cast<const StopBoxOwner*>(widget->window()) : nullptr;
  return owner != nullptr ? owner->stopBoxes() : onScreen;
}

}  // namespace dorvantel
