#include "run_report.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <stdexcept>

namespace dorvantel::testing {

QString ReportProgram() { return QStringLiteral(DORVANTEL_REPORT_PROGRAM); }

ReportRun RunReport(const QStringList& arguments, const QString& workingFolder, const Environment& env) {
  return RunProgram(ReportProgram(), arguments, workingFolder, env);
}

ReportRun RunProgram(const QString& program, const QStringList& arguments, const QString& workingFolder,
                     const Environment& env) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) environment.remove(name);
  for (const auto& [name, value] : env) {
    if (value.isEmpty()) {
      environment.remove(name);
    } else {
      environment.insert(name, value);
    }
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
    throw std::runtime_error("dorvantel-report did not finish: " + process.errorString().toStdString());
  }
  ReportRun run;
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

QString FixturePath(const QString& name) { return QStringLiteral(DORVANTEL_CLI_FIXTURES "/") + name; }

std::string ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  return file.readAll().toStdString();
}

void WriteBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                                              static_cast<qint64>(bytes.size())) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

}  // namespace dorvantel::testing
