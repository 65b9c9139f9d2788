#include "core/field_set.h"

#include <stdexcept>
#include <string>

namespace dorvantel {
namespace {

struct FieldInfo {
  std::string_view name;
  std::string_view initial;
};

// The inputs start at their limits' initial values. The initial text of Un
// ends in a blank and Upad's has a comma: both are the layout's placeholders,
// replaced by the first recalculation.
constexpr std::array<FieldInfo, kFieldCount> kFields = {{
    {"Edit1", {}},
    {"Edit2", {}},
    {"Edit3", {}},
    {"Uent", "Uent"},
    {"Ient", "Ient"},
    {"Ptr", "Ptr"},
    {"Urev", "Urev"},
    {"Idir", "Idir"},
    {"Upad", "0,0"},
    {"Uobr", "0000"},
    {"Ipr", "80"},
    {"Iobr", "8888"},
    {"Pras", "Pras"},
    {"Ppoter", "Ppoter"},
    {"Cool", "Cool"},
    {"Ccond", "Ccond"},
    {"Ucond", "Ucond"},
    {"U2", "100.0 В"},
    {"I2", "11.00 А"},
    {"Un", "100.0 В "},
    {"In", "In"},
    {"Diodes", "Нет вариантов"},
    {"Cond", "Cond"},
}};

constexpr std::array<Field, kFieldCount> MakeAllFields() {
  std::array<Field, kFieldCount> all{};
  for (int i = 0; i < kFieldCount; ++i) all[static_cast<std::size_t>(i)] = static_cast<Field>(i);
  return all;
}

std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

}  // namespace

const std::array<Field, kFieldCount>& AllFields() {
  static constexpr std::array<Field, kFieldCount> kAll = MakeAllFields();
  return kAll;
}

std::string_view FieldName(Field field) { return kFields[Index(field)].name; }

std::string_view InitialText(Field field) {
  static const std::array<std::string, kInputs.size()> inputTexts = [] {
    std::array<std::string, kInputs.size()> texts;
    for (std::size_t i = 0; i < kInputs.size(); ++i) texts[i] = std::to_string(kInputs[i].initial);
    return texts;
  }();
  for (std::size_t i = 0; i < kInputs.size(); ++i) {
    if (kInputs[i].field == field) return inputTexts[i];
  }
  return kFields[Index(field)].initial;
}

FieldRecord::FieldRecord(char separator) : separator_(separator) {
  for (Field field : AllFields()) texts_[Index(field)] = std::string(InitialText(field));
}

void FieldRecord::clearItems() {
  items_.clear();
  selected_ = -1;
}

const std::string& FieldRecord::itemText(int index) const {
  if (index < 0 || index >= itemCount()) throw std::out_of_range("diodsel item index");
  return items_[static_cast<std::size_t>(index)];
}

void FieldRecord::selectItem(int index) { selected_ = (index >= 0 && index < itemCount()) ? index : -1; }

std::string FieldRecord::shownText() const {
  if (items_.empty()) return std::string(kNoVariants);
  if (selected_ < 0) return {};
  return items_[static_cast<std::size_t>(selected_)];
}

}  // namespace dorvantel
