#pragma once
// The chart as a Qt Quick item (QML: `import Zevo`, `Chart { }`): it owns a TVexplot, hosts it (the
// chart's surface is the item's picture, drawn at the window's device pixel ratio), forwards the mouse
// to it as the Widgets host does, and publishes a few of its settings as properties that bindings
// can follow.  Everything else is reached from C++ through chart().
#include <map>

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "zevo/QuickExport.h"
#include "zevo/chart/SeriesHandle.h"
#include "zevo/host/Control.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/qt/detail/ChartProperties.h"

namespace zevo {

class ZEVO_QUICK_EXPORT TQuickChart : public QQuickPaintedItem,
                                      public IControlHost,
                                      public detail::TChartProperties<TQuickChart> {
  Q_OBJECT
  QML_NAMED_ELEMENT(Chart)
  // caption, quality (Chart.Exact, Chart.Smooth), mouseAction, wheelZoom and layer 1's xMin, xMax,
  // yMin, yMax, xLogarithmic and yLogarithmic, with their change signals (detail/ChartProperties.h).
  ZEVO_CHART_PROPERTIES

 public:
  explicit TQuickChart(QQuickItem* parent = nullptr);
  ~TQuickChart() override;

  // The hosted chart: whatever the Widgets host can do with a chart, a QML program can do here.  The
  // item uses the chart's OnZoomPan to report range changes; a program that sets its own handler
  // still gets the range signals after every mouse event.
  TVexplot& chart() { return FChart; }
  const TVexplot& chart() const { return FChart; }

  // New ranges for a layer (1..16) and the layers joined to it; ranges the chart refuses (a logarithmic
  // axis over values not above 0) leave a warning.
  Q_INVOKABLE void setRange(int layer, double xLow, double xHigh, double yLow, double yHigh);
  // A line series on layer 1 from JavaScript arrays of equal length; returns its id, or -1 (with a
  // warning) when the lengths differ.
  Q_INVOKABLE int addSeries(const QList<double>& xs, const QList<double>& ys, const QColor& color = QColor(Qt::black));
  // Replace, extend or remove a series by id; false for an unknown id or mismatched lengths.
  Q_INVOKABLE bool setSeriesData(int id, const QList<double>& xs, const QList<double>& ys);
  Q_INVOKABLE bool appendToSeries(int id, double x, double y);
  Q_INVOKABLE bool removeSeries(int id);
  // Writes the whole chart as a PNG file (a path or a file: URL); false, with a warning, on failure.
  Q_INVOKABLE bool savePng(const QString& fileName);

  void paint(QPainter* painter) override;

  void Present(const TCustomControl& control, const TRect& rect) override;
  void Invalidate(TCustomControl& control) override;
  void SetCursor(TCustomControl& control, TCursor cursor) override;
  void SetMouseCapture(TCustomControl& control, bool capture) override;
  void ShowMessage(const std::string& text) override;
  void ControlDetached(TCustomControl& control) override;
  // The chart's Visible shows and hides the item, as in the Widgets host.
  void VisibleChanged(TCustomControl& control, bool visible) override;

 protected:
  void updatePolish() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Runs a call into the chart: an exception must not unwind Qt's event delivery, so it becomes a
  // warning.  Afterwards the range properties report what the call changed.
  template <class Action>
  void Deliver(Action&& action);
  // The window's pixel ratio, which a smooth chart draws at.
  double WindowRatio() const;

  TVexplot FChart;
  bool FAttached = false;
  // The chart asked for a Paint that has not run yet.
  bool FPaintPending = true;
  bool FInPolish = false;
  std::map<int, TSeriesHandle> FSeries;
  int FNextSeriesId = 1;
};

// Registers the QML module Zevo (Chart) with the QML type system.  A program that links zevo
// statically calls it before loading QML that imports Zevo; with shared libraries the module's plugin
// does it and the call is harmless.
ZEVO_QUICK_EXPORT void RegisterQuickTypes();

}  // namespace zevo
