// The program on paths that are not plain files: "-o -", devices and pipes
// written directly, outputs that cannot be written, and catalogs that are
// not regular files.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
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
  QString path;  // "PIPE" for a named pipe nobody reads, made in the test's folder
  std::string reason;
};

void PrintTo(const Unwritable& unwritable, std::ostream* out) { *out << unwritable.why; }

class UnwritableOutputTest : public ::testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableOutputTest, SaysWhyWithStatus1) {
  QTemporaryDir folder;
  QString path = GetParam().path;
  if (path == "PIPE") {
    path = folder.filePath("pipe");
    ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
  }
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
                      Unwritable{"a pipe nobody reads (would wait for ever)", "PIPE", "канал никто не читает"}));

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
