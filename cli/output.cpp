#include "cli/output.h"

#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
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

class StandardOutput final : public OutputStream {
 public:
  void write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
      if (written >= 0) {
        bytes.remove_prefix(static_cast<std::size_t>(written));
        continue;
      }
      if (errno == EINTR) continue;
      if (errno == EPIPE) throw OutputClosed{};
      throw RunError(std::string("не удалось вывести результат в стандартный вывод: ") + std::strerror(errno));
    }
  }
  void commit() override {}
};

class AtomicFile final : public OutputStream {
 public:
  explicit AtomicFile(const std::string& path) : path_(path), file_(QFile::decodeName(QByteArray::fromStdString(path))) {
    if (!file_.open(QIODevice::WriteOnly)) fail();
  }
  ~AtomicFile() override {
    if (file_.isOpen()) file_.cancelWriting();
  }

  void write(std::string_view bytes) override {
    const auto size = static_cast<qint64>(bytes.size());
    if (file_.write(bytes.data(), size) != size) {
      file_.cancelWriting();
      fail();
    }
  }
  void commit() override {
    if (!file_.commit()) fail();
  }

 private:
  [[noreturn]] void fail() const {
    throw RunError("не удалось записать \"" + path_ + "\": " + FailureReason(path_, file_.error(), file_.errorString()) +
                   ". Ничего не записано.");
  }

  std::string path_;
  QSaveFile file_;
};

}  // namespace

std::unique_ptr<OutputStream> OpenStandardOutput() { return std::make_unique<StandardOutput>(); }

std::unique_ptr<OutputStream> OpenFileAtomically(const std::string& path) { return std::make_unique<AtomicFile>(path); }

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const std::unique_ptr<OutputStream> file = OpenFileAtomically(path);
  file->write(bytes);
  file->commit();
}

void WriteStandardOutput(std::string_view bytes) { OpenStandardOutput()->write(bytes); }

}  // namespace dorvantel::cli
