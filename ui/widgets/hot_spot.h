#pragma once
// An invisible area over the schematic that names a part of the circuit in
// its tool-tip and shows the hand cursor. It draws nothing; a click does
// nothing.
#include <QWidget>

namespace dorvantel {

class THotSpot : public QWidget {
  Q_OBJECT

 public:
  explicit THotSpot(QWidget* parent = nullptr);
};

}  // namespace dorvantel
