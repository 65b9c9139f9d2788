#include "wording/catalog_words.h"

#include <cstring>

#include "core/number_text.h"
#include "wording/counted_word.h"
#include "wording/translate.h"

namespace dorvantel::words {
namespace {

// How a text names the catalog file, and whether it says why the file could
// not be opened.
struct Naming {
  std::string opened;   // the file opened and read
  std::string checked;  // the file whose content was checked
  bool realReasons = false;
};

std::string Integer(long long n) { return IntegerText(static_cast<std::int32_t>(n)); }

std::string WrongContent(const Naming& naming) {
  return Fill(translate("CatalogWords", "Файл %1 содержит неправильные данные.\n"), {naming.checked});
}

std::string RecordPlace(const CatalogRefusal& refusal) {
  return Fill(translate("CatalogWords", "Запись %1 (строка %2)"), {Integer(refusal.record), Integer(refusal.line)});
}

std::string NumberPlace(CatalogNumber number) {
  switch (number) {
    case CatalogNumber::ForwardDrop:
      return translate("CatalogWords", "прямого падения напряжения");
    case CatalogNumber::ForwardCurrent:
      return translate("CatalogWords", "прямого тока");
    case CatalogNumber::ReverseCurrent:
      return translate("CatalogWords", "обратного тока");
    case CatalogNumber::ReverseVoltage:
      break;
  }
  return translate("CatalogWords", "обратного напряжения");
}

std::string KindWord(FileKind kind) {
  switch (kind) {
    case FileKind::NamedPipe:
      return translate("CatalogWords", "именованный канал");
    case FileKind::Socket:
      return translate("CatalogWords", "сокет");
    case FileKind::Device:
      break;
  }
  return translate("CatalogWords", "устройство");
}

// A file that could not be opened.
std::string UnopenedText(const CatalogRefusal& refusal, const Naming& naming) {
  const std::string notRead = translate("CatalogWords", "Файл %1 не прочитан: %2.");
  if (naming.realReasons) {
    switch (refusal.problem) {
      case CatalogProblem::IsAFolder:
        return Fill(notRead, {naming.opened, translate("CatalogWords", "это папка, а не файл")});
      case CatalogProblem::LinkLoop:
        return Fill(notRead,
                    {naming.opened, translate("CatalogWords", "символические ссылки на этом пути замкнуты в круг")});
      case CatalogProblem::NoReadPermission:
        return Fill(notRead, {naming.opened, translate("CatalogWords", "нет прав на чтение этого файла")});
      case CatalogProblem::NoFolderPermission:
        return Fill(notRead, {naming.opened, translate("CatalogWords", "нет прав на вход в папку на этом пути")});
      case CatalogProblem::CannotOpen: {
        const char* name = strerrorname_np(refusal.systemError);
        const std::string error = name != nullptr ? std::string(name) : Integer(refusal.systemError);
        return Fill(notRead, {naming.opened, Fill(translate("CatalogWords", "ошибка системы %1"), {error})});
      }
      default:
        break;
    }
  }
  // The window's one text for them all.
  return Fill(translate("CatalogWords", "Файл %1 не найден"), {naming.opened});
}

std::string RefusalText(const CatalogRefusal& refusal, const Naming& naming) {
  switch (refusal.problem) {
    case CatalogProblem::Missing:
    case CatalogProblem::IsAFolder:
    case CatalogProblem::LinkLoop:
    case CatalogProblem::NoReadPermission:
    case CatalogProblem::NoFolderPermission:
    case CatalogProblem::CannotOpen:
      return UnopenedText(refusal, naming);
    case CatalogProblem::NotARegularFile:
      return Fill(translate("CatalogWords", "Файл %1 не прочитан: это %2, а не обычный файл."),
                  {naming.opened, KindWord(refusal.kind)});
    case CatalogProblem::ReadError:
      return Fill(translate("CatalogWords", "Ошибка чтения файла %1: файл прочитан не полностью."), {naming.opened});
    case CatalogProblem::TooLong:
      return WrongContent(naming) +
             Fill(translate("CatalogWords", "Файл длиннее %1 байт: столько не занимают даже %2 записей."),
                  {Integer(kLongestCatalogBytes), Integer(DiodeBase::kSlots)});
    case CatalogProblem::NameTooLong:
      return WrongContent(naming) + Fill(translate("CatalogWords", "%1: имя типа диода «%2…» длиннее %3 байт."),
                                         {RecordPlace(refusal), refusal.name, Integer(kLongestNameBytes)});
    case CatalogProblem::NameHasZeroByte:
      return WrongContent(naming) +
             Fill(translate("CatalogWords", "%1: имя типа диода содержит нулевой байт."), {RecordPlace(refusal)});
    case CatalogProblem::TooManyTypes:
      return WrongContent(naming) +
             Fill(translate("CatalogWords", "Типов диодов больше %1: запись %2 (%3, строка %4) не помещается в таблицу."),
                  {Integer(DiodeBase::kSlots), Integer(refusal.record), refusal.name, Integer(refusal.line)});
    case CatalogProblem::NotANumber:
      return WrongContent(naming) + Fill(translate("CatalogWords", "%1, %2: «%3» на месте %4 не является числом."),
                                         {RecordPlace(refusal), refusal.name, refusal.token, NumberPlace(refusal.number)});
    case CatalogProblem::NumberTooLarge:
      return WrongContent(naming) +
             Fill(translate("CatalogWords",
                            "%1, %2: число «%3» на месте %4 вне допустимого диапазона: оно слишком велико."),
                  {RecordPlace(refusal), refusal.name, refusal.token, NumberPlace(refusal.number)});
    case CatalogProblem::NumberTooSmall:
      break;
  }
  return WrongContent(naming) +
         Fill(translate("CatalogWords",
                        "%1, %2: число «%3» на месте %4 вне допустимого диапазона: оно слишком близко к нулю."),
              {RecordPlace(refusal), refusal.name, refusal.token, NumberPlace(refusal.number)});
}

// The name and the values in file order.
std::string BadRecordText(const BadRecord& record, char separator, const Naming& naming) {
  return WrongContent(naming) + record.name + " " + GeneralText(record.Upad, separator) + " " +
         GeneralText(record.Ipr, separator) + " " + GeneralText(record.Iobr, separator) + " " +
         GeneralText(record.Uobr, separator);
}

std::string TooFewTypesText(const Naming& naming) {
  return Fill(translate("CatalogWords",
                        "Файл %1  был изменен.\nМинимальное количество типов диодов должно быть не менее %2."),
              {naming.checked, Integer(DiodeBase::kMinimumCount)});
}

std::string FaultText(const CatalogFault& fault, char separator, const Naming& naming) {
  if (const auto* refusal = std::get_if<CatalogRefusal>(&fault)) return RefusalText(*refusal, naming);
  if (const auto* record = std::get_if<BadRecord>(&fault)) return BadRecordText(*record, separator, naming);
  return TooFewTypesText(naming);
}

}  // namespace

std::string WindowCatalogText(const CatalogFault& fault, char separator) {
  return FaultText(fault, separator, Naming{kCatalogFileName, "Diod_Base.diod", false});
}

std::string CommandLineCatalogText(const CatalogFault& fault, char separator, const std::string& path) {
  return FaultText(fault, separator, Naming{path, path, true});
}

std::string RefusedCatalogText(std::string_view program, const std::string& path,
                               const std::vector<std::string>& texts) {
  std::string text = Fill(translate("CatalogWords", "%1: каталог \"%2\" отклонён:"), {program, path}) + "\n";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) text += "\n";
    text += texts[i] + "\n";
  }
  return text;
}

std::string RefusalSummary(const std::string& path, int faultCount) {
  const std::string faults = CountedWord(faultCount, translate("CatalogWords", "ошибка"),
                                         translate("CatalogWords", "ошибки"), translate("CatalogWords", "ошибок"));
  return Fill(translate("CatalogWords", "Каталог \"%1\" отклонён: %2 %3."), {path, Integer(faultCount), faults}) +
         "\n";
}

std::string CatalogSummary(const std::string& path, int typeCount) {
  const std::string types = CountedWord(typeCount, translate("CatalogWords", "тип"),
                                        translate("CatalogWords", "типа"), translate("CatalogWords", "типов"));
  return Fill(translate("CatalogWords", "Каталог \"%1\": %2 %3 диодов, ошибок нет."),
              {path, Integer(typeCount), types}) +
         "\n";
}

std::string SearchedFoldersText(const std::vector<std::filesystem::path>& folders) {
  if (folders.empty()) return {};
  std::string text = translate("CatalogWords", "Просмотрены папки:") + "\n";
  for (const std::filesystem::path& folder : folders) text += "  " + folder.string() + "\n";
  return text;
}

}  // namespace dorvantel::words
