#pragma once
// What AddBand gives back: a handle to one band of a chart.  Like a series handle it never keeps the
// band alive: once the band is removed (or RemoveAllSeries ran, or the chart is gone) every operation
// does nothing and returns false.  Changes draw nothing; ShowItems or a repaint shows them.
#include <cstdint>
#include <memory>
#include <utility>

#include "zevo/Export.h"
#include "zevo/chart/Band.h"

namespace zevo {

class TSeriesList;

// A handle to one band of a chart, as AddBand gives it.
class ZEVO_EXPORT TBandHandle {
 public:
  // Refers to no band.
  TBandHandle() = default;

  // Whether the band is still in its chart.
  bool Valid() const { return !FBand.expired(); }
  // The band, nullptr once removed.
  const TBand* Get() const { return FBand.lock().get(); }
  // As TBand::SetColor.
  bool SetColor(TColor color, std::uint8_t opacity);
  // Takes the band out of its chart; its series stay.
  bool Remove();

 private:
  friend class TSeriesList;
  TBandHandle(std::weak_ptr<TBand> band, TSeriesList* owner) : FBand(std::move(band)), FOwner(owner) {}

  std::weak_ptr<TBand> FBand;
  TSeriesList* FOwner = nullptr;  // valid while the band is alive: the list owns it
};

}  // namespace zevo
