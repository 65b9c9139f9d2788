/*
 * Builds the calculation's report as one string from the field texts and the diode base.
 * ReportText lays out the input data, then the results for transformer, diodes and capacitor, and
 * leaves the diode table to AppendDiodeSection. WriteReport asks ReportBytes for the finished
 * bytes, which encodes ReportText's result and only then adds the carriage returns. The decimal
 * separator comes from the field record and serves both to parse its numbers and to write new
 * ones.
 */
#include "report/write_report.h"

#include <algorithm>

#include "catalog/diode_matching.h"
#include "core/constants.h"
#include "core/cp1251.h"
#include "core/number_text.h"
#include "core/translate.h"
#include "core/version.h"
#include "design/shown_text.h"

namespace dorvantel {
namespace {

using words::translate;

// These 65 characters set the width that TitleLine and StarTitleLine measure against; the dash
// rule has its own 65 and must be changed along with it.
const std::string kStarRule(65, '*');
const std::string kDashRule(65, '-');

// "*", the program's name and version from the 29th column, blanks, "*":
// as wide as the rules.
std::string TitleLine() {
  // One star and 27 blanks fill 28 columns, which puts the name at the 29th.
  std::string line = "*" + std::string(27, ' ') + "Dorvantel " + std::string(kVersion);
  // Padding to 64 leaves the 65th column for the closing star; the maximum keeps a long version
  // from being cut off, at the price of a wider line.
  line.resize(std::max(line.size(), kStarRule.size() - 1), ' ');
  return line + "*\n";
}
constexpr std::string_view kNotGivenMark = "--";

// The characters of a UTF-8 text.
std::size_t CharacterCount(std::string_view text) {
  // Continuation bytes have the form 10xxxxxx and are skipped: "Ток" is 6 bytes but counts as 3.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A section's title amid stars, as wide as the rules, the odd star on the
// right: "****...Входные данные****...".
std::string StarTitleLine(std::string_view title) {
  const std::size_t width = CharacterCount(title);
  // A 14-character title leaves 65 - 14 = 51 stars, 25 to the left and 26 to the right. The
  // comparisons guard the subtractions, because an unsigned difference would wrap for a title
  // wider than the rule.
  const std::size_t left = width < kStarRule.size() ? (kStarRule.size() - width) / 2 : 0;
  const std::size_t right = width + left < kStarRule.size() ? kStarRule.size() - width - left : 0;
  return std::string(left, '*') + std::string(title) + std::string(right, '*') + "\n";
}

// One value line of the diode table, after the item's name (or under it).
void AppendDiodeValues(std::string& out, const DiodeRecord& r, Extended currentMilliamps, char sep) {
  // Each cell brings its tab before it, so a line without a name starts with an empty first
  // column.
  auto cell = [&](std::string_view text) {
    out += '\t';
    out += text;
  };
  cell(GeneralText(r.Upad, sep));
  cell(GeneralText(r.Uobr, sep));
  cell(GeneralText(r.Ipr, sep));
  cell(r.Iobr == kNotGiven ? std::string(kNotGivenMark) : GeneralText(r.Iobr, sep));
  // The losses are worked out from the forward drop; without it three marks keep the columns in
  // place.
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
  // The caller has left the line open after the colon: an empty list finishes that line, while a
  // table first breaks it.
  if (fields.itemCount() == 0) {
    out += " ";
    out += translate("Report", "Нет вариантов");
    out += "\n";
    return;
  }
  out += "\n" + kDashRule + "\n";
  // "раc." ends in a Latin c.
  out += translate("Report", "Тип\tU пр.\tU обр.\tI пр.\tI обр.\tP раc.\tP пот.\tS тепл.") + "\n";
  out += kDashRule + "\n";
  // Still in milliamperes, as DiodeLosses takes it.
  const Extended current = ParseNumber(fields.text(Field::OutputCurrent), sep);
  for (int item = 0; item < fields.itemCount(); ++item) {
    const std::string name = fields.itemText(item);
    out += name;
    // The whole base is searched for each item, so records that share a name each give a line, the
    // later ones under the name.
    for (int i = 0; i < base.count(); ++i) {
      if (base.nameText(i) == name) AppendDiodeValues(out, base.record(i), current, sep);
    }
  }
  out += kDashRule + "\n";
  out += translate("Report", "U пр. - прямое падение напряжение (В)") + "\n";
  out += translate("Report", "U обр. - максимальное обратное напряжение (В)") + "\n";
  out += translate("Report", "I пр. - средний прямой ток через диод (А)") + "\n";
  out += translate("Report", "I обр. - средний обратный ток через диод (мА)") + "\n";
  out += translate("Report", "P рас. - мощность, рассеиваемая на диоде (Вт)") + "\n";
  out += translate("Report", "P пот. - мощность потерь на диодах (Вт)") + "\n";
  out += translate("Report", "S тепл. - площадь теплоотвода (кв см)") + "\n";
}

}  // namespace

std::string ReportText(const FieldRecord& fields, const DiodeBase& base) {
  const char sep = fields.decimalSeparator();
  auto line = [&](std::string_view label, Field field, std::string_view unit) {
    return std::string(label) + " " + ShownFieldText(field, fields.text(field)) + " " + std::string(unit) + "\n";
  };
  // The field holds milliamperes and the report shows amperes: 1500 becomes 1.5.
  const double amperes = static_cast<double>(ParseNumber(fields.text(Field::OutputCurrent), sep) * kMilli);

  std::string out;
  out += kStarRule + "\n";
  out += TitleLine();
  out += kStarRule + "\n";
  out += '\n';
  out += StarTitleLine(translate("Report", "Входные данные"));
  out += kDashRule + "\n\n";
  out += line(translate("Report", "Напряжение питания нагрузки :"), Field::OutputVoltage, translate("Report", "В"));
  out += translate("Report", "Ток, потребляемый нагрузкой :") + " " + GeneralText(amperes, sep) + " " +
         translate("Report", "А") + "\n";
  out += line(translate("Report", "Амплитуда пульсаций выпрямленного напряжения :"), Field::Ripple,
              translate("Report", "мВ"));
  out += '\n';
  out += StarTitleLine(translate("Report", "Результаты расчета"));
  out += kDashRule + "\n\n";
  out += translate("Report", "Трансформатор :") + "\n";
  out += line(translate("Report", "Напряжение на вторичной обмотке трансформатора :"), Field::SecondaryVoltage,
              translate("Report", "В"));
  out += line(translate("Report", "Ток во вторичной обмотке трансформатора :"), Field::SecondaryCurrent,
              translate("Report", "А"));
  out += line(translate("Report", "Мощность вторичной обмотки трансформатора :"), Field::SecondaryPower,
              translate("Report", "Вт"));
  out += kDashRule + "\n\n";
  out += translate("Report", "Диоды :") + "\n";
  out += line(translate("Report", "Допустимое обратное постоянное напряжение на диодах :"), Field::NeededReverseVoltage,
              translate("Report", "В"));
  out += line(translate("Report", "Допустимый прямой ток на диодах :"), Field::NeededForwardCurrent,
              translate("Report", "А"));
  out += translate("Report", "Рекомендуемые типы диодов :");
  AppendDiodeSection(out, fields, base);
  out += kDashRule + "\n\n";
  out += translate("Report", "Конденсатор :") + "\n";
  out += line(translate("Report", "Емкость конденсатора фильтра : не менее"), Field::NeededCapacitance,
              translate("Report", "мкФ"));
  out += line(translate("Report", "Рабочее напряжение конденсатора :"), Field::NeededCapacitorVoltage,
              translate("Report", "В"));
  out += translate("Report", "Вариант используемого конденсатора :") + " " +
         ShownFieldText(Field::StandardCapacitor, fields.text(Field::StandardCapacitor)) + "\n";
  out += kDashRule;
  return out;
}

ReportCodePage ReportFileCodePage() {
  return words::TranslationLanguage() == "ru" ? ReportCodePage::Windows1251 : ReportCodePage::Utf8;
}

std::string ReportBytes(const FieldRecord& fields, const DiodeBase& base, ReportCodePage codePage) {
  const std::string text = ReportText(fields, base);
  // Encoding comes before the line breaks are widened; the loop can then go byte by byte, since in
  // UTF-8 and Windows-1251 alike the line feed byte is never part of another character.
  const std::string encoded = codePage == ReportCodePage::Windows1251 ? EncodeCp1251(text) : text;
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
  // The breaks are already CR LF, so a stream that translates line feeds itself would double the
  // CR; `out` has to pass bytes through unchanged.
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace dorvantel
