// The animation step: ShowItems after a few marks were taken from the end of the data list and a few
// appended redraws only the boxes of those marks.  The data area as it stood after the items before
// the split is kept from the last full redraw; the boxes are restored from it, every item after the
// split is drawn again in order over them (an unchanged mark outside the boxes gets its own pixels
// once more), then the frame; only the boxes are copied to the surface and presented.  This gives
// the full redraw's pixels as long as each item after the split paints its pixels opaquely whatever
// lies beneath and whatever was drawn before it, which is why the step takes shape marks only, with
// solid pens, on the exact device, and falls back to the full redraw whenever anything else could
// have changed the picture.
#include <algorithm>

#include "zevo/chart/CustomVexplot.h"
#include "zevo/chart/PaintState.h"
#include "zevo/support/MarkShape.h"

namespace zevo {

namespace {

// Shape marks lie within 7 pixels of their centre (shape 37 upwards); a wide pen adds its width.
constexpr int MarkReach = 8;

bool IsStepMark(const TItemAttributes& a) {
  return a.Kind == TvxItemKind::ikMark && a.CoordMode == 0 && a.Param3 >= 0 && a.Param3 <= LastShapeMark &&
         a.PenStyle == TPenStyle::psSolid;
}

bool TailIsStepMarks(const TVxItemContainer& list, int from) {
  for (int i = from; i < list.Count(); ++i)
    if (!IsStepMark(list.AttributesOf(list.Entries()[i]))) return false;
  return true;
}

}  // namespace

bool TCustomVexplot::StepAllowed() const {
  // The step restores boxes of the data bitmap from the copy taken at the split, draws on them and copies
  // them onto the surface (whose device the chart bitmap shares): all of it pixel for pixel.
  return FPartialRedraw && FPaint->Renderer.Shortcuts() && FDataBitmap.Canvas().PixelsReusable() &&
         FChartBitmap.Canvas().PixelsReusable() && !WatchedWhileDrawing() && FSharing.Alone() &&
         FData.use_count() == 1 && (!FShowAnnotations || FAnnot.Count() == 0) && FSeries.Count() == 0 &&
         !FAvoidDuplicateMarks && FGridStyle == GridStyleType::gsNone && FDataBitmap.Width() > 0 &&
         FDataBitmap.Height() > 0 && !FOverlays.DrawOverData();
}

std::uint64_t TCustomVexplot::PictureGeneration() const {
  return FPictureChanges + FAxes.Generation() + FTextFont.Generation() + FBackGroundImg->Generation();
}

int TCustomVexplot::StepSplitPoint() const {
  const TVxItemContainer& list = *FData;
  const int count = list.Count();
  const int unchanged = std::clamp(list.UnchangedCount(), 0, count);
  return count - unchanged <= TStepCache::MaxTail && TailIsStepMarks(list, unchanged) ? unchanged : count;
}

TRect TCustomVexplot::StepBox(int index) const {
  const TVxItemContainer::TEntry& e = FData->Entries()[index];
  const TItemAttributes& a = FData->AttributesOf(e);
  TPoint c = FMapping.WorldToPixel(a.Layer, e.X, e.Y);
  ClampToCanvas(c.X, c.Y);
  const int reach = MarkReach + a.LineWidth;
  const int x = c.X - FMarginLeft;
  const int y = c.Y - FMarginTop;
  return {x - reach, y - reach, x + reach + 1, y + reach + 1};
}

void TCustomVexplot::RedrawDataArea() {
  FPaint->Step.Valid = false;
  FPaint->Step.PrefixTaken = false;
  // Kept only after the background: a fill that finds its image gone forgets the image's name, which
  // repaints.
  DrawDataBackground(FDataBitmap.Canvas(), 0, 0, FDataBitmap.Width(), FDataBitmap.Height());
  FPaint->StepSplit = StepAllowed() ? StepSplitPoint() : -1;
  RenderToBitmap(FDataBitmap, 0, 0, false, 0);
  FPaint->StepSplit = -1;
  CopyToScreen(FMarginLeft, FMarginTop, Canvas(), FDataBitmap);
  if (!FPaint->Step.PrefixTaken || !StepAllowed()) return;
  FPaint->Step.Generation = PictureGeneration();
  FPaint->Step.BackgroundName = FBackGroundImg->Name();
  FPaint->Step.BackgroundReads = FBackGroundImg->ImageReads();
  RecordStep();
  FPaint->Step.Valid = true;
}

void TCustomVexplot::KeepStepPrefix(TCanvas& canvas) {
  const int split = FPaint->StepSplit;
  FPaint->StepSplit = -1;
  // The items after the split start by flushing the polyline anyway.
  FPaint->Renderer.FlushPolyline(canvas);
  if (&canvas != &FDataBitmap.Canvas()) return;
  FPaint->Step.Prefix.SetSize(FDataBitmap.Width(), FDataBitmap.Height());
  FPaint->Step.Prefix.Canvas().Draw(0, 0, FDataBitmap);
  FPaint->Step.AtSplit = {canvas.Pen(), canvas.Brush(), canvas.Font().Color(), canvas.PenPos(), FPaint->Renderer.ResumePoint()};
  FPaint->Step.Split = split;
  FPaint->Step.PrefixTaken = true;
}

void TCustomVexplot::RecordStep() {
  const int count = FData->Count();
  FPaint->Step.BoxCount = count - FPaint->Step.Split;
  for (int i = FPaint->Step.Split; i < count; ++i) FPaint->Step.Boxes[static_cast<std::size_t>(i - FPaint->Step.Split)] = StepBox(i);
  FPaint->Step.DataDraws = FDataBitmap.Canvas().DrawCount();
  FPaint->Step.SurfaceDraws = Canvas().DrawCount();
}

bool TCustomVexplot::RedrawChangedItems() {
  if (!FPaint->Step.Valid || !StepAllowed()) return false;
  TCanvas& canvas = FDataBitmap.Canvas();
  TCanvas& surface = Canvas();
  const TVxItemContainer& list = *FData;
  const int count = list.Count();
  const int unchanged = list.UnchangedCount();
  const int split = FPaint->Step.Split;
  if (canvas.DrawCount() != FPaint->Step.DataDraws || surface.DrawCount() != FPaint->Step.SurfaceDraws || unchanged < split ||
      count - split > TStepCache::MaxTail || FPaint->Step.AtSplit.Pen.Mode != TPenMode::pmCopy ||
      !TailIsStepMarks(list, unchanged) || PictureGeneration() != FPaint->Step.Generation ||
      FBackGroundImg->Name() != FPaint->Step.BackgroundName ||
      (!FPaint->Step.BackgroundName.empty() && !FBackGroundImg->SameImage(FPaint->Step.BackgroundReads)))
    return false;

  // The boxes of the marks that went (recorded when they were drawn) and of those that came.
  const TRect area{0, 0, FDataBitmap.Width(), FDataBitmap.Height()};
  std::size_t dirty = 0;
  const auto addDirty = [&](const TRect& box) {
    const TRect r{std::max(box.Left, area.Left), std::max(box.Top, area.Top), std::min(box.Right, area.Right),
                  std::min(box.Bottom, area.Bottom)};
    if (!r.IsEmpty()) FPaint->Step.Dirty[dirty++] = r;
  };
  for (int k = unchanged - split; k < FPaint->Step.BoxCount; ++k) addDirty(FPaint->Step.Boxes[static_cast<std::size_t>(k)]);
  for (int i = unchanged; i < count; ++i) addDirty(StepBox(i));
  const std::span<const TRect> boxes(FPaint->Step.Dirty.data(), dirty);

  for (const TRect& r : boxes) canvas.DrawPart(0, 0, FPaint->Step.Prefix, r);
  PrepareRenderSettings(0, 0, false);
  FPaint->Renderer.Begin(canvas, FMapping, FPaint->RenderSettings, FChartColor, FLineWidth);
  const TDrawingPoint& at = FPaint->Step.AtSplit;
  canvas.Pen() = at.Pen;
  canvas.Brush() = at.Brush;
  canvas.Font().SetColor(at.FontColor);
  canvas.MoveTo(at.PenPos.X, at.PenPos.Y);
  FPaint->Renderer.Resume(at.Renderer);
  DrawList(canvas, false, TListPass::lpAll, split);
  canvas.Pen().Width = 1;
  FOverlays.Draw(TOverlayPlace::opOverItems, canvas, {FMarginLeft, FMarginTop});
  DrawDataFrame(canvas, 0, 0);

  for (const TRect& r : boxes) {
    surface.DrawPart(FMarginLeft, FMarginTop, FDataBitmap, r);
    Present({r.Left + FMarginLeft, r.Top + FMarginTop, r.Right + FMarginLeft, r.Bottom + FMarginTop});
  }
  RecordStep();
  return true;
}

}  // namespace zevo
