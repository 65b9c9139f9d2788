#include "catalog/diode_base.h"

#include <algorithm>
#include <stdexcept>

#include "core/cp1251.h"

namespace dorvantel {

void DiodeBase::append(std::string_view nameBytes, double Upad, double Ipr, double Iobr, double Uobr) {
  if (full()) throw std::length_error("the diode table is full");
  if (nameBytes.empty() || nameBytes.size() >= sizeof(DiodeRecord::name)) {
    throw std::length_error("a diode name must have 1 to 15 bytes");
  }
  const auto slot = static_cast<std::size_t>(count_);
  DiodeRecord& record = slots_[slot];
  record = DiodeRecord{};
  std::copy(nameBytes.begin(), nameBytes.end(), record.name.begin());
  record.Upad = Upad;
  record.Ipr = Ipr;
  record.Iobr = Iobr;
  record.Uobr = Uobr;
  nameTexts_[slot] = DecodeCp1251(nameBytes);
  ++count_;
}

}  // namespace dorvantel
