// The chart's 32 axes: their reset, the copy of every setting into the internal scales after a change,
// the ranges of layers and of the layers joined to them, and the drawing of the axes around the data
// area.
#include "zevo/chart/CustomVexplot.h"
#include "zevo/chart/RestoreOnUnwind.h"

namespace zevo {

namespace {

bool IsLayerNumber(int layer) { return layer >= 1 && layer <= LayerCount; }

}  // namespace

void TCustomVexplot::ResetAxes() {
  TAxesHandlers handlers;
  handlers.Changed = [this](TObject*) { AxisSettingsChanged(); };
  handlers.TickDrawn = [this](TObject*, TCanvas& canvas, TScaleType type, double value, int x, int y) {
    if (OnScaleTickDrawn) OnScaleTickDrawn(this, canvas, type, value, x, y);
  };
  handlers.BeforeTickLabel = [this](TObject*, TScaleType type, double value, std::string& label) {
    if (OnBeforeTickLabel) OnBeforeTickLabel(this, type, value, label);
  };
  FAxes.Reset(Geometry(), FChartBitmap.Canvas(), FWindColor, handlers);
  SetStandardLayout(FStandardLayout);
}

void TCustomVexplot::ApplyAxisSettings(TScale& scale, const TScaleProps& settings) const {
  TChartAxes::ApplyAxisSettings(scale, settings, Geometry());
}

void TCustomVexplot::SetLayerXSettings(int layer, const TScaleProps& value) {
  LayerXSettings(layer).Assign(value);
  FAxes.ApplyAll(Geometry());
  UpdateLayerMapping();
  if (IsDesigning()) Paint();
}

void TCustomVexplot::SetLayerYSettings(int layer, const TScaleProps& value) {
  LayerYSettings(layer).Assign(value);
  FAxes.ApplyAll(Geometry());
  UpdateLayerMapping();
  if (IsDesigning()) Paint();
}

void TCustomVexplot::SetJointLayers(const TJointLayers& value) {
  FJointLayers.Assign(value);
  RepaintIfAutomatic();
}

void TCustomVexplot::AxisSettingsChanged() {
  if (FDeferDepth > 0) {
    FAxesPending = true;
    return;
  }
  const bool suppressed = FPaintSuppressed;
  const TRestoreOnUnwind restore(FPaintSuppressed, suppressed);
  FPaintSuppressed = true;
  TUpdateScope batch(*this);
  ApplyAxisSettingsNow();
  batch.End();
  // Back without SetPaintSuppressed's own repaint: the one paint follows.
  FPaintSuppressed = suppressed;
  Paint();
}

void TCustomVexplot::ApplyAxisSettingsNow() {
  PictureChanged();
  FAxes.ApplyAll(Geometry());
  for (int layer = 1; layer <= LayerCount; ++layer) {
    const TScaleProps& x = FAxes.X(layer);
    const TScaleProps& y = FAxes.Y(layer);
    SetLayerRange(layer, x.RangeLow(), x.RangeHigh(), y.RangeLow(), y.RangeHigh());
  }
}

void TCustomVexplot::SetLayerRange(int layer, double xLow, double xHigh, double yLow, double yHigh) {
  if (!IsLayerNumber(layer)) return;
  const bool suppressed = FPaintSuppressed;
  const TRestoreOnUnwind restore(FPaintSuppressed, suppressed);
  FPaintSuppressed = true;
  TUpdateScope batch(*this);
  // A joined axis follows its controlling layer only, never a range given for it directly.
  if (FJointLayers.XControlledBy(layer) != layer) {
    xLow = FAxes.X(layer).RangeLow();
    xHigh = FAxes.X(layer).RangeHigh();
  }
  if (FJointLayers.YControlledBy(layer) != layer) {
    yLow = FAxes.Y(layer).RangeLow();
    yHigh = FAxes.Y(layer).RangeHigh();
  }
  ApplyLayerRange(layer, xLow, xHigh, yLow, yHigh);
  // Joins are one level deep, so the direct followers are all there is to update.
  for (int other = 1; other <= LayerCount; ++other) {
    if (other == layer) continue;
    const int xFrom = FJointLayers.XControlledBy(other);
    const int yFrom = FJointLayers.YControlledBy(other);
    if (xFrom != layer && yFrom != layer) continue;
    const TScaleProps& x = FAxes.X(xFrom);
    const TScaleProps& y = FAxes.Y(yFrom);
    ApplyLayerRange(other, x.RangeLow(), x.RangeHigh(), y.RangeLow(), y.RangeHigh());
  }
  batch.End();
  SetPaintSuppressed(suppressed);
}

void TCustomVexplot::DoPutOff() {
  if (FBitmapPending) {
    FBitmapPending = false;
    SizeDataBitmap();
  }
  if (FGeometryPending) {
    FGeometryPending = false;
    const TChartGeometry frame = Geometry();
    // Re-applying every axis below includes this.
    if (!FAxesPending) FAxes.ApplyAll(frame);
    FAxes.PlaceAlong(frame);
    FMappingPending = true;
  }
  if (FAxesPending) {
    FAxesPending = false;
    TUpdateScope batch(*this);
    ApplyAxisSettingsNow();
    batch.End();
  }
  if (FMappingPending) {
    FMappingPending = false;
    UpdateLayerMapping();
  }
}

void TCustomVexplot::ApplyLayerRange(int layer, double xLow, double xHigh, double yLow, double yHigh) {
  PictureChanged();
  if (!IsLayerNumber(layer)) return;
  FAxes.StoreLayerRange(layer, xLow, xHigh, yLow, yHigh, Geometry());
  UpdateLayerMapping();
}

// The 16 x axes, then the 16 y axes, each drawn by its internal scale from its current settings.
void TCustomVexplot::DrawAxes(TCanvas& canvas) {
  FAxes.SetDrawTarget(canvas);
  FAxes.Draw(Geometry());
  FAxes.SetDrawTarget(FChartBitmap.Canvas());
}

}  // namespace zevo
