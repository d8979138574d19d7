/*
 * Draws the XOR rubber band and selection rectangle. DrawXorBand draws a line or rectangle with a
 * white XOR pen and reports the rectangle it may have touched. TXorBand keeps one band's corners.
 * Each Follow erases the old band by drawing it again before drawing the new one, so Begin, Follow
 * and Finish must use the same surface.
 */
#include "zevo/interaction/XorBand.h"

#include <algorithm>

namespace zevo {

// Leaves the pen white and 1 wide; start (10,20) and end (4,30) return {4, 20, 11, 31}.
TRect DrawXorBand(TCanvas& canvas, TBandShape shape, TPoint start, TPoint end) {
  canvas.Pen().Mode = TPenMode::pmXor;
  canvas.Pen().Color = clWhite;
  canvas.Pen().Style = TPenStyle::psSolid;
  canvas.Pen().Width = 1;
  canvas.Brush().Style = TBrushStyle::bsClear;
  if (shape == TBandShape::bsLine) {
    canvas.MoveTo(start.X, start.Y);
    canvas.LineTo(end.X, end.Y);
  } else {
    canvas.Rectangle(start.X, start.Y, end.X, end.Y);
  }
  canvas.Pen().Mode = TPenMode::pmCopy;
  canvas.Brush().Style = TBrushStyle::bsSolid;
  // One pixel beyond the larger corner covers both the line's and the rectangle's extent.
  return {std::min(start.X, end.X), std::min(start.Y, end.Y), std::max(start.X, end.X) + 1,
          std::max(start.Y, end.Y) + 1};
}

void TXorBand::Begin(TBandShape shape, TPoint at) {
  FActive = true;
  FShape = shape;
  FStart = FEnd = at;
}

// Erases the old band, then draws the new one; the returned rectangle is the union of both
// extents.
TRect TXorBand::Follow(TCanvas& surface, TPoint end) {
  const TRect erased = DrawXorBand(surface, FShape, FStart, FEnd);
  const TRect drawn = DrawXorBand(surface, FShape, FStart, end);
  FEnd = end;
  return {std::min(erased.Left, drawn.Left), std::min(erased.Top, drawn.Top), std::max(erased.Right, drawn.Right),
          std::max(erased.Bottom, drawn.Bottom)};
}

TRect TXorBand::Finish(TCanvas& surface) {
  FActive = false;
  return DrawXorBand(surface, FShape, FStart, FEnd);
}

// Draws the band into a repaint whose surface is offset by `origin`; nothing happens while
// inactive.
void TXorBand::Draw(TCanvas& canvas, TPoint origin) {
  if (!FActive) return;
  DrawXorBand(canvas, FShape, {FStart.X - origin.X, FStart.Y - origin.Y}, {FEnd.X - origin.X, FEnd.Y - origin.Y});
}

}  // namespace zevo
