#pragma once
// A caption written onto the schematic: larger characters, the hand cursor,
// either a black box behind the text or none (the picture shows through).
// A click does nothing.
#include "ui/widgets/auto_label.h"

namespace dorvantel {

class TSchematicCaption : public TAutoLabel {
  Q_OBJECT
  Q_PROPERTY(bool opaque READ opaque WRITE setOpaque)

 public:
  explicit TSchematicCaption(QWidget* parent = nullptr);

  bool opaque() const { return autoFillBackground(); }
  void setOpaque(bool on);
};

}  // namespace dorvantel
