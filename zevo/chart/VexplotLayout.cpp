// The chart's layout: margins and shadow width, the control's bounds, isometric scaling, the standard
// layouts and the copy of a whole chart.  Every change moves the internal scales with the data area.
#include <algorithm>

#include "zevo/chart/CustomVexplot.h"
#include "zevo/chart/RestoreOnUnwind.h"
#include "zevo/scales/StandardLayout.h"

namespace zevo {

namespace {

constexpr int MaxShadowWidth = 32;
// The least data area SetBounds leaves between the margins.
constexpr int MinDataWidth = 80;
constexpr int MinDataHeight = 20;

}  // namespace

// ---- Geometry ---------------------------------------------------------------------------------------

TChartGeometry TCustomVexplot::Geometry() const {
  return {Width(), Height(), FMarginLeft, FMarginRight, FMarginTop, FMarginBottom, FShadowWidth};
}

TRect TCustomVexplot::DataArea() const {
  return {FMarginLeft, FMarginTop, Width() - FMarginRight - FShadowWidth, Height() - FMarginBottom - FShadowWidth};
}

TRect TCustomVexplot::DataBitmapRect() const {
  return {FMarginLeft, FMarginTop, FMarginLeft + std::max(0, Width() - FMarginLeft - FMarginRight - FShadowWidth + 1),
          FMarginTop + std::max(0, Height() - FMarginTop - FMarginBottom - FShadowWidth + 1)};
}

void TCustomVexplot::SizeDataBitmap() {
  PictureChanged();
  const TRect data = DataBitmapRect();
  FDataBitmap.SetSize(data.Right - data.Left, data.Bottom - data.Top);
}

// ---- Margins and shadow -----------------------------------------------------------------------------

void TCustomVexplot::GeometryChanged() {
  if (FDeferDepth > 0) {
    FGeometryPending = true;
    return;
  }
  const TChartGeometry frame = Geometry();
  FAxes.ApplyAll(frame);
  FAxes.PlaceAlong(frame);
  UpdateLayerMapping();
}

void TCustomVexplot::DataAreaResized() {
  if (FDeferDepth > 0)
    FBitmapPending = true;
  else
    SizeDataBitmap();
}

void TCustomVexplot::SetMargin(int& margin, int value) {
  margin = std::clamp(value, 0, MaxControlSide);
  DataAreaResized();
  AdjustIsometricAll();
  GeometryChanged();
  RepaintIfAutomatic();
}

void TCustomVexplot::SetMarginLeft(int value) { SetMargin(FMarginLeft, value); }
void TCustomVexplot::SetMarginRight(int value) { SetMargin(FMarginRight, value); }
void TCustomVexplot::SetMarginTop(int value) { SetMargin(FMarginTop, value); }
void TCustomVexplot::SetMarginBottom(int value) { SetMargin(FMarginBottom, value); }

void TCustomVexplot::SetShadowWidth(int value) {
  FShadowWidth = std::clamp(value, 0, MaxShadowWidth);
  DataAreaResized();
  GeometryChanged();
  RepaintIfAutomatic();
}

void TCustomVexplot::SetBounds(int left, int top, int width, int height) {
  const bool suppressed = FPaintSuppressed;
  FPaintSuppressed = true;
  // A size read from a description is one the chart had: the margins it was measured against may
  // come after it in the text, and margins may have grown after it was set.
  if (!IsLoading()) {
    height = std::max(height, FMarginTop + FMarginBottom + FShadowWidth + MinDataHeight);
    width = std::max(width, FMarginLeft + FMarginRight + FShadowWidth + MinDataWidth);
  }
  TCustomControl::SetBounds(left, top, width, height);
  AdjustIsometricAll();
  GeometryChanged();
  FPaintSuppressed = suppressed;
}

// ---- Isometric scaling ------------------------------------------------------------------------------

void TCustomVexplot::SetIsometric(bool value) {
  FIsometric = value;
  if (!value) return;
  AdjustIsometricAll();
  RepaintIfAutomatic();
}

void TCustomVexplot::AdjustIsometricAll() {
  // A description restores the ranges it stored (fitted when they were stored, or as their author
  // wrote them); fitting while it is read would fit the ranges that are still at their defaults, since
  // a description leaves those out.  The next change of the data area fits them.
  if (!FIsometric || IsLoading()) return;
  for (int layer = 1; layer <= LayerCount; ++layer) AdjustIsometric(layer);
}

// The y range keeps its centre and gets the height that the x range's units per pixel give the data
// area, corrected by the pixel ratio.  Through the range setters, so their rules and refusals hold.
// While the data area has no room across or down there is no such height: the ranges stay as they
// are, and the next adjustment with room fits them again.
void TCustomVexplot::AdjustIsometric(int layer) {
  TScalePropsHoriz& x = LayerXSettings(layer);
  TScalePropsVert& y = LayerYSettings(layer);
  const double pixelsHigh = Height() - FMarginTop - FMarginBottom - FShadowWidth + 1;
  const double pixelsWide = Width() - FMarginLeft - FMarginRight - FShadowWidth + 1;
  if (pixelsWide <= 0 || pixelsHigh <= 0) return;
  const auto half = [&] {
    return (x.RangeHigh() - x.RangeLow()) * pixelsHigh / pixelsWide * FPixelRatioY / FPixelRatioX / 2;
  };
  const double centre = (y.RangeHigh() + y.RangeLow()) / 2;
  y.SetRangeHigh(centre + half());
  y.SetRangeLow(centre - half());
}

// ---- Standard layouts -------------------------------------------------------------------------------

void TCustomVexplot::SetStandardLayout(TvxLayout layout) {
  const TStandardLayout& l = StandardLayoutOf(layout);
  const bool suppressed = FPaintSuppressed;
  const TRestoreOnUnwind restore(FPaintSuppressed, suppressed);
  FPaintSuppressed = true;
  TUpdateScope batch(*this);
  SetMarginLeft(l.MarginLeft);
  SetMarginRight(l.MarginRight);
  SetMarginTop(l.MarginTop);
  SetMarginBottom(l.MarginBottom);
  SetCaptionPosX(l.CaptionPosX);
  SetCaptionPosY(l.CaptionPosY);
  SetCaptionAlignment(l.CaptionAlignment);
  SetCaptionAnchorHoriz(l.CaptionAnchorHoriz);
  SetCaptionAnchorVert(l.CaptionAnchorVert);
  FAxes.ApplyLayout(l);
  FAxes.ApplyAll(Geometry());
  batch.End();
  SetPaintSuppressed(suppressed);
}

// ---- Copy of a whole chart --------------------------------------------------------------------------

void TCustomVexplot::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TCustomVexplot*>(&source);
  if (other == nullptr) AssignError(&source, *this);
  if (other == this) return;
  const TCustomVexplot& o = *other;
  FDataAboveAnnotations = o.FDataAboveAnnotations;
  FAnnotationTextLast = o.FAnnotationTextLast;
  FShowAnnotations = o.FShowAnnotations;
  FAnnotationMode = o.FAnnotationMode;
  FAllocSize = o.FAllocSize;

  FCurrentLayer = o.FCurrentLayer;
  FGridStyle = o.FGridStyle;
  FGridColor = o.FGridColor;
  FGridDx = o.FGridDx;
  FGridDy = o.FGridDy;
  FMarginLeft = o.FMarginLeft;
  FMarginRight = o.FMarginRight;
  FMarginTop = o.FMarginTop;
  FMarginBottom = o.FMarginBottom;
  FShadowWidth = o.FShadowWidth;
  FShadowStyle = o.FShadowStyle;
  FShadowColor = o.FShadowColor;
  FShadowBakColor = o.FShadowBakColor;
  FDataColor = o.FDataColor;
  FChartFrameColor = o.FChartFrameColor;
  FSeriesPalette = o.FSeriesPalette;
  FFillColor = o.FFillColor;
  FChartColor = o.FChartColor;
  FPenStyle = o.FPenStyle;
  FWindColor = o.FWindColor;
  FStandardLayout = o.FStandardLayout;
  FLineWidth = o.FLineWidth;
  ++FStampVersion;
  FCaption = o.FCaption;
  FCaptionTrim = o.FCaptionTrim;
  FCaptionPosX = o.FCaptionPosX;
  FCaptionPosY = o.FCaptionPosY;
  FCaptionAlignment = o.FCaptionAlignment;
  FCaptionAnchorHoriz = o.FCaptionAnchorHoriz;
  FCaptionAnchorVert = o.FCaptionAnchorVert;
  FClassDefault = o.FClassDefault;
  FAvoidDuplicateMarks = o.FAvoidDuplicateMarks;
  FMinDupMarkDist = o.FMinDupMarkDist;
  FAutoRedraw = o.FAutoRedraw;
  FTextBkStyle = o.FTextBkStyle;
  FTextAlignment = o.FTextAlignment;
  FPixelRatioX = o.FPixelRatioX;
  FPixelRatioY = o.FPixelRatioY;
  FIsometric = o.FIsometric;

  // Both lists get room for whole growth steps past their count, whatever the source's capacity.
  FData->CopyFrom(*o.FData, FAllocSize);
  FAnnot.CopyFrom(o.FAnnot, FAllocSize);
  FDataTexts = o.FDataTexts;
  PictureChanged();
  FAnnotTexts = o.FAnnotTexts;
  FDataTextsAppended = o.FDataTextsAppended;
  FAnnotTextsAppended = o.FAnnotTextsAppended;
  // FPaintSuppressed stays this chart's own: it tells whether this control's window exists, and a
  // flag copied from a chart without one would keep this chart from ever painting again.
  FDataClassVisible = o.FDataClassVisible;
  FAnnotClassVisible = o.FAnnotClassVisible;

  FAxes.Assign(o.FAxes);
  FLayerVisible = o.FLayerVisible;
  FMapping = o.FMapping;

  FBackGroundImg->Assign(*o.FBackGroundImg);
  FJointLayers.Assign(o.FJointLayers);
  FTextFont = o.FTextFont;

  OnScaleTickDrawn = o.OnScaleTickDrawn;
  OnBeforeTickLabel = o.OnBeforeTickLabel;
  OnBeforeRenderChartItem = o.OnBeforeRenderChartItem;
  OnDataRendered = o.OnDataRendered;
  OnBeforeRenderData = o.OnBeforeRenderData;
  OnScalesRendered = o.OnScalesRendered;

  // A chart in a sharing group hands the copied items on to the others.
  PropagateData();
  AxisSettingsChanged();
  UpdateLayerMapping();
  Paint();
}

}  // namespace zevo
