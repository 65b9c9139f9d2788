#include "ui/base/command_line.h"

#include "ui/base/version.h"

namespace dorvantel {
namespace {

std::string HelpText() {
  const std::string name = kWindowProgramName;
  return "Использование: " + name + " [ПАРАМЕТР]\n"
         "\n"
         "Расчёт выпрямителя с мостом и сглаживающим конденсатором в окне: трансформатор,\n"
         "диоды и конденсатор для заданных выходного напряжения, тока нагрузки и амплитуды\n"
         "пульсаций. Те же расчёты из командной строки: dorvantel-report --help.\n"
         "\n"
         "Параметры:\n"
         "  -h, --help   показать эту справку и завершиться\n"
         "  --version    показать версию программы и завершиться\n"
         "\n"
         "Коды завершения: 0 — программа завершена; 1 — нет дисплея для окна;\n"
         "2 — ошибка в аргументах.\n";
}

CommandLineAnswer Refuse(const std::string& message) {
  CommandLineAnswer answer;
  answer.runWindow = false;
  answer.status = kExitBadArguments;
  const std::string name = kWindowProgramName;
  answer.standardError = name + ": " + message + "\nСправка: " + name + " --help\n";
  return answer;
}

CommandLineAnswer Answer(std::string text) {
  CommandLineAnswer answer;
  answer.runWindow = false;
  answer.standardOutput = std::move(text);
  return answer;
}

}  // namespace

CommandLineAnswer ReadCommandLine(const std::vector<std::string>& arguments) {
  bool help = false;
  bool version = false;
  // Every argument is checked first: a mistake anywhere is reported, even
  // next to --help.
  for (const std::string& argument : arguments) {
    const std::string quoted = "\"" + argument + "\"";
    if (argument == "-h" || argument == "--help") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument.size() > 1 && argument.front() == '-') {
      return Refuse(quoted + ": неизвестный параметр; допустимы -h/--help и --version");
    } else {
      return Refuse(quoted + ": лишний аргумент; программа работает в окне и аргументов не принимает");
    }
  }
  if (help) return Answer(HelpText());
  if (version) return Answer(std::string(kWindowProgramName) + " " + std::string(kVersion) + "\n");
  return {};
}

}  // namespace dorvantel
