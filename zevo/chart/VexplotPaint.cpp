// The chart's paint pipeline: the frame around the data area (window colour, shadow, caption), the
// data area with both lists in their configured order, the drawing events and the copy to the screen.
#include <algorithm>
#include <cmath>

#include "zevo/chart/CustomVexplot.h"
#include "zevo/chart/PaintState.h"
#include "zevo/chart/ItemKindTraits.h"
#include "zevo/persistence/Utf8.h"
#include "zevo/scales/ScaleMap.h"
#include "zevo/support/Errors.h"

namespace zevo {

namespace {

// Rounds to the nearest integer, halves to the even neighbour (the default rounding mode).
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

bool IsTextKind(TvxItemKind kind) {
  const TItemKindTraits* traits = KindTraits(kind);
  return traits != nullptr && traits->Text;
}

// Gives a canvas that drew for others back its own drawing state and clip, however the drawing ends.
class TOwnCanvasState {
 public:
  explicit TOwnCanvasState(TCanvas& canvas)
      : FCanvas(canvas), FState(canvas.DrawingState()), FClip(canvas.ClipSetting()) {}
  TOwnCanvasState(const TOwnCanvasState&) = delete;
  TOwnCanvasState& operator=(const TOwnCanvasState&) = delete;
  ~TOwnCanvasState() {
    FCanvas.SetDrawingState(FState);
    FCanvas.SetClipRect(FClip);
  }

 private:
  TCanvas& FCanvas;
  TCanvas::TDrawingState FState;
  TRect FClip;
};

}  // namespace

// ---- Whole control ----------------------------------------------------------------------------------

bool TCustomVexplot::RenderShortcuts() const { return FPaint->Renderer.Shortcuts(); }
void TCustomVexplot::SetRenderShortcuts(bool on) { FPaint->Renderer.SetShortcuts(on); }

const TBitmap& TCustomVexplot::ChartBitmap() const {
  FPaint->PictureOnSurface.Take();
  return FChartBitmap;
}

const TBitmap& TCustomVexplot::DataBitmap() const {
  FPaint->PictureOnSurface.Take();
  return FDataBitmap;
}

void TCustomVexplot::Paint() {
  PictureChanged();
  if ((!Visible() && !IsDesigning()) || IsLoading() || FPaintSuppressed) return;
  FitMarginsToLabels();
  if (PaintsOnSurface()) {
    PaintOnSurface();
    return;
  }
  RenderChart();
  CopyToScreen(0, 0, Canvas(), FChartBitmap);
}

bool TCustomVexplot::PaintsOnSurface() {
  const auto relative = [](const TVxItemContainer& list) {
    for (const TItemKindTraits& traits : TItemKindTraits::Table)
      if (traits.PenRelative && list.KindCount(traits.Kind) > 0) return true;
    return false;
  };
  if (!FPaint->Renderer.Shortcuts() || WatchedWhileDrawing() || relative(*FData) || (FShowAnnotations && relative(FAnnot)))
    return false;
  const TRect data = DataBitmapRect();
  if (data.IsEmpty() || data.Right > Width() || data.Bottom > Height()) return false;
  const TCanvas& surface = Canvas();
  const TCanvas& chart = FChartBitmap.Canvas();
  const TCanvas& area = FDataBitmap.Canvas();
  const auto plain = [](const TCanvas& canvas, const TBitmap& bitmap) {
    return canvas.PixelsReusable() && canvas.ClipRect() == TRect{0, 0, bitmap.Width(), bitmap.Height()};
  };
  return plain(surface, Surface()) && plain(chart, FChartBitmap) && plain(area, FDataBitmap) &&
         surface.PixelsPerInch() == chart.PixelsPerInch() && area.PixelsPerInch() == chart.PixelsPerInch();
}

bool TCustomVexplot::WatchedWhileDrawing() const {
  return OnBeforeRenderData || OnDataRendered || OnBeforeRenderChartItem || OnBeforeRenderText || OnScalesRendered ||
         OnScaleTickDrawn || OnBeforeTickLabel;
}

void TCustomVexplot::PaintOnSurface() {
  FPaint->PictureOnSurface.Drop();
  TCanvas& surface = Canvas();
  TCanvas& chart = FChartBitmap.Canvas();
  TCanvas& data = FDataBitmap.Canvas();
  // The surface draws as the chart bitmap's canvas would have, and inside the data area as the data
  // bitmap's; each canvas takes its state back, and the surface keeps its own.
  const TOwnCanvasState own(surface);
  surface.SetDrawingState(chart.DrawingState());
  DrawChartFrame(surface);
  SizeDataBitmap();
  const TRect area = DataBitmapRect();
  const TCanvas::TDrawingState frame = surface.DrawingState();
  surface.SetDrawingState(data.DrawingState(), {area.Left, area.Top});
  surface.SetClipRect(area);
  DrawDataBackground(surface, area.Left, area.Top, area.Width(), area.Height());
  RenderData(surface, area.Left, area.Top, false, 0);
  FOverlays.Draw(TOverlayPlace::opTrace, surface, {0, 0});
  surface.SetClipRect({});
  data.SetDrawingState(surface.DrawingState(), {-area.Left, -area.Top});
  surface.SetDrawingState(frame);
  // The crosshairs belong to the chart bitmap's picture only: the data bitmap takes its own first.
  const bool over = FOverlays.DrawOverData();
  if (over) data.Draw(-area.Left, -area.Top, Surface());
  FOverlays.Draw(TOverlayPlace::opOverChart, surface, {0, 0});
  chart.SetDrawingState(surface.DrawingState());
  FPaint->PictureOnSurface.Defer(Surface(), surface, !over, {area.Left, area.Top});
  FOverlays.Draw(TOverlayPlace::opOnScreen, surface, {0, 0});
  Present({0, 0, Width(), Height()});
}

void TCustomVexplot::RenderChart() {
  DrawChartFrame(FChartBitmap.Canvas());
  SizeDataBitmap();
  DrawDataBackground(FDataBitmap.Canvas(), 0, 0, FDataBitmap.Width(), FDataBitmap.Height());
  RenderToBitmap(FDataBitmap, 0, 0, false, 0);
  FOverlays.Draw(TOverlayPlace::opTrace, FDataBitmap.Canvas(), {FMarginLeft, FMarginTop});
  FChartBitmap.Canvas().Draw(FMarginLeft, FMarginTop, FDataBitmap);
}

void TCustomVexplot::CopyToScreen(int x, int y, TCanvas& canvas, TBitmap& bitmap) {
  FOverlays.Draw(TOverlayPlace::opOverChart, bitmap.Canvas(), {x, y});
  canvas.Draw(x, y, bitmap);
  if (&canvas != &Canvas()) return;
  const TRect rect{std::max(x, 0), std::max(y, 0), std::min(x + bitmap.Width(), Width()),
                   std::min(y + bitmap.Height(), Height())};
  if (rect.IsEmpty()) return;
  const TRect clip = canvas.ClipSetting();
  canvas.SetClipRect(rect);
  FOverlays.Draw(TOverlayPlace::opOnScreen, canvas, {0, 0});
  canvas.SetClipRect(clip);
  Present(rect);
}

void TCustomVexplot::DrawChartFrame(TCanvas& canvas) {
  FChartBitmap.SetSize(Width(), Height());
  TPen& pen = canvas.Pen();
  TBrush& brush = canvas.Brush();
  pen.Style = TPenStyle::psSolid;
  pen.Mode = TPenMode::pmCopy;
  pen.Width = 1;
  pen.Color = FWindColor;
  brush.Color = FWindColor;
  brush.Style = TBrushStyle::bsSolid;
  FillChartBackground(canvas);
  if (FShadowWidth > 0) DrawShadow(canvas);
  pen.Color = FChartFrameColor;
  brush.Style = TBrushStyle::bsClear;
  canvas.Font() = Font();
  DrawCaption(canvas);
  UpdateLayerMapping();
  DrawAxes(canvas);
  if (OnScalesRendered) OnScalesRendered(this, canvas, 0, 0);
}

void TCustomVexplot::FillChartBackground(TCanvas& canvas) {
  // RenderChart covers the data area with the data bitmap at the end, so filling it here is wasted,
  // unless a handler gets to see the canvas (or the chart) in between: then the whole chart is filled
  // as the straightforward way does.
  const TRect data = DataBitmapRect();
  if (OnScalesRendered || OnScaleTickDrawn || OnBeforeTickLabel || data.IsEmpty()) {
    canvas.Rectangle(0, 0, Width(), Height());
    return;
  }
  canvas.FillRect({0, 0, Width(), data.Top});
  canvas.FillRect({0, data.Bottom, Width(), Height()});
  canvas.FillRect({0, data.Top, data.Left, data.Bottom});
  canvas.FillRect({data.Right, data.Top, Width(), data.Bottom});
}

void TCustomVexplot::DrawShadow(TCanvas& canvas) {
  const int bw = FChartBitmap.Width();
  const int bh = FChartBitmap.Height();
  const int sw = FShadowWidth;
  TPen& pen = canvas.Pen();
  TBrush& brush = canvas.Brush();
  // The two corners the shadow leaves free.
  pen.Color = FShadowBakColor;
  brush.Color = FShadowBakColor;
  canvas.Rectangle(bw - sw, 0, bw, sw);
  canvas.Rectangle(0, bh - sw, sw, bh);
  // A flying shadow starts one shadow width in and has no outline; a box shadow starts at the
  // control's edge and is outlined in black.
  brush.Color = FShadowColor;
  const bool flying = FShadowStyle == TShadowStyle::ssFlying;
  pen.Color = flying ? FShadowColor : clBlack;
  const int f = flying ? sw - 1 : 0;
  const std::array<TPoint, 4> bottom = {{{f, bh - sw}, {sw - 1, bh - 1}, {bw - 1, bh - 1}, {bw - sw, bh - sw}}};
  canvas.Polygon(bottom);
  const std::array<TPoint, 4> right = {{{bw - sw, bh - sw}, {bw - 1, bh - 1}, {bw - 1, sw - 1}, {bw - sw, f}}};
  canvas.Polygon(right);
  pen.Color = clBlack;
  pen.Style = TPenStyle::psSolid;
  canvas.MoveTo(0, 0);
  canvas.LineTo(Width() - sw, 0);
  canvas.LineTo(Width() - sw, Height() - sw);
  canvas.LineTo(0, Height() - sw);
  canvas.LineTo(0, 0);
}

void TCustomVexplot::DrawCaption(TCanvas& canvas) {
  const TCaptionPlace place = PlaceCaption(canvas);
  canvas.TextOut(ClampedPixel(place.X), ClampedPixel(place.Y), place.Text);
}

TCustomVexplot::TCaptionPlace TCustomVexplot::PlaceCaption(TCanvas& canvas) {
  const int sw = FShadowWidth;
  std::string text = FCaption;
  int textWidth = canvas.TextWidth(text);
  if (FCaptionTrim != 0) {
    const int room = FChartBitmap.Width() - sw - FMarginLeft - FMarginRight;
    const int limit = RoundEven(room * 0.01 * FCaptionTrim);
    // An empty caption never needs trimming (and would divide by its zero width).
    if (textWidth > limit && textWidth > 0) {
      // Counted in characters, so that a cut never splits one.  Kept inside the text's length before
      // converting, whatever the sizes.
      const auto length = static_cast<double>(CharCount(text));
      const double share = std::clamp(length * limit / textWidth, 0.0, length);
      const int keep = RoundEven(share) - 2;
      text = keep <= 0 ? std::string("...") : std::string(FirstChars(text, static_cast<std::size_t>(keep))) + "...";
      textWidth = canvas.TextWidth(text);
    }
  }
  // In 64 bits: the caption's offsets may be anything an int holds.
  long long x = FCaptionPosX;
  switch (FCaptionAnchorHoriz) {
    case TCaptionAnchorHoriz::cahControlLeft: break;
    case TCaptionAnchorHoriz::cahChartLeft: x += FMarginLeft; break;
    case TCaptionAnchorHoriz::cahChartCenter: x += FMarginLeft + (Width() - FMarginLeft - FMarginRight - sw) / 2; break;
    case TCaptionAnchorHoriz::cahChartRight: x += Width() - FMarginRight - sw; break;
    case TCaptionAnchorHoriz::cahControlRight: x += Width(); break;
  }
  long long y = FCaptionPosY;
  switch (FCaptionAnchorVert) {
    case TCaptionAnchorVert::cavControlTop: break;
    case TCaptionAnchorVert::cavChartTop: y += FMarginTop; break;
    case TCaptionAnchorVert::cavChartCenter: y += FMarginTop + (Height() - FMarginTop - FMarginBottom - sw) / 2; break;
    case TCaptionAnchorVert::cavChartBottom: y += Height() - FMarginBottom; break;
    case TCaptionAnchorVert::cavControlBottom: y += Height(); break;
  }
  switch (FCaptionAlignment) {
    case TAlignment::taLeftJustify: break;
    case TAlignment::taRightJustify: x -= textWidth; break;
    case TAlignment::taCenter: x -= textWidth / 2; break;
  }
  return {std::move(text), x, y};
}

// ---- Data area --------------------------------------------------------------------------------------

void TCustomVexplot::DrawDataBackground(TCanvas& canvas, int left, int top, int width, int height) {
  FBackGroundImg->Fill(canvas, {left, top, left + width, top + height}, FMapping,
                       {FChartColor, FChartFrameColor, FCurrentLayer, FMarginLeft, FMarginTop});
}

void TCustomVexplot::RenderToBitmap(TBitmap& bitmap, int x0, int y0, bool mono, int skipGrid) {
  RenderData(bitmap.Canvas(), x0, y0, mono, skipGrid);
}

void TCustomVexplot::PrepareRenderSettings(int x0, int y0, bool mono) {
  TItemRenderSettings& s = FPaint->RenderSettings;
  s.Geometry = Geometry();
  for (std::size_t i = 0; i < LayerCount; ++i) {
    s.XRanges[i] = RangeOf(FAxes.X(static_cast<int>(i) + 1));
    s.YRanges[i] = RangeOf(FAxes.Y(static_cast<int>(i) + 1));
  }
  s.X0 = x0;
  s.Y0 = y0;
  s.Mono = mono;
  s.AvoidDuplicateMarks = FAvoidDuplicateMarks;
  s.MinDupMarkDist = FMinDupMarkDist;
  s.TextFont = FTextFont;
  s.Sender = this;
  // The forwarder captures only the chart, so handing it over never allocates.
  if (OnBeforeRenderText)
    s.OnBeforeRenderText = [this](TObject* sender, std::string& text, int index, bool isAnnotation) {
      OnBeforeRenderText(sender, text, index, isAnnotation);
    };
  else
    s.OnBeforeRenderText = nullptr;
}

void TCustomVexplot::RenderData(TCanvas& canvas, int x0, int y0, bool mono, int skipGrid) {
  PrepareRenderSettings(x0, y0, mono);
  const int top = FMarginTop - y0;
  const int left = FMarginLeft - x0;
  if (OnBeforeRenderData) {
    // A handler's drawing must not change the colours the lists start with.
    const TColor brushColor = canvas.Brush().Color;
    const TColor penColor = canvas.Pen().Color;
    OnBeforeRenderData(this, canvas, top, left);
    canvas.Brush().Color = brushColor;
    canvas.Pen().Color = penColor;
  }
  if (FGridStyle != GridStyleType::gsNone && skipGrid == 0) DrawGrid(canvas, x0, y0, mono);

  FPaint->Renderer.Begin(canvas, FMapping, FPaint->RenderSettings, FChartColor, FLineWidth);
  if (!FDataAboveAnnotations) DrawData(canvas);
  if (FShowAnnotations) {
    if (FAnnotationTextLast) {
      DrawList(canvas, true, TListPass::lpNoTexts);
      DrawList(canvas, true, TListPass::lpTextsOnly);
    } else {
      DrawList(canvas, true, TListPass::lpAll);
    }
  }
  if (FDataAboveAnnotations) DrawData(canvas);

  canvas.Pen().Width = 1;
  FOverlays.Draw(TOverlayPlace::opOverItems, canvas, {FMarginLeft - x0, FMarginTop - y0});
  if (OnDataRendered) OnDataRendered(this, canvas, top, left);
  DrawDataFrame(canvas, x0, y0);
}

void TCustomVexplot::DrawDataFrame(TCanvas& canvas, int x0, int y0) {
  const int w = Width() - FMarginLeft - FMarginRight - FShadowWidth;
  const int h = Height() - FMarginTop - FMarginBottom - FShadowWidth;
  canvas.Pen().Color = FChartFrameColor;
  canvas.Pen().Style = TPenStyle::psSolid;
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x0 + w, y0);
  canvas.LineTo(x0 + w, y0 + h);
  canvas.LineTo(x0, y0 + h);
  canvas.LineTo(x0, y0);
}

void TCustomVexplot::DrawList(TCanvas& canvas, bool isAnnotation, TListPass pass, int first) {
  const auto& classVisible = isAnnotation ? FAnnotClassVisible : FDataClassVisible;
  const TLongTextArray& texts = isAnnotation ? FAnnotTexts : FDataTexts;
  const auto passes = [pass](TvxItemKind kind) {
    return pass == TListPass::lpAll || IsTextKind(kind) == (pass == TListPass::lpTextsOnly);
  };
  const auto visible = [&](std::uint8_t itemClass, int layer) {
    return classVisible[itemClass] && FLayerVisible[static_cast<std::size_t>(std::clamp(layer, 1, LayerCount) - 1)];
  };
  // `i` is the next item to draw.  Handlers may empty, shorten or lengthen the list, so after each call
  // into one the list and its count are read afresh; between such calls items are walked chunk by
  // chunk in runs that share an attribute set.
  // A full redraw that keeps the data area for the animation step stops at FPaint->StepSplit.
  const bool splits = !isAnnotation && FPaint->StepSplit >= 0;
  for (int i = first; i < ListToDraw(isAnnotation).Count();) {
    if (splits && i == FPaint->StepSplit) KeepStepPrefix(canvas);
    const TVxItemContainer& list = ListToDraw(isAnnotation);
    if (OnBeforeRenderChartItem || !FPaint->Renderer.Shortcuts()) {
      TvxChartItem item = list[i];
      if (passes(item.Kind) && visible(item.ItemClass, item.Layer)) {
        if (OnBeforeRenderChartItem) OnBeforeRenderChartItem(this, item, i, isAnnotation);
        FPaint->Renderer.RenderItem(canvas, item, i, isAnnotation, texts);
      }
      ++i;
      continue;
    }
    const TChunkedArray<TVxItemContainer::TEntry>& entries = list.Entries();
    const std::size_t chunk = entries.ChunkOf(i);
    std::span<const TVxItemContainer::TEntry> used = entries.Used(chunk);
    const int chunkFirst = entries.Chunk(chunk).First;
    if (splits && FPaint->StepSplit > i)
      used = used.first(std::min(used.size(), static_cast<std::size_t>(FPaint->StepSplit - chunkFirst)));
    auto k = static_cast<std::size_t>(i - chunkFirst);
    while (k < used.size()) {
      const TVxItemContainer::TEntry& e = used[k];
      const TItemAttributes& a = list.AttributesOf(e);
      if (!passes(a.Kind) || !visible(a.ItemClass, a.Layer)) {
        while (++k < used.size() && used[k].Attributes == e.Attributes) {
        }
        continue;
      }
      if (IsTextKind(a.Kind)) {
        // The text handler may change the list: draw this one item and look the list up again.
        FPaint->Renderer.RenderItem(canvas, list.Record(e), chunkFirst + static_cast<int>(k), isAnnotation, texts);
        ++k;
        break;
      }
      k += FPaint->Renderer.RenderRun(canvas, list, used.subspan(k), chunkFirst + static_cast<int>(k), isAnnotation, texts);
    }
    i = chunkFirst + static_cast<int>(k);
  }
  FPaint->Renderer.FlushPolyline(canvas);
  if (splits && FPaint->StepSplit == ListToDraw(isAnnotation).Count()) KeepStepPrefix(canvas);
}

}  // namespace zevo
