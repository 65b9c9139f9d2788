// Finding and reading a parts table's file (parts/table_file.h).
#include "parts/table_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace dorvantel {
namespace {

namespace fs = std::filesystem;

FileKind KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return FileKind::NamedPipe;
  if (S_ISSOCK(mode)) return FileKind::Socket;
  return FileKind::Device;
}

[[noreturn]] void Refuse(PartsTable table, const fs::path& path, TableProblem problem, int error = 0) {
  TableRefusal refusal;
  refusal.table = table;
  refusal.path = path;
  refusal.problem = problem;
  refusal.system_error = error;
  refusal.limit_bytes = TableLimitBytes(table);
  throw TableError(std::move(refusal));
}

// Why stat() or open() failed.
[[noreturn]] void Unopened(PartsTable table, const fs::path& path, int error, bool opening) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      Refuse(table, path, TableProblem::Missing);
    case ELOOP:
      Refuse(table, path, TableProblem::LinkLoop);
    case EACCES:
    case EPERM:
      // stat() needs only to enter the folders on the path; open() needs to
      // read the file as well.
      Refuse(table, path, opening ? TableProblem::NoReadPermission : TableProblem::NoFolderPermission);
    default:
      Refuse(table, path, TableProblem::CannotOpen, error);
  }
}

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() { ::close(fd); }
};

}  // namespace

std::optional<fs::path> FindTableFile(PartsTable table, const std::vector<fs::path>& folders) {
  for (const fs::path& folder : folders) {
    const fs::path candidate = folder / TableFileName(table);
    struct stat status {};
    // lstat: a link is there even when what it names is not. Only "nothing
    // there" passes on to the next folder; a folder that cannot be entered
    // is refused by the reading, naming it.
    if (::lstat(candidate.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR)) return candidate;
  }
  return std::nullopt;
}

std::string ReadTableFile(PartsTable table, const fs::path& given) {
  std::error_code ignored;
  const fs::path path = given.is_absolute() ? given : fs::absolute(given, ignored);
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    const int error = errno;
    struct stat link {};
    if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      Refuse(table, path, TableProblem::DanglingLink);
    }
    Unopened(table, path, error, false);
  }
  if (S_ISDIR(status.st_mode)) Refuse(table, path, TableProblem::IsAFolder);
  if (!S_ISREG(status.st_mode)) {
    TableRefusal refusal;
    refusal.table = table;
    refusal.path = path;
    refusal.problem = TableProblem::NotARegularFile;
    refusal.kind = KindOf(status.st_mode);
    throw TableError(std::move(refusal));
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) Unopened(table, path, errno, true);
  const Descriptor opened{fd};
  // What was opened may have been put there after the look.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    TableRefusal refusal;
    refusal.table = table;
    refusal.path = path;
    refusal.problem = TableProblem::NotARegularFile;
    refusal.kind = KindOf(status.st_mode);
    throw TableError(std::move(refusal));
  }
  const std::size_t limit = TableLimitBytes(table);
  std::string bytes;
  // Sized once from what the file says it holds, not grown chunk by chunk.
  bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)), limit) + 1);
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(fd, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Refuse(table, path, TableProblem::ReadError, errno);
    if (count == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(count));
    if (bytes.size() > limit) Refuse(table, path, TableProblem::TooLong);
  }
  return bytes;
}

}  // namespace dorvantel
