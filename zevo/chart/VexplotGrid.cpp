// The grid step of the data-area rendering: the current layer's axes and the ticks their scales
// recorded at the last drawing of the axes.
#include "zevo/chart/GridPainter.h"
#include "zevo/chart/CustomVexplot.h"

namespace zevo {

namespace {

TGridAxis GridAxis(const TScaleProps& settings, const TScale& scale, double spacing) {
  TGridAxis axis;
  axis.RangeLow = settings.RangeLow();
  axis.RangeHigh = settings.RangeHigh();
  axis.Logarithmic = settings.Logarithmic();
  axis.Spacing = spacing;
  axis.NumTicks = scale.NumTicks();
  axis.TickValue = [&scale](int index) { return scale.TickValue(index); };
  return axis;
}

}  // namespace

void TCustomVexplot::DrawGrid(TCanvas& canvas, int x0, int y0, bool) {
  const int layer = FCurrentLayer;
  const TGridAxis x = GridAxis(LayerXSettings(layer), XScale(layer), FGridDx);
  const TGridAxis y = GridAxis(LayerYSettings(layer), YScale(layer), FGridDy);
  const TGridPlacement placement{&FMapping, layer, {FMarginLeft - x0, FMarginTop - y0}};
  TGridPainter::Paint(canvas, FGridStyle, FGridColor, FChartColor, x, y, placement);
}

}  // namespace zevo
