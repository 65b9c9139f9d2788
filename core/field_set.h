#pragma once
// The named fields of the main window: every input and every result is the
// text of one control. The calculation reads and writes them only through
// FieldSet, so the same code runs over the window and over a plain record.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvantel {

enum class Field {
  Edit1,  // output voltage, V (input)
  Edit2,  // output current, mA (input)
  Edit3,  // ripple amplitude, mV (input)
  Uent,   // transformer secondary voltage, V
  Ient,   // transformer secondary current, A
  Ptr,    // transformer secondary power, W
  Urev,   // reverse DC voltage the diodes must stand, V
  Idir,   // average forward current the diodes must stand, A
  Upad,   // forward drop of the chosen diode type, V
  Uobr,   // maximum reverse voltage of the chosen type, V
  Ipr,    // average forward current of the chosen type, A
  Iobr,   // average reverse current of the chosen type, mA
  Pras,   // power dissipated in one diode, W
  Ppoter, // loss power of the diodes, W
  Cool,   // heat-sink area for each diode, cm2
  Ccond,  // required capacitance, uF
  Ucond,  // required working voltage of the capacitor
  U2,     // schematic captions from here on
  I2,
  Un,
  In,
  Diodes,
  Cond,
};
inline constexpr int kFieldCount = static_cast<int>(Field::Cond) + 1;

// All fields in window order (the order of JSON keys and CSV columns).
const std::array<Field, kFieldCount>& AllFields();
// The control name: "Edit1", "Uent", ...
std::string_view FieldName(Field field);
std::optional<Field> FieldByName(std::string_view name);
// The text a field holds when the window is created (a design placeholder for
// the results).
std::string_view InitialText(Field field);

// Markers for fields without a number.
inline constexpr std::string_view kUnknown = "?";
inline constexpr std::string_view kNoVariants = "Нет вариантов";

// Texts are UTF-8.
class FieldSet {
 public:
  virtual ~FieldSet() = default;

  // The decimal separator in force for every number text.
  virtual char decimalSeparator() const = 0;

  virtual std::string text(Field field) const = 0;
  virtual void setText(Field field, std::string_view text) = 0;

  // The pick-only list `diodsel`. A selection made here is the program's own
  // and runs no change handler. While the list holds no item its shown text is
  // kNoVariants, which is not an item.
  virtual void clearItems() = 0;
  virtual void appendItem(std::string_view text) = 0;
  virtual int itemCount() const = 0;
  virtual std::string itemText(int index) const = 0;
  virtual void selectItem(int index) = 0;
  virtual int selectedIndex() const = 0;
  virtual std::string shownText() const = 0;
};

// The fields as a plain record, for the command line and the tests. Starts
// with the window's initial texts and an empty list.
class FieldRecord final : public FieldSet {
 public:
  explicit FieldRecord(char separator = '.');

  char decimalSeparator() const override { return separator_; }
  void setDecimalSeparator(char separator) { separator_ = separator; }

  std::string text(Field field) const override;
  void setText(Field field, std::string_view text) override;

  void clearItems() override;
  void appendItem(std::string_view text) override;
  int itemCount() const override;
  std::string itemText(int index) const override;
  void selectItem(int index) override;
  int selectedIndex() const override { return selected_; }
  std::string shownText() const override;

 private:
  char separator_;
  std::array<std::string, kFieldCount> texts_;
  std::vector<std::string> items_;
  int selected_ = -1;
};

}  // namespace dorvantel
