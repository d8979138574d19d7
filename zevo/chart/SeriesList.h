#pragma once
// The series of a chart, in the order they were added (later ones are drawn over earlier ones), and
// the bands between them (drawn under every series, in the order they were added).
#include <memory>
#include <vector>

#include "zevo/Export.h"
#include "zevo/chart/Band.h"
#include "zevo/chart/BandHandle.h"
#include "zevo/chart/DataExtent.h"
#include "zevo/chart/Series.h"
#include "zevo/chart/SeriesHandle.h"

namespace zevo {

// The series a chart owns (TCustomVexplot::Series()), each handed out as a handle that does not keep
// it alive.
class ZEVO_EXPORT TSeriesList {
 public:
  // Takes `series` in as the last (topmost) one and gives the handle that changes and removes it.
  TSeriesHandle Add(TSeries series);
  // False when the series is not in this list.
  bool Remove(const TSeries* series);
  // Removes every series and every band; their handles turn invalid.
  void Clear() {
    FSeries.clear();
    FBands.clear();
  }

  // Number of series.
  int Count() const { return static_cast<int>(FSeries.size()); }
  // Series 0..Count-1; callers check the index.
  const TSeries& operator[](int index) const { return *FSeries[static_cast<std::size_t>(index)]; }
  // A handle to series 0..Count-1 (callers check the index), as Add gave it.
  TSeriesHandle Handle(int index) { return TSeriesHandle(FSeries[static_cast<std::size_t>(index)], this); }

  // A band between two series of this list; a handle that refers to no series of this list raises
  // EZevoVexplotError and adds nothing.
  TBandHandle AddBand(const TSeriesHandle& upper, const TSeriesHandle& lower, TColor color, std::uint8_t opacity);
  // False when the band is not in this list.
  bool RemoveBand(const TBand* band);
  // Number of bands, whether their series are there or not.
  int BandCount() const { return static_cast<int>(FBands.size()); }
  // Bands 0..BandCount-1; callers check the index.
  const TBand& Band(int index) const { return *FBands[static_cast<std::size_t>(index)]; }

  // The extent of the shown series on `layer`, with the positive values only on logarithmic axes.
  TDataExtent Extent(int layer, bool xLogarithmic, bool yLogarithmic) const;

 private:
  std::vector<std::shared_ptr<TSeries>> FSeries;
  std::vector<std::shared_ptr<TBand>> FBands;
};

}  // namespace zevo
