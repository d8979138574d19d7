#pragma once
// The world values an item covers on its layer's axes, for fitting the axes to the data.  Values given
// in pixels count for nothing; on a logarithmic axis only values above the mapping's threshold count.
#include "zevo/chart/ChartItem.h"
#include "zevo/chart/DataExtent.h"

namespace zevo {

// Adds the item's values by its kind's rule (TItemKindTraits::Extent); kinds outside the table add nothing.
void IncludeItemExtent(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic);

// How one kind counts: the rules the kind table refers to.
using TExtentRule = void (*)(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic);

namespace ExtentRule {
// No world values, or none that are drawn.
void None(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic);
// The point, in mode 0 only.
void Mark(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic);
// Two points by CoordMode: 0 both, 2 the first, 3 the second, 4 the y values, 5 the x values.
void TwoPoints(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic);
// One point by CoordMode: 0 and 2 the point, 4 its y, 5 its x.
void OnePoint(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic);
// Both points, always in world values.
void BothPoints(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic);
// The first point only: what lies around it is given in pixels.
void Anchor(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic);
// The box of the centre (X, Y) and the radii (X2, Y2) by size.
void Radii(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic);
// The bar from the point down by X2 and up by Y2, along y or (Param1 non-zero) along x.
void ErrorBar(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic);
// X, in modes 0 and 2.
void VertLine(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic);
// Y, in modes 0 and 2.
void HorizLine(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic);
// Mode 0 the box of centre and half sizes, mode 2 the centre (its arms are pixels).
void Cross(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic);
}  // namespace ExtentRule

}  // namespace zevo
