// What the command line does when it cannot deliver: bad arguments (status
// 2), a refused catalog and an output that cannot be written (status 1).
// Nothing half-done may reach standard output or the output file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "run_report.h"

namespace dorvantel::testing {
namespace {

const QString kCatalog = FixturePath("small_catalog.diod");

struct BadRun {
  QStringList arguments;
  std::vector<std::string> said;  // every one of these is in the message
};

void PrintTo(const BadRun& bad, std::ostream* out) { *out << '"' << bad.arguments.join("\" \"").toStdString() << '"'; }

class BadRunTest : public ::testing::TestWithParam<BadRun> {};

TEST_P(BadRunTest, ExitsWithStatus2AndNamesTheArgument) {
  const BadRun& bad = GetParam();
  QStringList arguments = bad.arguments;
  arguments << "-c" << kCatalog;
  const ReportRun run = RunReport(arguments);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  for (const std::string& part : bad.said) EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadRunTest,
    ::testing::Values(
        BadRun{{"16", "4050", "10"}, {"MILLIAMPS: \"4050\"", "от 100 до 10000 мА с шагом 100"}},
        BadRun{{"101", "4000", "10"}, {"VOLTS: \"101\"", "от 1 до 100 В"}},
        BadRun{{"16.5", "4000", "10"}, {"VOLTS: \"16.5\""}}, BadRun{{"abc", "4000", "10"}, {"VOLTS: \"abc\""}},
        BadRun{{"", "4000", "10"}, {"VOLTS: \"\""}}, BadRun{{"1e2", "4000", "10"}, {"VOLTS: \"1e2\""}},
        BadRun{{"16", "4000", "0"}, {"MILLIVOLTS: \"0\"", "от 1 до 1000 мВ"}},
        BadRun{{"16", "4000", "1001"}, {"MILLIVOLTS: \"1001\""}},
        BadRun{{"3:1", "4000", "10"}, {"VOLTS: \"3:1\"", "FROM"}},
        BadRun{{"16", "100:350", "10"}, {"MILLIAMPS: \"100:350\"", "\"350\""}},
        BadRun{{"16", "4000"}, {"MILLIVOLTS"}}, BadRun{{}, {"VOLTS", "MILLIAMPS", "MILLIVOLTS"}},
        BadRun{{"16", "4000", "10", "20"}, {"\"20\""}}, BadRun{{"--fast", "16", "4000", "10"}, {"\"--fast\""}},
        BadRun{{"-s", ";", "16", "4000", "10"}, {"--separator: \";\"", "\".\" или \",\""}},
        BadRun{{"--pick", "0", "16", "4000", "10"}, {"--pick: \"0\""}},
        BadRun{{"--pick", "two", "16", "4000", "10"}, {"--pick: \"two\""}},
        // the list holds 6 types for these inputs, and none for the second
        BadRun{{"--pick", "7", "16", "4000", "10"}, {"--pick: \"7\"", "от 1 до 6"}},
        BadRun{{"--pick", "1", "1", "10000", "1"}, {"--pick: \"1\"", "не подходит"}},
        BadRun{{"--pick", "1", "16", "100:200", "10"}, {"--pick"}},
        BadRun{{"--check-catalog", "16", "4000", "10"}, {"--check-catalog"}}),
    [](const ::testing::TestParamInfo<BadRun>& info) { return "Case" + std::to_string(info.index); });

std::string CatalogWith(const std::string& extra) { return ReadBytes(kCatalog) + extra; }

TEST(FailureRunTest, RefusedCatalogWritesNothingAndNamesThePath) {
  QTemporaryDir folder;
  const QString bad = folder.filePath("bad.diod");
  WriteBytes(bad, CatalogWith("XD9 60 1 0.5 400\n"));
  const ReportRun run = RunReport({"-c", bad, "-s", ",", "16", "4000", "10"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "dorvantel-report: каталог \"" + bad.toStdString() + "\" отклонён:\nФайл " + bad.toStdString() +
                         " содержит неправильные данные.\nXD9 60 1 0,5 400\n");
}

TEST(FailureRunTest, MissingAndShortCatalogsAreRefused) {
  QTemporaryDir folder;
  // Named, the catalog is not looked up elsewhere (catalog_lookup_run_test.cpp).
  const ReportRun missing = RunReport({"-c", "Diode_Base.diod", "16", "4000", "10"}, folder.path());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "dorvantel-report: каталог \"Diode_Base.diod\" отклонён:\nФайл Diode_Base.diod не найден\n");

  const std::string all = ReadBytes(kCatalog);
  const QString shortCatalog = folder.filePath("short.diod");
  WriteBytes(shortCatalog, all.substr(0, all.rfind("F089")));  // 99 records
  const ReportRun run = RunReport({"-c", shortCatalog, "--json", "16", "4000", "10"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("Файл " + shortCatalog.toStdString() + "  был изменен.\nМинимальное количество типов диодов должно быть не менее "
                         "100."),
            std::string::npos)
      << run.err;
}

TEST(FailureRunTest, CheckCatalogReportsTheCountOrEveryMessage) {
  const ReportRun good = RunReport({"--check-catalog", "-c", kCatalog});
  EXPECT_EQ(good.exitCode, 0);
  EXPECT_EQ(good.out, "Каталог \"" + kCatalog.toStdString() + "\": 100 типов диодов, ошибок нет.\n");
  EXPECT_EQ(good.err, "");

  QTemporaryDir folder;
  const QString bad = folder.filePath("two_bad.diod");
  WriteBytes(bad, CatalogWith("XD9 60 1 0.5 400\r\nXD8 1 1 200.5 400"));
  const ReportRun refused = RunReport({"--check-catalog", "-c", bad, "-s", "."});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "Каталог \"" + bad.toStdString() + "\" отклонён: 2 ошибки.\n");
  // The messages name the file that was read, not the default one.
  EXPECT_EQ(refused.err, "dorvantel-report: каталог \"" + bad.toStdString() +
                             "\" отклонён:\n"
                             "Файл " + bad.toStdString() + " содержит неправильные данные.\nXD9 60 1 0.5 400\n"
                             "\n"
                             "Файл " + bad.toStdString() + " содержит неправильные данные.\nXD8 1 1 200.5 400\n");

  const ReportRun missing = RunReport({"--check-catalog", "-c", "Diode_Base.diod"}, folder.path());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "Каталог \"Diode_Base.diod\" отклонён: 1 ошибка.\n");
  EXPECT_EQ(missing.err, "dorvantel-report: каталог \"Diode_Base.diod\" отклонён:\nФайл Diode_Base.diod не найден\n");

  const QString elsewhere = folder.filePath("elsewhere.diod");
  const ReportRun missingElsewhere = RunReport({"--check-catalog", "-c", elsewhere});
  EXPECT_EQ(missingElsewhere.exitCode, 1);
  EXPECT_EQ(missingElsewhere.err, "dorvantel-report: каталог \"" + elsewhere.toStdString() + "\" отклонён:\nФайл " +
                                      elsewhere.toStdString() + " не найден\n");
}

// What keeps a catalog from opening, made in a folder of its own.
struct UnopenedCatalog {
  const char* why;
  std::function<QString(const QDir& folder)> make;  // the catalog's path
  std::string reason;                                // what follows the path in the text
  bool permissions = false;                          // binds only a user other than root
};

void PrintTo(const UnopenedCatalog& unopened, std::ostream* out) { *out << unopened.why; }

class UnopenedCatalogTest : public ::testing::TestWithParam<UnopenedCatalog> {};

// The window says "не найден" to all of these (tests/wording); the command
// line, with and without --check-catalog, says what it found.
TEST_P(UnopenedCatalogTest, TheCommandLineNamesTheRealReason) {
  const UnopenedCatalog& unopened = GetParam();
  if (unopened.permissions && ::geteuid() == 0) {
    GTEST_SKIP() << "running as root, whom chmod 000 does not stop from reading";
  }
  QTemporaryDir folder;
  const std::string path = unopened.make(QDir(folder.path())).toStdString();
  const std::string said = "dorvantel-report: каталог \"" + path + "\" отклонён:\nФайл " + path + unopened.reason + "\n";

  const ReportRun run = RunReport({"-c", QString::fromStdString(path), "16", "4000", "10"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, said);

  const ReportRun check = RunReport({"--check-catalog", "-c", QString::fromStdString(path)});
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_EQ(check.out, "Каталог \"" + path + "\" отклонён: 1 ошибка.\n");
  EXPECT_EQ(check.err, said);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, UnopenedCatalogTest,
    ::testing::Values(
        UnopenedCatalog{"nothing there", [](const QDir& folder) { return folder.filePath("none.diod"); }, " не найден"},
        UnopenedCatalog{"a folder",
                        [](const QDir& folder) {
                          folder.mkdir("cat.diod");
                          return folder.filePath("cat.diod");
                        },
                        " не прочитан: это папка, а не файл."},
        UnopenedCatalog{"a loop of links",
                        [](const QDir& folder) {
                          QFile::link("b.diod", folder.filePath("a.diod"));
                          QFile::link("a.diod", folder.filePath("b.diod"));
                          return folder.filePath("a.diod");
                        },
                        " не прочитан: символические ссылки на этом пути замкнуты в круг."},
        UnopenedCatalog{"a file without read permission",
                        [](const QDir& folder) {
                          const QString path = folder.filePath("locked.diod");
                          WriteBytes(path, ReadBytes(kCatalog));
                          QFile::setPermissions(path, QFileDevice::Permissions());
                          return path;
                        },
                        " не прочитан: нет прав на чтение этого файла.", true}),
    [](const ::testing::TestParamInfo<UnopenedCatalog>& info) { return "Case" + std::to_string(info.index); });

TEST(FailureRunTest, OutputFileGetsExactlyWhatStandardOutputWould) {
  QTemporaryDir folder;
  const QString target = folder.filePath("report.txt");
  WriteBytes(target, "an older, longer content that must not survive in any part of the file\n");
  const ReportRun run = RunReport({"-c", kCatalog, "-s", ",", "-o", target, "16", "4000", "10"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadBytes(target), ReadBytes(FixturePath("report_16_4000_10_comma.txt")));

  const QString csv = folder.filePath("sweep.csv");
  EXPECT_EQ(RunReport({"-c", kCatalog, "--output", csv, "1:2", "100", "10"}).exitCode, 0);
  EXPECT_EQ(ReadBytes(csv), RunReport({"-c", kCatalog, "1:2", "100", "10"}).out);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "a temporary file was left";
}

TEST(FailureRunTest, UnwritableOutputFailsAndLeavesEverythingAsItWas) {
  QTemporaryDir folder;
  const QString inMissingFolder = folder.filePath("no/such/folder/report.txt");
  ReportRun run = RunReport({"-c", kCatalog, "-o", inMissingFolder, "16", "4000", "10"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("\"" + inMissingFolder.toStdString() + "\""), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("папки"), std::string::npos) << run.err;
  EXPECT_FALSE(QFile::exists(folder.filePath("no")));

  // A folder where the file should go: it keeps its one file.
  ASSERT_TRUE(QDir(folder.path()).mkdir("taken"));
  const QString taken = folder.filePath("taken");
  WriteBytes(taken + "/inside.txt", "inside");
  run = RunReport({"-c", kCatalog, "-o", taken, "16", "4000", "10"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("\"" + taken.toStdString() + "\""), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("папка"), std::string::npos) << run.err;
  EXPECT_EQ(QDir(taken).entryList(QDir::Files | QDir::Hidden), QStringList{"inside.txt"});
  EXPECT_EQ(ReadBytes(taken + "/inside.txt"), "inside");

  // A file used as a folder.
  const QString underFile = taken + "/inside.txt/report.txt";
  EXPECT_EQ(RunReport({"-c", kCatalog, "-o", underFile, "16", "4000", "10"}).exitCode, 1);
  EXPECT_EQ(ReadBytes(taken + "/inside.txt"), "inside");
}

TEST(FailureRunTest, ExistingOutputFileSurvivesEveryFailure) {
  QTemporaryDir folder;
  const QString target = folder.filePath("keep.txt");
  const std::string old = "previous report\r\n";
  WriteBytes(target, old);
  const QString bad = folder.filePath("bad.diod");
  WriteBytes(bad, CatalogWith("XD9 60 1 0.5 400\n"));

  EXPECT_EQ(RunReport({"-c", bad, "-o", target, "16", "4000", "10"}).exitCode, 1);
  EXPECT_EQ(RunReport({"-c", kCatalog, "-o", target, "--pick", "9", "16", "4000", "10"}).exitCode, 2);
  EXPECT_EQ(RunReport({"-c", kCatalog, "-o", target, "16", "4050", "10"}).exitCode, 2);
  EXPECT_EQ(ReadBytes(target), old);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

}  // namespace
}  // namespace dorvantel::testing
