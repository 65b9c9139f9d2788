#include "ui/about/about_fonts.h"

#include <QFont>
#include <QStringList>

namespace dorvantel {

void RegisterAboutFonts() {
  const QString arial = QStringLiteral("Arial");
  const QString liberation = QStringLiteral("Liberation Sans");
  if (!QFont::substitutes(arial).contains(liberation)) QFont::insertSubstitution(arial, liberation);
}

}  // namespace dorvantel
