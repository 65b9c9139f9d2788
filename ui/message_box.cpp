#include "ui/message_box.h"

#include <QMessageBox>

#include "ui/program_end.h"

namespace dorvantel {
namespace {

void ShowOnScreen(const StopBox& box) {
  if (box.closesAtOnce) return;  // the pending end ends its modal wait at once
  QMessageBox messageBox(QMessageBox::Critical, box.caption, box.text, QMessageBox::Ok);
  messageBox.exec();
}

StopBoxPresenter& Presenter() {
  static StopBoxPresenter presenter = ShowOnScreen;
  return presenter;
}

}  // namespace

void ShowStopBox(const QString& caption, const QString& text) {
  // A copy, so that a presenter may replace itself while it runs.
  const StopBoxPresenter presenter = Presenter();
  presenter(StopBox{caption, text, ProgramEndPending()});
}

StopBoxPresenter SetStopBoxPresenter(StopBoxPresenter presenter) {
  StopBoxPresenter previous = Presenter();
  Presenter() = presenter ? std::move(presenter) : StopBoxPresenter(ShowOnScreen);
  return previous;
}

}  // namespace dorvantel
