/*
 * Each operation locks the weak band first, so a removed band gives false; Remove passes the band
 * to its owning list.
 */
#include "zevo/chart/BandHandle.h"

#include "zevo/chart/SeriesList.h"

namespace zevo {

bool TBandHandle::SetColor(TColor color, std::uint8_t opacity) {
  const std::shared_ptr<TBand> band = FBand.lock();
  if (!band) return false;
  band->SetColor(color, opacity);
  return true;
}

bool TBandHandle::Remove() {
  const std::shared_ptr<TBand> band = FBand.lock();
  return band && FOwner->RemoveBand(band.get());
}

}  // namespace zevo
