#include "zevo/chart/SeriesList.h"

#include <algorithm>

namespace zevo {

TSeriesHandle TSeriesList::Add(TSeries series) {
  FSeries.push_back(std::make_shared<TSeries>(std::move(series)));
  return TSeriesHandle(FSeries.back(), this);
}

bool TSeriesList::Remove(const TSeries* series) {
  const auto it = std::find_if(FSeries.begin(), FSeries.end(), [series](const auto& s) { return s.get() == series; });
  if (it == FSeries.end()) return false;
  FSeries.erase(it);
  return true;
}

TDataExtent TSeriesList::Extent(int layer, bool xLogarithmic, bool yLogarithmic) const {
  TDataExtent extent;
  for (const auto& series : FSeries)
    if (series->Visible() && series->Style().Layer == layer) extent.Include(series->Extent(xLogarithmic, yLogarithmic));
  return extent;
}

}  // namespace zevo
