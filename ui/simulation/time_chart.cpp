#include "ui/simulation/time_chart.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLineSeries>
#include <QValueAxis>

namespace dorvantel {

TimeChart MakeTimeChart(const QString& timeTitle, const QList<QLineSeries*>& voltages,
                        const QList<QLineSeries*>& currents, QSize minimumSize) {
  TimeChart made{};
  made.chart = new QChart;
  made.chart->legend()->setAlignment(Qt::AlignBottom);
  made.timeAxis = new QValueAxis;
  made.timeAxis->setTitleText(timeTitle);
  made.timeAxis->setLabelFormat(QStringLiteral("%.0f"));
  made.voltageAxis = new QValueAxis;
  made.voltageAxis->setTitleText(QCoreApplication::translate("TimeChart", "Напряжение, В"));
  made.currentAxis = new QValueAxis;
  made.currentAxis->setTitleText(QCoreApplication::translate("TimeChart", "Ток, А"));
  // The program's bitmap face cannot be turned on its side: the vertical
  // axes' titles need a scalable one.
  const QFont scalable(QStringLiteral("DejaVu Sans"), 8);
  for (QValueAxis* axis : {made.timeAxis, made.voltageAxis, made.currentAxis}) {
    axis->setTitleFont(scalable);
    axis->setLabelsFont(scalable);
  }
  made.chart->legend()->setFont(scalable);
  made.chart->addAxis(made.timeAxis, Qt::AlignBottom);
  made.chart->addAxis(made.voltageAxis, Qt::AlignLeft);
  made.chart->addAxis(made.currentAxis, Qt::AlignRight);
  const auto attach = [&](const QList<QLineSeries*>& series, QValueAxis* valueAxis) {
    for (QLineSeries* one : series) {
      made.chart->addSeries(one);
      one->attachAxis(made.timeAxis);
      one->attachAxis(valueAxis);
    }
  };
  attach(voltages, made.voltageAxis);
  attach(currents, made.currentAxis);
  made.view = new QChartView(made.chart);
  made.view->setRenderHint(QPainter::Antialiasing);
  made.view->setMinimumSize(minimumSize);
  return made;
}

}  // namespace dorvantel
