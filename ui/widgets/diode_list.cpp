#include "ui/widgets/diode_list.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include "ui/base/failure_report.h"

namespace dorvantel {
namespace {

// Items one line of text high (13 pixels in the window's face).
class OneLineItems : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(option.fontMetrics.height());
    return size;
  }
};

}  // namespace

TDiodeList::TDiodeList(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QComboBox::activated, this, [this](int) {
    RunHandler(StopBoxesOf(this), [this] {
      if (choiceHandler_) choiceHandler_();
    });
  });
}

QColor TDiodeList::textColor() const { return palette().color(QPalette::Text); }

void TDiodeList::setTextColor(const QColor& color) {
  QPalette colours = palette();
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
    colours.setColor(role, color);
  }
  setPalette(colours);
  listColours_ = colours;
  if (listMade_) view()->setPalette(colours);
}

void TDiodeList::showPopup() {
  makeList();
  QComboBox::showPopup();
}

// Qt makes the open list, with its scroll bar and item view, at the first
// call of view(); only the first opening calls it, so that the window's first
// frame does without.
void TDiodeList::makeList() {
  if (listMade_) return;
  listMade_ = true;
  setItemDelegate(new OneLineItems(this));
  // The open list hands typed characters to the same search.
  view()->installEventFilter(this);
  if (listColours_) view()->setPalette(*listColours_);
}

void TDiodeList::keyPressEvent(QKeyEvent* event) {
  if (searchByTyping(*event)) {
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

bool TDiodeList::eventFilter(QObject* watched, QEvent* event) {
  if (listMade_ && watched == view() && event->type() == QEvent::KeyPress && searchByTyping(*static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QComboBox::eventFilter(watched, event);
}

bool TDiodeList::searchByTyping(const QKeyEvent& key) {
  const QString text = key.text();
  if (text.isEmpty() || !text.at(0).isPrint() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    return false;
  }
  if (!sinceLastKey_.isValid() || sinceLastKey_.elapsed() > QApplication::keyboardInputInterval()) typed_.clear();
  typed_ += text;
  sinceLastKey_.start();

  if (!view()->isVisible()) showPopup();
  for (int i = 0; i < count(); ++i) {
    if (itemText(i).startsWith(typed_, Qt::CaseInsensitive)) {
      chooseByUser(i);
      break;
    }
  }
  return true;
}

void TDiodeList::chooseByUser(int index) {
  view()->setCurrentIndex(model()->index(index, modelColumn(), rootModelIndex()));
  if (index == currentIndex()) return;
  setCurrentIndex(index);
  RunHandler(StopBoxesOf(this), [this] {
    if (choiceHandler_) choiceHandler_();
  });
}

}  // namespace dorvantel
