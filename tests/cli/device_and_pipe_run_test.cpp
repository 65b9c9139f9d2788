// The program on paths that are not plain files: "-o -", open descriptors
// written in place, devices and pipes written directly, a pipe's late reader
// waited for, outputs that cannot be written, and catalogs that are not
// regular files.
#include <QDir>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "run_report.h"

namespace dorvantel::testing {
namespace {

const QString kCatalog = FixturePath("small_catalog.diod");
const QStringList kInputs = {"16", "4000", "10"};

TEST(SpecialPathsRunTest, DashAndDevStdoutAreStandardOutput) {
  const ReportRun plain = RunReport(QStringList{"-c", kCatalog} + kInputs);
  const ReportRun dashed = RunReport(QStringList{"-c", kCatalog, "-o", "-"} + kInputs);
  EXPECT_EQ(dashed.exitCode, 0) << dashed.err;
  EXPECT_EQ(dashed.out, plain.out);
  EXPECT_FALSE(plain.out.empty());
  // The same through the name of the open descriptor, whose link names a
  // pipe rather than a file.
  const ReportRun named = RunReport(QStringList{"-c", kCatalog, "-o", "/dev/stdout"} + kInputs);
  EXPECT_EQ(named.exitCode, 0) << named.err;
  EXPECT_EQ(named.out, plain.out);
}

// The pipe gets the report; it is not replaced by a file of that name.
TEST(SpecialPathsRunTest, APipeWithAReaderGetsTheReport) {
  QTemporaryDir folder;
  const QString pipe = folder.filePath("pipe");
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = ReadBytes(pipe); });  // waits for the writer in open()
  const ReportRun run = RunReport(QStringList{"-c", kCatalog, "-o", pipe} + kInputs);
  reader.join();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(received, RunReport(QStringList{"-c", kCatalog} + kInputs).out);
  struct stat status {};
  ASSERT_EQ(::lstat(pipe.toLocal8Bit().constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// "-o /dev/stdout >> app.log" and the like: the log opened for appending
// keeps its old lines and gets the report after them, through the very
// descriptor the shell opened; it is not replaced by a file with the report.
TEST(SpecialPathsRunTest, AnAppendedLogKeepsItsOldLines) {
  const std::string report = RunReport(QStringList{"-c", kCatalog, "--json"} + kInputs).out;
  ASSERT_FALSE(report.empty());
  for (const auto& [name, descriptor] : {std::pair{"/dev/stdout", 1}, std::pair{"/dev/stderr", 2},
                                         std::pair{"/dev/fd/7", 7}, std::pair{"/proc/self/fd/7", 7}}) {
    QTemporaryDir folder;
    const QByteArray log = folder.filePath("app.log").toLocal8Bit();
    WriteBytes(QString::fromLocal8Bit(log), "old line 1\nold line 2\n");
    const int target = descriptor;
    const pid_t run = StartReport(QStringList{"-c", kCatalog, "--json", "-o", name} + kInputs, [&] {
      ::dup2(::open(log.constData(), O_WRONLY | O_APPEND), target);
    });
    const int status = WaitForReport(run);
    ASSERT_TRUE(WIFEXITED(status)) << name;
    EXPECT_EQ(WEXITSTATUS(status), 0) << name;
    EXPECT_EQ(ReadBytes(QString::fromLocal8Bit(log)), "old line 1\nold line 2\n" + report) << name;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"app.log"}) << name;
  }
}

// "exec 7> gone.txt; rm gone.txt; dorvantel-report … -o /dev/fd/7": the
// report goes into the deleted file, and no file named "gone.txt (deleted)"
// appears.
TEST(SpecialPathsRunTest, ADeletedFileBehindADescriptorGetsTheReport) {
  QTemporaryDir folder;
  const QByteArray gone = folder.filePath("gone.txt").toLocal8Bit();
  const int open = ::open(gone.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(open, 0);
  ASSERT_EQ(::unlink(gone.constData()), 0);
  const pid_t run = StartReport(QStringList{"-c", kCatalog, "-o", "/dev/fd/7"} + kInputs, [&] { ::dup2(open, 7); });
  const int status = WaitForReport(run);
  std::string written;
  char chunk[4096];
  ssize_t count;
  for (off_t at = 0; (count = ::pread(open, chunk, sizeof chunk, at)) > 0; at += count) written.append(chunk, count);
  ::close(open);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(written, RunReport(QStringList{"-c", kCatalog} + kInputs).out);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// "mkfifo p; cat p & dorvantel-report … -o p": the reader may open the pipe
// after the program looked. It is waited for and gets the whole report.
TEST(SpecialPathsRunTest, APipeWhoseReaderComesLateGetsTheWholeReport) {
  QTemporaryDir folder;
  const QString pipe = folder.filePath("pipe");
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  std::string received;
  std::atomic<bool> read{false};
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    received = ReadBytes(pipe);  // waits in open() for a writer
    read = true;
  });
  const ReportRun run = RunReport(QStringList{"-c", kCatalog, "-o", pipe} + kInputs);
  // Should the program have given up, the reader still waits for a writer.
  while (!read) {
    const int release = ::open(pipe.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
    if (release >= 0) ::close(release);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  reader.join();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(received, RunReport(QStringList{"-c", kCatalog} + kInputs).out);
}

// Nobody reads the pipe: the program waits, as "cat > pipe" would, until
// Ctrl-C ends it the way SIGINT ends a program; nothing is created.
TEST(SpecialPathsRunTest, APipeNobodyReadsIsWaitedForUntilCtrlC) {
  QTemporaryDir folder;
  const QString pipe = folder.filePath("pipe");
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t run = StartReport(QStringList{"-c", kCatalog, "-o", pipe} + kInputs, [&] { ::dup2(null, 2); });
  ::close(null);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  int status = 0;
  EXPECT_EQ(::waitpid(run, &status, WNOHANG), 0) << "the program gave up instead of waiting";
  ::kill(run, SIGINT);
  status = WaitForReport(run);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"pipe"});
}

// Made as the reproduction makes it: a node like /dev/null in a
// scratch folder. Needs root's CAP_MKNOD.
TEST(SpecialPathsRunTest, ACharacterDeviceStaysADevice) {
  QTemporaryDir folder;
  const QByteArray node = folder.filePath("n").toLocal8Bit();
  if (::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    GTEST_SKIP() << "mknod refused (" << std::strerror(errno) << ")";
  }
  const ReportRun run = RunReport(QStringList{"-c", kCatalog, "-o", QString::fromLocal8Bit(node)} + kInputs);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  struct stat status {};
  ASSERT_EQ(::lstat(node.constData(), &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
}

struct Unwritable {
  const char* why;
  QString path;
  std::string reason;
};

void PrintTo(const Unwritable& unwritable, std::ostream* out) { *out << unwritable.why; }

class UnwritableOutputTest : public ::testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableOutputTest, SaysWhyWithStatus1) {
  const QString path = GetParam().path;
  const ReportRun run = RunReport(QStringList{"-c", kCatalog, "-o", path} + kInputs);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "dorvantel-report: не удалось записать \"" + path.toStdString() + "\": " + GetParam().reason +
                         ". Ничего не записано.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnwritableOutputTest,
    ::testing::Values(Unwritable{"empty name", "", "пустое имя файла"},
                      Unwritable{"300-byte name", QDir::tempPath() + "/" + QString(300, 'n'), "слишком длинное имя файла"},
                      Unwritable{"a full device", "/dev/full", "на диске или устройстве нет места"},
                      Unwritable{"a descriptor that is not open", "/dev/fd/999", "дескриптор 999 не открыт для записи"},
                      Unwritable{"standard input, open for reading", "/dev/stdin",
                                 "дескриптор 0 не открыт для записи"}));

// A catalog that is a pipe or leads to a device is refused at once rather
// than waited on or read without end.
TEST(SpecialPathsRunTest, ACatalogThatIsNotAFileIsRefused) {
  QTemporaryDir folder;
  const QString pipe = folder.filePath("pipe.diod");
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  const QString zero = folder.filePath("zero.diod");
  ASSERT_TRUE(QFile::link("/dev/zero", zero));
  for (const auto& [catalog, kind] : {std::pair{pipe, "именованный канал"}, std::pair{zero, "устройство"}}) {
    const ReportRun run = RunReport(QStringList{"-c", catalog} + kInputs);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Файл " + catalog.toStdString() + " не прочитан: это " + kind + ", а не обычный файл."),
              std::string::npos)
        << run.err;
  }
}

}  // namespace
}  // namespace dorvantel::testing
