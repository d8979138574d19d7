/*
 * Keeps the trace's points and draws them. Append stores points until the trace holds Capacity of
 * them. A stroke ends when its last point carries the EndsStroke bit. Draw walks each pair of
 * neighbouring points and skips any pair whose first point ends a stroke. DrawSegment maps both
 * points through the layer and shifts them by the origin.
 */
#include "zevo/interaction/MouseTrace.h"

#include <cstddef>

namespace zevo {

bool TMouseTrace::Append(const TMouseTracePoint& point) {
  if (Full()) return false;
  // Reserving the whole capacity on the first point means later appends never reallocate, since
  // the trace never grows past Capacity.
  if (FPoints.empty()) FPoints.reserve(Capacity);
  FPoints.push_back(point);
  return true;
}

void TMouseTrace::EndStroke() {
  // With no points this does nothing, and marking the same point twice changes nothing.
  if (!FPoints.empty()) FPoints.back().Flags |= EndsStroke;
}

bool TMouseTrace::LastContinuesStroke() const {
  const std::size_t n = FPoints.size();
  // A lone point has no predecessor, so nothing leads to it.
  return n >= 2 && (FPoints[n - 2].Flags & EndsStroke) == 0;
}

void TMouseTrace::DrawSegment(TCanvas& canvas, const TLayerMapping& mapping, int layer, TPoint origin,
                              int index) const {
  // `index` must lie in 1..Count()-1, because both neighbours are read without a check.
  const TMouseTracePoint& from = FPoints[static_cast<std::size_t>(index - 1)];
  const TMouseTracePoint& to = FPoints[static_cast<std::size_t>(index)];
  canvas.Pen().Color = to.Color;
  canvas.Pen().Mode = (to.Flags & Inverted) != 0 ? TPenMode::pmXor : TPenMode::pmCopy;
  const TPoint a = mapping.WorldToPixel(layer, from.X, from.Y);
  const TPoint b = mapping.WorldToPixel(layer, to.X, to.Y);
  canvas.MoveTo(a.X - origin.X, a.Y - origin.Y);
  canvas.LineTo(b.X - origin.X, b.Y - origin.Y);
  canvas.Pen().Mode = TPenMode::pmCopy;
}

void TMouseTrace::Draw(TCanvas& canvas, const TLayerMapping& mapping, int layer, TPoint origin) const {
  const TPen saved = canvas.Pen();
  const TBrushStyle savedBrush = canvas.Brush().Style;
  // With points 0, 1 and 2, where point 1 ends a stroke, only 0→1 is drawn and 1→2 is skipped.
  for (int k = 1; k < Count(); ++k)
    if ((FPoints[static_cast<std::size_t>(k - 1)].Flags & EndsStroke) == 0) DrawSegment(canvas, mapping, layer, origin, k);
  canvas.Pen() = saved;
  canvas.Brush().Style = savedBrush;
}

}  // namespace zevo
