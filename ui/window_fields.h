#pragma once
// The field set over the main window's controls: every field is the control
// of the same name. Writing an input runs its change handler when the text
// changes; writing a label sizes it to the text; the list's own selection
// runs no handler.
#include <QPointer>
#include <array>

#include "core/field_set.h"

class QWidget;

namespace dorvantel {

class TDiodeList;

class WindowFields final : public FieldSet {
 public:
  // Finds the controls by name among the children of `window`.
  explicit WindowFields(QWidget& window, char separator);

  char decimalSeparator() const override { return separator_; }
  void setDecimalSeparator(char separator) { separator_ = separator; }

  std::string text(Field field) const override;
  void setText(Field field, std::string_view text) override;

  void clearItems() override;
  void appendItem(std::string_view text) override;
  int itemCount() const override;
  std::string itemText(int index) const override;
  void selectItem(int index) override;
  int selectedIndex() const override;
  std::string shownText() const override;

 private:
  QWidget& control(Field field) const;

  char separator_;
  std::array<QWidget*, kFieldCount> controls_{};
  TDiodeList* list_ = nullptr;
};

}  // namespace dorvantel
