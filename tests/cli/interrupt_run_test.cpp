// A long sweep into a file stopped by a signal: Ctrl-C, kill, a closed
// terminal. The program ends by that signal (the shell's status 130, 143,
// 129), the target keeps its old content, and no temporary file is left.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "run_report.h"

namespace dorvantel::testing {
namespace {

const QString kCatalog = FixturePath("small_catalog.diod");
// 10^7 rows, over a gigabyte of CSV: far longer than the test waits.
const QStringList kLongSweep = {"1:100", "100:10000", "1:1000", "--values"};
const std::string kOldTarget = "the previous table\n";

// The size of the hidden temporary file beside the target, -1 while there
// is none.
qint64 TemporarySize(const QString& folder) {
  const QFileInfoList found =
      QDir(folder).entryInfoList(QStringList{".dorvantel-*.tmp"}, QDir::Files | QDir::Hidden);
  return found.isEmpty() ? -1 : found.front().size();
}

// Whether `run` has ended; it is left for WaitForReport to collect.
bool Ended(pid_t run) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(run), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == run;
}

// Waits until the temporary file holds more than `bytes`: the sweep is under
// way. False when `run` ends or the watchdog runs out first.
bool WaitForTemporaryBeyond(const QString& folder, qint64 bytes, pid_t run) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (TemporarySize(folder) <= bytes) {
    if (Ended(run) || std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Starts the long sweep into `folder`/big.csv, its standard output and error
// set aside; `ignored` is a signal the shell started it with ignored (0: none).
pid_t StartLongSweep(const QString& folder, int ignored = 0) {
  const QString target = folder + "/big.csv";
  WriteBytes(target, kOldTarget);
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t run = StartReport(QStringList{"-c", kCatalog, "-o", target} + kLongSweep, [&] {
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (ignored != 0) ::signal(ignored, SIG_IGN);
  });
  ::close(null);
  return run;
}

void ExpectOnlyTheOldTarget(const QString& folder) {
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"big.csv"}) << "a temporary file was left";
  EXPECT_EQ(ReadBytes(folder + "/big.csv"), kOldTarget);
}

class EndingSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(EndingSignalTest, LeavesNoTemporaryAndTheOldTarget) {
  QTemporaryDir folder;
  const pid_t run = StartLongSweep(folder.path());
  const bool underWay = WaitForTemporaryBeyond(folder.path(), 1 << 20, run);
  ::kill(run, GetParam());
  const int status = WaitForReport(run);
  ASSERT_TRUE(underWay) << "the sweep ended or wrote no megabyte within a minute";
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), GetParam()) << strsignal(WTERMSIG(status));
  ExpectOnlyTheOldTarget(folder.path());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGINT    ? "SIGINT"
                                              : info.param == SIGTERM ? "SIGTERM"
                                                                      : "SIGHUP");
                         });

// Started as "nohup" starts it, with SIGHUP ignored: a closed terminal does
// not stop the sweep, which goes on writing until SIGTERM ends it.
TEST(IgnoredSignalRunTest, AHangUpStartedIgnoredStaysIgnored) {
  QTemporaryDir folder;
  const pid_t run = StartLongSweep(folder.path(), SIGHUP);
  const bool underWay = WaitForTemporaryBeyond(folder.path(), 1 << 20, run);
  ::kill(run, SIGHUP);
  const qint64 atHangUp = TemporarySize(folder.path());
  const bool wentOn = underWay && WaitForTemporaryBeyond(folder.path(), atHangUp + (4 << 20), run);
  ::kill(run, SIGTERM);
  const int status = WaitForReport(run);
  ASSERT_TRUE(underWay) << "the sweep ended or wrote no megabyte within a minute";
  EXPECT_TRUE(wentOn) << "SIGHUP stopped the sweep";
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  ExpectOnlyTheOldTarget(folder.path());
}

}  // namespace
}  // namespace dorvantel::testing
