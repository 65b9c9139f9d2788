#include "ui/window_font.h"

#include <QFile>
#include <QFontDatabase>

namespace dorvantel {
namespace {

const QString kWindowFamily = QStringLiteral("MS Sans Serif");
const QString kFallbackFamily = QStringLiteral("DejaVu Sans");
const QString kBitmapFaceFile = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");

}  // namespace

void RegisterWindowFonts() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  if (QFile::exists(kBitmapFaceFile)) QFontDatabase::addApplicationFont(kBitmapFaceFile);
  // Used only when the face above is not there.
  QFont::insertSubstitution(kWindowFamily, kFallbackFamily);
}

QFont WindowFont() {
  QFont font(kWindowFamily);
  font.setPixelSize(kWindowCharacterHeight);
  return font;
}

QFont SchematicFont() {
  QFont font(kFallbackFamily);
  font.setPixelSize(kSchematicCharacterHeight);
  return font;
}

}  // namespace dorvantel
