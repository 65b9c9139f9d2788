#include "ui/widgets/schematic_caption.h"

#include "ui/base/window_font.h"

namespace dorvantel {

TSchematicCaption::TSchematicCaption(QWidget* parent) : TAutoLabel(parent) {
  setFont(SchematicFont());
  setCursor(Qt::PointingHandCursor);
}

void TSchematicCaption::setOpaque(bool on) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  setPalette(colours);
  setAutoFillBackground(on);
}

}  // namespace dorvantel
