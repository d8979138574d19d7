#pragma once
// Line segments for the canvas: one-pixel lines stepped on integers (start covered, end not) with an
// optional dash pattern, and wide lines as a round brush swept from end to end.
#include <cstdint>
#include <span>

#include "zevo/Export.h"
#include "zevo/graphics/Geometry.h"
#include "zevo/graphics/Pen.h"
#include "zevo/graphics/detail/RasterSpans.h"

namespace zevo {

// Where a styled pen is in its pattern; carried from segment to segment so that the dashes run on.
struct ZEVO_EXPORT TDash {
  std::span<const std::uint8_t> Lengths;  // on, off, on, off ... in pixels; empty for a solid pen
  std::int64_t Phase = 0;                 // pixels of the pattern used so far
  bool PaintGaps = false;                 // gaps take the brush colour (solid brush)
};

// The pattern a one-pixel pen of this style draws; solid styles get an empty pattern.
ZEVO_EXPORT TDash DashOf(TPenStyle style, bool paintGaps);

// One-pixel line from a to b covering a and not b; advances dash.Phase by the line's length in steps.
ZEVO_EXPORT void RasterThinLine(TRasterSpans& out, TPoint a, TPoint b, TDash& dash);

// Every pixel whose sample point lies within width/2 of the segment a-b (round ends); a zero-length
// segment gives a dot of the pen's width.  Column segments take a shorter way to the same pixels.
ZEVO_EXPORT void RasterWideLine(TRasterSpans& out, TPoint a, TPoint b, int width);
// The same pixels worked out row by row from the two end discs and the body, for any segment.
ZEVO_EXPORT void RasterWideLineSwept(TRasterSpans& out, TPoint a, TPoint b, int width);

}  // namespace zevo
