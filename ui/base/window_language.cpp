#include "ui/base/window_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "ui/base/file_type_words.h"
#include "wording/translate.h"
#include "wording/translation_file.h"

namespace dorvantel {
namespace {

words::Language spoken = words::Language::Russian;
// What was installed for the language spoken, removed when it changes.
std::vector<QTranslator*> installed;

// The words of wording/ take Qt's translation, as the window's own texts do.
std::string TranslateWords(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

void Install(QCoreApplication& application, QTranslator* translator) {
  // The application owns it, so that it goes with the application.
  translator->setParent(&application);
  application.installTranslator(translator);
  installed.push_back(translator);
}

}  // namespace

words::Language SpeakWindowLanguage(QCoreApplication& application, words::Language language,
                                    const std::vector<std::filesystem::path>& folders) {
  for (QTranslator* translator : installed) {
    application.removeTranslator(translator);
    delete translator;
  }
  installed.clear();
  if (language != words::Language::Russian) {
    auto ours = std::make_unique<QTranslator>();
    const std::optional<std::filesystem::path> file = words::FindTranslationFile(language, folders);
    if (!file || !ours->load(QFile::decodeName(file->c_str()))) language = words::Language::Russian;
    if (language != words::Language::Russian) Install(application, ours.release());
  }
  spoken = language;
  const std::string_view code = words::LanguageCode(language);
  application.setProperty(kLanguageProperty, QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
  if (language == words::Language::English) {
    // Qt's own texts are English as they are.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    words::InstallTranslator(TranslateWords, words::LanguageCode(language));
    return language;
  }
  // The program speaks Russian whatever the desktop's language: Qt's own
  // texts too (the save dialog, the buttons of the message boxes).
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  auto* qtTexts = new QTranslator;
  if (qtTexts->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    Install(application, qtTexts);
  } else {
    delete qtTexts;
  }
  Install(application, new FileTypeWords);
  words::InstallTranslator(TranslateWords);
  return language;
}

words::Language WindowLanguage() { return spoken; }

QString HelpDocument() {
  const std::string_view document = words::HelpDocumentOf(spoken);
  return QString::fromUtf8(document.data(), static_cast<qsizetype>(document.size()));
}

}  // namespace dorvantel
