#include "ui/base/display_check.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/base/command_line.h"
#include "wording/translate.h"

namespace dorvantel {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The variables that chose the display, as the user can check them.
std::string DisplaySettings() {
  std::string settings;
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
    const std::string value = Variable(name);
    if (value.empty()) continue;
    settings += (settings.empty() ? "" : ", ") + std::string(name) + "=" + value;
  }
  return settings;
}

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

std::vector<HeldMessage>& Held() {
  static std::vector<HeldMessage> held;
  return held;
}

QtMessageHandler previousHandler = nullptr;
// Translated before the application object is made: the handler runs while
// it is half made.
std::string cannotOpenPattern;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    Held().push_back({type, QByteArray(context.category), text});
    return;
  }
  // Qt would abort after this message: the platform plugin could not start.
  const std::string line = words::Fill(cannotOpenPattern, {kWindowProgramName, DisplaySettings()});
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  // The application object is half made: no destructor may run now.
  std::_Exit(kExitNoDisplay);
}

}  // namespace

std::optional<std::string> MissingDisplayMessage() {
  if (!Variable("DISPLAY").empty() || !Variable("WAYLAND_DISPLAY").empty() || !Variable("QT_QPA_PLATFORM").empty()) {
    return std::nullopt;
  }
  return words::Fill(words::translate("DisplayCheck",
                                      "%1: нет дисплея: окну программы нужен сеанс X11 или "
                                      "Wayland (не заданы DISPLAY и WAYLAND_DISPLAY)\n"),
                     {kWindowProgramName});
}

PlatformStartGuard::PlatformStartGuard() {
  cannotOpenPattern = words::translate("DisplayCheck",
                                       "%1: не удалось открыть дисплей (%2): окну программы "
                                       "нужен работающий сеанс X11 или Wayland\n");
  Held().clear();
  previousHandler = qInstallMessageHandler(HoldOrFail);
}

PlatformStartGuard::~PlatformStartGuard() {
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& message : Held()) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.isEmpty() ? "default" : message.category.constData());
    previousHandler(message.type, context, message.text);
  }
  Held().clear();
}

}  // namespace dorvantel
