#pragma once
// The live scope without a toolkit: a chart that keeps the last million samples of two signals and
// scrolls with the newest.  The Qt program drives Frame() from a timer; the benchmark times it.
//
// Each frame appends the samples that arrived since the last one (10 kHz), keeps the visible span
// (which the wheel zooms) ending at the newest sample, and repaints.  The legend lists both series; a
// double click in the data area fits the axes to the whole history.
#include <cmath>
#include <cstdint>
#include <vector>

#include "zevo/interaction/Vexplot.h"

namespace zevo::examples {

class TLiveScope {
 public:
  static constexpr double SampleRate = 10000;    // samples per second
  static constexpr std::ptrdiff_t History = 1000000;  // points kept per series: 100 s
  static constexpr double FrameSeconds = 1.0 / 60;

  explicit TLiveScope(TVexplot& chart) : FChart(chart) {
    chart.SetBounds(0, 0, 720, 420);
    chart.SetMarginLeft(70);
    chart.SetMarginRight(16);
    chart.SetMarginTop(28);
    chart.SetMarginBottom(44);
    chart.SetCaption("Live scope: 1 million points per series, 10 kHz");
    chart.SetCaptionAnchorHoriz(TCaptionAnchorHoriz::cahChartLeft);
    chart.SetCaptionAlignment(TAlignment::taLeftJustify);
    chart.SetCaptionPosY(-22);
    chart.SetGridStyle(GridStyleType::gsDotLines);
    chart.SetGridColor(clSilver);
    TScalePropsHoriz& x = chart.Scale1X();
    x.SetVisible(true);
    x.SetCaption("time (s)");
    x.SetCaptionAnchor(TScaleUnitAnchor::uaSclCenter);
    x.SetCaptionPosY(22);
    TScalePropsVert& y = chart.Scale1Y();
    y.SetVisible(true);
    y.SetCaption("voltage (V)");
    y.SetCaptionRotated(true);
    y.SetCaptionAnchor(TScaleUnitAnchor::uaSclCenter);
    y.SetCaptionPosX(-64);
    chart.SetLayerRange(1, -VisibleSeconds, 0, -1.6, 1.6);

    FSignal = chart.AddSeries({}, {}, {.Color = clBlue});
    FSignal.SetName("signal");
    FSignal.SetWindow(History);
    FMean = chart.AddSeries({}, {}, {.Color = clRed, .LineWidth = 2});
    FMean.SetName("running mean");
    FMean.SetWindow(History);
    chart.Legend().SetVisible(true);
    chart.Legend().SetColorBkg(0xF0FFFF);

    chart.SetWheelZoom(true);
    chart.SetFitOnDoubleClick(true);
    chart.SetFitMargin(0.05);
    chart.SetMouseAction(TMouseActMode::maDragLabel);  // the legend can be dragged away
    // The whole history is there from the start.
    Advance(static_cast<std::size_t>(History));
  }

  // One frame: the samples of 1/60 s, the visible span moved to end at the newest, one repaint.
  void Frame() {
    Advance(static_cast<std::size_t>(SampleRate * FrameSeconds));
    const TScalePropsHoriz& x = FChart.Scale1X();
    const double span = x.RangeHigh() - x.RangeLow();
    const TScalePropsVert& y = FChart.Scale1Y();
    FChart.SetLayerRange(1, Now() - span, Now(), y.RangeLow(), y.RangeHigh());
  }

  double Now() const { return static_cast<double>(FSamples) / SampleRate; }
  static constexpr double VisibleSeconds = 4;

 private:
  // A slowly drifting sine with a burst every few seconds and some deterministic noise.
  void Advance(std::size_t count) {
    FX.resize(count);
    FY.resize(count);
    FM.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(FSamples + i) / SampleRate;
      FNoise = FNoise * 1664525u + 1013904223u;
      const double noise = (static_cast<double>(FNoise >> 8) / 16777216.0 - 0.5) * 0.25;
      const double burst = std::fmod(t, 5.0) < 0.6 ? 0.5 * std::sin(2 * 3.14159265358979 * 40 * t) : 0;
      const double v = std::sin(2 * 3.14159265358979 * 1.3 * t) * (0.8 + 0.2 * std::sin(0.2 * t)) + burst + noise;
      FMeanValue += (v - FMeanValue) * 0.002;
      FX[i] = t;
      FY[i] = v;
      FM[i] = FMeanValue;
    }
    FSamples += count;
    FSignal.Append(FX, FY);
    FMean.Append(FX, FM);
  }

  TVexplot& FChart;
  TSeriesHandle FSignal;
  TSeriesHandle FMean;
  std::size_t FSamples = 0;
  std::uint32_t FNoise = 12345;
  double FMeanValue = 0;
  std::vector<double> FX, FY, FM;
};

}  // namespace zevo::examples
