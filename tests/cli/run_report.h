#pragma once
// Runs the built dorvantel-report as a user would and collects what it did.
#include <QString>
#include <QStringList>
#include <map>
#include <string>

namespace dorvantel::testing {

struct ReportRun {
  int exitCode = -1;
  std::string out;  // standard output, byte for byte
  std::string err;  // standard error
};

// Environment changes on top of the test's own: a value sets the variable,
// an empty value removes it. LC_ALL, LC_NUMERIC and LANG are cleared unless
// given, so that the default separator is "." unless a test says otherwise.
using Environment = std::map<QString, QString>;

ReportRun RunReport(const QStringList& arguments, const QString& workingFolder = {}, const Environment& env = {});

// The same for the program at `program`, e.g. a copy laid out as installed.
ReportRun RunProgram(const QString& program, const QStringList& arguments, const QString& workingFolder = {},
                     const Environment& env = {});

// The built program's file.
QString ReportProgram();

// A fixture file of tests/cli/fixtures.
QString FixturePath(const QString& name);
std::string ReadBytes(const QString& path);
void WriteBytes(const QString& path, const std::string& bytes);

}  // namespace dorvantel::testing
