#include "ui/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/font_configuration.h"
#include "ui/base/failure_report.h"
#include "ui/base/file_type_words.h"
#include "ui/base/window_font.h"
#include "ui/base/window_style.h"
#include "wording/translate.h"

namespace dorvantel {
namespace {

// The words of wording/ take Qt's translation, as the window's own texts do.
std::string TranslateWords(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

DorvantelApplication::DorvantelApplication(int& argc, char** argv, FontConfigurationLoad* fontConfiguration)
    : QApplication(argc, argv) {
  // No display name: Qt would append it to the title of every window on
  // X11 ("Dorvantel — Dorvantel 1.0"), and each window shows exactly its own.
  setApplicationName(QStringLiteral("Dorvantel"));
  // The desktop entry, by which a desktop matches the windows to it and takes
  // its icon from the theme at the size it draws: on Wayland through the
  // windows' application id; on X11 the entry names the windows' class,
  // "Dorvantel" after the application name.
  setDesktopFileName(QStringLiteral("dorvantel"));
  // The program speaks Russian whatever the desktop's language: Qt's own
  // texts too (the save dialog, the buttons of the message boxes).
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  auto* qtTexts = new QTranslator(this);
  if (qtTexts->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(qtTexts);
  }
  installTranslator(new FileTypeWords(this));
  words::InstallTranslator(TranslateWords);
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
