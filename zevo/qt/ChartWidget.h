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

// A chart widget for forms made in Qt Designer (or in code): it owns its chart.  Its Qt properties are
// caption, quality, chartStyle, mouseAction, wheelZoom, xMin, xMax, yMin, yMax, xLogarithmic and
// yLogarithmic, each with a change signal, as the Quick item's.
class ZEVO_QT_EXPORT TChartWidget : public TControlWidget, public detail::TChartProperties<TChartWidget> {
  Q_OBJECT
  // caption, quality (TChartWidget::Exact, TChartWidget::Smooth), chartStyle (TChartWidget::Classic,
  // TChartWidget::Modern), mouseAction, wheelZoom and layer 1's xMin, xMax, yMin, yMax, xLogarithmic
  // and yLogarithmic, with their change signals (detail/ChartProperties.h).
  ZEVO_CHART_PROPERTIES

 public:
  // A widget with a new chart of TVexplot's defaults, hosted by the widget.
  explicit TChartWidget(QWidget* parent = nullptr);
  ~TChartWidget() override;

  // The hosted chart.  The widget uses the chart's OnZoomPan to report range changes; a program that
  // sets its own handler still gets the range signals after every mouse and key event.
  TVexplot& chart() { return *FChart; }
  // The hosted chart, read-only.
  const TVexplot& chart() const { return *FChart; }

  // New ranges for a layer (1..16) and the layers joined to it; ranges the chart refuses leave a
  // warning.
  void setRange(int layer, double xLow, double xHigh, double yLow, double yHigh);

  // What layouts give the widget when they can: 400 x 300 pixels.
  QSize sizeHint() const override;
  // The least size layouts give the widget, 120 x 90 pixels: room for the axes and a small data area.
  QSize minimumSizeHint() const override;

 protected:
  // The host's event handling, then the range signals for what a mouse or key event moved.
  bool event(QEvent* event) override;

 private:
  // The chart exists before the widget that hosts it.
  TChartWidget(std::unique_ptr<TVexplot> chart, QWidget* parent);

  std::unique_ptr<TVexplot> FChart;
};

}  // namespace zevo
