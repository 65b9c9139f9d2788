#include "ui/base/save_file.h"

#include <QDir>
#include <QFile>

#include "files/output_file.h"

namespace dorvantel {
namespace {

QString Native(const std::string& path) { return QDir::toNativeSeparators(QFile::decodeName(path.c_str())); }

// Why the file was not saved, in the user's words.
QString Reason(const WriteFailure& failure) {
  switch (failure.problem) {
    case WriteProblem::EmptyName:
      return QStringLiteral("не указано имя файла");
    case WriteProblem::NameTooLong:
      return QStringLiteral("слишком длинное имя файла");
    case WriteProblem::MissingFolder:
      return QStringLiteral("папка не существует");
    case WriteProblem::NotAFolder:
      return QStringLiteral("%1 — файл, а не папка").arg(Native(failure.detail));
    case WriteProblem::IsAFolder:
      return QStringLiteral("по этому пути находится папка, а не файл");
    case WriteProblem::LinkLoop:
      return QStringLiteral("символические ссылки на этом пути замкнуты в круг");
    case WriteProblem::BlockDevice:
      return QStringLiteral("по этому пути находится диск, запись стерла бы его содержимое");
    case WriteProblem::NoPermission:
      return QStringLiteral("нет прав на запись в эту папку или в этот файл");
    case WriteProblem::ReadOnly:
      return QStringLiteral("диск доступен только для чтения");
    case WriteProblem::DiskFull:
      return QStringLiteral("на диске или устройстве не осталось места");
    case WriteProblem::QuotaExceeded:
      return QStringLiteral("исчерпана дисковая квота");
    case WriteProblem::TooLarge:
      return QStringLiteral("файл превысил допустимый размер");
    case WriteProblem::NoReader:
      return QStringLiteral("это канал, из которого никакая программа не читает");
    case WriteProblem::ReaderGone:
      return QStringLiteral("программа, читавшая канал, закрыла его до конца отчета");
    case WriteProblem::Other:
      break;
  }
  return QStringLiteral("ошибка записи (%1)").arg(QString::fromStdString(failure.detail));
}


}  // namespace

std::optional<QString> SaveFile(const QString& path, std::string_view bytes) {
  OutputFile file;
  WriteResult result = file.open(QFile::encodeName(path).toStdString());
  if (!result) result = file.write(bytes);
  if (!result) result = file.commit();
  if (!result) return std::nullopt;
  return Reason(*result);
}

}  // namespace dorvantel
