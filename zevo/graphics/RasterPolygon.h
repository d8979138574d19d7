#pragma once
// The inside of a polygon by the alternate (even-odd) rule: a pixel is inside when its centre is, with
// centres on a left edge inside and on a right edge outside.
#include <span>

#include "zevo/graphics/Geometry.h"
#include "zevo/graphics/detail/RasterSpans.h"

namespace zevo {

// Adds brush spans for the inside of the closed polygon through `points`.
void RasterPolygonFill(TRasterSpans& out, std::span<const TPoint> points);

}  // namespace zevo
