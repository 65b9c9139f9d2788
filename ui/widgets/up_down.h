#pragma once
// A spin button: an up and a down arrow beside its edit. The edit's text is
// the position: a step reads the number the edit shows, adds or subtracts
// the increment, stops at the bounds (no wrap-around) and writes the new
// number back as plain digits, never grouped. A step at a bound changes
// nothing. Holding an arrow down repeats the step at the same size. The
// button never takes the keyboard focus.
#include <QTimer>
#include <QWidget>

#include "core/field_set.h"

namespace dorvantel {

class TInputEdit;

class TUpDown : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
  Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
  Q_PROPERTY(int increment READ increment WRITE setIncrement)
  Q_PROPERTY(int position READ position WRITE setPosition)
  Q_PROPERTY(QString associate READ associate WRITE setAssociate)

 public:
  explicit TUpDown(QWidget* parent = nullptr);

  int minimum() const { return minimum_; }
  void setMinimum(int value) { minimum_ = value; }
  int maximum() const { return maximum_; }
  void setMaximum(int value) { maximum_ = value; }
  int increment() const { return increment_; }
  void setIncrement(int value) { increment_ = value; }
  // The last position written or read; used while the edit shows no number.
  int position() const { return position_; }
  void setPosition(int value) { position_ = value; }

  // Keeps to the bounds and the step of `limits`, starting at their initial
  // value.
  void setLimits(const InputLimits& limits);

  // The object name of the edit beside it, a sibling; attach() finds it.
  QString associate() const { return associate_; }
  void setAssociate(const QString& name) { associate_ = name; }
  void attach();
  TInputEdit* edit() const { return edit_; }

  // One step up (+1) or down (-1). A failure of the edit's change handler
  // goes to the caller.
  void step(int direction);

  // The areas of the two arrows.
  QRect upArrowRect() const;
  QRect downArrowRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void guardedStep();
  void stopRepeating();

  int minimum_ = 0;
  int maximum_ = 100;
  int increment_ = 1;
  int position_ = 0;
  QString associate_;
  TInputEdit* edit_ = nullptr;
  int heldDirection_ = 0;  // the arrow held down: +1 up, -1 down, 0 none
  QTimer repeat_;
};

}  // namespace dorvantel
