#include "ui/widgets/input_edit.h"

#include <QKeyEvent>

#include "ui/base/failure_report.h"
#include "ui/widgets/up_down.h"

namespace dorvantel {
namespace {

// A read-only field needs the keyboard only to move the caret, select and
// copy. Every other Ctrl key, and F1, belongs to the window's menu even while
// the field has the focus (Qt's own bindings would take Ctrl+E here).
bool IsWindowCommandKey(const QKeyEvent& key) {
  if (key.key() == Qt::Key_F1) return true;
  if (!(key.modifiers() & Qt::ControlModifier)) return false;
  if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll)) return false;
  return key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
}

}  // namespace

TInputEdit::TInputEdit(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setFocusPolicy(Qt::StrongFocus);
}

void TInputEdit::setFieldText(const QString& text) {
  if (text == this->text()) return;
  QLineEdit::setText(text);
  if (changeHandler_) changeHandler_();
}

QColor TInputEdit::textColor() const { return palette().color(QPalette::Text); }

void TInputEdit::setTextColor(const QColor& color) {
  QPalette colours = palette();
  colours.setColor(QPalette::Text, color);
  setPalette(colours);
}

bool TInputEdit::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && IsWindowCommandKey(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return false;
  }
  return QLineEdit::event(event);
}

void TInputEdit::keyPressEvent(QKeyEvent* event) {
  const bool up = event->key() == Qt::Key_Up;
  const bool down = event->key() == Qt::Key_Down;
  if ((up || down) && spinButton_ != nullptr) {
    RunHandler(StopBoxesOf(this), [&] { spinButton_->step(up ? 1 : -1); });
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace dorvantel
