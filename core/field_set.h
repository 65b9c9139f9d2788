#pragma once
// The named fields of the main window: every input and every result is the
// text of one control, and FieldRecord holds them all as a plain value.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace dorvantel {

enum class Field {
  OutputVoltage,           // Edit1: output voltage, V (input)
  OutputCurrent,           // Edit2: output current, mA (input)
  Ripple,                  // Edit3: ripple amplitude, mV (input)
  SecondaryVoltage,        // Uent: transformer secondary voltage, V
  SecondaryCurrent,        // Ient: transformer secondary current, A
  SecondaryPower,          // Ptr: transformer secondary power, W
  NeededReverseVoltage,    // Urev: reverse DC voltage the diodes must stand, V
  NeededForwardCurrent,    // Idir: average forward current the diodes must stand, A
  DiodeForwardVoltage,     // Upad: forward drop of the chosen diode type, V
  DiodeReverseVoltage,     // Uobr: maximum reverse voltage of the chosen type, V
  DiodeForwardCurrent,     // Ipr: average forward current of the chosen type, A
  DiodeReverseCurrent,     // Iobr: average reverse current of the chosen type, mA
  DiodePower,              // Pras: power dissipated in one diode, W
  DiodesLoss,              // Ppoter: loss power of the diodes, W
  HeatsinkArea,            // Cool: heat-sink area for each diode, cm2
  NeededCapacitance,       // Ccond: required capacitance, uF
  NeededCapacitorVoltage,  // Ucond: required working voltage of the capacitor
  SecondaryVoltageCaption, // U2: the schematic's captions from here on
  SecondaryCurrentCaption, // I2
  OutputVoltageCaption,    // Un
  OutputCurrentCaption,    // In
  DiodeTypeCaption,        // Diodes
  StandardCapacitor,       // Cond: the chosen standard capacitor, also a caption
};
inline constexpr int kFieldCount = static_cast<int>(Field::StandardCapacitor) + 1;

// All fields in window order (the order of JSON keys and CSV columns).
const std::array<Field, kFieldCount>& AllFields();
// The name of the field's control in the window, which is also its key in
// the JSON and CSV outputs (a stored format): "Edit1", "Uent", ... This is
// the one table of those names.
std::string_view FieldName(Field field);
// The text a field holds when the window is created (a design placeholder for
// the results).
std::string_view InitialText(Field field);

// The three inputs the user sets: their bounds, their steps and the values
// the window starts with. The window's spin buttons and the command line's
// arguments both keep to these.
struct InputLimits {
  Field field;
  int minimum;
  int maximum;
  int step;
  int initial;
};
inline constexpr InputLimits kVoltsInput{Field::OutputVoltage, 1, 100, 1, 16};
inline constexpr InputLimits kMilliampsInput{Field::OutputCurrent, 100, 10000, 100, 4000};
inline constexpr InputLimits kMillivoltsInput{Field::Ripple, 1, 1000, 1, 10};
inline constexpr std::array<InputLimits, 3> kInputs = {kVoltsInput, kMilliampsInput, kMillivoltsInput};

// Markers for fields without a number.
inline constexpr std::string_view kUnknown = "?";
inline constexpr std::string_view kNoVariants = "Нет вариантов";

// The fields as a plain record: every text of the window, the items of the
// pick-only list `diodsel` and its selection. The calculation runs over it;
// the window reads its inputs into one and shows it; the report, JSON and CSV
// read it. Starts with the window's initial texts and an empty list. Texts
// are UTF-8.
//
//   FieldRecord r(',');      r.text(Field::SecondaryVoltage) == "Uent", r.shownText() == "Нет вариантов"
//   r.appendItem("KD213");   r.itemCount() == 1, r.shownText() == "" (nothing selected)
//   r.selectItem(0);         r.shownText() == "KD213"
//   r.selectItem(5);         r.selectedIndex() == -1 (out of range: no selection)
class FieldRecord {
 public:
  explicit FieldRecord(char separator = '.');

  // The decimal separator in force for every number text.
  char decimalSeparator() const { return separator_; }
  void setDecimalSeparator(char separator) { separator_ = separator; }

  const std::string& text(Field field) const { return texts_[static_cast<std::size_t>(field)]; }
  void setText(Field field, std::string_view text) {
    // A new string moved in rather than assign(): GCC 12 at -O3 warns falsely
    // (-Wrestrict) on assign's inlined replace; a move also stays right when
    // `text` views the field itself.
    texts_[static_cast<std::size_t>(field)] = std::string(text);
  }

  // `diodsel`. While the list holds no item its shown text is kNoVariants,
  // which is not an item. itemText throws std::out_of_range outside the list.
  void clearItems();
  void appendItem(std::string_view text) { items_.emplace_back(text); }
  int itemCount() const { return static_cast<int>(items_.size()); }
  const std::string& itemText(int index) const;
  const std::vector<std::string>& items() const { return items_; }
  // An index outside the list selects nothing.
  void selectItem(int index);
  // The selected item, or -1.
  int selectedIndex() const { return selected_; }
  std::string shownText() const;

  bool operator==(const FieldRecord&) const = default;

 private:
  char separator_;
  std::array<std::string, kFieldCount> texts_;
  std::vector<std::string> items_;
  int selected_ = -1;
};

}  // namespace dorvantel
