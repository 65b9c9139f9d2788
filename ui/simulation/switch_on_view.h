#pragma once
// The simulation window's tab of the switch-on (simulation/switch_on.h): the
// output voltage and the diodes' current from the moment the mains is
// switched on at its peak with the capacitor empty, the current again with
// the suggested NTC thermistor in the loop, and the switch-on's figures
// beside the plot.
#include <QWidget>
#include <optional>

#include "simulation/switch_on.h"

class QChart;
class QChartView;
class QLineSeries;
class QTableWidget;
class QValueAxis;

namespace dorvantel {

class SwitchOnView : public QWidget {
  Q_OBJECT

 public:
  explicit SwitchOnView(QWidget* parent = nullptr);

  void setSwitchOn(const simulation::SwitchOn& switchOn, std::optional<double> diodeSurge_A, char separator);

  QChartView* chartView() const { return chartView_; }

 private:
  QChart* chart_;
  QChartView* chartView_;
  QLineSeries* voltage_;
  QLineSeries* current_;
  QLineSeries* limitedCurrent_;
  QValueAxis* timeAxis_;
  QValueAxis* voltageAxis_;
  QValueAxis* currentAxis_;
  QTableWidget* table_;
};

}  // namespace dorvantel
