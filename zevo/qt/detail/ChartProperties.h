#pragma once
// The chart settings that both Qt hosts (the Widgets chart and the Quick item) publish as Qt
// properties, declared and implemented once.  A host is a QObject with chart() (TVexplot&); it writes
// ZEVO_CHART_PROPERTIES right after Q_OBJECT, which moc expands into the properties, the Quality
// enumeration and the change signals, and derives from TChartProperties<Host>, which implements the
// properties on the chart and emits the host's signals.  Qt Core only.
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <exception>
#include <string>

#include "zevo/graphics/RenderQuality.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/support/Enums.h"

// caption: the chart's caption.  quality: Exact (the default) or Smooth.  chartStyle: the look last given
// (TVexplot::ApplyStyle), Classic (a new chart's) or Modern.  mouseAction: the chart's
// mouse mode by its name ("maNone", "maPan", "maZoomDrag", ...).  wheelZoom: whether the wheel zooms.
// xMin, xMax, yMin, yMax, xLogarithmic, yLogarithmic: layer 1's ranges and axis kinds; their signals
// also fire when the mouse pans or zooms.
#define ZEVO_CHART_PROPERTIES                                                                          \
  Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)                      \
  Q_PROPERTY(Quality quality READ quality WRITE setQuality NOTIFY qualityChanged)                      \
  Q_PROPERTY(Style chartStyle READ chartStyle WRITE setChartStyle NOTIFY chartStyleChanged)            \
  Q_PROPERTY(QString mouseAction READ mouseAction WRITE setMouseAction NOTIFY mouseActionChanged)      \
  Q_PROPERTY(bool wheelZoom READ wheelZoom WRITE setWheelZoom NOTIFY wheelZoomChanged)                 \
  Q_PROPERTY(double xMin READ xMin WRITE setXMin NOTIFY xMinChanged)                                   \
  Q_PROPERTY(double xMax READ xMax WRITE setXMax NOTIFY xMaxChanged)                                   \
  Q_PROPERTY(double yMin READ yMin WRITE setYMin NOTIFY yMinChanged)                                   \
  Q_PROPERTY(double yMax READ yMax WRITE setYMax NOTIFY yMaxChanged)                                   \
  Q_PROPERTY(bool xLogarithmic READ xLogarithmic WRITE setXLogarithmic NOTIFY xLogarithmicChanged)     \
  Q_PROPERTY(bool yLogarithmic READ yLogarithmic WRITE setYLogarithmic NOTIFY yLogarithmicChanged)     \
                                                                                                       \
 public:                                                                                               \
  enum Quality { Exact, Smooth };                                                                      \
  Q_ENUM(Quality)                                                                                      \
  enum Style { Classic, Modern };                                                                      \
  Q_ENUM(Style)                                                                                        \
  Q_SIGNAL void captionChanged();                                                                      \
  Q_SIGNAL void qualityChanged();                                                                      \
  Q_SIGNAL void chartStyleChanged();                                                                   \
  Q_SIGNAL void mouseActionChanged();                                                                  \
  Q_SIGNAL void wheelZoomChanged();                                                                    \
  Q_SIGNAL void xMinChanged();                                                                         \
  Q_SIGNAL void xMaxChanged();                                                                         \
  Q_SIGNAL void yMinChanged();                                                                         \
  Q_SIGNAL void yMaxChanged();                                                                         \
  Q_SIGNAL void xLogarithmicChanged();                                                                 \
  Q_SIGNAL void yLogarithmicChanged();                                                                 \
                                                                                                       \
 private:

namespace zevo::detail {

template <class Host>
class TChartProperties {
 public:
  QString caption() const { return QString::fromStdString(Chart().Caption()); }
  void setCaption(const QString& caption) {
    if (caption == this->caption()) return;
    if (Try("caption", [&] { Chart().SetCaption(caption.toStdString()); })) emit Self().captionChanged();
  }

  // Host::Quality is declared by ZEVO_CHART_PROPERTIES inside the host, which is not complete where
  // this base is: the type is deduced.
  auto quality() const { return Chart().RenderQuality() == TRenderQuality::rqSmooth ? Host::Smooth : Host::Exact; }
  template <class Quality>
  void setQuality(Quality quality) {
    if (quality == this->quality()) return;
    Chart().SetRenderQuality(quality == Host::Smooth ? TRenderQuality::rqSmooth : TRenderQuality::rqExact);
    emit Self().qualityChanged();
  }

  // Named apart from QWidget::style, which the Widgets chart has too.
  auto chartStyle() const { return FModern ? Host::Modern : Host::Classic; }
  // Applies the look; the modern one also draws smoothly, which quality then reports.
  template <class Style>
  void setChartStyle(Style style) {
    const bool modern = style == Host::Modern;
    if (modern == FModern) return;
    const auto qualityBefore = quality();
    Chart().ApplyStyle(modern ? TChartStyle::csModern : TChartStyle::csClassic);
    FModern = modern;
    emit Self().chartStyleChanged();
    if (quality() != qualityBefore) emit Self().qualityChanged();
  }

  QString mouseAction() const {
    const auto& names = TEnumInfo<TMouseActMode>::Names;
    const auto index = static_cast<std::size_t>(Chart().MouseAction());
    return index < names.size() ? QString::fromLatin1(names[index].data(), static_cast<qsizetype>(names[index].size()))
                                : QString();
  }
  // Other names than the chart's modes are refused with a warning.
  void setMouseAction(const QString& name) {
    const auto& names = TEnumInfo<TMouseActMode>::Names;
    const std::string wanted = name.toStdString();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] != wanted) continue;
      const auto mode = static_cast<TMouseActMode>(i);
      if (mode == Chart().MouseAction()) return;
      Chart().SetMouseAction(mode);
      emit Self().mouseActionChanged();
      return;
    }
    qWarning("%s: unknown mouseAction '%s'", FSource, qPrintable(name));
  }

  bool wheelZoom() const { return Chart().WheelZoom(); }
  void setWheelZoom(bool on) {
    if (on == Chart().WheelZoom()) return;
    Chart().SetWheelZoom(on);
    emit Self().wheelZoomChanged();
  }

  double xMin() const { return Chart().LayerXSettings(1).RangeLow(); }
  double xMax() const { return Chart().LayerXSettings(1).RangeHigh(); }
  double yMin() const { return Chart().LayerYSettings(1).RangeLow(); }
  double yMax() const { return Chart().LayerYSettings(1).RangeHigh(); }
  // Each end moves alone while low stays below high.  An end set onto or past the other takes it
  // along, the range keeping its width (its ratio on a logarithmic axis), so that a form or bindings
  // may set the ends in either order.  Ranges the chart refuses (through 0 on a logarithmic axis)
  // change nothing and signal nothing.
  void setXMin(double value) {
    const TEnds x = LowSet({xMin(), xMax()}, value, xLogarithmic());
    SetLayerRange(1, x.Low, x.High, yMin(), yMax());
  }
  void setXMax(double value) {
    const TEnds x = HighSet({xMin(), xMax()}, value, xLogarithmic());
    SetLayerRange(1, x.Low, x.High, yMin(), yMax());
  }
  void setYMin(double value) {
    const TEnds y = LowSet({yMin(), yMax()}, value, yLogarithmic());
    SetLayerRange(1, xMin(), xMax(), y.Low, y.High);
  }
  void setYMax(double value) {
    const TEnds y = HighSet({yMin(), yMax()}, value, yLogarithmic());
    SetLayerRange(1, xMin(), xMax(), y.Low, y.High);
  }

  bool xLogarithmic() const { return Chart().LayerXSettings(1).Logarithmic(); }
  bool yLogarithmic() const { return Chart().LayerYSettings(1).Logarithmic(); }
  void setXLogarithmic(bool on) {
    Try("xLogarithmic", [&] { Chart().Scale1X().SetLogarithmic(on); });
    ReportRanges();
  }
  void setYLogarithmic(bool on) {
    Try("yLogarithmic", [&] { Chart().Scale1Y().SetLogarithmic(on); });
    ReportRanges();
  }

 protected:
  // `source` begins the host's warnings.
  explicit TChartProperties(const char* source) : FSource(source) {}

  // Once the host's chart exists: the range signals follow the chart's zooms and pans from now on.
  void StartReporting() {
    Chart().OnZoomPan = [this](TObject*) { ReportRanges(); };
    FReported = Now();
  }

  // New ranges for a layer (1..16) and the layers joined to it; ranges the chart refuses leave a
  // warning.
  void SetLayerRange(int layer, double xLow, double xHigh, double yLow, double yHigh) {
    Try("setRange", [&] { Chart().SetLayerRange(layer, xLow, xHigh, yLow, yHigh); });
    ReportRanges();
  }

  // Emits the change signals of the range properties that differ from what they last reported: after
  // every call into the chart that may move them, also where a program replaced OnZoomPan.
  void ReportRanges() {
    const TReported now = Now();
    const TReported before = FReported;
    FReported = now;
    Host& host = Self();
    if (now.XMin != before.XMin) emit host.xMinChanged();
    if (now.XMax != before.XMax) emit host.xMaxChanged();
    if (now.YMin != before.YMin) emit host.yMinChanged();
    if (now.YMax != before.YMax) emit host.yMaxChanged();
    if (now.XLog != before.XLog) emit host.xLogarithmicChanged();
    if (now.YLog != before.YLog) emit host.yLogarithmicChanged();
  }

  // Runs a call into the chart: an exception must not unwind Qt's event delivery or a property write,
  // so it becomes a warning.  False when it failed.
  template <class Action>
  bool Try(const char* what, Action&& action) const {
    try {
      action();
      return true;
    } catch (const std::exception& failure) {
      qWarning("%s: %s: %s", FSource, what, failure.what());
      return false;
    }
  }

 private:
  struct TReported {
    double XMin, XMax, YMin, YMax;
    bool XLog, YLog;
  };

  struct TEnds {
    double Low, High;
  };
  // The range with its low end set to `value`, and with its high end set.
  static TEnds LowSet(TEnds range, double value, bool logarithmic) {
    if (value < range.High) return {value, range.High};
    return {value, logarithmic ? value * Ratio(range) : value + Width(range)};
  }
  static TEnds HighSet(TEnds range, double value, bool logarithmic) {
    if (value > range.Low) return {range.Low, value};
    return {logarithmic ? value / Ratio(range) : value - Width(range), value};
  }
  static double Width(TEnds range) { return range.High > range.Low ? range.High - range.Low : 1.0; }
  static double Ratio(TEnds range) {
    return range.Low > 0 && range.High > range.Low ? range.High / range.Low : 10.0;
  }

  Host& Self() { return static_cast<Host&>(*this); }
  TVexplot& Chart() { return Self().chart(); }
  const TVexplot& Chart() const { return static_cast<const Host&>(*this).chart(); }
  TReported Now() const { return {xMin(), xMax(), yMin(), yMax(), xLogarithmic(), yLogarithmic()}; }

  const char* FSource;
  bool FModern = false;  // the style last given
  TReported FReported{};
};

}  // namespace zevo::detail
