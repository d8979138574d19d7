#include "zevo/chart/ItemExtent.h"

#include <cmath>

namespace zevo {

namespace {

using TK = TvxItemKind;

struct TExtentScope {
  TDataExtent& Extent;
  bool XLog;
  bool YLog;
  bool FitsX(double v) const { return std::isfinite(v) && (!XLog || v > 1e-100); }
  bool FitsY(double v) const { return std::isfinite(v) && (!YLog || v > 1e-100); }
  void X(double v) const {
    if (FitsX(v)) Extent.X.Include(v);
  }
  void Y(double v) const {
    if (FitsY(v)) Extent.Y.Include(v);
  }
  // A point counts only as a whole: one that an axis cannot show is left out on both.
  void Point(double x, double y) const {
    if (!FitsX(x) || !FitsY(y)) return;
    Extent.X.Include(x);
    Extent.Y.Include(y);
  }
};

// Two-point kinds: 0 both world, 2 the first, 3 the second, 4 the y values, 5 the x values.
void TwoPoints(const TExtentScope& s, const TvxChartItem& item) {
  const int mode = item.CoordMode;
  if (mode == 0 || mode == 2) s.Point(item.X, item.Y);
  if (mode == 0 || mode == 3) s.Point(item.X2, item.Y2);
  if (mode == 4) {
    s.Y(item.Y);
    s.Y(item.Y2);
  }
  if (mode == 5) {
    s.X(item.X);
    s.X(item.X2);
  }
}

// One-point kinds: 0 and 2 world, 4 y world, 5 x world.
void OnePoint(const TExtentScope& s, const TvxChartItem& item) {
  const int mode = item.CoordMode;
  if (mode == 0 || mode == 2) s.Point(item.X, item.Y);
  if (mode == 4) s.Y(item.Y);
  if (mode == 5) s.X(item.X);
}

}  // namespace

void IncludeItemExtent(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic) {
  const TExtentScope s{extent, xLogarithmic, yLogarithmic};
  switch (item.Kind) {
    case TK::ikMark:
      if (item.CoordMode == 0) s.Point(item.X, item.Y);
      break;
    case TK::ikLine:
    case TK::ikRect:
    case TK::ikFramedRect:
    case TK::ikArrow:
    case TK::ikDoubleArrow: TwoPoints(s, item); break;
    case TK::ikLineTo:
    case TK::ikMoveTo:
    case TK::ikText: OnePoint(s, item); break;
    case TK::ikBar3D:
    case TK::ikShiftedLine:
      s.Point(item.X, item.Y);
      s.Point(item.X2, item.Y2);
      break;
    case TK::ikEllipse:
    case TK::ikArc:
      s.Point(item.X - std::abs(item.X2), item.Y - std::abs(item.Y2));
      s.Point(item.X + std::abs(item.X2), item.Y + std::abs(item.Y2));
      break;
    case TK::ikTextOffset:
    case TK::ikCenteredRect:
    case TK::ikLineOffset: s.Point(item.X, item.Y); break;
    case TK::ikErrorBar:
      // The extents count by size, whatever their sign.
      if (item.Param1 == 0) {
        s.Point(item.X, item.Y - std::abs(item.X2));
        s.Point(item.X, item.Y + std::abs(item.Y2));
      } else {
        s.Point(item.X - std::abs(item.X2), item.Y);
        s.Point(item.X + std::abs(item.Y2), item.Y);
      }
      break;
    case TK::ikVertLine:
      if (item.CoordMode == 0 || item.CoordMode == 2) s.X(item.X);
      break;
    case TK::ikHorizLine:
      if (item.CoordMode == 0 || item.CoordMode == 2) s.Y(item.Y);
      break;
    case TK::ikCross:
      if (item.CoordMode == 0) {
        s.Point(item.X - std::abs(item.X2), item.Y - std::abs(item.Y2));
        s.Point(item.X + std::abs(item.X2), item.Y + std::abs(item.Y2));
      } else if (item.CoordMode == 2) {
        s.Point(item.X, item.Y);
      }
      break;
    default: break;  // no world values, or none that are drawn
  }
}

}  // namespace zevo
