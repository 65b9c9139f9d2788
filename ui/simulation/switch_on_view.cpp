#include "ui/simulation/switch_on_view.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>

#include "ui/simulation/time_chart.h"
#include "wording/simulation_words.h"

namespace dorvantel {
namespace {

// About 1000 points per curve are plenty on screen, however long the run.
constexpr std::size_t kPlottedPoints = 1000;

QList<QPointF> Points(const std::vector<double>& time_s, const std::vector<double>& values) {
  QList<QPointF> points;
  const std::size_t stride = std::max<std::size_t>(1, time_s.size() / kPlottedPoints);
  for (std::size_t k = 0; k < time_s.size(); k += stride) points.append({time_s[k] * 1e3, values[k]});
  // The first peak is the first sample: always in.
  return points;
}

}  // namespace

SwitchOnView::SwitchOnView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("switchOn"));
  voltage_ = new QLineSeries;
  // Short names: the legend shares the tab's width with the figures.
  voltage_->setName(tr("Выход, В"));
  current_ = new QLineSeries;
  current_->setName(tr("Ток диодов, А"));
  limitedCurrent_ = new QLineSeries;
  limitedCurrent_->setName(tr("С термистором, А"));
  QPen dashed = limitedCurrent_->pen();
  dashed.setStyle(Qt::DashLine);
  limitedCurrent_->setPen(dashed);
  const TimeChart chart =
      MakeTimeChart(tr("Время от включения, мс"), {voltage_}, {current_, limitedCurrent_}, {240, 260});
  chart_ = chart.chart;
  chartView_ = chart.view;
  timeAxis_ = chart.timeAxis;
  voltageAxis_ = chart.voltageAxis;
  currentAxis_ = chart.currentAxis;

  table_ = new QTableWidget(0, 2);
  table_->setObjectName(QStringLiteral("switchOnFigures"));
  table_->horizontalHeader()->hide();
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setWordWrap(false);
  // Every row and both columns whole: the plot takes what is left.
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(chartView_, 1);
  layout->addWidget(table_);
}

void SwitchOnView::setSwitchOn(const simulation::SwitchOn& s, std::optional<double> surge_A, char separator) {
  const simulation::Waveform& w = s.bare.waveform;
  voltage_->replace(Points(w.time_s, w.output_V));
  current_->replace(Points(w.time_s, w.diode_A));
  double end_s = w.time_s.empty() ? 0 : w.time_s.back();
  if (s.with_ntc) {
    limitedCurrent_->replace(Points(s.with_ntc->waveform.time_s, s.with_ntc->waveform.diode_A));
    end_s = std::max(end_s, s.with_ntc->waveform.time_s.back());
  } else {
    limitedCurrent_->clear();
  }
  limitedCurrent_->setVisible(s.with_ntc.has_value());
  timeAxis_->setRange(0, std::max(1.0, end_s * 1e3));
  const double highest_V = w.output_V.empty() ? 1.0 : *std::max_element(w.output_V.begin(), w.output_V.end());
  voltageAxis_->setRange(0, std::max(1.0, highest_V * 1.1));
  voltageAxis_->applyNiceNumbers();
  currentAxis_->setRange(0, std::max(0.1, s.bare.peak_A * 1.1));
  currentAxis_->applyNiceNumbers();

  const std::vector<words::SwitchOnRow> rows = words::SwitchOnRows(s, surge_A, separator);
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < table_->rowCount(); ++i) {
    table_->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(rows[i].name)));
    table_->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(rows[i].text)));
  }
  table_->resizeColumnsToContents();
  table_->updateGeometry();
}

}  // namespace dorvantel
