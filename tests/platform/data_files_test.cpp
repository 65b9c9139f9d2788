// Where the programs find their shipped files: the current folder first,
// then the data folder found from the executable's own place.
#include "platform/data_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

namespace dorvantel {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "dorvantel-platform-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

  // Creates `relative` (and its folders) holding `text`; returns its path.
  fs::path file(const fs::path& relative, const std::string& text = "x") const {
    const fs::path full = path_ / relative;
    fs::create_directories(full.parent_path());
    std::ofstream(full) << text;
    return full;
  }
  fs::path folder(const fs::path& relative) const {
    fs::create_directories(path_ / relative);
    return path_ / relative;
  }

 private:
  fs::path path_;
};

// The current folder, restored afterwards.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

TEST(DataFolderTest, AnInstalledProgramFindsTheDataFolderBesideItsProgramsFolder) {
  TempFolder root;
  root.folder("usr/share/dorvantel");
  const fs::path program = root.file("usr/bin/dorvantel");
  EXPECT_EQ(kDataFolderFromPrograms, std::string("../share/dorvantel"));
  EXPECT_EQ(DataFolderOf(program), root.path() / "usr/share/dorvantel");
}

TEST(DataFolderTest, WithoutAnInstalledDataFolderTheProgramsOwnFolderHoldsTheData) {
  TempFolder root;
  // the build tree: the catalog lies next to the program
  const fs::path program = root.file("build/dorvantel");
  EXPECT_EQ(DataFolderOf(program), root.path() / "build");
  // share/ without dorvantel/ is some other program's data
  root.folder("usr/share/other");
  EXPECT_EQ(DataFolderOf(root.file("usr/bin/dorvantel")), root.path() / "usr/bin");
  // a file where the folder would be is no folder
  root.file("opt/share/dorvantel");
  EXPECT_EQ(DataFolderOf(root.file("opt/bin/dorvantel")), root.path() / "opt/bin");
}

struct Lookup {
  const char* what;
  std::vector<std::string> filesIn;  // "cwd/..." or "data/..."
  const char* name;
  const char* expected;  // "" when nothing is found
};

void PrintTo(const Lookup& lookup, std::ostream* out) { *out << lookup.what; }

class FindDataFileTest : public ::testing::TestWithParam<Lookup> {};

TEST_P(FindDataFileTest, TakesTheFirstFolderThatHoldsTheFile) {
  const Lookup& lookup = GetParam();
  TempFolder root;
  root.folder("cwd");
  root.folder("data");
  for (const std::string& file : lookup.filesIn) root.file(file);
  const auto found = FindDataFile(lookup.name, {root.path() / "cwd", root.path() / "data"});
  if (std::string(lookup.expected).empty()) {
    EXPECT_FALSE(found) << *found;
  } else {
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, root.path() / lookup.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FindDataFileTest,
    ::testing::Values(
        Lookup{"the user's own catalog beside their work wins", {"cwd/Diode_Base.diod", "data/Diode_Base.diod"},
               "Diode_Base.diod", "cwd/Diode_Base.diod"},
        Lookup{"started elsewhere, the shipped catalog", {"data/Diode_Base.diod"}, "Diode_Base.diod",
               "data/Diode_Base.diod"},
        Lookup{"a name with a folder in it", {"data/Help/Help.chm", "cwd/Help.chm"}, "Help/Help.chm",
               "data/Help/Help.chm"},
        Lookup{"a folder of the name's folder alone is not the file", {"cwd/Help/other.chm", "data/Help/Help.chm"},
               "Help/Help.chm", "data/Help/Help.chm"},
        Lookup{"found nowhere", {"cwd/diode_base.diod", "data/Diode_Base.txt"}, "Diode_Base.diod", ""}),
    [](const ::testing::TestParamInfo<Lookup>& info) { return "Case" + std::to_string(info.index); });

TEST(FindDataFileTest, AFolderThatDoesNotExistIsPassedOver) {
  TempFolder root;
  const fs::path file = root.file("data/Diode_Base.diod");
  EXPECT_EQ(FindDataFile("Diode_Base.diod", {root.path() / "gone", root.path() / "data"}), file);
  EXPECT_FALSE(FindDataFile("Diode_Base.diod", {}));
}

TEST(DataSearchFoldersTest, TheCurrentFolderFirstThenTheRunningProgramsDataFolder) {
  const fs::path program = PLATFORM_TESTS_PROGRAM;
  ASSERT_EQ(RunningExecutable(), fs::canonical(program));
  TempFolder root;
  {
    InFolder in(root.path());
    EXPECT_EQ(DataSearchFolders(), (std::vector<fs::path>{fs::canonical(root.path()), DataFolderOf(program)}));
  }
  {
    // Started in its own folder, as in the build tree: that folder once.
    InFolder in(program.parent_path());
    EXPECT_EQ(DataSearchFolders(), std::vector<fs::path>{fs::current_path()});
  }
}

TEST(DataSearchFoldersTest, ARemovedCurrentFolderIsLeftOut) {
  const fs::path program = PLATFORM_TESTS_PROGRAM;
  TempFolder root;
  const fs::path doomed = root.folder("doomed");
  InFolder in(doomed);
  fs::remove(doomed);
  EXPECT_EQ(DataSearchFolders(), std::vector<fs::path>{DataFolderOf(fs::canonical(program))});
}

}  // namespace
}  // namespace dorvantel
