// The writer on every kind of path: regular files replaced whole or not at
// all, open descriptors written in place, devices, pipes and sockets written
// directly, a pipe's late reader waited for, temporary files removable from a
// signal handler, and a precise reason for each path that cannot be written.
#include "files/output_file.h"
#include "files/temporary_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <fstream>
#include <sstream>
#include <thread>

namespace dorvantel {

// Failures read in the test's report.
void PrintTo(const WriteFailure& failure, std::ostream* out) {
  *out << "problem " << static_cast<int>(failure.problem) << " (" << failure.detail << ", errno " << failure.systemError
       << ")";
}

namespace {

namespace fs = std::filesystem;

class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "output-file-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  fs::path operator/(const std::string& name) const { return path_ / name; }
  const fs::path& path() const { return path_; }
  // Everything in the folder, so that a left temporary file shows.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(path_)) found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }

 private:
  fs::path path_;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void WriteAll(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

struct stat StatusOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

// Pieces of many sizes, some larger than a pipe takes at once.
std::vector<std::string> Pieces() {
  std::vector<std::string> pieces;
  for (std::size_t size : {1u, 100u, 70000u, 3u, 65535u, 65536u, 200000u, 17u}) {
    pieces.emplace_back(size, static_cast<char>('a' + pieces.size()));
  }
  return pieces;
}

std::string Joined(const std::vector<std::string>& pieces) {
  std::string all;
  for (const std::string& piece : pieces) all += piece;
  return all;
}

WriteResult WriteWhole(const fs::path& path, const std::vector<std::string>& pieces) {
  OutputFile out;
  if (auto failure = out.open(path)) return failure;
  for (const std::string& piece : pieces) {
    if (auto failure = out.write(piece)) return failure;
  }
  return out.commit();
}

bool IsRoot() { return ::geteuid() == 0; }

TEST(OutputFile, StreamsIntoANewFileWithTheUsualMode) {
  Folder folder;
  const auto pieces = Pieces();
  ASSERT_EQ(WriteWhole(folder / "new.txt", pieces), std::nullopt);
  EXPECT_EQ(ReadAll(folder / "new.txt"), Joined(pieces));
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(StatusOf(folder / "new.txt").st_mode & 07777, 0666 & ~mask);
  EXPECT_EQ(folder.names(), std::vector<std::string>{"new.txt"});  // no temporary file left
}

// Nothing reaches the target before commit(), and nothing after a failure.
TEST(OutputFile, AGoodFileKeepsItsContentUntilCommitAndAfterAFailure) {
  Folder folder;
  const fs::path target = folder / "report.txt";
  WriteAll(target, "good old report");
  {
    OutputFile out;
    ASSERT_EQ(out.open(target), std::nullopt);
    ASSERT_EQ(out.write(std::string(300000, 'x')), std::nullopt);
    EXPECT_EQ(ReadAll(target), "good old report");
  }  // destroyed without commit()
  EXPECT_EQ(ReadAll(target), "good old report");
  EXPECT_EQ(folder.names(), std::vector<std::string>{"report.txt"});

  // A write that fails part-way: the process may write no more than 1000
  // bytes into a file.
  rlimit previous{};
  ::getrlimit(RLIMIT_FSIZE, &previous);
  rlimit lowered = previous;
  lowered.rlim_cur = 1000;
  ::setrlimit(RLIMIT_FSIZE, &lowered);
  const WriteResult result = WriteWhole(target, Pieces());
  ::setrlimit(RLIMIT_FSIZE, &previous);
  ASSERT_TRUE(result);  // the process lives on: SIGXFSZ was held back
  EXPECT_EQ(result->problem, WriteProblem::TooLarge);
  EXPECT_EQ(ReadAll(target), "good old report");
  EXPECT_EQ(folder.names(), std::vector<std::string>{"report.txt"});
}

// A failure sticks: a later write or commit cannot deliver a file with a gap.
TEST(OutputFile, AFailureSticks) {
  OutputFile out;
  ASSERT_EQ(out.open("/dev/full"), std::nullopt);
  ASSERT_EQ(out.write(std::string(1000, 'x'))->problem, WriteProblem::DiskFull);
  EXPECT_EQ(out.write("more")->problem, WriteProblem::DiskFull);
  EXPECT_EQ(out.commit()->problem, WriteProblem::DiskFull);
}

TEST(OutputFile, KeepsTheModeAndOwnerOfTheFileItReplaces) {
  Folder folder;
  const fs::path target = folder / "read-only.txt";
  WriteAll(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0440), 0);
  const bool root = IsRoot();
  if (root) {
    ASSERT_EQ(::chown(target.c_str(), 4321, 4322), 0);
  }
  if (!root) {
    // Nobody else may replace a read-only file, though its folder allows it.
    EXPECT_EQ(WriteWhole(target, {"new"})->problem, WriteProblem::NoPermission);
    EXPECT_EQ(ReadAll(target), "old");
    GTEST_SKIP() << "only root may write a read-only file and set its owner";
  }
  ASSERT_EQ(WriteWhole(target, {"new"}), std::nullopt);
  EXPECT_EQ(ReadAll(target), "new");
  const struct stat after = StatusOf(target);
  EXPECT_EQ(after.st_mode & 07777, 0440u);
  EXPECT_EQ(after.st_uid, 4321u);
  EXPECT_EQ(after.st_gid, 4322u);

  // Set-group-ID survives the change of owner, which clears it.
  ASSERT_EQ(::chmod(target.c_str(), 02750), 0);
  ASSERT_EQ(WriteWhole(target, {"newer"}), std::nullopt);
  EXPECT_EQ(StatusOf(target).st_mode & 07777, 02750u);
}

// A link stays a link; the file it names gets the bytes, and a dangling link
// gets its file created.
TEST(OutputFile, WritesThroughSymbolicLinks) {
  Folder folder;
  fs::create_directory(folder / "real");
  WriteAll(folder / "real/report.txt", "old");
  fs::create_symlink("real/report.txt", folder / "link");
  ASSERT_EQ(WriteWhole(folder / "link", {"through"}), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(folder / "link"));
  EXPECT_EQ(ReadAll(folder / "real/report.txt"), "through");

  fs::create_symlink("real/not-yet.txt", folder / "dangling");
  ASSERT_EQ(WriteWhole(folder / "dangling", {"created"}), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(folder / "dangling"));
  EXPECT_EQ(ReadAll(folder / "real/not-yet.txt"), "created");
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"dangling", "link", "real"}));
}

struct ReasonCase {
  const char* what;
  std::function<fs::path(const Folder&)> make;  // prepares the folder, gives the path to write
  WriteProblem problem;
  std::function<std::string(const Folder&)> detail;
};

void PrintTo(const ReasonCase& reason, std::ostream* out) { *out << reason.what; }

class UnwritablePathTest : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(UnwritablePathTest, SaysWhyAndChangesNothing) {
  Folder folder;
  const fs::path path = GetParam().make(folder);
  const auto before = folder.names();
  const WriteResult result = WriteWhole(path, {"report"});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->problem, GetParam().problem) << result->detail;
  if (GetParam().detail) {
    EXPECT_EQ(result->detail, GetParam().detail(folder));
  }
  EXPECT_EQ(folder.names(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, UnwritablePathTest,
    ::testing::Values(
        ReasonCase{"empty name", [](const Folder&) { return fs::path(); }, WriteProblem::EmptyName, {}},
        ReasonCase{"300-byte name", [](const Folder& f) { return f / std::string(300, 'n'); },
                   WriteProblem::NameTooLong, {}},
        ReasonCase{"missing folder", [](const Folder& f) { return f / "no/such/report.txt"; },
                   WriteProblem::MissingFolder, [](const Folder& f) { return (f / "no/such").string(); }},
        ReasonCase{"dangling link into a missing folder",
                   [](const Folder& f) {
                     fs::create_symlink("gone/report.txt", f / "link");
                     return f / "link";
                   },
                   WriteProblem::MissingFolder, [](const Folder& f) { return (f / "gone").string(); }},
        ReasonCase{"a file used as a folder",
                   [](const Folder& f) {
                     WriteAll(f / "file", "x");
                     return f / "file/report.txt";
                   },
                   WriteProblem::NotAFolder, [](const Folder& f) { return (f / "file").string(); }},
        ReasonCase{"a folder",
                   [](const Folder& f) {
                     fs::create_directory(f / "sub");
                     return f / "sub";
                   },
                   WriteProblem::IsAFolder, {}},
        ReasonCase{"a link to a folder",
                   [](const Folder& f) {
                     fs::create_directory_symlink(f.path(), f / "here");
                     return f / "here";
                   },
                   WriteProblem::IsAFolder, {}},
        ReasonCase{"links in a circle",
                   [](const Folder& f) {
                     fs::create_symlink("b", f / "a");
                     fs::create_symlink("a", f / "b");
                     return f / "a";
                   },
                   WriteProblem::LinkLoop, {}}));

// A folder without write permission, seen by a user who is not root: the
// check runs in a child that gives up root.
TEST(OutputFile, AFolderWithoutPermissionIsRefused) {
  Folder folder;
  fs::create_directory(folder / "closed");
  ASSERT_EQ(::chmod((folder / "closed").c_str(), 0555), 0);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (IsRoot() && ::setresuid(65534, 65534, 65534) != 0) ::_exit(3);
    const WriteResult result = WriteWhole(folder / "closed/report.txt", {"x"});
    ::_exit(result && result->problem == WriteProblem::NoPermission ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "this machine does not let the test give up root";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(fs::is_empty(folder / "closed"));
}

// A device node made in the test's folder: written directly, never replaced.
// Making one needs root (CAP_MKNOD); elsewhere the test is skipped.
bool MakeNode(const fs::path& path, mode_t type, unsigned major, unsigned minor) {
  return ::mknod(path.c_str(), type | 0666, makedev(major, minor)) == 0;
}

TEST(OutputFile, ACharacterDeviceGetsTheBytesAndStaysADevice) {
  Folder folder;
  const fs::path null = folder / "null";
  const fs::path full = folder / "full";
  if (!MakeNode(null, S_IFCHR, 1, 3) || !MakeNode(full, S_IFCHR, 1, 7)) {
    GTEST_SKIP() << "mknod refused (" << std::strerror(errno) << "): the machine forbids device nodes here";
  }
  EXPECT_EQ(WriteWhole(null, Pieces()), std::nullopt);
  const WriteResult result = WriteWhole(full, {"report"});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->problem, WriteProblem::DiskFull);
  EXPECT_TRUE(S_ISCHR(StatusOf(null).st_mode));
  EXPECT_TRUE(S_ISCHR(StatusOf(full).st_mode));
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"full", "null"}));
}

TEST(OutputFile, TheSystemsFullDeviceGivesAClearError) {
  const WriteResult result = WriteWhole("/dev/full", {"report"});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->problem, WriteProblem::DiskFull);
  EXPECT_TRUE(S_ISCHR(StatusOf("/dev/full").st_mode));
}

TEST(OutputFile, ABlockDeviceIsRefused) {
  Folder folder;
  const fs::path disk = folder / "disk";
  if (!MakeNode(disk, S_IFBLK, 7, 0)) GTEST_SKIP() << "mknod refused: " << std::strerror(errno);
  const WriteResult result = WriteWhole(disk, {"report"});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->problem, WriteProblem::BlockDevice);
  EXPECT_TRUE(S_ISBLK(StatusOf(disk).st_mode));
}

TEST(OutputFile, APipeWithAReaderGetsEveryByte) {
  Folder folder;
  const fs::path pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = ReadAll(pipe); });  // blocks in open() until the writer comes
  // The writer must not come before the reader, or it finds nobody there.
  WriteResult result;
  for (int attempt = 0; attempt < 500; ++attempt) {
    result = WriteWhole(pipe, Pieces());
    if (!result || result->problem != WriteProblem::NoReader) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  reader.join();
  EXPECT_EQ(result, std::nullopt);
  EXPECT_EQ(received, Joined(Pieces()));
  EXPECT_TRUE(S_ISFIFO(StatusOf(pipe).st_mode));
}

TEST(OutputFile, APipeWithoutAReaderFailsAtOnce) {
  Folder folder;
  const fs::path pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const WriteResult result = WriteWhole(pipe, {"report"});  // would block forever in a plain open()
  ASSERT_TRUE(result);
  EXPECT_EQ(result->problem, WriteProblem::NoReader);
  EXPECT_TRUE(S_ISFIFO(StatusOf(pipe).st_mode));
}

// The reader leaves after the first bytes: the writer reports it and the
// process lives on (SIGPIPE would end it).
TEST(OutputFile, AReaderThatLeavesIsReported) {
  Folder folder;
  const fs::path pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  OutputFile out;
  ASSERT_EQ(out.open(pipe), std::nullopt);
  ASSERT_EQ(out.write(std::string(10, 'x')), std::nullopt);
  ::close(reader);
  const WriteResult result = out.write(std::string(10, 'y'));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->problem, WriteProblem::ReaderGone);
}

TEST(OutputFile, ASocketGetsTheBytesAndOneWithoutAListenerIsRefused) {
  Folder folder;
  const fs::path path = folder / "socket";
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  std::string received;
  std::thread server([&] {
    const int connection = ::accept(listener, nullptr, nullptr);
    char chunk[4096];
    ssize_t count;
    while ((count = ::read(connection, chunk, sizeof chunk)) > 0) received.append(chunk, static_cast<std::size_t>(count));
    ::close(connection);
  });
  EXPECT_EQ(WriteWhole(path, Pieces()), std::nullopt);
  server.join();
  EXPECT_EQ(received, Joined(Pieces()));
  ::close(listener);  // the socket file stays, nobody listens

  const WriteResult result = WriteWhole(path, {"report"});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->problem, WriteProblem::NoReader);
  EXPECT_TRUE(S_ISSOCK(StatusOf(path).st_mode));
}

// A descriptor the test opens itself; closed at the end.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd() const { return fd_; }
  std::string number() const { return std::to_string(fd_); }

 private:
  int fd_;
};

// Equal bytes; a difference shows the sizes and where they part, not
// megabytes of text.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const auto parted = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  return ::testing::AssertionFailure() << actual.size() << " bytes instead of " << expected.size()
                                       << ", different from byte " << (parted.first - actual.begin());
}

// Reads a named pipe as "sleep 0.3; cat pipe" does, on a thread of its own.
// finish() returns what it read, however the writer fared: a reader left
// waiting for a writer that never came is let go.
class LateReader {
 public:
  LateReader(const fs::path& pipe, std::chrono::milliseconds late)
      : pipe_(pipe), thread_([this, late] {
          std::this_thread::sleep_for(late);
          received_ = ReadAll(pipe_);
          done_ = true;
        }) {}
  ~LateReader() { finish(); }
  LateReader(const LateReader&) = delete;
  LateReader& operator=(const LateReader&) = delete;

  std::string finish() {
    while (!done_) {
      const int release = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (release >= 0) ::close(release);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (thread_.joinable()) thread_.join();
    return received_;
  }

 private:
  fs::path pipe_;
  std::string received_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

std::string ReadFrom(int fd) {
  std::string all;
  char chunk[4096];
  ssize_t count;
  for (off_t at = 0; (count = ::pread(fd, chunk, sizeof chunk, at)) > 0; at += count) {
    all.append(chunk, static_cast<std::size_t>(count));
  }
  return all;
}

struct DescriptorName {
  const char* what;
  std::function<fs::path(const Folder&, const std::string& number)> name;
};

void PrintTo(const DescriptorName& name, std::ostream* out) { *out << name.what; }

class DescriptorNameTest : public ::testing::TestWithParam<DescriptorName> {};

// A log the shell opened with ">>": the report is appended through the very
// descriptor, the old lines stay, and the file is the same file (not one
// renamed over it).
TEST_P(DescriptorNameTest, AppendsToTheOpenLogInPlace) {
  Folder folder;
  const fs::path log = folder / "app.log";
  WriteAll(log, "old line 1\nold line 2\n");
  const ino_t inode = StatusOf(log).st_ino;
  const Descriptor appending(::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
  ASSERT_GE(appending.fd(), 0);
  const fs::path path = GetParam().name(folder, appending.number());
  ASSERT_EQ(WriteWhole(path, {"report\n", std::string(100000, 'r')}), std::nullopt);
  EXPECT_TRUE(SameBytes(ReadAll(log), "old line 1\nold line 2\nreport\n" + std::string(100000, 'r')));
  EXPECT_EQ(StatusOf(log).st_ino, inode);
  EXPECT_EQ(::fcntl(appending.fd(), F_GETFD), FD_CLOEXEC) << "the descriptor stays open for its owner";
  const auto names = folder.names();
  EXPECT_TRUE(std::find(names.begin(), names.end(), "app.log") != names.end());
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.ends_with(".tmp"); }), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DescriptorNameTest,
    ::testing::Values(
        DescriptorName{"/dev/fd/N", [](const Folder&, const std::string& n) { return fs::path("/dev/fd/" + n); }},
        DescriptorName{"/proc/self/fd/N",
                       [](const Folder&, const std::string& n) { return fs::path("/proc/self/fd/" + n); }},
        DescriptorName{"/proc/thread-self/fd/N",
                       [](const Folder&, const std::string& n) { return fs::path("/proc/thread-self/fd/" + n); }},
        DescriptorName{"a link to /dev/fd/N",
                       [](const Folder& f, const std::string& n) {
                         fs::create_symlink("/dev/fd/" + n, f / "to-fd");
                         return f / "to-fd";
                       }}));

// The file behind the descriptor is deleted: its link reads "…/gone.txt
// (deleted)", which must not become the name of a new file.
TEST(OutputFile, ADeletedFileBehindADescriptorGetsTheBytes) {
  Folder folder;
  const fs::path gone = folder / "gone.txt";
  const Descriptor open(::open(gone.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  ASSERT_GE(open.fd(), 0);
  ASSERT_EQ(::unlink(gone.c_str()), 0);
  ASSERT_EQ(WriteWhole("/dev/fd/" + open.number(), Pieces()), std::nullopt);
  EXPECT_TRUE(SameBytes(ReadFrom(open.fd()), Joined(Pieces())));
  EXPECT_EQ(folder.names(), std::vector<std::string>{});
}

// A descriptor that is not open, or open only for reading, is named in the
// failure; nothing is created, in the descriptors' folder or elsewhere.
TEST(OutputFile, ADescriptorNotOpenForWritingIsRefused) {
  Folder folder;
  WriteAll(folder / "input.txt", "input");
  const Descriptor reading(::open((folder / "input.txt").c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_GE(reading.fd(), 0);
  const int closed = ::dup(reading.fd());
  ASSERT_GE(closed, 0);
  ::close(closed);
  for (const auto& [path, number] : {std::pair{"/dev/fd/" + std::to_string(closed), closed},
                                     std::pair{"/proc/self/fd/" + reading.number(), reading.fd()}}) {
    const WriteResult result = WriteWhole(path, {"report"});
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->problem, WriteProblem::DescriptorNotOpen) << path;
    EXPECT_EQ(result->detail, std::to_string(number));
    EXPECT_FALSE(result->partlyWritten);
  }
  EXPECT_EQ(ReadAll(folder / "input.txt"), "input");
  EXPECT_EQ(folder.names(), std::vector<std::string>{"input.txt"});
}

// The write end of an anonymous pipe, named by its descriptor, as
// "-o /dev/stdout | reader" hands it over.
TEST(OutputFile, APipeBehindADescriptorGetsEveryByte) {
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  const Descriptor readEnd(ends[0]);
  std::string received;
  std::thread reader([&] {
    char chunk[4096];
    ssize_t count;
    while ((count = ::read(readEnd.fd(), chunk, sizeof chunk)) > 0) {
      received.append(chunk, static_cast<std::size_t>(count));
    }
  });
  const WriteResult result = WriteWhole("/dev/fd/" + std::to_string(ends[1]), Pieces());
  ::close(ends[1]);  // the reader's end of file: the writer's copy is closed already
  reader.join();
  EXPECT_EQ(result, std::nullopt);
  EXPECT_TRUE(SameBytes(received, Joined(Pieces())));
}

// The reader opens the pipe 300 ms after the writer looked: the writer waits
// for it, serving the caller between tries, and delivers every byte.
TEST(OutputFile, APipeWhoseReaderComesLateIsWaitedFor) {
  Folder folder;
  const fs::path pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  LateReader reader(pipe, std::chrono::milliseconds(300));
  int waits = 0;
  OutputFile out;
  WriteResult result = out.open(pipe, [&](std::chrono::milliseconds pause) {
    EXPECT_EQ(pause, kReaderRetryPause);
    ++waits;
    std::this_thread::sleep_for(pause);
    return true;
  });
  for (const std::string& piece : Pieces()) {
    if (!result) result = out.write(piece);
  }
  if (!result) result = out.commit();
  EXPECT_EQ(result, std::nullopt);
  EXPECT_TRUE(SameBytes(reader.finish(), Joined(Pieces())));
  EXPECT_GT(waits, 0) << "the reader was there before the first try";
  EXPECT_TRUE(S_ISFIFO(StatusOf(pipe).st_mode));
}

// Nobody comes and the caller stops waiting: NoReader, after exactly the
// waits it allowed, and the pipe is still a pipe.
TEST(OutputFile, AWaitForAReaderEndsWhenTheCallerSaysSo) {
  Folder folder;
  const fs::path pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  int waits = 0;
  OutputFile out;
  const WriteResult result = out.open(pipe, [&](std::chrono::milliseconds) { return ++waits < 3; });
  ASSERT_TRUE(result);
  EXPECT_EQ(result->problem, WriteProblem::NoReader);
  EXPECT_EQ(waits, 3);
  // The failure sticks: nothing can be written after it.
  const WriteResult later = out.write("x");
  ASSERT_TRUE(later);
  EXPECT_EQ(later->problem, WriteProblem::NoReader);
  EXPECT_EQ(folder.names(), std::vector<std::string>{"pipe"});
}

// A socket that nobody listens on is not waited for, and neither is a
// missing folder: the wait is for a pipe's reader only.
TEST(OutputFile, OnlyAPipesReaderIsWaitedFor) {
  Folder folder;
  const fs::path path = folder / "socket";
  const Descriptor listener(::socket(AF_UNIX, SOCK_STREAM, 0));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(listener.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  int waits = 0;
  const WaitForReader countWaits = [&](std::chrono::milliseconds) { return ++waits < 100; };
  OutputFile toSocket;
  const WriteResult refused = toSocket.open(path, countWaits);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->problem, WriteProblem::NoReader);
  OutputFile toMissing;
  const WriteResult missing = toMissing.open(folder / "no/pipe", countWaits);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->problem, WriteProblem::MissingFolder);
  EXPECT_EQ(waits, 0);
}

// What a signal handler calls: the temporary file of a replacement under
// way goes, the target keeps its old content; once committed, or abandoned,
// nothing is listed any more.
TEST(OutputFile, TheTemporaryFileCanBeRemovedFromASignalHandler) {
  Folder folder;
  const fs::path target = folder / "big.csv";
  WriteAll(target, "old");
  {
    OutputFile out;
    ASSERT_EQ(out.open(target), std::nullopt);
    ASSERT_EQ(out.write(std::string(100000, 'x')), std::nullopt);
    ASSERT_EQ(folder.names().size(), 2u) << "the temporary file is there";
    RemoveTemporaryFiles();
    EXPECT_EQ(folder.names(), std::vector<std::string>{"big.csv"});
    EXPECT_EQ(ReadAll(target), "old");
  }
  OutputFile committed;
  ASSERT_EQ(committed.open(target), std::nullopt);
  ASSERT_EQ(committed.write("new"), std::nullopt);
  ASSERT_EQ(committed.commit(), std::nullopt);
  RemoveTemporaryFiles();
  EXPECT_EQ(ReadAll(target), "new");
  EXPECT_EQ(folder.names(), std::vector<std::string>{"big.csv"});
}

// Two outputs at once (-o and --waveform), one moved: both temporaries are
// listed, and a slot freed by one is not lost.
TEST(OutputFile, EveryTemporaryUnderWayIsListed) {
  Folder folder;
  for (int round = 0; round < kMostListedTemporaries + 2; ++round) {
    OutputFile first;
    ASSERT_EQ(first.open(folder / "a.txt"), std::nullopt);
    OutputFile second;
    ASSERT_EQ(second.open(folder / "b.txt"), std::nullopt);
    OutputFile moved = std::move(second);
    ASSERT_EQ(folder.names().size(), 2u);
    RemoveTemporaryFiles();
    ASSERT_EQ(folder.names(), std::vector<std::string>{}) << "round " << round;
  }
}

// A name beyond the slots' number is still the owner's to remove; the listed
// ones are removed on a signal.
TEST(RemovableTemporary, MoreThanTheSlotsAreRefusedQuietly) {
  Folder folder;
  std::vector<RemovableTemporary> listed;
  for (int i = 0; i <= kMostListedTemporaries; ++i) {
    std::string name = "t";  // not "t" + ...: GCC 12 at -O3 warns falsely (-Wrestrict)
    name += std::to_string(i);
    const fs::path path = folder / name;
    WriteAll(path, "x");
    listed.emplace_back(path);
  }
  RemoveTemporaryFiles();
  std::string last = "t";
  last += std::to_string(kMostListedTemporaries);
  EXPECT_EQ(folder.names(), std::vector<std::string>{last});
  listed.clear();
  WriteAll(folder / "t0", "x");
  RemoveTemporaryFiles();  // forgotten: left alone
  EXPECT_EQ(folder.names().size(), 2u);
}

}  // namespace
}  // namespace dorvantel
