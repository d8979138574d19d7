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

// The QML type Chart: a chart that QML places and sizes like any item.  Its QML properties are caption,
// quality, chartStyle, mouseAction, wheelZoom, xMin, xMax, yMin, yMax, xLogarithmic and yLogarithmic,
// each with a change signal; C++ reaches the whole chart through chart().
class ZEVO_QUICK_EXPORT TQuickChart : public QQuickPaintedItem,
                                      public IControlHost,
                                      public detail::TChartProperties<TQuickChart> {
  Q_OBJECT
  QML_NAMED_ELEMENT(Chart)
  // caption, quality (Chart.Exact, Chart.Smooth), chartStyle (Chart.Classic, Chart.Modern), mouseAction,
  // wheelZoom and layer 1's xMin, xMax, yMin, yMax, xLogarithmic and yLogarithmic, with their change
  // signals (detail/ChartProperties.h).
  ZEVO_CHART_PROPERTIES

 public:
  explicit TQuickChart(QQuickItem* parent = nullptr);
  ~TQuickChart() override;

  // The hosted chart: whatever the Widgets host can do with a chart, a QML program can do here.  The
  // item uses the chart's OnZoomPan to report range changes; a program that sets its own handler
  // still gets the range signals after every mouse event.
  TVexplot& chart() { return FChart; }
  // The hosted chart, read-only.
  const TVexplot& chart() const { return FChart; }

  // New ranges for a layer (1..16) and the layers joined to it; ranges the chart refuses (a logarithmic
  // axis over values not above 0) leave a warning.
  Q_INVOKABLE void setRange(int layer, double xLow, double xHigh, double yLow, double yHigh);
  // A line series on layer 1 from JavaScript arrays of equal length; returns its id, or -1 (with a
  // warning) when the lengths differ.
  Q_INVOKABLE int addSeries(const QList<double>& xs, const QList<double>& ys, const QColor& color = QColor(Qt::black));
  // Replaces the points of a series by id; false for an unknown id or mismatched lengths (with a warning).
  Q_INVOKABLE bool setSeriesData(int id, const QList<double>& xs, const QList<double>& ys);
  // Adds a point at the end of a series; false for an unknown id.
  Q_INVOKABLE bool appendToSeries(int id, double x, double y);
  // Takes a series out of the chart; false for an unknown id.  Ids are never given out again.
  Q_INVOKABLE bool removeSeries(int id);
  // Writes the whole chart as a PNG file (a path or a file: URL); false, with a warning, on failure.
  Q_INVOKABLE bool savePng(const QString& fileName);

  // Copies the picture the chart drew in updatePolish (white until the chart is attached); it may run
  // on the render thread.
  void paint(QPainter* painter) override;

  void Present(const TCustomControl& control, const TRect& rect) override;
  void Invalidate(TCustomControl& control) override;
  // Shows the chart's cursor over the item: stock cursors as Qt's shapes, the chart's own from the
  // cursor list; crDefault gives the item's own back.
  void SetCursor(TCustomControl& control, TCursor cursor) override;
  // While captured, the item holds the mouse and no enclosing item (a flickable) may take it; Qt ends
  // the grab when the button comes up.
  void SetMouseCapture(TCustomControl& control, bool capture) override;
  // Writes the text as a Qt warning: a QML scene has no message box of ours to show it in.
  void ShowMessage(const std::string& text) override;
  void ControlDetached(TCustomControl& control) override;
  // The chart's Visible shows and hides the item, as in the Widgets host.
  void VisibleChanged(TCustomControl& control, bool visible) override;

 protected:
  // Runs a Paint the chart asked for, on the GUI thread before the scene graph synchronises, at the
  // window's pixel ratio.
  void updatePolish() override;
  // The chart takes the item's size; the first size that is not empty attaches it.
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  // A new window or pixel ratio draws the chart again.
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  // Hands a press of the left, right or middle button to the chart (which takes the keyboard focus if it
  // takes keys); the back and forward buttons go as browser keys.
  void mousePressEvent(QMouseEvent* event) override;
  // Hands a move with a button held to the chart, in whole pixels.
  void mouseMoveEvent(QMouseEvent* event) override;
  // Hands a release of the left, right or middle button to the chart.
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Hands the chart a double click, then a press marked ssDouble in place of Qt's second press.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Another item took the mouse during a drag: the chart hears the left button come up where the
  // mouse is, and leaves its drag.
  void mouseUngrabEvent() override;
  // Tells the chart the mouse came in, then hands it the first position as a move.
  void hoverEnterEvent(QHoverEvent* event) override;
  // Hands a move without a button to the chart (crosshairs, cursors).
  void hoverMoveEvent(QHoverEvent* event) override;
  // Tells the chart that the mouse went out.
  void hoverLeaveEvent(QHoverEvent* event) override;
  // Hands the wheel's turn (vertical, else horizontal) to the chart; a turn it leaves goes on to the
  // enclosing items.
  void wheelEvent(QWheelEvent* event) override;
  // Hands Backspace (steps through the zoom history) and the back and forward keys to the chart.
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
