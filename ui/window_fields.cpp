#include "ui/window_fields.h"

#include <QSignalBlocker>
#include <stdexcept>

#include "ui/widgets/auto_label.h"
#include "ui/widgets/diode_list.h"
#include "ui/widgets/input_edit.h"

namespace dorvantel {
namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

WindowFields::WindowFields(QWidget& window, char separator) : separator_(separator) {
  for (Field field : AllFields()) {
    const QString name = FromUtf8(FieldName(field));
    QWidget* control = window.findChild<TInputEdit*>(name);
    if (control == nullptr) control = window.findChild<TAutoLabel*>(name);
    if (control == nullptr) throw std::logic_error("the window has no control " + name.toStdString());
    controls_[static_cast<std::size_t>(field)] = control;
  }
  list_ = window.findChild<TDiodeList*>(QStringLiteral("diodsel"));
  if (list_ == nullptr) throw std::logic_error("the window has no diode list");
}

QWidget& WindowFields::control(Field field) const { return *controls_[static_cast<std::size_t>(field)]; }

std::string WindowFields::text(Field field) const {
  QWidget& widget = control(field);
  if (auto* edit = qobject_cast<TInputEdit*>(&widget)) return edit->text().toStdString();
  return static_cast<TAutoLabel&>(widget).text().toStdString();
}

void WindowFields::setText(Field field, std::string_view text) {
  QWidget& widget = control(field);
  if (auto* edit = qobject_cast<TInputEdit*>(&widget)) {
    edit->setFieldText(FromUtf8(text));
  } else {
    static_cast<TAutoLabel&>(widget).setText(FromUtf8(text));
  }
}

void WindowFields::clearItems() {
  const QSignalBlocker quiet(list_);
  list_->clear();
}

void WindowFields::appendItem(std::string_view text) {
  const QSignalBlocker quiet(list_);
  list_->addItem(FromUtf8(text));
  // Adding the first item must not choose it: the program chooses by itself.
  if (list_->count() == 1) list_->setCurrentIndex(-1);
}

int WindowFields::itemCount() const { return list_->count(); }

std::string WindowFields::itemText(int index) const {
  if (index < 0 || index >= list_->count()) throw std::out_of_range("diodsel item index");
  return list_->itemText(index).toStdString();
}

void WindowFields::selectItem(int index) {
  const QSignalBlocker quiet(list_);
  list_->setCurrentIndex(index >= 0 && index < list_->count() ? index : -1);
}

int WindowFields::selectedIndex() const { return list_->currentIndex(); }

std::string WindowFields::shownText() const {
  if (list_->count() == 0) return std::string(kNoVariants);
  return list_->currentText().toStdString();
}

}  // namespace dorvantel
