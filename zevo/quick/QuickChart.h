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
  enum Quality { Exact, Smooth };
  Q_ENUM(Quality)
  // The look last given (TVexplot::ApplyStyle); Classic, a new chart's, at first.
  enum Style { Classic, Modern };
  Q_ENUM(Style)

  explicit TQuickChart(QQuickItem* parent = nullptr);
  ~TQuickChart() override;

  // The hosted chart: whatever the Widgets host can do with a chart, a QML program can do here.  The
  // item uses the chart's OnZoomPan to report range changes; a program that sets its own handler
  // still gets the range signals after every mouse event.
  TVexplot& chart() { return FChart; }
  const TVexplot& chart() const { return FChart; }

  QString caption() const;
  void setCaption(const QString& caption);
  Quality quality() const;
  void setQuality(Quality quality);
  Style style() const { return FStyle; }
  // Applies the look (the modern one also draws smoothly, which quality reports).
  void setStyle(Style style);
  // The chart's mouse mode by its name ("maNone", "maPan", "maZoomDrag", ...); other names are refused
  // with a warning.
  QString mouseAction() const;
  void setMouseAction(const QString& name);
  bool wheelZoom() const { return FChart.WheelZoom(); }
  void setWheelZoom(bool on);
  // Layer 1's ranges and axis kinds.
  double xMin() const { return FChart.LayerXSettings(1).RangeLow(); }
  double xMax() const { return FChart.LayerXSettings(1).RangeHigh(); }
  double yMin() const { return FChart.LayerYSettings(1).RangeLow(); }
  double yMax() const { return FChart.LayerYSettings(1).RangeHigh(); }
  void setXMin(double value);
  void setXMax(double value);
  void setYMin(double value);
  void setYMax(double value);
  bool xLogarithmic() const { return FChart.LayerXSettings(1).Logarithmic(); }
  bool yLogarithmic() const { return FChart.LayerYSettings(1).Logarithmic(); }
  void setXLogarithmic(bool on);
  void setYLogarithmic(bool on);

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

 signals:
  void captionChanged();
  void qualityChanged();
  void styleChanged();
  void mouseActionChanged();
  void wheelZoomChanged();
  void xMinChanged();
  void xMaxChanged();
  void yMinChanged();
  void yMaxChanged();
  void xLogarithmicChanged();
  void yLogarithmicChanged();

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
