#include "ui/simulation/schematic_view.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/number_text.h"

namespace dorvantel {
namespace {

using simulation::Point;
using simulation::Side;
using simulation::Symbol;

// Pixels per grid unit: a diode of the bridge, one unit's diagonal, is then
// long enough for its symbol and a lead each side. Where the window has less
// room (the widest drawings on a 1024-pixel screen) the grid closes up to
// kSmallestUnit; the symbols and the captions keep their size.
constexpr double kUnit = 34;
constexpr double kSmallestUnit = 26;
// Between a part's axis and its caption: the symbol's half width and a
// little more.
double CaptionGap(Symbol symbol) { return symbol == Symbol::Winding ? 24 : 16; }
constexpr double kPadding = 6;
// The ground mark: its lead and its three bars, below the point.
constexpr double kGroundDepth = 16;

QPointF Pixel(Point p, double unit) { return {p.x * unit, p.y * unit}; }
QPointF Middle(const simulation::SchematicPart& part, double unit) {
  return (Pixel(part.from, unit) + Pixel(part.to, unit)) / 2;
}

// The block of `lines` standing on `side` of `at`, `gap` pixels off.
QRectF CaptionRect(const QFontMetricsF& metrics, const QStringList& lines, QPointF at, Side side, double gap) {
  double width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const double height = metrics.height() * lines.size();
  switch (side) {
    case Side::Left:
      return {at.x() - gap - width, at.y() - height / 2, width, height};
    case Side::Right:
      return {at.x() + gap, at.y() - height / 2, width, height};
    case Side::Above:
      return {at.x() - width / 2, at.y() - gap - height, width, height};
    case Side::Below:
      return {at.x() - width / 2, at.y() + gap, width, height};
  }
  return {};
}

Qt::Alignment CaptionAlignment(Side side) {
  switch (side) {
    case Side::Left:
      return Qt::AlignRight | Qt::AlignVCenter;
    case Side::Right:
      return Qt::AlignLeft | Qt::AlignVCenter;
    default:
      return Qt::AlignHCenter | Qt::AlignVCenter;
  }
}

// The symbol between x = 0 and x = length on the painter's axis, leads
// included; y points to the axis' right.
void DrawSymbol(QPainter& p, Symbol symbol, double length) {
  const double middle = length / 2;
  auto leads = [&](double half) {
    p.drawLine(QPointF(0, 0), QPointF(middle - half, 0));
    p.drawLine(QPointF(middle + half, 0), QPointF(length, 0));
  };
  // Four turns bulging to the axis' left, with their leads; returns the
  // turns' length.
  auto turns = [&] {
    const double body = std::min(length - 8, 48.0);
    const double turn = body / 4;
    const double start = middle - body / 2;
    leads(body / 2);
    QPainterPath path(QPointF(start, 0));
    for (int i = 0; i < 4; ++i) path.arcTo(QRectF(start + i * turn, -turn / 2, turn, turn), 180, -180);
    p.drawPath(path);
    return body;
  };
  switch (symbol) {
    case Symbol::Resistor:
      leads(13);
      p.drawRect(QRectF(middle - 13, -5, 26, 10));
      break;
    case Symbol::Diode: {
      leads(7);
      const QPointF triangle[] = {{middle - 7, -8}, {middle - 7, 8}, {middle + 7, 0}};
      p.drawPolygon(triangle, 3);
      p.drawLine(QPointF(middle + 7, -8), QPointF(middle + 7, 8));
      break;
    }
    case Symbol::Capacitor:
      leads(3);
      p.drawLine(QPointF(middle - 3, -11), QPointF(middle - 3, 11));
      p.drawLine(QPointF(middle + 3, -11), QPointF(middle + 3, 11));
      // The positive plate is the first; its mark beside it on the axis'
      // right: left of a capacitor drawn downwards, away from its caption.
      p.drawLine(QPointF(middle - 11, 12), QPointF(middle - 11, 6));
      p.drawLine(QPointF(middle - 14, 9), QPointF(middle - 8, 9));
      break;
    case Symbol::Inductor:
      // No core: a choke drawn along the top has its turns upwards, away
      // from the wire below.
      turns();
      break;
    case Symbol::Winding: {
      // The core along the axis' right.
      const double body = turns();
      const double start = middle - body / 2, core = body / 8;
      p.drawLine(QPointF(start, core + 4), QPointF(start + body, core + 4));
      p.drawLine(QPointF(start, core + 7), QPointF(start + body, core + 7));
      break;
    }
  }
}

}  // namespace

SchematicView::SchematicView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("schematic"));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SchematicView::setSchematic(simulation::Schematic schematic, char separator) {
  schematic_ = std::move(schematic);
  separator_ = separator;
  updateGeometry();
  update();
}

QString SchematicView::quantityText(const simulation::PartValue& value) const {
  const auto fixed = [&](int decimals) {
    return QString::fromStdString(FixedText(static_cast<Extended>(value.value), decimals, separator_));
  };
  const auto general = [&] { return QString::fromStdString(GeneralText(value.value, separator_)); };
  switch (value.quantity) {
    case simulation::Quantity::RmsVolts:
      return tr("%1 В").arg(fixed(2));
    case simulation::Quantity::Ohms:
      if (std::isinf(value.value)) return tr("∞ Ом");
      return tr("%1 Ом").arg(fixed(value.value < 1 ? 3 : 2));
    case simulation::Quantity::Microfarads:
      return tr("%1 мкФ").arg(general());
    case simulation::Quantity::Hertz:
      return tr("%1 Гц").arg(general());
    case simulation::Quantity::Millihenries:
      return tr("%1 мГн").arg(general());
  }
  return {};
}

QStringList SchematicView::captionLines(const simulation::SchematicPart& part) const {
  QStringList lines;
  for (const simulation::PartValue& value : part.values) lines << quantityText(value);
  if (lines.isEmpty()) return lines;
  switch (part.role) {
    case simulation::PartRole::Secondary:
      // The EMF, then the winding's resistance.
      if (lines.size() > 1) lines[1] = tr("обмотка %1").arg(lines[1]);
      break;
    case simulation::PartRole::Esr:
      lines[0] = tr("ESR %1").arg(lines[0]);
      break;
    case simulation::PartRole::Capacitor:
      lines[0] = tr("C %1").arg(lines[0]);
      break;
    case simulation::PartRole::FilterResistor:
      lines[0] = tr("Rф %1").arg(lines[0]);
      break;
    case simulation::PartRole::Choke:
      // The inductance, then the winding's resistance.
      lines[0] = tr("L %1").arg(lines[0]);
      break;
    case simulation::PartRole::Load:
      lines[0] = tr("Rн %1").arg(lines[0]);
      break;
    case simulation::PartRole::Diode:
      break;
  }
  return lines;
}

QRectF SchematicView::extent(const QFontMetricsF& metrics, double unit) const {
  // The drawing and every caption, in pixels from the grid's origin.
  QRectF all(QPointF(0, 0), Pixel({schematic_.width, schematic_.height}, unit) + QPointF(0, kGroundDepth));
  for (const simulation::SchematicPart& part : schematic_.parts) {
    all |= CaptionRect(metrics, captionLines(part), Middle(part, unit), part.caption_side, CaptionGap(part.symbol));
  }
  for (const simulation::SchematicLabel& label : schematic_.labels) {
    all |= CaptionRect(metrics, {QString::fromStdString(label.text)}, Pixel(label.at, unit), label.side, 0);
  }
  return all.adjusted(-kPadding, -kPadding, kPadding, kPadding);
}

double SchematicView::unitToFit(const QFontMetricsF& metrics) const {
  // The extent grows with the unit: the largest whole pixel that fits, else
  // the smallest unit (the layout gives at least its size).
  for (double unit = kUnit; unit > kSmallestUnit; unit -= 1) {
    const QSizeF needed = extent(metrics, unit).size();
    if (needed.width() <= width() && needed.height() <= height()) return unit;
  }
  return kSmallestUnit;
}

QPointF SchematicView::pixelOf(simulation::Point point) const { return origin_ + Pixel(point, drawn_.unit); }

QSize SchematicView::sizeHint() const { return extent(QFontMetricsF(font()), kUnit).toAlignedRect().size(); }

QSize SchematicView::minimumSizeHint() const {
  return extent(QFontMetricsF(font()), kSmallestUnit).toAlignedRect().size();
}

void SchematicView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), palette().base());
  drawn_ = {};

  // Centred, captions and all.
  const QFontMetricsF metrics(font());
  const double unit = unitToFit(metrics);
  drawn_.unit = unit;
  const QRectF all = extent(metrics, unit);
  origin_ = QPointF(width() - all.width(), height() - all.height()) / 2 - all.topLeft();
  drawn_.extent = all.translated(origin_);
  p.translate(origin_);

  const QColor ink = palette().color(QPalette::Text);
  p.setPen(QPen(ink, 1.2));
  p.setBrush(Qt::NoBrush);
  for (const std::vector<Point>& wire : schematic_.wires) {
    QPolygonF line;
    for (Point point : wire) line << Pixel(point, unit);
    p.drawPolyline(line);
  }
  for (const simulation::SchematicPart& part : schematic_.parts) {
    const QPointF from = Pixel(part.from, unit), to = Pixel(part.to, unit);
    const QPointF along = to - from;
    p.save();
    p.translate(from);
    p.rotate(std::atan2(along.y(), along.x()) * 180 / M_PI);
    DrawSymbol(p, part.symbol, std::hypot(along.x(), along.y()));
    p.restore();
    ++drawn_.symbols[static_cast<std::size_t>(part.symbol)];
  }
  for (Point point : schematic_.grounds) {
    const QPointF at = Pixel(point, unit);
    p.drawLine(at, at + QPointF(0, 6));
    for (const auto& [depth, half] : {std::pair{6.0, 11.0}, std::pair{10.0, 7.0}, std::pair{14.0, 3.0}}) {
      p.drawLine(at + QPointF(-half, depth), at + QPointF(half, depth));
    }
    ++drawn_.grounds;
  }
  p.setBrush(ink);
  for (Point point : schematic_.junctions) {
    p.drawEllipse(Pixel(point, unit), 3, 3);
    ++drawn_.junctions;
  }

  const auto caption = [&](const QStringList& lines, QPointF at, Side side, double gap) {
    const QRectF block = CaptionRect(metrics, lines, at, side, gap);
    for (int i = 0; i < lines.size(); ++i) {
      const QRectF line(block.left(), block.top() + i * metrics.height(), block.width(), metrics.height());
      p.drawText(line, static_cast<int>(CaptionAlignment(side)), lines[i]);
    }
    drawn_.captions << lines;
  };
  for (const simulation::SchematicPart& part : schematic_.parts) {
    const QStringList lines = captionLines(part);
    if (!lines.isEmpty()) caption(lines, Middle(part, unit), part.caption_side, CaptionGap(part.symbol));
  }
  for (const simulation::SchematicLabel& label : schematic_.labels) {
    caption({QString::fromStdString(label.text)}, Pixel(label.at, unit), label.side, 0);
  }
}

}  // namespace dorvantel
