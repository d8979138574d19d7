/*
 * Keeps the zoom history as a list of range sets with a current index. Record truncates any
 * forward entries and appends the new one. Back, Forward and Home move the index and return the
 * entry they land on.
 */
#include "zevo/interaction/ZoomHistory.h"

namespace zevo {

void TZoomHistory::Record(const TZoomRanges& before, const TZoomRanges& after) {
  if (after == before) return;
  if (FEntries.empty()) {
    FEntries.push_back(before);
    FPosition = 0;
  }
  // An action that returns to the current entry records nothing.
  if (after == FEntries[FPosition]) return;
  // Drops the entries forward of the current one.
  FEntries.resize(FPosition + 1);
  FEntries.push_back(after);
  // With MaxActions 100, a push to 102 entries removes index 1, leaving 101 with home kept.
  if (FEntries.size() > static_cast<std::size_t>(MaxActions) + 1) FEntries.erase(FEntries.begin() + 1);
  FPosition = FEntries.size() - 1;
}

std::optional<TZoomRanges> TZoomHistory::Back() {
  if (!CanBack()) return std::nullopt;
  // The position moves first, so the entry returned is the new current one.
  return FEntries[--FPosition];
}

std::optional<TZoomRanges> TZoomHistory::Forward() {
  if (!CanForward()) return std::nullopt;
  return FEntries[++FPosition];
}

std::optional<TZoomRanges> TZoomHistory::Home() {
  if (FEntries.empty()) return std::nullopt;
  FPosition = 0;
  return FEntries.front();
}

void TZoomHistory::Clear() {
  FEntries.clear();
  // Releases the storage as well as the entries.
  FEntries.shrink_to_fit();
  FPosition = 0;
}

}  // namespace zevo
