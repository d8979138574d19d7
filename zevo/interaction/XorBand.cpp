#include "zevo/interaction/XorBand.h"

#include <algorithm>

namespace zevo {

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

}  // namespace zevo
