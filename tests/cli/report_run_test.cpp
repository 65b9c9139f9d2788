// The report of the command line against reports written out by hand from
// the layout of the saved report, for a small catalog whose fitting types
// cover the special rows: a reverse current not given, a forward drop not
// given, a name listed twice, a name whose later record does not fit, and a
// Cyrillic name.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "run_report.h"

namespace dorvantel::testing {
namespace {

const QString kCatalog = FixturePath("small_catalog.diod");

TEST(ReportRunTest, DefaultInputsWithCommaGiveTheExpectedReport) {
  const ReportRun run = RunReport({"-c", kCatalog, "16", "4000", "10", "-s", ","});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, ReadBytes(FixturePath("report_16_4000_10_comma.txt")));
}

TEST(ReportRunTest, NoFittingTypeWithPointGivesTheShortDiodeSection) {
  const ReportRun run = RunReport({"-s", ".", "--catalog", kCatalog, "1", "10000", "1"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, ReadBytes(FixturePath("report_1_10000_1_point.txt")));
}

TEST(ReportRunTest, ReportIsWindows1251WithCrLfAndNoFinalLineBreak) {
  const std::string out = RunReport({"-c", kCatalog, "16", "4000", "10", "-s", ","}).out;
  EXPECT_NE(out.find("17,77 \xC2\r\n"), std::string::npos);                // "В" is 0xC2
  EXPECT_NE(out.find("2200 \xEC\xEA\xD4 \xF5 35 \xC2\r\n"), std::string::npos);  // "мкФ х"
  EXPECT_EQ(out.find("\xD0\x92"), std::string::npos);  // no UTF-8 "В"
  EXPECT_EQ(out.substr(out.size() - 66), "\n" + std::string(65, '-'));
  std::size_t bareLineFeeds = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\n' && (i == 0 || out[i - 1] != '\r')) ++bareLineFeeds;
  }
  EXPECT_EQ(bareLineFeeds, 0u);
}

TEST(ReportRunTest, CatalogAndSeparatorDefaultToTheCurrentFolderAndTheLocale) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  WriteBytes(folder.filePath("Diode_Base.diod"), ReadBytes(kCatalog));
  const std::string comma = ReadBytes(FixturePath("report_16_4000_10_comma.txt"));

  const ReportRun russian = RunReport({"16", "4000", "10"}, folder.path(), {{"LC_ALL", "ru_RU.UTF-8"}});
  if (russian.out.find("17.77") != std::string::npos) GTEST_SKIP() << "the ru_RU.UTF-8 locale is not installed";
  EXPECT_EQ(russian.exitCode, 0) << russian.err;
  EXPECT_EQ(russian.out, comma);

  // LC_NUMERIC decides when LC_ALL is not set, whatever LANG says.
  EXPECT_EQ(RunReport({"16", "4000", "10"}, folder.path(), {{"LC_NUMERIC", "ru_RU.UTF-8"}, {"LANG", "C"}}).out,
            comma);
  EXPECT_EQ(RunReport({"1", "10000", "1"}, folder.path(), {{"LC_NUMERIC", "C"}, {"LANG", "ru_RU.UTF-8"}}).out,
            ReadBytes(FixturePath("report_1_10000_1_point.txt")));
  // An explicit separator beats the locale.
  EXPECT_EQ(RunReport({"-s", ".", "1", "10000", "1"}, folder.path(), {{"LC_ALL", "ru_RU.UTF-8"}}).out,
            ReadBytes(FixturePath("report_1_10000_1_point.txt")));
}

TEST(ReportRunTest, PickChangesNothingInTheReport) {
  // The report lists every fitting type, not the chosen one.
  const ReportRun run = RunReport({"-c", kCatalog, "--pick", "4", "16", "4000", "10", "-s", ","});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, ReadBytes(FixturePath("report_16_4000_10_comma.txt")));
}

TEST(ReportRunTest, VersionPrintsOneLineAndSucceedsWithoutACatalog) {
  QTemporaryDir empty;
  const ReportRun run = RunReport({"--version"}, empty.path());
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "dorvantel-report (Dorvantel) 1.0\n");
  EXPECT_EQ(run.err, "");
}

TEST(ReportRunTest, HelpPrintsTheUsageAndSucceeds) {
  const ReportRun run = RunReport({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("dorvantel-report [ПАРАМЕТРЫ] VOLTS MILLIAMPS MILLIVOLTS\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Windows-1251"), std::string::npos);
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace dorvantel::testing
