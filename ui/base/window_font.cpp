#include "ui/base/window_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace dorvantel {
namespace {

const QString kWindowFamily = QStringLiteral("MS Sans Serif");
const QString kFallbackFamily = QStringLiteral("DejaVu Sans");
// Scalable, and within a few pixels of the bitmap face's widths at both
// sizes.
const QString kScalableFamily = QStringLiteral("Liberation Sans");
const QString kBitmapFaceFile = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");

}  // namespace

void RegisterWindowFonts() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // The bitmap face has the one 11-pixel strike: on a scaled screen (192 dpi,
  // QT_SCALE_FACTOR=2) it would stay small between scaled spacing, so a
  // scalable face stands in there.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const bool scaled = screen != nullptr && screen->devicePixelRatio() > 1.0;
  if (!scaled && QFile::exists(kBitmapFaceFile)) QFontDatabase::addApplicationFont(kBitmapFaceFile);
  // Used only when the face above is not there.
  QFont::insertSubstitutions(kWindowFamily, scaled ? QStringList{kScalableFamily, kFallbackFamily}
                                                   : QStringList{kFallbackFamily});
}

QFont WindowFont() {
  QFont font(kWindowFamily);
  font.setPixelSize(kWindowCharacterHeight);
  return font;
}

QFont SchematicFont() {
  QFont font(kScalableFamily);
  font.setPixelSize(kSchematicCharacterHeight);
  return font;
}

}  // namespace dorvantel
