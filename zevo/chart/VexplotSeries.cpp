// Data series of the chart and fitting the axes to the data.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "zevo/chart/CustomVexplot.h"
#include "zevo/chart/PaintState.h"
#include "zevo/chart/ItemExtent.h"

namespace zevo {

namespace {

// Where an axis goes to show `span`, widened by `margin` spans on each side (decades when logarithmic).
// A span of one value gets room around it; nothing narrower than the axis' MinRange is asked for.
std::pair<double, double> FittedRange(const TValueSpan& span, double margin, const TScaleProps& axis) {
  // Fits the axis in two steps: a zero-width span is first widened, then `margin` times the width
  // is added on each side. With a linear axis, span 2..2 and margin 0.05, the room is 0.2, giving
  // 1.8..2.2; the pad of 0.02 then gives 1.78..2.22. With a logarithmic axis, span 10..1000 and
  // margin 0.1, the logs are 1..3 and the pad is 0.2, giving 10^0.8..10^3.2.
  double low = span.Low;
  double high = span.High;
  if (axis.Logarithmic()) {
    double logLow = std::log10(low);
    double logHigh = std::log10(high);
    if (logHigh == logLow) {
      logLow -= 1;
      logHigh += 1;
    }
    const double pad = (logHigh - logLow) * margin;
    low = std::pow(10.0, logLow - pad);
    high = std::pow(10.0, logHigh + pad);
  } else {
    if (high == low) {
      // Zero gets one unit on each side and any other value gets 10% of its size, so -5 becomes
      // -5.5..-4.5.
      const double room = low == 0 ? 1 : std::abs(low) * 0.1;
      low -= room;
      high += room;
    }
    const double pad = (high - low) * margin;
    low -= pad;
    high += pad;
  }
  // Checked after the margins so they count towards MinRange; a narrower result is recentred on
  // its midpoint.
  if (high - low < axis.MinRange()) {
    const double centre = (low + high) / 2;
    low = centre - axis.MinRange() / 2;
    high = centre + axis.MinRange() / 2;
  }
  // A reversed axis stays reversed.
  if (axis.RangeHigh() < axis.RangeLow()) std::swap(low, high);
  return {low, high};
}

}  // namespace

TSeriesHandle TCustomVexplot::AddSeries(std::span<const double> x, std::span<const double> y,
                                        const TSeriesStyle& style) {
  TSeries series(style);
  series.SetData(x, y);  // raises on mismatched lengths before anything is added
  return FSeries.Add(std::move(series));
}

TSeriesHandle TCustomVexplot::AddSeries(std::span<const double> y, double x0, double dx, const TSeriesStyle& style) {
  TSeries series(style);
  series.SetData(y, x0, dx);
  return FSeries.Add(std::move(series));
}

TSeriesHandle TCustomVexplot::AddSeries(std::span<const double> x, std::span<const double> y) {
  return AddSeries(x, y, TSeriesStyle{.Color = NextSeriesColor()});
}

TSeriesHandle TCustomVexplot::AddSeries(std::span<const double> y, double x0, double dx) {
  return AddSeries(y, x0, dx, TSeriesStyle{.Color = NextSeriesColor()});
}

// Items of the data list are drawn first, so series lines lie on top of them.
void TCustomVexplot::DrawData(TCanvas& canvas) {
  DrawList(canvas, false, TListPass::lpAll);
  DrawSeries(canvas);
}

void TCustomVexplot::DrawSeries(TCanvas& canvas) {
  const auto shown = [&](const TSeries* series) {
    // Layers are numbered from 1, while FLayerVisible is indexed from 0.
    return series != nullptr && series->Visible() && FLayerVisible[static_cast<std::size_t>(series->Style().Layer - 1)];
  };
  for (int i = 0; i < FSeries.BandCount(); ++i) {
    const TBand& band = FSeries.Band(i);
    // A band is filled only when both of its bounding series exist and are shown, and before any
    // line so the lines stay visible over it.
    if (shown(band.Upper()) && shown(band.Lower())) band.Render(canvas, FPaint->Renderer);
  }
  const TRect area = DataArea();
  for (int i = 0; i < FSeries.Count(); ++i) {
    const TSeries& series = FSeries[i];
    const int layer = series.Style().Layer;
    if (!series.Visible() || !FLayerVisible[static_cast<std::size_t>(layer - 1)]) continue;
    // The world x of every pixel a line can reach: the data area widened by the pen on each side.
    const int reach = series.Style().LineWidth + 2;
    double left = 0, right = 0, y = 0;
    FMapping.PixelToWorld(layer, area.Left - reach, area.Top, left, y);
    FMapping.PixelToWorld(layer, area.Right + reach, area.Top, right, y);
    TValueSpan keepX;
    // When the mapping gives a non-finite or zero-width span, keepX stays empty and the series is
    // rendered with no x limit.
    if (std::isfinite(left) && std::isfinite(right) && left != right) {
      keepX.Include(left);
      keepX.Include(right);
    }
    series.Render(canvas, FPaint->Renderer, i, FDataTexts, keepX.Empty ? nullptr : &keepX);
  }
}

// Returns false without changing anything when the layer is outside 1..LayerCount or neither axis
// has data to fit; a NaN or negative margin counts as 0.
bool TCustomVexplot::RescaleAxes(int layer, double margin) {
  if (layer < 1 || layer > LayerCount) return false;
  if (!std::isfinite(margin) || margin < 0) margin = 0;
  const TScalePropsHoriz& xAxis = FAxes.X(layer);
  const TScalePropsVert& yAxis = FAxes.Y(layer);
  const bool xLog = xAxis.Logarithmic();
  const bool yLog = yAxis.Logarithmic();
  TDataExtent extent = FSeries.Extent(layer, xLog, yLog);
  const TVxItemContainer& list = *FData;
  for (int i = 0; i < list.Count(); ++i)
    if (list[i].Layer == layer) IncludeItemExtent(extent, list[i], xLog, yLog);
  if (extent.X.Empty && extent.Y.Empty) return false;
  // An axis with an empty extent keeps its current range, so only the axis that has data is
  // refitted.
  auto [xLow, xHigh] = std::pair{xAxis.RangeLow(), xAxis.RangeHigh()};
  auto [yLow, yHigh] = std::pair{yAxis.RangeLow(), yAxis.RangeHigh()};
  if (!extent.X.Empty) std::tie(xLow, xHigh) = FittedRange(extent.X, margin, xAxis);
  if (!extent.Y.Empty) std::tie(yLow, yHigh) = FittedRange(extent.Y, margin, yAxis);
  SetLayerRange(layer, xLow, xHigh, yLow, yHigh);
  return true;
}

}  // namespace zevo
