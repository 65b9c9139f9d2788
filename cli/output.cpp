#include "cli/output.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <filesystem>

#include "cli/usage_error.h"

namespace dorvantel::cli {
namespace {

namespace fs = std::filesystem;

// Why the file could not be written, in the user's words. The file system
// tells most cases apart better than the error code of the save.
std::string FailureReason(const std::string& path, QFileDevice::FileError error, const QString& detail) {
  std::error_code ignored;
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (fs::is_directory(target, ignored)) return "по этому пути находится папка, а не файл";
  if (!fs::exists(folder, ignored)) return "папки \"" + folder.string() + "\" нет";
  if (!fs::is_directory(folder, ignored)) return "\"" + folder.string() + "\" — не папка";
  switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
      return "нет права создать файл в папке \"" + folder.string() + "\" или заменить его";
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
      return "ошибка записи (возможно, на диске нет места)";
    case QFileDevice::RenameError:
      return "не удалось заменить файл новым";
    default:
      return "ошибка файловой системы (" + detail.toStdString() + ")";
  }
}

[[noreturn]] void Fail(const std::string& path, const QSaveFile& file) {
  throw RunError("не удалось записать \"" + path + "\": " + FailureReason(path, file.error(), file.errorString()) +
                 ". Ничего не записано.");
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!file.open(QIODevice::WriteOnly)) Fail(path, file);
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size) {
    file.cancelWriting();
    Fail(path, file);
  }
  if (!file.commit()) Fail(path, file);
}

void WriteStandardOutput(std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  if (!written || std::fflush(stdout) != 0) {
    throw RunError("не удалось вывести результат в стандартный вывод");
  }
}

}  // namespace dorvantel::cli
