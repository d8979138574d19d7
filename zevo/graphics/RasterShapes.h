#pragma once
// Figures inscribed in a box that covers x1..x2-1 and y1..y2-1: rectangles, ellipses and arcs.
#include <cstdint>

#include "zevo/graphics/Geometry.h"
#include "zevo/graphics/Pen.h"
#include "zevo/graphics/detail/RasterSpans.h"

namespace zevo {

// A box with Left < Right and Top < Bottom, in 64 bits so that a wide pen may grow it past int.
struct TBox {
  std::int64_t Left = 0;
  std::int64_t Top = 0;
  std::int64_t Right = 0;
  std::int64_t Bottom = 0;
};

// What the pen and brush of a figure do.
struct TFigurePen {
  int Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
  bool Fill = false;  // solid brush
};

void RasterRectangle(TRasterSpans& out, const TBox& box, const TFigurePen& pen);
void RasterEllipse(TRasterSpans& out, const TBox& box, const TFigurePen& pen);
// The outline of the ellipse in the box, counter-clockwise on screen from the ray through `from` to the
// ray through `to` (both rays from the centre); equal rays give the whole outline.
void RasterArc(TRasterSpans& out, const TBox& box, int penWidth, TPoint from, TPoint to);

}  // namespace zevo
