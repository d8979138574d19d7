#pragma once
// The chart as a Qt widget that needs nothing but its parent: it owns a TVexplot and hosts it as
// TControlWidget does, and publishes the settings Qt Designer shows in its property editor (the same
// as the Quick item's).  Everything else is reached through chart().
#include <QSize>
#include <QString>
#include <memory>

#include "zevo/QtExport.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/qt/ControlWidget.h"
#include "zevo/qt/detail/ChartProperties.h"

namespace zevo {

class ZEVO_QT_EXPORT TChartWidget : public TControlWidget, public detail::TChartProperties<TChartWidget> {
  Q_OBJECT
  // caption, quality (TChartWidget::Exact, TChartWidget::Smooth), mouseAction, wheelZoom and layer 1's
  // xMin, xMax, yMin, yMax, xLogarithmic and yLogarithmic, with their change signals
  // (detail/ChartProperties.h).
  ZEVO_CHART_PROPERTIES

 public:
  explicit TChartWidget(QWidget* parent = nullptr);
  ~TChartWidget() override;

  // The hosted chart.  The widget uses the chart's OnZoomPan to report range changes; a program that
  // sets its own handler still gets the range signals after every mouse and key event.
  TVexplot& chart() { return *FChart; }
  const TVexplot& chart() const { return *FChart; }

  // New ranges for a layer (1..16) and the layers joined to it; ranges the chart refuses leave a
  // warning.
  void setRange(int layer, double xLow, double xHigh, double yLow, double yHigh);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;

 private:
  // The chart exists before the widget that hosts it.
  TChartWidget(std::unique_ptr<TVexplot> chart, QWidget* parent);

  std::unique_ptr<TVexplot> FChart;
};

}  // namespace zevo
