#include "zevo/graphics/RasterPolygon.h"

#include <algorithm>
#include <vector>

#include "zevo/graphics/RasterMath.h"

namespace zevo {

namespace {

// An edge going downwards, covering the rows Top..Bottom-1 (half-open, so shared vertices count once).
struct TEdge {
  std::int64_t Top;
  std::int64_t Bottom;
  std::int64_t X0;  // x at row Top is X0 + (y - Y0) * Dx / Dy
  std::int64_t Y0;
  std::int64_t Dx;
  std::int64_t Dy;  // > 0
};

}  // namespace

void RasterPolygonFill(TRasterSpans& out, std::span<const TPoint> points) {
  if (points.size() < 3) return;
  std::vector<TEdge> edges;
  edges.reserve(points.size());
  std::int64_t top = INT64_MAX;
  std::int64_t bottom = INT64_MIN;
  for (std::size_t i = 0; i < points.size(); ++i) {
    TPoint a = points[i];
    TPoint b = points[(i + 1) % points.size()];
    if (a.Y == b.Y) continue;
    if (a.Y > b.Y) std::swap(a, b);
    edges.push_back({a.Y, b.Y, a.X, a.Y, std::int64_t{b.X} - a.X, std::int64_t{b.Y} - a.Y});
    top = std::min<std::int64_t>(top, a.Y);
    bottom = std::max<std::int64_t>(bottom, b.Y);
  }
  const TRect& clip = out.Clip();
  const std::int64_t first = std::max<std::int64_t>(top, clip.Top);
  const std::int64_t last = std::min<std::int64_t>(bottom, clip.Bottom);
  std::vector<std::int64_t> crossings;
  for (std::int64_t y = first; y < last; ++y) {
    crossings.clear();
    for (const TEdge& e : edges)
      if (y >= e.Top && y < e.Bottom)
        // First pixel centre at or right of the crossing.
        crossings.push_back(e.X0 + CeilDiv(TWideInt(y - e.Y0) * e.Dx, e.Dy));
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) out.Add(y, crossings[k], crossings[k + 1], TInk::Brush);
  }
}

}  // namespace zevo
