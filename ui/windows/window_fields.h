#pragma once
// The main window's controls as the field record sees them: the inputs are
// read into a record, and a record is shown. Every field is the control of
// the same name.
#include <array>
#include <optional>

#include "core/field_set.h"

class QWidget;

namespace dorvantel {

class TAutoLabel;
class TDiodeList;
class TInputEdit;

class WindowFields {
 public:
  // Finds the controls by name among the children of `window`.
  explicit WindowFields(QWidget& window);

  // The three inputs' texts and the list's selection into `record`.
  void readInputs(FieldRecord& record) const;

  // Shows the record's result fields and list; the inputs are left alone.
  // Runs no handler: the list is filled and selected quietly. A label whose
  // text changes takes the size of its new text; the first show writes every
  // label.
  void show(const FieldRecord& record);

 private:
  std::array<TInputEdit*, kFieldCount> edits_{};   // the inputs; null elsewhere
  std::array<TAutoLabel*, kFieldCount> labels_{};  // the results; null for the inputs
  TDiodeList* list_ = nullptr;
  std::optional<FieldRecord> shown_;  // what the controls show since the first show
};

}  // namespace dorvantel
