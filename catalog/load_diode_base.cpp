#include "catalog/load_diode_base.h"

#include "catalog/catalog_reader.h"
#include "core/cp1251.h"
#include "core/number_text.h"

namespace dorvantel {
namespace {

const std::string kBadData = "Файл Diod_Base.diod содержит неправильные данные.\n";

bool WithinLimits(const CatalogEntry& entry) {
  return entry.Upad <= kUpadLimit && entry.Ipr <= kIprLimit && entry.Iobr <= kIobrLimit && entry.Uobr <= kUobrLimit;
}

// The name and the values in file order, with the regional separator.
std::string BadRecordMessage(const CatalogEntry& entry, char separator) {
  return kBadData + DecodeCp1251(entry.name) + " " + GeneralText(entry.Upad, separator) + " " +
         GeneralText(entry.Ipr, separator) + " " + GeneralText(entry.Iobr, separator) + " " +
         GeneralText(entry.Uobr, separator);
}

std::string ShortCatalogMessage() {
  return "Файл Diod_Base.diod  был изменен.\nМинимальное количество типов диодов должно быть не менее " +
         IntegerText(DiodeBase::kMinimumCount) + ".";
}

}  // namespace

void LoadDiodeBase(DiodeBase& base, const std::filesystem::path& file, char separator, CatalogHost& host) {
  const auto fail = [&host](const std::string& message) {
    host.showCatalogError(message);
    host.requestEnd();
  };

  host.hideMainWindow();
  auto opened = CatalogReader::Open(file);
  if (const auto* refusal = std::get_if<CatalogRefusal>(&opened)) {
    fail(refusal->message);
    return;  // the window stays hidden: the program ends with nothing to show
  }

  CatalogReader& reader = std::get<CatalogReader>(opened);
  for (CatalogItem item = reader.next(); !std::holds_alternative<CatalogEnd>(item); item = reader.next()) {
    if (const auto* refusal = std::get_if<CatalogRefusal>(&item)) {
      fail(refusal->message);
      host.showMainWindow();
      return;
    }
    // A bad record is shown and still counts; reading goes on.
    const auto& entry = std::get<CatalogEntry>(item);
    if (!WithinLimits(entry)) fail(BadRecordMessage(entry, separator));
    base.append(entry.name, entry.Upad, entry.Ipr, entry.Iobr, entry.Uobr);
  }

  if (base.count() < DiodeBase::kMinimumCount) fail(ShortCatalogMessage());
  host.showMainWindow();
}

}  // namespace dorvantel
