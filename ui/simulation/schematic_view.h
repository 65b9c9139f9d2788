#pragma once
// The simulated circuit, drawn: the schematic that the simulation describes
// (simulation/schematic.h) painted with QPainter, whatever its rectifier and
// filter, each part with its values as a caption.
#include <QFontMetricsF>
#include <QStringList>
#include <QWidget>
#include <array>

#include "simulation/schematic.h"

namespace dorvantel {

class SchematicView : public QWidget {
  Q_OBJECT

 public:
  explicit SchematicView(QWidget* parent = nullptr);

  // `separator` is the decimal separator of the captions' numbers.
  void setSchematic(simulation::Schematic schematic, char separator);
  const simulation::Schematic& schematic() const { return schematic_; }

  // What the last paint drew, for the tests.
  struct Drawn {
    std::array<int, simulation::kSymbolCount> symbols{};  // by simulation::Symbol
    int grounds = 0;
    int junctions = 0;
    QStringList captions;
    double unit = 0;  // pixels per grid unit
    QRectF extent;    // the drawing and its captions, in the widget
    int count(simulation::Symbol symbol) const { return symbols[static_cast<std::size_t>(symbol)]; }
  };
  const Drawn& drawn() const { return drawn_; }
  // Where a point of the drawing lies in the widget, as the last paint put it.
  QPointF pixelOf(simulation::Point point) const;

  QSize sizeHint() const override;
  // The grid closed up as far as it goes.
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QStringList captionLines(const simulation::SchematicPart& part) const;
  // What the drawing and its captions cover, in pixels from the grid's origin.
  QRectF extent(const QFontMetricsF& metrics, double unit) const;
  // The largest grid unit at which the whole drawing fits the widget.
  double unitToFit(const QFontMetricsF& metrics) const;
  QString quantityText(const simulation::PartValue& value) const;

  simulation::Schematic schematic_;
  char separator_ = '.';
  Drawn drawn_;
  QPointF origin_;  // the grid's (0, 0) in the widget
};

}  // namespace dorvantel
