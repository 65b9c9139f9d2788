// Which catalog the program reads without --catalog, started from any
// folder: the current folder's first, then the one in its data folder, found
// from where the program lies (installed, or in the build tree). A copy of
// the built program is laid out in a temporary root for each case.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "run_report.h"

namespace dorvantel::testing {
namespace {

const QString kCatalog = FixturePath("small_catalog.diod");  // 100 types

// A root with the program at `programFolder` (e.g. "usr/bin") and a
// working folder "work".
class LaidOut {
 public:
  explicit LaidOut(const QString& programFolder) {
    EXPECT_TRUE(root_.isValid());
    QDir(root_.path()).mkpath(programFolder);
    QDir(root_.path()).mkpath(QStringLiteral("work"));
    program_ = path(programFolder + "/dorvantel-report");
    EXPECT_TRUE(QFile::copy(ReportProgram(), program_));
  }
  QString path(const QString& relative) const { return root_.path() + "/" + relative; }
  QString program() const { return program_; }

  // A catalog of 100 + `extra` types at `relative`, so that the count shows
  // which file was read.
  void catalog(const QString& relative, int extra) const {
    QDir(root_.path()).mkpath(QFileInfo(path(relative)).path());
    std::string text = ReadBytes(kCatalog);
    for (int i = 0; i < extra; ++i) text += "\nEXTRA" + std::to_string(i) + " 1 1 1 100";
    WriteBytes(path(relative), text);
  }

 private:
  QTemporaryDir root_;
  QString program_;
};

struct Place {
  const char* what;
  const char* programFolder;
  std::vector<std::pair<const char*, int>> catalogs;  // where, extra types
  const char* read;                                   // the file read, relative to the root
  int count;
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.what; }

class CatalogLookupTest : public ::testing::TestWithParam<Place> {};

TEST_P(CatalogLookupTest, ReadsTheFirstCatalogFound) {
  const Place& place = GetParam();
  LaidOut laidOut(place.programFolder);
  for (const auto& [where, extra] : place.catalogs) laidOut.catalog(where, extra);

  const ReportRun run = RunProgram(laidOut.program(), {"--check-catalog"}, laidOut.path("work"));
  EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
  const std::string read = QFileInfo(laidOut.path(place.read)).canonicalFilePath().toStdString();
  EXPECT_EQ(run.out, "Каталог \"" + read + "\": " + std::to_string(place.count) + " типов диодов, ошибок нет.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, CatalogLookupTest,
    ::testing::Values(
        Place{"installed, started from the home folder",
              "usr/bin",
              {{"usr/share/dorvantel/Diode_Base.diod", 5}},
              "usr/share/dorvantel/Diode_Base.diod",
              105},
        Place{"the user's catalog in the current folder wins over the installed one",
              "usr/bin",
              {{"usr/share/dorvantel/Diode_Base.diod", 5}, {"work/Diode_Base.diod", 6}},
              "work/Diode_Base.diod",
              106},
        Place{"the build tree: next to the program",
              "build",
              {{"build/Diode_Base.diod", 7}},
              "build/Diode_Base.diod",
              107},
        Place{"installed data folder beats a stray file next to the program",
              "usr/bin",
              {{"usr/bin/Diode_Base.diod", 8}, {"usr/share/dorvantel/Diode_Base.diod", 9}},
              "usr/share/dorvantel/Diode_Base.diod",
              109}),
    [](const ::testing::TestParamInfo<Place>& info) { return "Case" + std::to_string(info.index); });

TEST(CatalogLookupTest, FoundNowhereTheMessageNamesTheFoldersLookedIn) {
  LaidOut laidOut(QStringLiteral("usr/bin"));
  QDir(laidOut.path("usr/share/dorvantel")).mkpath(QStringLiteral("."));
  const std::string work = QDir(laidOut.path("work")).canonicalPath().toStdString();
  const std::string data = QDir(laidOut.path("usr/share/dorvantel")).canonicalPath().toStdString();

  const ReportRun run = RunProgram(laidOut.program(), {"16", "4000", "10"}, laidOut.path("work"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "dorvantel-report: каталог \"Diode_Base.diod\" отклонён:\nФайл Diode_Base.diod не найден\n"
                     "Просмотрены папки:\n  " + work + "\n  " + data + "\n");

  const ReportRun check = RunProgram(laidOut.program(), {"--check-catalog"}, laidOut.path("work"));
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_EQ(check.out, "Каталог \"Diode_Base.diod\" отклонён: 1 ошибка.\n");
  EXPECT_EQ(check.err, run.err);
}

TEST(CatalogLookupTest, ANamedCatalogIsReadAsGivenAndNeverLookedUp) {
  LaidOut laidOut(QStringLiteral("usr/bin"));
  laidOut.catalog(QStringLiteral("usr/share/dorvantel/Diode_Base.diod"), 5);
  // a relative name is taken in the current folder only
  const ReportRun missing = RunProgram(laidOut.program(), {"--check-catalog", "-c", "Diode_Base.diod"},
                                       laidOut.path("work"));
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "dorvantel-report: каталог \"Diode_Base.diod\" отклонён:\nФайл Diode_Base.diod не найден\n");

  laidOut.catalog(QStringLiteral("work/mine.diod"), 2);
  const ReportRun mine = RunProgram(laidOut.program(), {"--check-catalog", "-c", "mine.diod"}, laidOut.path("work"));
  EXPECT_EQ(mine.exitCode, 0) << mine.out;
  EXPECT_EQ(mine.out, "Каталог \"mine.diod\": 102 типа диодов, ошибок нет.\n");
}

}  // namespace
}  // namespace dorvantel::testing
