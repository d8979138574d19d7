/*
 * Builds the widget around a chart it owns and, after each mouse, wheel or key event that the host
 * handles, has the properties base report the chart's ranges, so the range signals follow user
 * input.
 */
#include "zevo/qt/ChartWidget.h"

#include <QEvent>

namespace zevo {

TChartWidget::TChartWidget(QWidget* parent) : TChartWidget(std::make_unique<TVexplot>(), parent) {}

// The chart arrives already built, so *chart is valid when TControlWidget attaches to it; FChart
// takes ownership only after both bases are constructed.
TChartWidget::TChartWidget(std::unique_ptr<TVexplot> chart, QWidget* parent)
    : TControlWidget(*chart, parent), TChartProperties("zevo ChartWidget"), FChart(std::move(chart)) {
  StartReporting();
}

// The chart goes first and detaches itself from the widget.
TChartWidget::~TChartWidget() = default;

void TChartWidget::setRange(int layer, double xLow, double xHigh, double yLow, double yHigh) {
  SetLayerRange(layer, xLow, xHigh, yLow, yHigh);
}

QSize TChartWidget::sizeHint() const { return {400, 300}; }

// Room for the axes and a small data area.
QSize TChartWidget::minimumSizeHint() const { return {120, 90}; }

bool TChartWidget::event(QEvent* event) {
  // The host runs first, so the ranges it moved are the ones reported; the host's result is
  // returned as is.
  const bool handled = TControlWidget::event(event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
      ReportRanges();
      break;
    default:
      break;
  }
  return handled;
}

}  // namespace zevo
