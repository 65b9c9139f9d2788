#include "ui/windows/window_fields.h"

#include <QSignalBlocker>
#include <QStringList>
#include <stdexcept>

#include "design/shown_text.h"
#include "ui/widgets/auto_label.h"
#include "ui/widgets/diode_list.h"
#include "ui/widgets/input_edit.h"

namespace dorvantel {
namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

}  // namespace

WindowFields::WindowFields(QWidget& window) {
  for (Field field : AllFields()) {
    const QString name = FromUtf8(FieldName(field));
    edits_[Index(field)] = window.findChild<TInputEdit*>(name);
    if (edits_[Index(field)] == nullptr) labels_[Index(field)] = window.findChild<TAutoLabel*>(name);
    if (edits_[Index(field)] == nullptr && labels_[Index(field)] == nullptr) {
      throw std::logic_error("the window has no control " + name.toStdString());
    }
  }
  list_ = window.findChild<TDiodeList*>(QStringLiteral("diodsel"));
  if (list_ == nullptr) throw std::logic_error("the window has no diode list");
}

void WindowFields::readInputs(FieldRecord& record) const {
  for (Field field : AllFields()) {
    if (const TInputEdit* edit = edits_[Index(field)]) record.setText(field, edit->text().toStdString());
  }
  record.selectItem(list_->currentIndex());
}

void WindowFields::show(const FieldRecord& record) {
  for (Field field : AllFields()) {
    TAutoLabel* label = labels_[Index(field)];
    if (label == nullptr) continue;
    if (shown_ && shown_->text(field) == record.text(field)) continue;
    label->setText(FromUtf8(ShownFieldText(field, record.text(field))));
  }
  const QSignalBlocker quiet(list_);
  if (!shown_ || shown_->items() != record.items()) {
    QStringList items;
    items.reserve(record.itemCount());
    for (const std::string& item : record.items()) items << FromUtf8(item);
    list_->clear();
    list_->addItems(items);
  }
  if (list_->currentIndex() != record.selectedIndex()) list_->setCurrentIndex(record.selectedIndex());
  shown_ = record;
}

}  // namespace dorvantel
