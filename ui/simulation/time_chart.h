#pragma once
// The simulation window's plots against time: voltages on the left axis,
// currents on the right, the legend below, in a scalable face. The steady
// state's tab and the switch-on's tab are both one of these.
#include <QList>
#include <QSize>
#include <QString>

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace dorvantel {

struct TimeChart {
  QChart* chart;
  QChartView* view;
  QValueAxis* timeAxis;     // in milliseconds
  QValueAxis* voltageAxis;  // in volts, left
  QValueAxis* currentAxis;  // in amperes, right
};

// A chart of the given series, in the legend in the order given (voltages
// first); the view owns the chart, and the chart the series and axes.
TimeChart MakeTimeChart(const QString& timeTitle, const QList<QLineSeries*>& voltages,
                        const QList<QLineSeries*>& currents, QSize minimumSize);

}  // namespace dorvantel
