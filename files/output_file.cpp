#include "files/output_file.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <utility>

namespace dorvantel {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows before it gives up (ELOOP).
constexpr int kMostLinksFollowed = 40;

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// The first part of `path`'s folders that exists but is not a folder.
fs::path FirstNonFolder(const fs::path& path) {
  fs::path prefix;
  for (const fs::path& part : FolderOf(path)) {
    prefix /= part;
    struct stat status {};
    if (::stat(prefix.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) return prefix;
  }
  return FolderOf(path);
}

// What a failed system call on `path` means for the user.
WriteFailure Failure(int error, const fs::path& path) {
  switch (error) {
    case ENAMETOOLONG:
      return {WriteProblem::NameTooLong, {}, error};
    case ENOENT:
      return {WriteProblem::MissingFolder, FolderOf(path).string(), error};
    case ENOTDIR:
      return {WriteProblem::NotAFolder, FirstNonFolder(path).string(), error};
    case EISDIR:
      return {WriteProblem::IsAFolder, {}, error};
    case ELOOP:
      return {WriteProblem::LinkLoop, {}, error};
    case EACCES:
    case EPERM:
      return {WriteProblem::NoPermission, FolderOf(path).string(), error};
    case EROFS:
      return {WriteProblem::ReadOnly, FolderOf(path).string(), error};
    case ENOSPC:
      return {WriteProblem::DiskFull, {}, error};
    case EDQUOT:
      return {WriteProblem::QuotaExceeded, {}, error};
    case EFBIG:
      return {WriteProblem::TooLarge, {}, error};
    case ENXIO:
    case ECONNREFUSED:
      return {WriteProblem::NoReader, {}, error};
    case EPIPE:
    case ECONNRESET:
      return {WriteProblem::ReaderGone, {}, error};
    default:
      return {WriteProblem::Other, std::strerror(error), error};
  }
}

// Holds SIGPIPE and SIGXFSZ back on this thread while it writes, and takes
// away the ones the writing raised, so that a closed pipe or the file size
// limit come back as EPIPE and EFBIG instead of ending the process.
class QuietWriteSignals {
 public:
  QuietWriteSignals() {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGPIPE);
    sigaddset(&held, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &held, &previousMask_);
    sigset_t pending;
    sigpending(&pending);
    pipeWasPending_ = sigismember(&pending, SIGPIPE) == 1;
    sizeWasPending_ = sigismember(&pending, SIGXFSZ) == 1;
  }
  ~QuietWriteSignals() {
    sigset_t pending;
    sigpending(&pending);
    if (!pipeWasPending_ && sigismember(&pending, SIGPIPE) == 1) TakeAway(SIGPIPE);
    if (!sizeWasPending_ && sigismember(&pending, SIGXFSZ) == 1) TakeAway(SIGXFSZ);
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
  }
  QuietWriteSignals(const QuietWriteSignals&) = delete;
  QuietWriteSignals& operator=(const QuietWriteSignals&) = delete;

 private:
  static void TakeAway(int signal) {
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    const timespec now{};
    while (sigtimedwait(&one, nullptr, &now) < 0 && errno == EINTR) {
    }
  }

  sigset_t previousMask_{};
  bool pipeWasPending_ = false;
  bool sizeWasPending_ = false;
};

// A name for the temporary file beside the target; hidden, and short so
// that any folder that can hold the target can hold it.
fs::path TemporaryName(const fs::path& folder) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string name = ".dorvantel-";
  for (int i = 0; i < 8; ++i) name += kLetters[pick(random)];
  return folder / (name + ".tmp");
}

int CloseKeepingError(int fd) {
  // Linux releases the descriptor even when close() fails, EINTR included:
  // it must not be closed again.
  return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

// Opens a named pipe or a character device for writing without waiting for
// a reader, then makes the writes wait for it as usual.
int OpenDeviceOrPipe(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// Connects to a socket that a program listens on.
int ConnectSocket(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string& name = path.native();
  if (name.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
  for (const int type : {SOCK_STREAM, SOCK_DGRAM}) {
    const int fd = ::socket(AF_UNIX, type | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    const int error = errno;
    ::close(fd);
    errno = error;
    if (error != EPROTOTYPE) return -1;
  }
  return -1;
}

// Whether `folder` is this process's own list of descriptors: /proc/self/fd
// and /dev/fd (a link to it) resolve to /proc/<pid>/fd, /proc/thread-self/fd
// to /proc/<pid>/task/<tid>/fd; the threads share one table.
bool IsOwnDescriptorFolder(const fs::path& folder) {
  std::error_code error;
  const std::string resolved = fs::canonical(folder, error).native();
  if (error) return false;
  const std::string own = "/proc/" + std::to_string(::getpid());
  if (resolved == own + "/fd") return true;
  const std::string task = own + "/task/";
  if (!resolved.starts_with(task) || !resolved.ends_with("/fd")) return false;
  const std::string_view thread(resolved.data() + task.size(), resolved.size() - task.size() - 3);
  return !thread.empty() && thread.find_first_not_of("0123456789") == std::string_view::npos;
}

// The descriptor that `path` names when it is an entry of the process's own
// list, open or not.
std::optional<int> DescriptorEntry(const fs::path& path) {
  const std::string name = path.filename().native();
  int descriptor = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), descriptor);
  if (name.empty() || error != std::errc() || end != name.data() + name.size() || descriptor < 0) return std::nullopt;
  if (!IsOwnDescriptorFolder(FolderOf(path))) return std::nullopt;
  return descriptor;
}

// The descriptor that `path` names, itself or through symbolic links
// (/dev/stdout -> /proc/self/fd/1). Such an entry must not be followed as a
// link: its text names the file behind the descriptor ("/x/app.log", "/x/gone
// (deleted)", "pipe:[…]"), which is no way to write where the descriptor does.
std::optional<int> DescriptorNamed(fs::path path) {
  for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
    if (const std::optional<int> descriptor = DescriptorEntry(path)) return descriptor;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return std::nullopt;
    std::error_code error;
    const fs::path linked = fs::read_symlink(path, error);
    if (error) return std::nullopt;
    path = linked.is_absolute() ? linked : FolderOf(path) / linked;
  }
  return std::nullopt;
}

bool WaitUntilWritable(int fd) {
  pollfd ready{fd, POLLOUT, 0};
  int count;
  while ((count = ::poll(&ready, 1, -1)) < 0 && errno == EINTR) {
  }
  if (count > 0) return true;
  errno = EAGAIN;
  return false;
}

}  // namespace

OutputFile::~OutputFile() { abandon(); }

OutputFile::OutputFile(OutputFile&& other) noexcept { *this = std::move(other); }

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    abandon();
    kind_ = other.kind_;
    fd_ = std::exchange(other.fd_, -1);
    target_ = std::move(other.target_);
    temporary_ = std::move(other.temporary_);
    removable_ = std::move(other.removable_);
    wroteSome_ = other.wroteSome_;
    failure_ = std::move(other.failure_);
    other.temporary_.clear();
  }
  return *this;
}

OutputFile OutputFile::StandardOutput() {
  OutputFile out;
  out.kind_ = Kind::Standard;
  out.fd_ = STDOUT_FILENO;
  return out;
}

WriteResult OutputFile::open(const fs::path& path, const WaitForReader& waitForReader) {
  if (path.empty()) return fail({WriteProblem::EmptyName, {}});
  if (const std::optional<int> descriptor = DescriptorNamed(path)) return openDescriptor(*descriptor, path);

  // What the kernel finds at the end of the links. A device, pipe or socket
  // is opened by the name given.
  struct stat found {};
  if (::stat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) {
    if (S_ISDIR(found.st_mode)) return fail(Failure(EISDIR, path));
    if (S_ISBLK(found.st_mode)) return fail({WriteProblem::BlockDevice, {}});
    return openDirect(path, waitForReader);
  }

  // A regular file or nothing: follow symbolic links one by one, so that a
  // dangling one leads to the name it promises and the file is created there.
  fs::path target = path;
  struct stat status {};
  bool exists = false;
  for (int followed = 0;; ++followed) {
    if (::lstat(target.c_str(), &status) != 0) {
      if (errno != ENOENT) return fail(Failure(errno, target));
      break;
    }
    if (!S_ISLNK(status.st_mode)) {
      exists = true;
      break;
    }
    if (followed == kMostLinksFollowed) return fail(Failure(ELOOP, target));
    std::error_code error;
    const fs::path linked = fs::read_symlink(target, error);
    if (error) return fail(Failure(error.value(), target));
    target = linked.is_absolute() ? linked : FolderOf(target) / linked;
  }

  if (exists && !S_ISREG(status.st_mode)) return fail({WriteProblem::Other, "файл заменён другим во время открытия"});
  return openReplacing(target, exists);
}

WriteResult OutputFile::openReplacing(const fs::path& target, bool exists) {
  struct stat existing {};
  if (exists) {
    // Renaming over a file needs only the folder's permission; the file's
    // own must allow writing too, as it would for writing it in place.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return fail(Failure(errno, target));
    if (::stat(target.c_str(), &existing) != 0) return fail(Failure(errno, target));
  }
  const fs::path folder = FolderOf(target);
  for (;;) {
    const fs::path temporary = TemporaryName(folder);
    // The system applies the umask to a new file's 0666.
    fd_ = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    if (fd_ >= 0) {
      temporary_ = temporary;
      removable_ = RemovableTemporary(temporary_);
      break;
    }
    if (errno != EEXIST) return fail(Failure(errno, target));
  }
  kind_ = Kind::Replacing;
  target_ = target;
  if (exists) {
    // The owner first: changing it clears the set-user-ID and set-group-ID
    // bits, which the mode then restores. Only root may give a file away;
    // others keep their own file as theirs, so a refusal is no failure.
    [[maybe_unused]] const int owned = ::fchown(fd_, existing.st_uid, existing.st_gid);
    if (::fchmod(fd_, existing.st_mode & 07777) != 0) return fail(Failure(errno, target));
  }
  return std::nullopt;
}

WriteResult OutputFile::openDirect(const fs::path& target, const WaitForReader& waitForReader) {
  struct stat before {};
  if (::stat(target.c_str(), &before) != 0) return fail(Failure(errno, target));
  for (;;) {
    fd_ = S_ISSOCK(before.st_mode) ? ConnectSocket(target) : OpenDeviceOrPipe(target);
    if (fd_ >= 0) break;
    const int error = errno;
    // A named pipe without a reader: its reader may be starting ("cat p &").
    // An open that blocks until it comes could not be cancelled by a window,
    // so the open is tried again after each wait.
    const bool noReaderYet = error == ENXIO && S_ISFIFO(before.st_mode);
    if (!noReaderYet || !waitForReader || !waitForReader(kReaderRetryPause)) return fail(Failure(error, target));
  }
  kind_ = Kind::Direct;
  target_ = target;
  // What was opened must still be what was looked at: a regular file put in
  // its place meanwhile would be overwritten in place, not replaced.
  struct stat opened {};
  if (!S_ISSOCK(before.st_mode) &&
      (::fstat(fd_, &opened) != 0 || opened.st_dev != before.st_dev || opened.st_ino != before.st_ino)) {
    return fail({WriteProblem::Other, "файл заменён другим во время открытия"});
  }
  return std::nullopt;
}

WriteResult OutputFile::openDescriptor(int descriptor, const fs::path& path) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY || (flags & O_PATH) != 0) {
    return fail({WriteProblem::DescriptorNotOpen, std::to_string(descriptor), flags < 0 ? errno : EBADF});
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return fail(Failure(errno, path));
  if (S_ISBLK(status.st_mode)) return fail({WriteProblem::BlockDevice, {}});
  // A copy shares the open file, its place and its O_APPEND; closing the
  // copy at commit() leaves the descriptor open for its owner.
  fd_ = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  if (fd_ < 0) return fail(Failure(errno, path));
  kind_ = Kind::Direct;
  target_ = path;
  return std::nullopt;
}

WriteResult OutputFile::write(std::string_view bytes) {
  if (failure_) return failure_;
  if (fd_ < 0) return fail({WriteProblem::Other, "запись в файл, который не открыт"});
  return writeAll(bytes);
}

WriteResult OutputFile::writeAll(std::string_view bytes) {
  QuietWriteSignals quiet;
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN && WaitUntilWritable(fd_)) continue;  // an output another program left non-blocking
      return fail(Failure(errno, target_));
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
    wroteSome_ = wroteSome_ || count > 0;
  }
  return std::nullopt;
}

WriteResult OutputFile::commit() {
  if (failure_) return failure_;
  if (fd_ < 0) return fail({WriteProblem::Other, "запись в файл, который не открыт"});
  switch (kind_) {
    case Kind::Standard:
      fd_ = -1;  // stays open for the process
      return std::nullopt;
    case Kind::Direct: {
      const int error = CloseKeepingError(std::exchange(fd_, -1));
      if (error != 0) return fail(Failure(error, target_));
      return std::nullopt;
    }
    case Kind::Replacing:
      break;
  }
  // The content must be on the disk before the name points at it, or a
  // crash could leave an empty file where the old one was.
  if (::fsync(fd_) != 0) return fail(Failure(errno, target_));
  const int error = CloseKeepingError(std::exchange(fd_, -1));
  if (error != 0) return fail(Failure(error, target_));
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(Failure(errno, target_));
  temporary_.clear();
  removable_.forget();
  // The rename itself on the disk; a folder that cannot be synced (some
  // network file systems) still holds the new file.
  const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return std::nullopt;
}

void OutputFile::abandon() {
  if (kind_ != Kind::Standard) closeDescriptor();
  fd_ = -1;
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
  removable_.forget();
}

void OutputFile::closeDescriptor() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

WriteResult OutputFile::fail(WriteFailure failure) {
  failure.partlyWritten = wroteSome_ && kind_ != Kind::Replacing;
  abandon();
  failure_ = std::move(failure);
  return failure_;
}

}  // namespace dorvantel
