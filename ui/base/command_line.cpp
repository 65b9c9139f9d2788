#include "ui/base/command_line.h"

#include "ui/base/version.h"
#include "wording/language.h"
#include "wording/translate.h"

namespace dorvantel {
namespace {

// The texts are filled by words::Fill, which puts the arguments in as the
// bytes they are, whatever their encoding. They pass through words::translate,
// which the program's entry has given the language's translation: the
// application object, and Qt's translation with it, comes only after them.

std::string HelpText() {
  return words::Fill(words::translate("CommandLine",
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
                                      "  --lang LANG  язык окна: ru или en (по умолчанию — язык рабочего стола)\n"
                                      "  --version    показать версию программы и завершиться\n"
                                      "\n"
                                      "Коды завершения: 0 — программа завершена; 1 — нет дисплея для окна;\n"
                                      "2 — ошибка в аргументах.\n"),
                     {kWindowProgramName});
}

CommandLineAnswer Refuse(const std::string& message) {
  CommandLineAnswer answer;
  answer.runWindow = false;
  answer.status = kExitBadArguments;
  answer.standardError =
      words::Fill(words::translate("CommandLine", "%1: %2\nСправка: %1 --help\n"), {kWindowProgramName, message});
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
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const std::string quoted = "\"" + argument + "\"";
    if (argument == "-h" || argument == "--help") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument == "--lang" || argument.starts_with("--lang=")) {
      // The language itself was taken by the entry (words::ProgramLanguage).
      const bool separate = argument == "--lang";
      if (separate && i + 1 == arguments.size()) {
        return Refuse(words::Fill(words::translate("CommandLine", "%1: не задан язык: ru или en"), {"--lang"}));
      }
      const std::string code = separate ? arguments[++i] : argument.substr(7);
      if (!words::LanguageOfCode(code)) {
        return Refuse(
            words::Fill(words::translate("CommandLine", "%1: \"%2\" — язык задаётся как ru или en"), {"--lang", code}));
      }
    } else if (argument.size() > 1 && argument.front() == '-') {
      return Refuse(words::Fill(
          words::translate("CommandLine", "%1: неизвестный параметр; допустимы -h/--help, --lang и --version"),
          {quoted}));
    } else {
      return Refuse(words::Fill(
          words::translate("CommandLine", "%1: лишний аргумент; программа работает в окне и аргументов не принимает"),
          {quoted}));
    }
  }
  if (help) return Answer(HelpText());
  if (version) return Answer(std::string(kWindowProgramName) + " " + std::string(kVersion) + "\n");
  return {};
}

}  // namespace dorvantel
