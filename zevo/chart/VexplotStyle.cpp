// The looks ApplyStyle sets: the values of a few published settings, in one batch with one repaint.
#include "zevo/chart/CustomVexplot.h"
#include "zevo/chart/RestoreOnUnwind.h"
#include "zevo/scales/StandardLayout.h"

namespace zevo {

namespace {

// Greys of the modern look: the grid under the data, lighter than the line around the data area.
constexpr TColor ModernGridColor = 0xEBEBEB;
constexpr TColor ModernFrameColor = 0xC8C8C8;
// The caption's size step over a new chart's font.
constexpr int ModernCaptionGrowth = 2;

template <class TProps>
void StyleAxis(TProps& axis, bool modern) {
  axis.SetShortTicks(!modern);
  axis.SetTrimZeros(modern);
}

}  // namespace

void TCustomVexplot::ApplyStyle(TChartStyle style) {
  const bool suppressed = FPaintSuppressed;
  const TRestoreOnUnwind restore(FPaintSuppressed, suppressed);
  FPaintSuppressed = true;
  TUpdateScope batch(*this);
  StyleSettings(style);
  batch.End();
  SetPaintSuppressed(suppressed);
}

void TCustomVexplot::StyleSettings(TChartStyle style) {
  const bool modern = style == TChartStyle::csModern;
  SetWindColor(modern ? clWhite : clBtnFace);
  SetChartColor(clWhite);
  SetShadowWidth(0);
  SetChartFrameColor(modern ? ModernFrameColor : clBlack);

  // The classic caption is aligned as the recorded layout aligns it (a new chart's: right, at the data
  // area's right edge); the modern one centred on the data area.  Both keep the caption's offsets,
  // which the layouts choose to clear their axes.
  const TStandardLayout& layout = StandardLayoutOf(FStandardLayout);
  SetCaptionAlignment(modern ? TAlignment::taCenter : layout.CaptionAlignment);
  SetCaptionAnchorHoriz(modern ? TCaptionAnchorHoriz::cahChartCenter : layout.CaptionAnchorHoriz);
  SetCaptionAnchorVert(modern ? TCaptionAnchorVert::cavChartTop : layout.CaptionAnchorVert);
  const TFont plain;
  Font().SetSize(modern ? plain.Size() + ModernCaptionGrowth : plain.Size());
  Font().SetStyle(modern ? TFontStyles{fsBold} : plain.Style());

  SetGridStyle(modern ? GridStyleType::gsLines : GridStyleType::gsNone);
  SetGridColor(modern ? ModernGridColor : clBlack);
  SetGridDx(0);
  SetGridDy(0);
  for (int layer = 1; layer <= LayerCount; ++layer) {
    StyleAxis(FAxes.X(layer), modern);
    StyleAxis(FAxes.Y(layer), modern);
  }
  SetRenderQuality(modern ? TRenderQuality::rqSmooth : TRenderQuality::rqExact);
  SetSeriesPalette(modern ? TSeriesPalette::spTab10 : TSeriesPalette::spNone);
}

}  // namespace zevo
