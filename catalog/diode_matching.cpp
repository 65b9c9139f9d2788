#include "catalog/diode_matching.h"

#include "core/constants.h"
#include "core/number_text.h"

namespace dorvantel {
namespace {

constexpr Extended kThird = Decimal(0.3333333333333333);

std::string CatalogValueText(double value, char separator) { return GeneralText(value, separator); }

void WriteUnknownFigures(FieldRecord& fields) {
  fields.setText(Field::Pras, kUnknown);
  fields.setText(Field::Ppoter, kUnknown);
  fields.setText(Field::Cool, kUnknown);
}

// The products of the fitting window, formed once for a whole table.
struct FittingWindow {
  FittingWindow(Extended I, Extended U)
      : lowCurrent(I * 1.0), highCurrent(I * 3.5), lowVoltage(U * 2.0), highVoltage(U * 70.0) {}
  bool holds(const DiodeRecord& r) const {
    return lowCurrent <= r.Ipr && r.Ipr <= highCurrent && lowVoltage < r.Uobr && r.Uobr <= highVoltage;
  }
  Extended lowCurrent, highCurrent, lowVoltage, highVoltage;
};

}  // namespace

bool DiodeFits(const DiodeRecord& r, Extended I, Extended U) { return FittingWindow(I, U).holds(r); }

void ShowChosenDiode(FieldRecord& fields, const DiodeBase& base, const std::string& name) {
  const char separator = fields.decimalSeparator();
  for (int i = 0; i < base.count(); ++i) {
    if (base.nameText(i) != name) continue;
    const DiodeRecord& r = base.record(i);
    fields.setText(Field::Upad, CatalogValueText(r.Upad, separator));
    fields.setText(Field::Uobr, CatalogValueText(r.Uobr, separator));
    fields.setText(Field::Ipr, CatalogValueText(r.Ipr, separator));
    fields.setText(Field::Iobr, r.Iobr == kNotGiven ? std::string(kUnknown) : CatalogValueText(r.Iobr, separator));
  }
}

void SelectDiodes(FieldRecord& fields, const DiodeBase& base) {
  const char separator = fields.decimalSeparator();
  const FittingWindow window(ParseNumber(fields.text(Field::Idir), separator),
                             ParseNumber(fields.text(Field::Urev), separator));
  fields.clearItems();
  for (int i = 0; i < base.count(); ++i) {
    if (window.holds(base.record(i))) fields.appendItem(base.nameText(i));
  }
  if (fields.itemCount() > 0) {
    fields.selectItem(0);
    ShowChosenDiode(fields, base, fields.shownText());
  } else {
    for (Field f : {Field::Upad, Field::Uobr, Field::Ipr, Field::Iobr}) fields.setText(f, kUnknown);
    WriteUnknownFigures(fields);
  }
  UpdateDiodeLosses(fields);
}

DiodeLossTexts DiodeLosses(Extended currentMilliamps, Extended forwardDrop, char separator) {
  DiodeLossTexts texts;
  texts.power = FixedText(((currentMilliamps * kMilli) * forwardDrop) * kThird, 2, separator);
  const Extended power = ParseNumber(texts.power, separator);
  texts.loss = FixedText(power * 4, 2, separator);
  texts.area = FixedText(power * 40, 2, separator);
  return texts;
}

void UpdateDiodeLosses(FieldRecord& fields) {
  if (fields.itemCount() == 0) {
    WriteUnknownFigures(fields);
    return;
  }
  const char separator = fields.decimalSeparator();
  const Extended forwardDrop = ParseNumber(fields.text(Field::Upad), separator);
  if (forwardDrop == -1) {
    WriteUnknownFigures(fields);
    return;
  }
  const DiodeLossTexts losses = DiodeLosses(ParseNumber(fields.text(Field::Edit2), separator), forwardDrop, separator);
  fields.setText(Field::Pras, losses.power);
  fields.setText(Field::Ppoter, losses.loss);
  fields.setText(Field::Cool, losses.area);
}

void DiodeChoiceChanged(FieldRecord& fields, const DiodeBase& base) {
  ShowChosenDiode(fields, base, fields.shownText());
  UpdateDiodeLosses(fields);
  fields.setText(Field::Diodes, fields.shownText());
}

}  // namespace dorvantel
