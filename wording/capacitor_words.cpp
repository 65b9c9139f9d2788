#include "wording/capacitor_words.h"

#include <cmath>

#include "core/number_text.h"
#include "wording/fixed_number.h"
#include "wording/translate.h"

namespace dorvantel::words {
namespace {

using simulation::CapacitorNeedKind;
using simulation::CapacitorPosition;
using simulation::Rectifier;

// Hours as a whole number with thin groups of three: "1 086 116".
std::string Hours(double hours) {
  const std::string digits = std::to_string(std::llround(hours));
  std::string grouped;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) grouped.push_back(' ');
    grouped.push_back(digits[k]);
  }
  return grouped;
}

std::string PartName(const simulation::CapacitorPick& pick) {
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of +.
  if (pick.count <= 1) return pick.part.part;
  std::string name = std::to_string(pick.count);
  name.append(" × ");
  name.append(pick.part.part);
  return name;
}

}  // namespace

std::string CapacitorPositionName(CapacitorPosition position, Rectifier rectifier) {
  if (position == CapacitorPosition::Second) {
    return rectifier == Rectifier::Dual ? translate("CapacitorWords", "Второй конденсатор (на каждое плечо)")
                                        : translate("CapacitorWords", "Второй конденсатор");
  }
  switch (rectifier) {
    case Rectifier::Dual:
      return translate("CapacitorWords", "Конденсатор фильтра (на каждое плечо)");
    case Rectifier::Doubler:
      return translate("CapacitorWords", "Конденсаторы фильтра (каждый из двух)");
    default:
      return translate("CapacitorWords", "Конденсатор фильтра");
  }
}

std::string CapacitorSummary(const simulation::CapacitorPick& p, double ripple_Hz, double ambient_C, char separator) {
  const std::string endurance =
      p.endurance_h ? Fill(translate("CapacitorWords", "срок службы %1 ч при %2 °C"),
                           {Hours(*p.endurance_h), GeneralText(ambient_C, separator)})
                    : translate("CapacitorWords", "срок службы неизвестен");
  const std::string pattern =
      p.count > 1 ? translate("CapacitorWords",
                              "%1 (%2 %3): %4 мкФ × %5 В; ток пульсаций %6 А на каждый при допустимых %7 А на %8 Гц; "
                              "ESR %9 Ом; ")
                  : translate("CapacitorWords",
                              "%1 (%2 %3): %4 мкФ × %5 В; ток пульсаций %6 А при допустимых %7 А на %8 Гц; ESR %9 Ом; ");
  return Fill(pattern, {PartName(p), p.part.maker, p.part.series, GeneralText(p.part.capacitance_uF, separator),
                        GeneralText(p.part.rated_V, separator), Fixed(p.ripple_A, 2, separator),
                        Fixed(p.ripple_rating_A, 2, separator), GeneralText(ripple_Hz, separator),
                        Fixed(p.esr_ohm, 3, separator)}) +
         endurance;
}

std::string CapacitorNeedText(const simulation::CapacitorDuty& d, char separator) {
  return Fill(translate("CapacitorWords", "не подобран: нужно %1 мкФ, не ниже %2 В, ток пульсаций %3 А на %4 Гц"),
              {GeneralText(std::round(d.capacitance_uF), separator), Fixed(d.voltage_V, 2, separator),
               Fixed(d.ripple_A, 2, separator), GeneralText(d.ripple_Hz, separator)});
}

std::string CapacitorOverloadedByTransformerText(const simulation::CapacitorChoice& c, double ripple_A,
                                                 Rectifier rectifier, char separator) {
  return Fill(translate("CapacitorWords",
                        "%1: с трансформатором ток пульсаций %2 А на каждый больше допустимого %3 А; "
                        "возьмите больше конденсаторов параллельно или с большим допустимым током."),
              {CapacitorPositionName(c.duty.position, rectifier), Fixed(ripple_A / c.pick->count, 2, separator),
               Fixed(c.pick->ripple_rating_A, 2, separator)});
}

std::vector<std::string> CapacitorNotes(const simulation::CapacitorChoice& c, Rectifier rectifier, char separator) {
  std::vector<std::string> notes;
  const std::string where = CapacitorPositionName(c.duty.position, rectifier);
  if (!c.pick) {
    for (CapacitorNeedKind need : c.unmet) {
      switch (need) {
        case CapacitorNeedKind::Voltage:
          notes.push_back(Fill(translate("CapacitorWords", "%1: ни один конденсатор из таблицы не выдерживает %2 В."),
                               {where, Fixed(c.duty.voltage_V, 2, separator)}));
          break;
        case CapacitorNeedKind::Capacitance:
          notes.push_back(Fill(translate("CapacitorWords",
                                         "%1: даже %2 параллельно ни одного конденсатора из таблицы на %3 В не дают %4 мкФ."),
                               {where, std::to_string(simulation::kMaxParallelCapacitors),
                                Fixed(c.duty.voltage_V, 2, separator),
                                GeneralText(std::round(c.duty.capacitance_uF), separator)}));
          break;
        case CapacitorNeedKind::RippleCurrent:
          notes.push_back(Fill(translate("CapacitorWords",
                                         "%1: ни один конденсатор из таблицы на %2 В и %3 мкФ (до %4 параллельно) "
                                         "не выдерживает ток пульсаций %5 А на %6 Гц."),
                               {where, Fixed(c.duty.voltage_V, 2, separator),
                                GeneralText(std::round(c.duty.capacitance_uF), separator),
                                std::to_string(simulation::kMaxParallelCapacitors), Fixed(c.duty.ripple_A, 2, separator),
                                GeneralText(c.duty.ripple_Hz, separator)}));
          break;
      }
    }
    return notes;
  }
  const simulation::CapacitorPick& p = *c.pick;
  for (CapacitorNeedKind need : c.unmet) {
    switch (need) {
      case CapacitorNeedKind::Voltage:
        notes.push_back(Fill(translate("CapacitorWords", "%1: напряжение %2 В больше номинального %3 В у %4."),
                             {where, Fixed(c.duty.voltage_V, 2, separator), GeneralText(p.part.rated_V, separator),
                              p.part.part}));
        break;
      case CapacitorNeedKind::Capacitance:
        notes.push_back(Fill(translate("CapacitorWords", "%1: %2 дают %3 мкФ, а нужно %4 мкФ."),
                             {where, PartName(p), GeneralText(p.count * p.part.capacitance_uF, separator),
                              GeneralText(std::round(c.duty.capacitance_uF), separator)}));
        break;
      case CapacitorNeedKind::RippleCurrent:
        notes.push_back(Fill(translate("CapacitorWords", "%1: ток пульсаций %2 А на каждый больше допустимого %3 А."),
                             {where, Fixed(p.ripple_A, 2, separator), Fixed(p.ripple_rating_A, 2, separator)}));
        break;
    }
  }
  if (p.endurance_h) {
    notes.push_back(Fill(translate("CapacitorWords",
                                   "%1: срок службы пересчитан по правилу производителей (вдвое на каждые 10 °C ниже "
                                   "%2 °C) и верен, пока ток пульсаций не больше допустимого."),
                         {where, GeneralText(*p.part.life_at_C, separator)}));
  }
  if (p.multiplier.below_columns) {
    notes.push_back(Fill(translate("CapacitorWords",
                                   "%1: таблица серии %2 начинается с %3 Гц; допустимый ток на %4 Гц уменьшен "
                                   "пропорционально корню из частоты."),
                         {where, p.part.series, GeneralText(p.multiplier.column_Hz, separator),
                          GeneralText(c.duty.ripple_Hz, separator)}));
  }
  if (p.loss.from == simulation::LossFactorFrom::Estimate) {
    notes.push_back(Fill(translate("CapacitorWords",
                                   "%1: у %2 производитель не даёт tg δ; ESR оценено по tg δ %3."),
                         {where, p.part.part, Fixed(p.loss.tan_delta, 2, separator)}));
  }
  return notes;
}

}  // namespace dorvantel::words
