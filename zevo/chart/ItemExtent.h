#pragma once
// The world values an item covers on its layer's axes, for fitting the axes to the data.  Values given
// in pixels count for nothing; on a logarithmic axis only values above the mapping's threshold count.
#include "zevo/chart/ChartItem.h"
#include "zevo/chart/DataExtent.h"

namespace zevo {

void IncludeItemExtent(TDataExtent& extent, const TvxChartItem& item, bool xLogarithmic, bool yLogarithmic);

}  // namespace zevo
