#include "ui/base/file_type_words.h"

#include <cstring>

namespace dorvantel {
namespace {

struct Word {
  const char* english;
  const char* russian;
};

// QAbstractFileIconProvider::type() of Qt 6.
constexpr Word kWords[] = {
    {"Folder", "Папка"},
    {"Drive", "Диск"},
    {"Unknown", "Неизвестно"},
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
