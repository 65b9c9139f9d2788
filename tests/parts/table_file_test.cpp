// Finding and reading a table's file: a regular file only, refused without
// waiting or reading without end, every refusal naming the full path.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "parts/table_file.h"

namespace dorvantel {
namespace {

namespace fs = std::filesystem;

// Puts different things at one path in a scratch folder and checks how ReadTableFile and
// FindTableFile answer. SetUp makes the folder but leaves path_ itself absent, so each test
// decides what stands there. Refusal() reads path_, expects a TableError that names it, and hands
// the refusal back for closer checks.
class TableFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder; the
    // removal after it clears what an earlier process with the same id may have left.
    folder_ = fs::temp_directory_path() / ("parts-table-file-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = folder_ / "transformers.csv";
  }
  void TearDown() override {
    ::chmod(path_.c_str(), 0644);
    fs::remove_all(folder_);
  }

  // The refusal of reading path_, which must come at once.
  TableRefusal Refusal(PartsTable table = PartsTable::Transformers) {
    // The steady clock is used because a change of the system time cannot disturb the interval.
    const auto start = std::chrono::steady_clock::now();
    try {
      ReadTableFile(table, path_);
    } catch (const TableError& error) {
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "refused, but only after waiting";
      EXPECT_EQ(error.refusal().path, path_);
      return error.refusal();
    }
    ADD_FAILURE() << "read without complaint";
    return {};
  }

  fs::path folder_;
  fs::path path_;
};

// Each stage removes path_ before making the next thing there. fs::remove takes away a link
// itself, not its target, so /dev/zero is left alone.
TEST_F(TableFile, RefusesWhatIsNoRegularFile) {
  // Opening a pipe for reading normally blocks until a writer comes, and here none ever does.
  ASSERT_EQ(::mkfifo(path_.c_str(), 0644), 0);
  EXPECT_EQ(Refusal().problem, TableProblem::NotARegularFile);
  EXPECT_EQ(Refusal().kind, FileKind::NamedPipe);
  fs::remove(path_);
  fs::create_directory(path_);
  EXPECT_EQ(Refusal().problem, TableProblem::IsAFolder);
  fs::remove(path_);
  fs::create_symlink("/dev/zero", path_);
  EXPECT_EQ(Refusal().problem, TableProblem::NotARegularFile);
  EXPECT_EQ(Refusal().kind, FileKind::Device);
  fs::remove(path_);
  fs::create_symlink(folder_ / "nothing.csv", path_);
  EXPECT_EQ(Refusal().problem, TableProblem::DanglingLink);
  fs::remove(path_);
  // The link names itself, so following it never reaches a file.
  fs::create_symlink(path_, path_);
  EXPECT_EQ(Refusal().problem, TableProblem::LinkLoop);
  fs::remove(path_);
  EXPECT_EQ(Refusal().problem, TableProblem::Missing);
}

TEST_F(TableFile, RefusesAFileWithoutReadPermission) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  // The temporary stream is closed at the end of this statement, so the text is written before the
  // permissions are taken away.
  std::ofstream(path_) << "x\n";
  ::chmod(path_.c_str(), 0);
  EXPECT_EQ(Refusal().problem, TableProblem::NoReadPermission);
}

TEST_F(TableFile, CapsTheSizeByTable) {
  {
    // The inner block closes the stream, so the full size is on disk before the file is read.
    std::ofstream out(path_, std::ios::binary);
    out << std::string(kSmallTableBytes, 'x');
  }
  EXPECT_EQ(ReadTableFile(PartsTable::Transformers, path_).size(), kSmallTableBytes) << "the cap itself passes";
  // One byte more than the cap: refused as a transformers' table, yet the same file still passes
  // as a capacitors' table below.
  std::ofstream(path_, std::ios::app) << 'x';
  const TableRefusal r = Refusal();
  EXPECT_EQ(r.problem, TableProblem::TooLong);
  EXPECT_EQ(r.limit_bytes, kSmallTableBytes);
  EXPECT_EQ(ReadTableFile(PartsTable::Capacitors, path_).size(), kSmallTableBytes + 1) << "8 MiB for the capacitors";
}

// What stands in the current folder is read and refused; only nothing there
// passes on to the data folder.
TEST_F(TableFile, FindsWhatStandsInTheFirstFolder) {
  const fs::path data = folder_ / "data";
  fs::create_directory(data);
  std::ofstream(data / "transformers.csv") << "x\n";
  EXPECT_EQ(FindTableFile(PartsTable::Transformers, {folder_, data}), data / "transformers.csv");
  fs::create_symlink("/nonexistent/x.csv", path_);
  EXPECT_EQ(FindTableFile(PartsTable::Transformers, {folder_, data}), path_) << "a dangling link is no fallback";
  // Neither folder holds a regulators' file, so the search gives nothing back.
  EXPECT_FALSE(FindTableFile(PartsTable::Regulators, {folder_, data}));
}

}  // namespace
}  // namespace dorvantel
