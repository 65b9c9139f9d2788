#pragma once
// The diode table: every diode type the program knows, as read from the
// catalog at start-up and never changed afterwards.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dorvantel {

// -1 in Upad or Iobr: the catalog does not give the value.
inline constexpr double kNotGiven = -1;

struct DiodeRecord {
  std::array<char, 16> name{};  // 1 to 15 bytes of Windows-1251, zero-terminated
  double Upad = 0;              // forward voltage drop, V
  double Uobr = 0;              // maximum DC reverse voltage, V
  double Ipr = 0;               // average forward current, A
  double Iobr = 0;              // average reverse current, mA

  std::string_view nameBytes() const { return std::string_view(name.data()); }
};

class DiodeBase {
 public:
  static constexpr int kSlots = 400;
  // A shorter catalog is refused as damaged; the shipped one holds far more.
  static constexpr int kMinimumCount = 100;

  int count() const { return count_; }
  bool full() const { return count_ == kSlots; }
  // Slots 0 to count() - 1.
  const DiodeRecord& record(int index) const { return slots_[checked(index)]; }
  // The record's name as UTF-8, the form in which the window lists it. The
  // conversion is one to one, so comparing these compares the bytes.
  const std::string& nameText(int index) const { return nameTexts_[checked(index)]; }

  // Adds a record in the next free slot. The name must be 1 to 15 bytes and
  // the table not full (the loader checks both first).
  void append(std::string_view nameBytes, double Upad, double Ipr, double Iobr, double Uobr);

 private:
  std::size_t checked(int index) const {
    if (index < 0 || index >= count_) throw std::out_of_range("diode table index");
    return static_cast<std::size_t>(index);
  }

  std::array<DiodeRecord, kSlots> slots_{};
  std::array<std::string, kSlots> nameTexts_;
  int count_ = 0;
};

}  // namespace dorvantel
