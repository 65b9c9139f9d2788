#include "ui/application.h"

#include "platform/font_configuration.h"
#include "ui/base/failure_report.h"
#include "ui/base/window_font.h"
#include "ui/base/window_language.h"
#include "ui/base/window_style.h"
#include "wording/translation_file.h"

namespace dorvantel {

DorvantelApplication::DorvantelApplication(int& argc, char** argv, FontConfigurationLoad* fontConfiguration,
                                           words::Language language)
    : QApplication(argc, argv) {
  // No display name: Qt would append it to the title of every window on
  // X11 ("Dorvantel — Dorvantel 1.0"), and each window shows exactly its own.
  setApplicationName(QStringLiteral("Dorvantel"));
  // The desktop entry, by which a desktop matches the windows to it and takes
  // its icon from the theme at the size it draws: on Wayland through the
  // windows' application id; on X11 the entry names the windows' class,
  // "Dorvantel" after the application name.
  setDesktopFileName(QStringLiteral("dorvantel"));
  // The translation lies in the program's data folder, beside the catalog.
  SpeakWindowLanguage(*this, language, words::TranslationFolders());
  setStyle(new WindowStyle);
  if (fontConfiguration != nullptr) fontConfiguration->wait();
  RegisterWindowFonts();
  setFont(WindowFont());
  // Typing into the diode list searches on while the keys come less than
  // 500 ms apart.
  setKeyboardInputInterval(500);
  // Only an end request ends the program: Exit, closing the main window, or a
  // fatal catalog error.
  setQuitOnLastWindowClosed(false);
}

bool DorvantelApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowFailure(StopBoxesOf(receiver), std::current_exception());
    return false;
  }
}

}  // namespace dorvantel
