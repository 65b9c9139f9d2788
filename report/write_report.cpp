#include "report/write_report.h"

#include <algorithm>

#include "catalog/diode_matching.h"
#include "core/constants.h"
#include "core/cp1251.h"
#include "core/number_text.h"
#include "core/version.h"

namespace dorvantel {
namespace {

const std::string kStarRule(65, '*');
const std::string kDashRule(65, '-');

// "*", the program's name and version from the 29th column, blanks, "*":
// as wide as the rules.
std::string TitleLine() {
  std::string line = "*" + std::string(27, ' ') + "Dorvantel " + std::string(kVersion);
  line.resize(std::max(line.size(), kStarRule.size() - 1), ' ');
  return line + "*\n";
}
constexpr std::string_view kNotGivenMark = "--";

// One value line of the diode table, after the item's name (or under it).
void AppendDiodeValues(std::string& out, const DiodeRecord& r, Extended currentMilliamps, char sep) {
  auto cell = [&](std::string_view text) {
    out += '\t';
    out += text;
  };
  cell(GeneralText(r.Upad, sep));
  cell(GeneralText(r.Uobr, sep));
  cell(GeneralText(r.Ipr, sep));
  cell(r.Iobr == kNotGiven ? std::string(kNotGivenMark) : GeneralText(r.Iobr, sep));
  if (r.Upad == kNotGiven) {
    for (int i = 0; i < 3; ++i) cell(kNotGivenMark);
  } else {
    const DiodeLossTexts losses = DiodeLosses(currentMilliamps, r.Upad, sep);
    cell(losses.power);
    cell(losses.loss);
    cell(losses.area);
  }
  out += '\n';
}

void AppendDiodeSection(std::string& out, const FieldRecord& fields, const DiodeBase& base) {
  const char sep = fields.decimalSeparator();
  if (fields.itemCount() == 0) {
    out += " ";
    out += kNoVariants;
    out += "\n";
    return;
  }
  out += "\n" + kDashRule + "\n";
  out += "Тип\tU пр.\tU обр.\tI пр.\tI обр.\tP раc.\tP пот.\tS тепл.\n";  // "раc." ends in a Latin c
  out += kDashRule + "\n";
  const Extended current = ParseNumber(fields.text(Field::OutputCurrent), sep);
  for (int item = 0; item < fields.itemCount(); ++item) {
    const std::string name = fields.itemText(item);
    out += name;
    for (int i = 0; i < base.count(); ++i) {
      if (base.nameText(i) == name) AppendDiodeValues(out, base.record(i), current, sep);
    }
  }
  out += kDashRule + "\n";
  out +=
      "U пр. - прямое падение напряжение (В)\n"
      "U обр. - максимальное обратное напряжение (В)\n"
      "I пр. - средний прямой ток через диод (А)\n"
      "I обр. - средний обратный ток через диод (мА)\n"
      "P рас. - мощность, рассеиваемая на диоде (Вт)\n"
      "P пот. - мощность потерь на диодах (Вт)\n"
      "S тепл. - площадь теплоотвода (кв см)\n";
}

}  // namespace

std::string ReportText(const FieldRecord& fields, const DiodeBase& base) {
  const char sep = fields.decimalSeparator();
  auto line = [&](std::string_view label, Field field, std::string_view unit) {
    return std::string(label) + " " + fields.text(field) + " " + std::string(unit) + "\n";
  };
  const double amperes = static_cast<double>(ParseNumber(fields.text(Field::OutputCurrent), sep) * kMilli);

  std::string out;
  out += kStarRule + "\n";
  out += TitleLine();
  out += kStarRule + "\n";
  out += "\n*************************Входные данные**************************\n";
  out += kDashRule + "\n\n";
  out += line("Напряжение питания нагрузки :", Field::OutputVoltage, "В");
  out += "Ток, потребляемый нагрузкой : " + GeneralText(amperes, sep) + " А\n";
  out += line("Амплитуда пульсаций выпрямленного напряжения :", Field::Ripple, "мВ");
  out += "\n***********************Результаты расчета************************\n";
  out += kDashRule + "\n\n";
  out += "Трансформатор :\n";
  out += line("Напряжение на вторичной обмотке трансформатора :", Field::SecondaryVoltage, "В");
  out += line("Ток во вторичной обмотке трансформатора :", Field::SecondaryCurrent, "А");
  out += line("Мощность вторичной обмотки трансформатора :", Field::SecondaryPower, "Вт");
  out += kDashRule + "\n\n";
  out += "Диоды :\n";
  out += line("Допустимое обратное постоянное напряжение на диодах :", Field::NeededReverseVoltage, "В");
  out += line("Допустимый прямой ток на диодах :", Field::NeededForwardCurrent, "А");
  out += "Рекомендуемые типы диодов :";
  AppendDiodeSection(out, fields, base);
  out += kDashRule + "\n\n";
  out += "Конденсатор :\n";
  out += line("Емкость конденсатора фильтра : не менее", Field::NeededCapacitance, "мкФ");
  out += line("Рабочее напряжение конденсатора :", Field::NeededCapacitorVoltage, "В");
  out += "Вариант используемого конденсатора : " + fields.text(Field::StandardCapacitor) + "\n";
  out += kDashRule;
  return out;
}

std::string ReportBytes(const FieldRecord& fields, const DiodeBase& base) {
  const std::string encoded = EncodeCp1251(ReportText(fields, base));
  std::string bytes;
  bytes.reserve(encoded.size() + 64);
  for (char c : encoded) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

void WriteReport(std::ostream& out, const FieldRecord& fields, const DiodeBase& base) {
  const std::string bytes = ReportBytes(fields, base);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace dorvantel
