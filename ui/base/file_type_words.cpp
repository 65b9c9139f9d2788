#include "ui/base/file_type_words.h"

#include <cstring>

namespace dorvantel {
namespace {

struct Word {
  const char* english;
  const char* russian;
};

// QAbstractFileIconProvider::type() of Qt 6. The program's own words for
// them are marked for its translation, and shown as they are: they complete
// Qt's Russian catalogue, whatever the program's translation says.
constexpr Word kWords[] = {
    {"Folder", QT_TRANSLATE_NOOP("FileTypeWords", "Папка")},
    {"Drive", QT_TRANSLATE_NOOP("FileTypeWords", "Диск")},
    {"Unknown", QT_TRANSLATE_NOOP("FileTypeWords", "Неизвестно")},
};

}  // namespace

QString FileTypeWords::translate(const char* context, const char* sourceText, const char*, int) const {
  if (context == nullptr || sourceText == nullptr || std::strcmp(context, "QAbstractFileIconProvider") != 0) return {};
  for (const Word& word : kWords) {
    if (std::strcmp(sourceText, word.english) == 0) return QString::fromUtf8(word.russian);
  }
  return {};
}

}  // namespace dorvantel
