/*
 * Owns the chart's series and bands through shared pointers and gives out handles that hold only
 * weak pointers and this list's address, so erasing an entry here is what makes every handle to it
 * invalid. Removal goes by address, and Extent unions the visible series of one layer.
 */
#include "zevo/chart/SeriesList.h"

#include <algorithm>

#include "zevo/support/Errors.h"

namespace zevo {

TSeriesHandle TSeriesList::Add(TSeries series) {
  FSeries.push_back(std::make_shared<TSeries>(std::move(series)));
  return TSeriesHandle(FSeries.back(), this);
}

bool TSeriesList::Remove(const TSeries* series) {
  // Matched by address: a pointer the list does not hold, nullptr included, returns false and
  // erases nothing.
  const auto it = std::find_if(FSeries.begin(), FSeries.end(), [series](const auto& s) { return s.get() == series; });
  if (it == FSeries.end()) return false;
  FSeries.erase(it);
  return true;
}

TBandHandle TSeriesList::AddBand(const TSeriesHandle& upper, const TSeriesHandle& lower, TColor color,
                                 std::uint8_t opacity) {
  const std::shared_ptr<TSeries> high = upper.FSeries.lock();
  const std::shared_ptr<TSeries> low = lower.FSeries.lock();
  // Both handles must still refer to a live series of this very list; a default handle or one from
  // another chart throws before anything is added.
  if (!high || !low || upper.FOwner != this || lower.FOwner != this)
    throw EZevoVexplotError("A band lies between two series of its own chart.");
  FBands.push_back(std::make_shared<TBand>(high, low, color, opacity));
  return TBandHandle(FBands.back(), this);
}

bool TSeriesList::RemoveBand(const TBand* band) {
  const auto it = std::find_if(FBands.begin(), FBands.end(), [band](const auto& b) { return b.get() == band; });
  if (it == FBands.end()) return false;
  FBands.erase(it);
  return true;
}

TDataExtent TSeriesList::Extent(int layer, bool xLogarithmic, bool yLogarithmic) const {
  TDataExtent extent;
  // Hidden series and those on other layers are left out, so an axis fitted from this ignores
  // them; with none left the extent stays empty.
  for (const auto& series : FSeries)
    if (series->Visible() && series->Style().Layer == layer) extent.Include(series->Extent(xLogarithmic, yLogarithmic));
  return extent;
}

}  // namespace zevo
