/*
 * Grows a TDataExtent by the world values one display-list item covers, so the axes can be fitted
 * to the data. IncludeItemExtent looks up the item's kind in the kind table and calls that kind's
 * rule. Each ExtentRule function chooses by CoordMode which coordinates count, and all of them go
 * through TExtentScope. TExtentScope drops what an axis cannot show: non-finite values, and on a
 * logarithmic axis any value not above 1e-100.
 */
#include "zevo/chart/ItemExtent.h"

#include <cmath>

#include "zevo/chart/ItemKindTraits.h"

namespace zevo {

namespace {

// Couples the extent with the two log flags so that every rule filters values the same way; it
// holds a reference to the extent, so it lives only for one rule call.
struct TExtentScope {
  TDataExtent& Extent;
  bool XLog;
  bool YLog;
  // Fails for NaN and infinities, and on a logarithmic axis for 0 and every negative value.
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
    // With x = 2 and y = -1 on a logarithmic y axis, y fails, so 2 is not added to X either.
    if (!FitsX(x) || !FitsY(y)) return;
    Extent.X.Include(x);
    Extent.Y.Include(y);
  }
  // The box of a centre and two half sizes, which count by size whatever their sign.
  void Box(const TvxChartItem& item) const {
    // X = 5, X2 = -2, Y = 1, Y2 = 3 gives the corners (3, -2) and (7, 4); on a logarithmic y axis
    // the first corner is dropped whole.
    Point(item.X - std::abs(item.X2), item.Y - std::abs(item.Y2));
    Point(item.X + std::abs(item.X2), item.Y + std::abs(item.Y2));
  }
};

}  // namespace

void IncludeItemExtent(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic) {
  // A code outside the table gets nullptr from KindTraits and adds nothing.
  if (const TItemKindTraits* traits = KindTraits(item.Kind)) traits->Extent(extent, item, xLogarithmic, yLogarithmic);
}

void ExtentRule::None(TDataExtent&, const TvxChartItem&, bool, bool) {}

void ExtentRule::Mark(TDataExtent& extent, const TvxChartItem& item, bool xLog, bool yLog) {
  if (item.CoordMode == 0) TExtentScope{extent, xLog, yLog}.Point(item.X, item.Y);
}

void ExtentRule::TwoPoints(TDataExtent& extent, const TvxChartItem& item, bool xLog, bool yLog) {
  const TExtentScope s{extent, xLog, yLog};
  const int mode = item.CoordMode;
  if (mode == 0 || mode == 2) s.Point(item.X, item.Y);
  if (mode == 0 || mode == 3) s.Point(item.X2, item.Y2);
  // Mode 4 gives x in pixels, so each y counts alone; mode 1 has both points in pixels, matches no
  // branch and adds nothing.
  if (mode == 4) {
    s.Y(item.Y);
    s.Y(item.Y2);
  }
  if (mode == 5) {
    s.X(item.X);
    s.X(item.X2);
  }
}

void ExtentRule::OnePoint(TDataExtent& extent, const TvxChartItem& item, bool xLog, bool yLog) {
  const TExtentScope s{extent, xLog, yLog};
  const int mode = item.CoordMode;
  if (mode == 0 || mode == 2) s.Point(item.X, item.Y);
  if (mode == 4) s.Y(item.Y);
  if (mode == 5) s.X(item.X);
}

void ExtentRule::BothPoints(TDataExtent& extent, const TvxChartItem& item, bool xLog, bool yLog) {
  const TExtentScope s{extent, xLog, yLog};
  s.Point(item.X, item.Y);
  s.Point(item.X2, item.Y2);
}

void ExtentRule::Anchor(TDataExtent& extent, const TvxChartItem& item, bool xLog, bool yLog) {
  TExtentScope{extent, xLog, yLog}.Point(item.X, item.Y);
}

void ExtentRule::Radii(TDataExtent& extent, const TvxChartItem& item, bool xLog, bool yLog) {
  TExtentScope{extent, xLog, yLog}.Box(item);
}

void ExtentRule::ErrorBar(TDataExtent& extent, const TvxChartItem& item, bool xLog, bool yLog) {
  const TExtentScope s{extent, xLog, yLog};
  // The extents count by size, whatever their sign.
  if (item.Param1 == 0) {
    // Along y, X2 is the length below the point and Y2 the length above it; the else branch uses
    // the same two lengths along x.
    s.Point(item.X, item.Y - std::abs(item.X2));
    s.Point(item.X, item.Y + std::abs(item.Y2));
  } else {
    s.Point(item.X - std::abs(item.X2), item.Y);
    s.Point(item.X + std::abs(item.Y2), item.Y);
  }
}

void ExtentRule::VertLine(TDataExtent& extent, const TvxChartItem& item, bool xLog, bool yLog) {
  if (item.CoordMode == 0 || item.CoordMode == 2) TExtentScope{extent, xLog, yLog}.X(item.X);
}

void ExtentRule::HorizLine(TDataExtent& extent, const TvxChartItem& item, bool xLog, bool yLog) {
  if (item.CoordMode == 0 || item.CoordMode == 2) TExtentScope{extent, xLog, yLog}.Y(item.Y);
}

void ExtentRule::Cross(TDataExtent& extent, const TvxChartItem& item, bool xLog, bool yLog) {
  const TExtentScope s{extent, xLog, yLog};
  // Mode 1 is all pixels and adds nothing; in mode 2 the arms are pixels, so only the centre
  // counts.
  if (item.CoordMode == 0)
    s.Box(item);
  else if (item.CoordMode == 2)
    s.Point(item.X, item.Y);
}

}  // namespace zevo
