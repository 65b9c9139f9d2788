#pragma once
// Runs the built dorvantel-report as a user would and collects what it did.
#include <QString>
#include <QStringList>
#include <sys/types.h>

#include <functional>
#include <map>
#include <string>

namespace dorvantel::testing {

struct ReportRun {
  int exitCode = -1;
  std::string out;  // standard output, byte for byte
  std::string err;  // standard error
};

// Environment changes on top of the test's own: a value sets the variable,
// an empty value removes it. LC_ALL, LC_NUMERIC, LANG, LANGUAGE and
// LC_MESSAGES are cleared unless given, so that the default separator is "."
// and the language Russian unless a test says otherwise.
using Environment = std::map<QString, QString>;

ReportRun RunReport(const QStringList& arguments, const QString& workingFolder = {}, const Environment& env = {});

// The same for the program at `program`, e.g. a copy laid out as installed.
ReportRun RunProgram(const QString& program, const QStringList& arguments, const QString& workingFolder = {},
                     const Environment& env = {});

// The built program started in the background, for tests that act while it
// runs (a signal, a late reader) or hand it descriptors as a shell does
// (">> app.log", "7> file"). `prepare` runs in the child between fork and
// exec: only async-signal-safe calls (open, dup2, close, signal). The child
// starts as from a terminal: standard input /dev/null, standard output and
// error the test's, every signal at its default action and none blocked, and
// the locale variables cleared as RunReport clears them.
pid_t StartReport(const QStringList& arguments, const std::function<void()>& prepare = {});

// Waits for a run of StartReport to end; its wait status (WIFSIGNALED …).
int WaitForReport(pid_t run);

// The built program's file.
QString ReportProgram();

// A fixture file of tests/cli/fixtures.
QString FixturePath(const QString& name);
std::string ReadBytes(const QString& path);
void WriteBytes(const QString& path, const std::string& bytes);

}  // namespace dorvantel::testing
