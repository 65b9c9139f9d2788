#include "ui/widgets/up_down.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "core/number_text.h"
#include "ui/base/failure_report.h"
#include "ui/widgets/input_edit.h"

namespace dorvantel {
namespace {

// Holding an arrow: the first repetition after this pause, then one a tick.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 60;

}  // namespace

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  connect(&repeat_, &QTimer::timeout, this, [this] {
    if (repeat_.interval() != kRepeatIntervalMs) repeat_.setInterval(kRepeatIntervalMs);
    guardedStep();
  });
}

void TUpDown::attach() {
  if (parentWidget() == nullptr) return;
  edit_ = parentWidget()->findChild<TInputEdit*>(associate_, Qt::FindDirectChildrenOnly);
  if (edit_ != nullptr) edit_->setSpinButton(this);
}

void TUpDown::setLimits(const InputLimits& limits) {
  minimum_ = limits.minimum;
  maximum_ = limits.maximum;
  increment_ = limits.step;
  position_ = limits.initial;
}

void TUpDown::step(int direction) {
  if (edit_ == nullptr) return;
  int current = position_;
  try {
    current = ParseInteger(edit_->text().toStdString());
  } catch (const ConversionError&) {
    // The edit shows no number: go on from the last known position.
  }
  const long long wanted = static_cast<long long>(current) + static_cast<long long>(direction) * increment_;
  const int next = static_cast<int>(std::clamp<long long>(wanted, minimum_, maximum_));
  position_ = current;
  if (next == current) return;
  position_ = next;
  edit_->setFieldText(QString::fromStdString(IntegerText(next)));
}

QRect TUpDown::upArrowRect() const { return QRect(0, 0, width(), height() / 2); }

QRect TUpDown::downArrowRect() const { return QRect(0, height() / 2, width(), height() - height() / 2); }

void TUpDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const struct {
    QRect area;
    int direction;
    QStyle::PrimitiveElement arrow;
  } buttons[] = {{upArrowRect(), 1, QStyle::PE_IndicatorArrowUp},
                 {downArrowRect(), -1, QStyle::PE_IndicatorArrowDown}};
  for (const auto& button : buttons) {
    QStyleOptionButton panel;
    panel.initFrom(this);
    panel.rect = button.area;
    panel.state |= (heldDirection_ == button.direction) ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &panel, &painter, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = button.area.adjusted(3, 2, -3, -2);
    if (heldDirection_ == button.direction) arrow.rect.translate(1, 1);
    style()->drawPrimitive(button.arrow, &arrow, &painter, this);
  }
}

void TUpDown::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  heldDirection_ = upArrowRect().contains(event->position().toPoint()) ? 1 : -1;
  update();
  repeat_.start(kRepeatDelayMs);  // the same step again while the arrow is held
  guardedStep();
}

void TUpDown::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) stopRepeating();
}

void TUpDown::hideEvent(QHideEvent*) { stopRepeating(); }

void TUpDown::guardedStep() {
  if (heldDirection_ == 0) return stopRepeating();
  try {
    step(heldDirection_);
  } catch (...) {
    // The box that shows the failure takes the mouse: the arrow is let go.
    stopRepeating();
    ShowFailure(StopBoxesOf(this), std::current_exception());
  }
}

void TUpDown::stopRepeating() {
  repeat_.stop();
  heldDirection_ = 0;
  update();
}

}  // namespace dorvantel
