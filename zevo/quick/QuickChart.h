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

namespace zevo {

// The QML type Chart: a chart that QML places and sizes like any item.  Its QML properties are caption,
// quality, mouseAction, wheelZoom, xMin, xMax, yMin, yMax, xLogarithmic and yLogarithmic, each with a
// change signal; C++ reaches the whole chart through chart().
class ZEVO_QUICK_EXPORT TQuickChart : public QQuickPaintedItem, public IControlHost {
  Q_OBJECT
  QML_NAMED_ELEMENT(Chart)
  Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
  Q_PROPERTY(Quality quality READ quality WRITE setQuality NOTIFY qualityChanged)
  Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY styleChanged)
  Q_PROPERTY(QString mouseAction READ mouseAction WRITE setMouseAction NOTIFY mouseActionChanged)
  Q_PROPERTY(bool wheelZoom READ wheelZoom WRITE setWheelZoom NOTIFY wheelZoomChanged)
  Q_PROPERTY(double xMin READ xMin WRITE setXMin NOTIFY xMinChanged)
  Q_PROPERTY(double xMax READ xMax WRITE setXMax NOTIFY xMaxChanged)
  Q_PROPERTY(double yMin READ yMin WRITE setYMin NOTIFY yMinChanged)
  Q_PROPERTY(double yMax READ yMax WRITE setYMax NOTIFY yMaxChanged)
  Q_PROPERTY(bool xLogarithmic READ xLogarithmic WRITE setXLogarithmic NOTIFY xLogarithmicChanged)
  Q_PROPERTY(bool yLogarithmic READ yLogarithmic WRITE setYLogarithmic NOTIFY yLogarithmicChanged)

 public:
  // How the chart draws: the exact raster (the default) or smoothly.
  // Exact: the exact raster's pixels, enlarged on screens with more pixels; Smooth: antialiased, at
  // the window's pixel ratio.
  enum Quality { Exact, Smooth };
  Q_ENUM(Quality)
  // The look last given (TVexplot::ApplyStyle); Classic, a new chart's, at first.
  enum Style { Classic, Modern };
  Q_ENUM(Style)

  // A chart with the defaults of TVexplot; the item becomes its host, and painting starts, once the
  // item has a size.
  explicit TQuickChart(QQuickItem* parent = nullptr);
  ~TQuickChart() override;

  // The hosted chart: whatever the Widgets host can do with a chart, a QML program can do here.  The
  // item uses the chart's OnZoomPan to report range changes; a program that sets its own handler
  // still gets the range signals after every mouse event.
  TVexplot& chart() { return FChart; }
  // The hosted chart, read-only.
  const TVexplot& chart() const { return FChart; }

  // The chart's caption (TCustomVexplot::Caption), empty by default.
  QString caption() const;
  // Emits captionChanged when the text differs; a text longer than MaxTextLength bytes is refused with
  // a warning.
  void setCaption(const QString& caption);
  // Exact by default (TCustomControl::RenderQuality).
  Quality quality() const;
  // Redraws the chart and emits qualityChanged when the quality differs.
  void setQuality(Quality quality);
  Style style() const { return FStyle; }
  // Applies the look (the modern one also draws smoothly, which quality reports).
  void setStyle(Style style);
  // The chart's mouse mode by its name ("maNone", "maPan", "maZoomDrag", ...); other names are refused
  // with a warning.
  QString mouseAction() const;
  // Emits mouseActionChanged when the mode differs; "maNone" is the default.
  void setMouseAction(const QString& name);
  // Whether the wheel zooms about the mouse (TVexplot::WheelZoom); off by default.
  bool wheelZoom() const { return FChart.WheelZoom(); }
  // Emits wheelZoomChanged when the setting differs.
  void setWheelZoom(bool on);
  // Layer 1's ranges and axis kinds.  The ranges are in world units and follow the mouse's zooms and
  // pans; changes made in C++ through chart() are reported after the next mouse event.  This one is
  // the low end of the x range.
  double xMin() const { return FChart.LayerXSettings(1).RangeLow(); }
  // The high end of layer 1's x range.
  double xMax() const { return FChart.LayerXSettings(1).RangeHigh(); }
  // The low end of layer 1's y range.
  double yMin() const { return FChart.LayerYSettings(1).RangeLow(); }
  // The high end of layer 1's y range.
  double yMax() const { return FChart.LayerYSettings(1).RangeHigh(); }
  // Each setter goes through setRange on layer 1, keeping the other three ends.
  void setXMin(double value);
  // Through setRange, as setXMin.
  void setXMax(double value);
  // Through setRange, as setXMin.
  void setYMin(double value);
  // Through setRange, as setXMin.
  void setYMax(double value);
  // Whether layer 1's x axis is logarithmic; false by default.
  bool xLogarithmic() const { return FChart.LayerXSettings(1).Logarithmic(); }
  // Whether layer 1's y axis is logarithmic; false by default.
  bool yLogarithmic() const { return FChart.LayerYSettings(1).Logarithmic(); }
  // Switching on is refused silently while the range is not entirely above 0 or the axis shows dates.
  void setXLogarithmic(bool on);
  // Switching on is refused silently while the range is not entirely above 0 or the axis shows dates.
  void setYLogarithmic(bool on);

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

 signals:
  void captionChanged();       // caption was set to another text
  void qualityChanged();       // quality was set to the other value, or a style changed it
  void styleChanged();         // style was set to the other look
  void mouseActionChanged();   // mouseAction was set to another mode
  void wheelZoomChanged();     // wheelZoom was switched
  void xMinChanged();          // xMin changed: set, by setRange, or by the mouse
  void xMaxChanged();          // xMax changed: set, by setRange, or by the mouse
  void yMinChanged();          // yMin changed: set, by setRange, or by the mouse
  void yMaxChanged();          // yMax changed: set, by setRange, or by the mouse
  void xLogarithmicChanged();  // xLogarithmic changed: set, or the chart switched it
  void yLogarithmicChanged();  // yLogarithmic changed: set, or the chart switched it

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
  // Emits the change signals of the range properties that differ from what they last reported.
  void ReportRanges();
  void SetLayer1Range(double xLow, double xHigh, double yLow, double yHigh);
  // The window's pixel ratio, which a smooth chart draws at.
  double WindowRatio() const;

  TVexplot FChart;
  Style FStyle = Classic;
  bool FAttached = false;
  // The chart asked for a Paint that has not run yet.
  bool FPaintPending = true;
  bool FInPolish = false;
  struct TReported {
    double XMin, XMax, YMin, YMax;
    bool XLog, YLog;
  } FReported{};
  std::map<int, TSeriesHandle> FSeries;
  int FNextSeriesId = 1;
};

// Registers the QML module Zevo (Chart) with the QML type system.  A program that links zevo
// statically calls it before loading QML that imports Zevo; with shared libraries the module's plugin
// does it and the call is harmless.
ZEVO_QUICK_EXPORT void RegisterQuickTypes();

}  // namespace zevo
