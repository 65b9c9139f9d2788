#pragma once
// The words that Qt's file dialog writes into its "Тип" column for what is
// not a file ("Folder", "Drive", "Unknown"): Qt's Russian catalogue
// (qt6-translations-l10n) has no entries for them, so they would stay
// English beside the Russian type names of files, which come from
// shared-mime-info. Installed after Qt's own catalogue, this fills the gap.
#include <QTranslator>

namespace dorvantel {

class FileTypeWords : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }
};

}  // namespace dorvantel
