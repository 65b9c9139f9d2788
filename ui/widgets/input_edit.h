#pragma once
// One of the three input fields: read-only (the caret can be placed, the
// text selected and copied, nothing typed, pasted or deleted); its text
// changes only through its spin button or a command of the program. Setting
// a different text runs the change handler inside the setting; setting the
// same text runs nothing. The Up and Down arrow keys step the spin button.
#include <QColor>
#include <QLineEdit>
#include <functional>

namespace dorvantel {

class TUpDown;

class TInputEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

 public:
  explicit TInputEdit(QWidget* parent = nullptr);

  // Sets the text; runs the change handler when the text really changes.
  // A failure of the handler goes to the caller.
  void setFieldText(const QString& text);
  void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

  void setSpinButton(TUpDown* spinButton) { spinButton_ = spinButton; }
  TUpDown* spinButton() const { return spinButton_; }

  QColor textColor() const;
  void setTextColor(const QColor& color);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void()> changeHandler_;
  TUpDown* spinButton_ = nullptr;
};

}  // namespace dorvantel
