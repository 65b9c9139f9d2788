/*
 * Builds the sentence describing a transformer to order by filling a translated template with
 * numbers formatted for the caller's decimal separator.
 */
#include "wording/transformer_order_words.h"

#include "core/number_text.h"
#include "wording/fixed_number.h"
#include "wording/translate.h"

namespace dorvantel::words {
namespace {

}  // namespace

std::string VaStepSourceText(simulation::VaStepSource source) {
  switch (source) {
    case simulation::VaStepSource::BreveTez:
      return translate("TransformerOrderWords", "шаг серии Breve TEZ по описаниям библиотеки KiCad");
    case simulation::VaStepSource::PreferredNumbersR10:
      return translate("TransformerOrderWords", "шаг ряда R10 по ISO 3, не ряд производителя");
  }
  // Reached only by a value outside the cases above; the order line then has empty parentheses.
  return {};
}

std::string TransformerOrderLine(const simulation::TransformerOrder& o, char separator) {
  // Two 18 V windings give "2 × 18"; any other count gives the voltage alone.
  const std::string volts = o.windings == 2 ? "2 × " + GeneralText(o.rated_V, separator) : GeneralText(o.rated_V, separator);
  // The values follow %1 to %7 in order; ratios are fractions, so 0.812 becomes 81.2 %.
  return Fill(translate("TransformerOrderWords",
                        "%1 В, %2 ВА (%3); без нагрузки около %4 В (рост %5 % — оценка модели по мощности); "
                        "загрузка %6 %, ВА/Вт %7"),
              {volts, GeneralText(o.step.VA, separator), VaStepSourceText(o.step.source),
               Fixed(o.off_load_V, 2, separator), Fixed(100 * o.regulation, 1, separator),
               Fixed(100 * o.load_ratio, 1, separator), Fixed(o.va_per_dc_W, 2, separator)});
}

}  // namespace dorvantel::words
