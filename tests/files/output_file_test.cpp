// The writer on every kind of path: regular files replaced whole or not at
// all, devices, pipes and sockets written directly, and a precise reason for
// each path that cannot be written.
#include "files/output_file.h"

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

}  // namespace
}  // namespace dorvantel
