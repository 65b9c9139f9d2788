#include "ui/report_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace dorvantel {
namespace {

// The reason of a failed system call, in the user's words.
QString SystemReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return QStringLiteral("нет прав на запись в эту папку или в этот файл");
    case ENOENT:
    case ENOTDIR:
      return QStringLiteral("папка не существует");
    case EISDIR:
      return QStringLiteral("по этому пути находится папка, а не файл");
    case ENOSPC:
      return QStringLiteral("на диске не осталось места");
    case EDQUOT:
      return QStringLiteral("исчерпана дисковая квота");
    case EFBIG:
      return QStringLiteral("файл превысил допустимый размер");
    case EROFS:
      return QStringLiteral("диск доступен только для чтения");
    case ENAMETOOLONG:
      return QStringLiteral("слишком длинное имя файла");
    default:
      return {};
  }
}

QString Failure(const QString& path, const QString& reason) {
  return QStringLiteral("Не удалось сохранить отчет в файл\n%1\nПричина: %2.").arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

std::optional<QString> WriteReportFile(const QString& path, const std::string& bytes) {
  const QFileInfo target(path);
  if (target.isDir()) return Failure(path, SystemReason(EISDIR));
  if (!target.dir().exists()) return Failure(path, SystemReason(ENOENT));

  // Unbuffered, so that every write reports its own failure: a buffered
  // QSaveFile can commit a file that a failed flush left cut short.
  QSaveFile file(path);
  errno = 0;
  bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  int error = errno;
  qint64 done = 0;
  const auto total = static_cast<qint64>(bytes.size());
  while (written && done < total) {
    errno = 0;
    const qint64 count = file.write(bytes.data() + done, total - done);
    error = errno;
    written = count > 0;
    if (written) done += count;
  }
  if (written) {
    errno = 0;
    written = file.commit();  // replaces the old file only now
    error = errno;
  }
  if (written) return std::nullopt;
  const QString errorText = file.errorString();
  file.cancelWriting();
  QString reason = SystemReason(error);
  if (reason.isEmpty()) reason = QStringLiteral("ошибка записи (%1)").arg(errorText);
  return Failure(path, reason);
}

}  // namespace dorvantel
