// Sweeps written as they are computed: on several threads, to a reader that
// may go away, and what a terminal gets.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "core/cp1251.h"
#include "run_report.h"

namespace dorvantel::testing {
namespace {

using Json = nlohmann::ordered_json;

const QString kCatalog = FixturePath("small_catalog.diod");
const QString kProgram = QStringLiteral(DORVANTEL_REPORT_PROGRAM);

// Runs a bash script with $PROGRAM and $CATALOG set; returns its standard
// output.
std::string RunShell(const QString& script) {
  QProcess shell;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PROGRAM", kProgram);
  environment.insert("CATALOG", kCatalog);
  environment.insert("LC_ALL", "C.UTF-8");
  shell.setProcessEnvironment(environment);
  shell.start("bash", {"-c", script});
  // The sweeps below take minutes when run to the end: finishing in time
  // is part of what is tested.
  EXPECT_TRUE(shell.waitForFinished(60000)) << script.toStdString();
  if (shell.state() != QProcess::NotRunning) {
    shell.kill();
    shell.waitForFinished();
  }
  EXPECT_EQ(shell.readAllStandardError().toStdString(), "") << script.toStdString();
  return shell.readAllStandardOutput().toStdString();
}

TEST(StreamRunTest, EveryNumberOfJobsWritesTheSameBytes) {
  struct Case {
    QStringList arguments;
    const char* what;
  };
  // More chunks than the threads hold at a time, so that they take turns.
  for (const Case& c : {Case{{"1:2", "100:2000", "1:60"}, "CSV over many chunks"},
                        Case{{"--values", "1:2", "100:2000", "1:60"}, "CSV with numbers"},
                        Case{{"--json", "1:2", "100:500", "1:10"}, "JSON over many chunks"}}) {
    QStringList base = {"-c", kCatalog, "-s", ","};
    base << c.arguments;
    const ReportRun one = RunReport(QStringList(base) << "--jobs" << "1");
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(one.err, "");
    for (const char* jobs : {"2", "3", "8"}) {
      const ReportRun many = RunReport(QStringList(base) << "--jobs" << jobs);
      EXPECT_EQ(many.exitCode, 0) << many.err;
      EXPECT_TRUE(many.out == one.out) << c.what << ", " << jobs << " jobs";
    }
  }
}

// Written one object at a time, the array is still what a JSON library
// prints for it.
TEST(StreamRunTest, JsonSweepIsOneIndentedArray) {
  const ReportRun run = RunReport({"-c", kCatalog, "-s", ",", "--json", "-j", "2", "1:3", "100:900", "1:5"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Json all = Json::parse(run.out);
  ASSERT_EQ(all.size(), 3u * 9u * 5u);
  EXPECT_EQ(all[44]["Edit1"], "1");
  EXPECT_EQ(all[45]["Edit1"], "2");
  EXPECT_TRUE(run.out == all.dump(2) + "\n");
}

TEST(StreamRunTest, ValueColumnsAreTheJsonValues) {
  const QStringList inputs = {"-c", kCatalog, "-s", ",", "1:2", "100:10000", "10"};
  const ReportRun csv = RunReport(QStringList(inputs) << "--values");
  const ReportRun json = RunReport(QStringList(inputs) << "--json");
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  const Json objects = Json::parse(json.out);

  std::vector<std::vector<std::string>> rows;  // numeric columns hold no quotes or commas
  std::istringstream lines(csv.out);
  std::vector<std::string> header;
  for (std::string line; std::getline(lines, line);) {
    ASSERT_FALSE(line.empty());
    ASSERT_EQ(line.back(), '\r');
    line.pop_back();
    std::vector<std::string> cells;
    // Only the last columns are read: they follow diodsel_count, the last
    // column that may hold a quoted comma comes before it.
    std::size_t end = line.size();
    for (std::size_t n = 0; n < objects[0]["values"].size(); ++n) {
      const std::size_t comma = line.rfind(',', end - 1);
      cells.insert(cells.begin(), line.substr(comma + 1, end - comma - 1));
      end = comma;
    }
    if (header.empty()) {
      header = cells;
    } else {
      rows.push_back(cells);
    }
  }
  ASSERT_EQ(rows.size(), objects.size());
  bool sawNull = false;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const Json& values = objects[r]["values"];
    std::size_t column = 0;
    for (auto it = values.begin(); it != values.end(); ++it, ++column) {
      EXPECT_EQ(header[column], it.key());
      const std::string expected = it.value().is_null() ? "" : it.value().dump();
      sawNull = sawNull || it.value().is_null();
      EXPECT_EQ(rows[r][column], expected) << "row " << r << ", " << it.key();
    }
  }
  EXPECT_TRUE(sawNull) << "no row without a fitting diode: the empty cells went untested";
}

// `| head` closes the pipe long before the 10^7 rows are done: the run ends
// at once, says nothing and dies of SIGPIPE as cat does, whether or not the
// shell ignores that signal.
TEST(StreamRunTest, ClosedPipeEndsTheRunQuietly) {
  for (const char* setup : {"", "trap '' PIPE; "}) {
    for (const char* format : {"", "--json"}) {
      const QString script = QString(setup) + "\"$PROGRAM\" -c \"$CATALOG\" " + format +
                             " 1:100 100:10000 1:1000 2>&1 | head -c 3000 | wc -c; echo \"${PIPESTATUS[0]}\"";
      EXPECT_EQ(RunShell(script), "3000\n141\n") << script.toStdString();
    }
  }
}

// --waveform /dev/stdout writes into the same pipe: its reader going away
// ends the run as it ends cat, silently, with or without the shell ignoring
// SIGPIPE.
TEST(StreamRunTest, WaveformIntoAClosedPipeEndsTheRunQuietly) {
  for (const char* setup : {"", "trap '' PIPE; "}) {
    const QString script = QString(setup) +
                           "\"$PROGRAM\" -c \"$CATALOG\" 16 4000 10 --simulate --waveform /dev/stdout"
                           " | head -n 2 | wc -l; echo \"${PIPESTATUS[0]}\"";
    EXPECT_EQ(RunShell(script), "2\n141\n") << script.toStdString();
  }
}

// A terminal, as `script` gives one: the report reads in UTF-8 there.
TEST(StreamRunTest, TerminalGetsUtf8UnlessAskedOtherwise) {
  const std::string window = ReadBytes(FixturePath("report_16_4000_10_comma.txt"));
  std::string utf8 = DecodeCp1251(window);
  for (std::size_t at; (at = utf8.find("\r\n")) != std::string::npos;) utf8.erase(at, 1);
  utf8 += "\n";

  const ReportRun piped = RunReport({"-c", kCatalog, "-s", ",", "--encoding", "utf-8", "16", "4000", "10"});
  EXPECT_EQ(piped.exitCode, 0) << piped.err;
  EXPECT_TRUE(piped.out == utf8) << piped.out;

  // The terminal turns LF into CR LF on its way.
  std::string onTerminal;
  for (char c : utf8) {
    if (c == '\n') onTerminal += '\r';
    onTerminal += c;
  }
  EXPECT_TRUE(RunShell("script -qec '\"$PROGRAM\" -c \"$CATALOG\" -s , 16 4000 10' /dev/null") == onTerminal);
  const std::string forced =
      RunShell("script -qec '\"$PROGRAM\" -c \"$CATALOG\" -s , --encoding cp1251 16 4000 10' /dev/null");
  EXPECT_NE(forced.find(EncodeCp1251("Напряжение питания нагрузки")), std::string::npos);
  EXPECT_EQ(forced.find("Напряжение питания нагрузки"), std::string::npos);
}

// The whole input space, read for two seconds and then left: long enough
// for the bar at any speed, and the run ends as the pipe closes.
TEST(StreamRunTest, ProgressShowsOnATerminalOnly) {
  // Standard error is the terminal, the rows go into a pipe.
  const std::string shown = RunShell(
      "script -qec '\"$PROGRAM\" -c \"$CATALOG\" 1:100 100:10000 1:1000 | (timeout 2 cat >/dev/null)' /dev/null");
  EXPECT_NE(shown.find(" из 10 000 000 строк, "), std::string::npos) << shown;
  EXPECT_NE(shown.find(" строк/с, ещё "), std::string::npos) << shown;
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(shown.substr(shown.size() - 4), "\r\x1b[K") << "the bar is left on the terminal";

  const std::string quiet = RunShell(
      "errors=$(mktemp); \"$PROGRAM\" -c \"$CATALOG\" 1:100 100:10000 1:1000 2>\"$errors\" | "
      "(timeout 2 cat >/dev/null); cat \"$errors\"; rm \"$errors\"");
  EXPECT_EQ(quiet, "");
}

}  // namespace
}  // namespace dorvantel::testing
