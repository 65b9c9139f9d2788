#include "ui/base/command_line.h"

#include <QCoreApplication>

#include "ui/base/version.h"
#include "wording/translate.h"

namespace dorvantel {
namespace {

// The texts are filled by words::Fill, which puts the arguments in as the
// bytes they are, whatever their encoding.

std::string HelpText() {
  return words::Fill(QCoreApplication::translate("CommandLine",
                                               "Использование: %1 [ПАРАМЕТР]\n"
                                               "\n"
                                               "Расчёт выпрямителя с мостом и сглаживающим конденсатором в окне: "
                                               "трансформатор,\n"
                                               "диоды и конденсатор для заданных выходного напряжения, тока нагрузки "
                                               "и амплитуды\n"
                                               "пульсаций. Те же расчёты из командной строки: dorvantel-report --help.\n"
                                               "\n"
                                               "Параметры:\n"
                                               "  -h, --help   показать эту справку и завершиться\n"
                                               "  --version    показать версию программы и завершиться\n"
                                               "\n"
                                               "Коды завершения: 0 — программа завершена; 1 — нет дисплея для окна;\n"
                                               "2 — ошибка в аргументах.\n")
                         .toStdString(),
                     {kWindowProgramName});
}

CommandLineAnswer Refuse(const std::string& message) {
  CommandLineAnswer answer;
  answer.runWindow = false;
  answer.status = kExitBadArguments;
  answer.standardError =
      words::Fill(QCoreApplication::translate("CommandLine", "%1: %2\nСправка: %1 --help\n").toStdString(),
                  {kWindowProgramName, message});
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
      return Refuse(words::Fill(
          QCoreApplication::translate("CommandLine", "%1: неизвестный параметр; допустимы -h/--help и --version")
              .toStdString(),
          {quoted}));
    } else {
      return Refuse(words::Fill(QCoreApplication::translate(
                                    "CommandLine", "%1: лишний аргумент; программа работает в окне и аргументов не принимает")
                                    .toStdString(),
                                {quoted}));
    }
  }
  if (help) return Answer(HelpText());
  if (version) return Answer(std::string(kWindowProgramName) + " " + std::string(kVersion) + "\n");
  return {};
}

}  // namespace dorvantel
