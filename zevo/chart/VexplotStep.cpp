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
  return FPartialRedraw && FRenderer.Shortcuts() && FDataBitmap.Canvas().PixelsReusable() &&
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
  FStep.Valid = false;
  FStep.PrefixTaken = false;
  // Kept only after the background: a fill that finds its image gone forgets the image's name, which
  // repaints.
  DrawDataBackground(FDataBitmap.Canvas(), 0, 0, FDataBitmap.Width(), FDataBitmap.Height());
  FStepSplit = StepAllowed() ? StepSplitPoint() : -1;
  RenderToBitmap(FDataBitmap, 0, 0, false, 0);
  FStepSplit = -1;
  CopyToScreen(FMarginLeft, FMarginTop, Canvas(), FDataBitmap);
  if (!FStep.PrefixTaken || !StepAllowed()) return;
  FStep.Generation = PictureGeneration();
  FStep.BackgroundName = FBackGroundImg->Name();
  FStep.BackgroundReads = FBackGroundImg->ImageReads();
  RecordStep();
  FStep.Valid = true;
}

void TCustomVexplot::KeepStepPrefix(TCanvas& canvas) {
  const int split = FStepSplit;
  FStepSplit = -1;
  // The items after the split start by flushing the polyline anyway.
  FRenderer.FlushPolyline(canvas);
  if (&canvas != &FDataBitmap.Canvas()) return;
  FStep.Prefix.SetSize(FDataBitmap.Width(), FDataBitmap.Height());
  FStep.Prefix.Canvas().Draw(0, 0, FDataBitmap);
  FStep.AtSplit = {canvas.Pen(), canvas.Brush(), canvas.Font().Color(), canvas.PenPos(), FRenderer.ResumePoint()};
  FStep.Split = split;
  FStep.PrefixTaken = true;
}

void TCustomVexplot::RecordStep() {
  const int count = FData->Count();
  FStep.BoxCount = count - FStep.Split;
  for (int i = FStep.Split; i < count; ++i) FStep.Boxes[static_cast<std::size_t>(i - FStep.Split)] = StepBox(i);
  FStep.DataDraws = FDataBitmap.Canvas().DrawCount();
  FStep.SurfaceDraws = Canvas().DrawCount();
}

bool TCustomVexplot::RedrawChangedItems() {
  if (!FStep.Valid || !StepAllowed()) return false;
  TCanvas& canvas = FDataBitmap.Canvas();
  TCanvas& surface = Canvas();
  const TVxItemContainer& list = *FData;
  const int count = list.Count();
  const int unchanged = list.UnchangedCount();
  const int split = FStep.Split;
  if (canvas.DrawCount() != FStep.DataDraws || surface.DrawCount() != FStep.SurfaceDraws || unchanged < split ||
      count - split > TStepCache::MaxTail || FStep.AtSplit.Pen.Mode != TPenMode::pmCopy ||
      !TailIsStepMarks(list, unchanged) || PictureGeneration() != FStep.Generation ||
      FBackGroundImg->Name() != FStep.BackgroundName ||
      (!FStep.BackgroundName.empty() && !FBackGroundImg->SameImage(FStep.BackgroundReads)))
    return false;

  // The boxes of the marks that went (recorded when they were drawn) and of those that came.
  const TRect area{0, 0, FDataBitmap.Width(), FDataBitmap.Height()};
  std::size_t dirty = 0;
  const auto addDirty = [&](const TRect& box) {
    const TRect r{std::max(box.Left, area.Left), std::max(box.Top, area.Top), std::min(box.Right, area.Right),
                  std::min(box.Bottom, area.Bottom)};
    if (!r.IsEmpty()) FStep.Dirty[dirty++] = r;
  };
  for (int k = unchanged - split; k < FStep.BoxCount; ++k) addDirty(FStep.Boxes[static_cast<std::size_t>(k)]);
  for (int i = unchanged; i < count; ++i) addDirty(StepBox(i));
  const std::span<const TRect> boxes(FStep.Dirty.data(), dirty);

  for (const TRect& r : boxes) canvas.DrawPart(0, 0, FStep.Prefix, r);
  PrepareRenderSettings(0, 0, false);
  FRenderer.Begin(canvas, FMapping, FRenderSettings, FChartColor, FLineWidth);
  const TDrawingPoint& at = FStep.AtSplit;
  canvas.Pen() = at.Pen;
  canvas.Brush() = at.Brush;
  canvas.Font().SetColor(at.FontColor);
  canvas.MoveTo(at.PenPos.X, at.PenPos.Y);
  FRenderer.Resume(at.Renderer);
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
