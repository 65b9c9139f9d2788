// The command line in English and in Russian: the language chosen by --lang
// or by the desktop, the report and the simulation's text with the same
// lines and figures in both, only the words differing; JSON and CSV the same
// bytes in every language; the help and the refusals translated.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <vector>

#include "run_report.h"

namespace dorvantel::testing {
namespace {

const QString kCatalog = FixturePath("small_catalog.diod");

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The figures of a line in order: numbers with their sign and exponent.
std::vector<std::string> Figures(const std::string& line) {
  static const std::regex figure(R"((\xE2\x88\x92|-)?[0-9]+([.,][0-9]+)?(E[-+][0-9]+)?)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), figure); it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  return found;
}

// Cyrillic outside the diode names of the small catalog ("КД", in UTF-8).
bool HasRussianWords(std::string text) {
  for (std::size_t at; (at = text.find("\xD0\x9A\xD0\x94")) != std::string::npos;) text.erase(at, 4);
  return text.find('\xD0') != std::string::npos || text.find('\xD1') != std::string::npos;
}

// Both languages' outputs of one run line by line: as many lines, the same
// figures on each, no Russian word in the English one.
void ExpectSameFiguresOtherWords(const std::string& russian, const std::string& english, const std::string& what) {
  const std::vector<std::string> ru = Lines(russian);
  const std::vector<std::string> en = Lines(english);
  ASSERT_EQ(en.size(), ru.size()) << what << "\n" << english;
  for (std::size_t i = 0; i < en.size(); ++i) {
    EXPECT_EQ(Figures(en[i]), Figures(ru[i])) << what << ", line " << i << ":\n" << ru[i] << "\n" << en[i];
  }
  EXPECT_FALSE(HasRussianWords(english)) << what << "\n" << english;
  EXPECT_NE(russian, english) << what;
}

TEST(LanguageRunTest, ReportsOverASweepOfDesignsDifferOnlyInTheirWords) {
  int designs = 0;
  for (const char* volts : {"1", "12", "16", "100"}) {
    for (const char* milliamps : {"100", "4000", "10000"}) {
      for (const char* millivolts : {"1", "10", "1000"}) {
        const QStringList arguments{"-c", kCatalog, "-s", ",", "--encoding", "utf-8", volts, milliamps, millivolts};
        const ReportRun russian = RunReport(arguments);
        const ReportRun english = RunReport(QStringList(arguments) << "--lang"
                                                                   << "en");
        ASSERT_EQ(english.exitCode, 0) << english.err;
        ExpectSameFiguresOtherWords(russian.out, english.out, std::string(volts) + " " + milliamps + " " + millivolts);
        ++designs;
      }
    }
  }
  EXPECT_EQ(designs, 36);
}

TEST(LanguageRunTest, SimulationTextDiffersOnlyInItsWords) {
  for (const QStringList& design :
       {QStringList{"16", "4000", "10"}, QStringList{"5", "300", "50", "--topology", "centre-tap"},
        QStringList{"15", "1000", "50", "--topology", "dual", "--filter", "crc"},
        QStringList{"12", "1000", "100", "--regulator", "L7805CV"}}) {
    const QStringList arguments = QStringList(design) << "--simulate";
    const ReportRun russian = RunReport(arguments);
    const ReportRun english = RunReport(QStringList(arguments) << "--lang=en");
    ASSERT_EQ(russian.exitCode, 0) << russian.err;
    ASSERT_EQ(english.exitCode, 0) << english.err;
    ExpectSameFiguresOtherWords(russian.out, english.out, design.join(' ').toStdString());
  }
}

TEST(LanguageRunTest, TheReportFileIsUtf8WithCrLfAndATerminalReadsLf) {
  const ReportRun file = RunReport({"-c", kCatalog, "16", "4000", "10"}, {}, {{"LANG", "en_US.UTF-8"}});
  ASSERT_EQ(file.exitCode, 0) << file.err;
  EXPECT_NE(file.out.find("Transformer secondary voltage : 17.77 V\r\n"), std::string::npos) << file.out;
  EXPECT_NE(file.out.find("2200 \xC2\xB5"
                          "F / 35 V\r\n"),
            std::string::npos)
      << "µF in UTF-8";
  EXPECT_EQ(file.out.substr(file.out.size() - 67), "\r\n" + std::string(65, '-'));
  const ReportRun readable =
      RunReport({"-c", kCatalog, "16", "4000", "10", "--encoding", "utf-8"}, {}, {{"LANG", "en_US.UTF-8"}});
  EXPECT_EQ(readable.out.find('\r'), std::string::npos);
  EXPECT_EQ(readable.out.back(), '\n');
}

TEST(LanguageRunTest, JsonAndCsvAreTheSameBytesInEveryLanguage) {
  for (const QStringList& arguments :
       {QStringList{"-c", kCatalog, "16", "4000", "10", "--json"}, QStringList{"-c", kCatalog, "1:3", "100:300", "10"},
        QStringList{"-c", kCatalog, "1:2", "100", "10:11", "--values"},
        QStringList{"-c", kCatalog, "1:2", "100", "10", "--json"}}) {
    const ReportRun russian = RunReport(arguments);
    const ReportRun english = RunReport(QStringList(arguments) << "--lang"
                                                               << "en");
    ASSERT_EQ(russian.exitCode, 0) << russian.err;
    EXPECT_EQ(english.out, russian.out) << arguments.join(' ').toStdString();
  }
}

struct DesktopCase {
  const char* what;
  Environment environment;
  QStringList extra;
  bool english;
};

TEST(LanguageRunTest, TheDesktopOrLangChoosesTheLanguage) {
  const DesktopCase cases[] = {
      {"no locale: Russian, as always", {}, {}, false},
      {"an English desktop", {{"LANG", "en_US.UTF-8"}}, {}, true},
      {"C", {{"LANG", "C"}}, {}, false},
      {"C.UTF-8", {{"LC_ALL", "C.UTF-8"}}, {}, false},
      {"a language without a translation", {{"LANG", "de_DE.UTF-8"}}, {}, false},
      {"LANGUAGE's first translated entry", {{"LANGUAGE", "de:en"}, {"LANG", "ru_RU.UTF-8"}}, {}, true},
      {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, {}, true},
      {"--lang ru on an English desktop", {{"LANG", "en_US.UTF-8"}}, {"--lang", "ru"}, false},
      {"--lang en on a Russian desktop", {{"LANG", "ru_RU.UTF-8"}}, {"--lang", "en"}, true},
  };
  for (const DesktopCase& row : cases) {
    // A usage error speaks the language before anything is computed.
    const ReportRun run = RunReport(QStringList{"16", "4000"} << row.extra, {}, row.environment);
    EXPECT_EQ(run.exitCode, 2) << row.what;
    EXPECT_EQ(run.err.find("arguments missing") != std::string::npos, row.english) << row.what << ": " << run.err;
    EXPECT_EQ(HasRussianWords(run.err), !row.english) << row.what << ": " << run.err;
  }
}

TEST(LanguageRunTest, HelpAndRefusalsInEnglish) {
  const ReportRun help = RunReport({"--help", "--lang", "en"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_FALSE(HasRussianWords(help.out)) << help.out;
  EXPECT_NE(help.out.find("Usage:"), std::string::npos);
  EXPECT_NE(help.out.find("--lang LANG"), std::string::npos);
  EXPECT_NE(help.out.find("output_voltage_V"), std::string::npos) << "the keys stay as they are";

  const ReportRun russianHelp = RunReport({"--help"});
  EXPECT_NE(russianHelp.out.find("Использование:"), std::string::npos);
  EXPECT_NE(russianHelp.out.find("--lang"), std::string::npos);

  const ReportRun badLanguage = RunReport({"--lang", "de", "16", "4000", "10"});
  EXPECT_EQ(badLanguage.exitCode, 2);
  EXPECT_NE(badLanguage.err.find("--lang: \"de\" — язык задаётся как ru или en"), std::string::npos) << badLanguage.err;

  for (const QStringList& wrong : {QStringList{"16", "4000", "10", "--jobs", "0"}, QStringList{"16", "4050", "10"},
                                   QStringList{"16", "4000", "10", "--frobnicate"},
                                   QStringList{"16", "4000", "10", "--simulate", "--mains-hz", "5"},
                                   QStringList{"16", "4000", "10", "--json=no"}}) {
    const ReportRun run = RunReport(QStringList(wrong) << "--lang"
                                                       << "en");
    EXPECT_EQ(run.exitCode, 2) << wrong.join(' ').toStdString();
    EXPECT_FALSE(HasRussianWords(run.err)) << run.err;
    EXPECT_NE(run.err.find("Help: dorvantel-report --help"), std::string::npos) << run.err;
  }
}

TEST(LanguageRunTest, CatalogMessagesInEnglish) {
  const ReportRun check = RunReport({"--check-catalog", "-c", kCatalog, "--lang", "en"});
  EXPECT_EQ(check.exitCode, 0) << check.err;
  EXPECT_NE(check.out.find("diode types, no errors"), std::string::npos) << check.out;
  const ReportRun missing = RunReport({"-c", "/nonexistent/catalog.diod", "16", "4000", "10", "--lang", "en"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_FALSE(HasRussianWords(missing.err)) << missing.err;
}

}  // namespace
}  // namespace dorvantel::testing
