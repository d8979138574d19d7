#pragma once
// The row-by-row sweep of a round pen along a segment: every pixel whose sample point lies within
// width/2 of the segment.  A template over where the rows go, so that the canvas paints them and the
// table of short steps (WideSteps.h) records them with the very same arithmetic.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "zevo/graphics/Geometry.h"

namespace zevo::wide_line {

// Shortens the segment p-q to the part inside the box (Liang-Barsky); false when nothing is inside.
inline bool ClipSegment(double& px, double& py, double& qx, double& qy, double left, double top, double right,
                 double bottom) {
  double t0 = 0.0;
  double t1 = 1.0;
  const double dx = qx - px;
  const double dy = qy - py;
  const std::array<double, 4> p = {-dx, dx, -dy, dy};
  const std::array<double, 4> q = {px - left, right - px, py - top, bottom - py};
  for (std::size_t k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  const double sx = px;
  const double sy = py;
  px = sx + t0 * dx;
  py = sy + t0 * dy;
  qx = sx + t1 * dx;
  qy = sy + t1 * dy;
  return true;
}

struct TInterval {
  double Lo = 1.0;
  double Hi = 0.0;
  bool Empty() const { return Lo > Hi; }
  void Join(const TInterval& other) {
    if (other.Empty()) return;
    if (Empty()) {
      *this = other;
      return;
    }
    Lo = std::min(Lo, other.Lo);
    Hi = std::max(Hi, other.Hi);
  }
  // Keeps the x where lo <= k * x + c0 <= hi.
  void Restrict(double k, double c0, double lo, double hi) {
    if (k == 0.0) {
      if (c0 < lo || c0 > hi) *this = {};
      return;
    }
    double a = (lo - c0) / k;
    double b = (hi - c0) / k;
    if (a > b) std::swap(a, b);
    Lo = std::max(Lo, a);
    Hi = std::min(Hi, b);
  }
};

inline TInterval DiscRow(double cx, double cy, double r, double y) {
  const double dy = y - cy;
  const double left = r * r - dy * dy;
  if (left < 0.0) return {};
  const double w = std::sqrt(left);
  return {cx - w, cx + w};
}

// Hands `emit(y, x1, x2)` the covered columns x1..x2-1 of each row y inside `clip`.
template <class Emit>
void SweepWideLine(const TRect& clip, TPoint a, TPoint b, int width, Emit&& emit) {
  const double r = width / 2.0;
  // Even widths have no centre pixel: sample half a pixel off so that the line keeps its width.
  const double h = width % 2 == 0 ? 0.5 : 0.0;
  double ax = a.X;
  double ay = a.Y;
  double bx = b.X;
  double by = b.Y;
  // Work on the visible part only (plus a margin that hides the cut ends), so far-away coordinates
  // cost nothing and keep full precision.
  const double margin = r + 2.0;
  if (!ClipSegment(ax, ay, bx, by, clip.Left - margin, clip.Top - margin, clip.Right + margin,
                   clip.Bottom + margin))
    return;
  const double dx = bx - ax;
  const double dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  const double len = std::sqrt(len2);
  const auto rowFirst = static_cast<std::int64_t>(std::max<double>(clip.Top, std::ceil(std::min(ay, by) - r - h)));
  const auto rowLast =
      static_cast<std::int64_t>(std::min<double>(clip.Bottom - 1, std::floor(std::max(ay, by) + r - h)));
  for (std::int64_t py = rowFirst; py <= rowLast; ++py) {
    const double y = static_cast<double>(py) + h;
    TInterval row = DiscRow(ax, ay, r, y);
    row.Join(DiscRow(bx, by, r, y));
    if (len2 > 0.0) {
      // The body: 0 <= projection onto the segment <= len2 and |distance from the line| <= r.
      TInterval body{-1e300, 1e300};
      body.Restrict(dx, (y - ay) * dy - ax * dx, 0.0, len2);
      body.Restrict(-dy, dx * (y - ay) + dy * ax, -r * len, r * len);
      row.Join(body);
    }
    if (row.Empty()) continue;
    const double lo = std::max<double>(std::ceil(row.Lo - h), clip.Left);
    const double hi = std::min<double>(std::floor(row.Hi - h), clip.Right - 1);
    if (lo <= hi) emit(py, static_cast<std::int64_t>(lo), static_cast<std::int64_t>(hi) + 1);
  }
}

}  // namespace zevo::wide_line
