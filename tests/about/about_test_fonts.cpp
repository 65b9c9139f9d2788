#include "about_test_fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace dorvantel::test {
namespace {

const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QString kBitmapFaceFile = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");

}  // namespace

void RegisterTestFonts() {
  if (QFile::exists(kBitmapFaceFile)) QFontDatabase::addApplicationFont(kBitmapFaceFile);
  QFont::insertSubstitution(kSansSerif, QStringLiteral("DejaVu Sans"));
}

bool BitmapSansSerifInUse() {
  QFont font(kSansSerif);
  font.setPixelSize(11);
  return QFontInfo(font).family() == kSansSerif;
}

}  // namespace dorvantel::test
