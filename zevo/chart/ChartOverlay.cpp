/*
 * Keeps one chart's overlays in four lists, indexed by the numeric value of TOverlayPlace. The
 * lists hold pointers, not owned objects. Add appends to one list, Remove erases every copy of an
 * address from all lists, and Draw walks one list from first to last.
 */
#include "zevo/chart/ChartOverlay.h"

#include <algorithm>

namespace zevo {

void TOverlayList::Add(TOverlayPlace place, TChartOverlay& overlay) {
  FPlaces[static_cast<std::size_t>(place)].push_back(&overlay);
}

void TOverlayList::Remove(const TChartOverlay& overlay) {
  for (std::vector<TChartOverlay*>& list : FPlaces) std::erase(list, &overlay);
}

void TOverlayList::Draw(TOverlayPlace place, TCanvas& canvas, TPoint origin) const {
  for (TChartOverlay* overlay : FPlaces[static_cast<std::size_t>(place)]) overlay->Draw(canvas, origin);
}

bool TOverlayList::DrawOverData() const {
  const auto drawsNow = [](const TChartOverlay* overlay) { return overlay->DrawsNow(); };
  const auto any = [&](TOverlayPlace place) {
    return std::ranges::any_of(FPlaces[static_cast<std::size_t>(place)], drawsNow);
  };
  // opTrace is not asked here, so a trace that would draw does not make this return true.
  return any(TOverlayPlace::opOverItems) || any(TOverlayPlace::opOverChart) || any(TOverlayPlace::opOnScreen);
}

}  // namespace zevo
