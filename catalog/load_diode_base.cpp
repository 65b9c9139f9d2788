#include "catalog/load_diode_base.h"

#include "catalog/catalog_reader.h"
#include "core/cp1251.h"

namespace dorvantel {
namespace {

bool WithinLimits(const CatalogEntry& entry) {
  return entry.Upad <= kUpadLimit && entry.Ipr <= kIprLimit && entry.Iobr <= kIobrLimit && entry.Uobr <= kUobrLimit;
}

BadRecord BadRecordOf(const CatalogEntry& entry) {
  return {DecodeCp1251(entry.name), entry.Upad, entry.Ipr, entry.Iobr, entry.Uobr};
}

// Shows one fault and asks the program to end. Out of line: inlined into the
// loader at -O3, GCC 12 takes the fault variant's inactive members for
// uninitialised (-Wmaybe-uninitialized) wherever a temporary fault is made.
[[gnu::noinline]] void Fail(CatalogHost& host, const CatalogFault& fault) {
  host.showCatalogError(fault);
  host.requestEnd();
}

}  // namespace

void LoadDiodeBase(DiodeBase& base, const std::filesystem::path& file, CatalogHost& host) {
  const auto fail = [&host](const CatalogFault& fault) { Fail(host, fault); };

  host.hideMainWindow();
  auto opened = CatalogReader::Open(file);
  if (const auto* refusal = std::get_if<CatalogRefusal>(&opened)) {
    fail(*refusal);
    return;  // the window stays hidden: the program ends with nothing to show
  }

  CatalogReader& reader = std::get<CatalogReader>(opened);
  for (CatalogItem item = reader.next(); !std::holds_alternative<CatalogEnd>(item); item = reader.next()) {
    if (const auto* refusal = std::get_if<CatalogRefusal>(&item)) {
      fail(*refusal);
      host.showMainWindow();
      return;
    }
    // A bad record is shown and still counts; reading goes on.
    const auto& entry = std::get<CatalogEntry>(item);
    if (!WithinLimits(entry)) fail(BadRecordOf(entry));
    base.append(entry.name, entry.Upad, entry.Ipr, entry.Iobr, entry.Uobr);
  }

  if (base.count() < DiodeBase::kMinimumCount) fail(TooFewTypes{base.count()});
  host.showMainWindow();
}

}  // namespace dorvantel
