/*
 * Starts the report program for the tests in two ways and reads and writes their files. The
 * blocking way goes through QProcess and returns exit code and both output streams; the background
 * way uses fork and exec and hands back a process id, which the caller must later pass to the
 * waiting function. Both drop the inherited locale variables, so results do not depend on the
 * machine's language. Failures of the run or of a file are thrown as exceptions.
 */
#include "run_report.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace dorvantel::testing {

QString ReportProgram() { return QStringLiteral(DORVANTEL_REPORT_PROGRAM); }

ReportRun RunReport(const QStringList& arguments, const QString& workingFolder, const Environment& env) {
  return RunProgram(ReportProgram(), arguments, workingFolder, env);
}

ReportRun RunProgram(const QString& program, const QStringList& arguments, const QString& workingFolder,
                     const Environment& env) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Cleared before the caller's changes are applied, so a test's own LC_ALL survives.
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE", "LC_MESSAGES"}) environment.remove(name);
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
  // False after 60 seconds and also when the program could not be started; a crash is caught by
  // the exit status. A nonzero exit code is not an error here, as tests of refusals expect one.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
    throw std::runtime_error("dorvantel-report did not finish: " + process.errorString().toStdString());
  }
  ReportRun run;
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

pid_t StartReport(const QStringList& arguments, const std::function<void()>& prepare) {
  // Everything the child needs is made before fork(): it may not allocate.
  std::vector<std::string> words{ReportProgram().toStdString()};
  for (const QString& argument : arguments) words.push_back(argument.toStdString());
  std::vector<char*> argv;
  // These pointers lead into the strings of words, so words must not grow or change from here
  // until exec.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text = *variable;
    // The "=" keeps the match to whole names, so a variable that merely begins with LANG stays.
    if (text.starts_with("LC_ALL=") || text.starts_with("LC_NUMERIC=") || text.starts_with("LANG=") ||
        text.starts_with("LANGUAGE=") || text.starts_with("LC_MESSAGES="))
      continue;
    variables.push_back(text);
  }
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (child == 0) {
    // Ignored signals stay ignored across exec, so they are reset here. The calls for SIGKILL and
    // SIGSTOP simply fail.
    for (int signal = 1; signal < NSIG; ++signal) ::signal(signal, SIG_DFL);
    // The blocked-signal mask is inherited through exec as well.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, STDIN_FILENO);
    // Runs last, so it can override the standard input and signal actions set above. If exec then
    // fails, _exit ends the child with 127 without running the test program's exit handlers.
    if (prepare) prepare();
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  return child;
}

int WaitForReport(pid_t run) {
  int status = 0;
  // A signal handled by the test can interrupt the wait, which is then repeated.
  while (::waitpid(run, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
  }
  // This is the raw status: an exit code has to be taken out with WEXITSTATUS.
  return status;
}

QString FixturePath(const QString& name) { return QStringLiteral(DORVANTEL_CLI_FIXTURES "/") + name; }

std::string ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  return file.readAll().toStdString();
}

void WriteBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  // A short write counts as a failure, so a test does not go on with a truncated file.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                                              static_cast<qint64>(bytes.size())) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

}  // namespace dorvantel::testing
