#include "design/shown_text.h"

#include "core/translate.h"
#include "design/capacitor.h"
#include "design/recalculate.h"

namespace dorvantel {
namespace {

using words::translate;

// The schematic captions' units, which end their texts.
constexpr std::string_view kVolts = " В";
constexpr std::string_view kAmperes = " А";

// `text` with the unit `unit` at its end replaced by `translated`; as it is
// without that ending.
std::string WithUnit(std::string_view text, std::string_view unit, const std::string& translated) {
  if (!text.ends_with(unit)) return std::string(text);
  return std::string(text.substr(0, text.size() - unit.size())) + translated;
}

}  // namespace

std::string ShownFieldText(Field field, std::string_view text) {
  if (words::TranslationLanguage() == "ru") return std::string(text);
  if (text == kNoVariants) return translate("FieldTexts", "Нет вариантов");
  switch (field) {
    case Field::NeededCapacitorVoltage:
      if (text.starts_with(kAtLeast))
        return translate("FieldTexts", "не менее ") + std::string(text.substr(kAtLeast.size()));
      break;
    case Field::StandardCapacitor: {
      const std::size_t between = text.find(kCapacitorBetween);
      if (between == std::string_view::npos || !text.ends_with(kCapacitorEnd)) break;
      const std::size_t voltageAt = between + kCapacitorBetween.size();
      if (voltageAt + kCapacitorEnd.size() > text.size()) break;
      return std::string(text.substr(0, between)) + translate("FieldTexts", " мкФ х ") +
             std::string(text.substr(voltageAt, text.size() - kCapacitorEnd.size() - voltageAt)) +
             translate("FieldTexts", " В");
    }
    case Field::SecondaryVoltageCaption:
    case Field::OutputVoltageCaption:
      return WithUnit(text, kVolts, translate("FieldTexts", " В"));
    case Field::SecondaryCurrentCaption:
    case Field::OutputCurrentCaption:
      return WithUnit(text, kAmperes, translate("FieldTexts", " А"));
    default:
      break;
  }
  return std::string(text);
}

}  // namespace dorvantel
