#include "catalog/diode_matching.h"

#include "core/constants.h"
#include "core/number_text.h"

namespace dorvantel {
namespace {

constexpr Extended kThird = Decimal(0.3333333333333333);

std::string CatalogValueText(double value, char separator) { return GeneralText(value, separator); }

void WriteUnknownFigures(FieldRecord& fields) {
  fields.setText(Field::DiodePower, kUnknown);
  fields.setText(Field::DiodesLoss, kUnknown);
  fields.setText(Field::HeatsinkArea, kUnknown);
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
    fields.setText(Field::DiodeForwardVoltage, CatalogValueText(r.Upad, separator));
    fields.setText(Field::DiodeReverseVoltage, CatalogValueText(r.Uobr, separator));
    fields.setText(Field::DiodeForwardCurrent, CatalogValueText(r.Ipr, separator));
    fields.setText(Field::DiodeReverseCurrent, r.Iobr == kNotGiven ? std::string(kUnknown) : CatalogValueText(r.Iobr, separator));
  }
}

void SelectDiodes(FieldRecord& fields, const DiodeBase& base) {
  const char separator = fields.decimalSeparator();
  const FittingWindow window(ParseNumber(fields.text(Field::NeededForwardCurrent), separator),
                             ParseNumber(fields.text(Field::NeededReverseVoltage), separator));
  fields.clearItems();
  for (int i = 0; i < base.count(); ++i) {
    if (window.holds(base.record(i))) fields.appendItem(base.nameText(i));
  }
  if (fields.itemCount() > 0) {
    fields.selectItem(0);
    ShowChosenDiode(fields, base, fields.shownText());
  } else {
    for (Field f : {Field::DiodeForwardVoltage, Field::DiodeReverseVoltage, Field::DiodeForwardCurrent, Field::DiodeReverseCurrent}) fields.setText(f, kUnknown);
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
  const Extended forwardDrop = ParseNumber(fields.text(Field::DiodeForwardVoltage), separator);
  if (forwardDrop == -1) {
    WriteUnknownFigures(fields);
    return;
  }
  const DiodeLossTexts losses = DiodeLosses(ParseNumber(fields.text(Field::OutputCurrent), separator), forwardDrop, separator);
  fields.setText(Field::DiodePower, losses.power);
  fields.setText(Field::DiodesLoss, losses.loss);
  fields.setText(Field::HeatsinkArea, losses.area);
}

void DiodeChoiceChanged(FieldRecord& fields, const DiodeBase& base) {
  ShowChosenDiode(fields, base, fields.shownText());
  UpdateDiodeLosses(fields);
  fields.setText(Field::DiodeTypeCaption, fields.shownText());
}

}  // namespace dorvantel
