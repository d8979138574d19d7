/*
 * Forwards each change to the series through With, which locks the weak pointer for the length of
 * the call and returns false without calling anything once the series is gone. The series' own
 * methods do the checking and clamping, so their EZevoVexplotError passes through the handle
 * unchanged and the handle then still returns nothing.
 */
#include "zevo/chart/SeriesHandle.h"

#include "zevo/chart/SeriesList.h"

namespace zevo {

bool TSeriesHandle::SetData(std::span<const double> x, std::span<const double> y) {
  return With([&](TSeries& s) { s.SetData(x, y); });
}

bool TSeriesHandle::SetData(std::span<const double> y, double x0, double dx) {
  return With([&](TSeries& s) { s.SetData(y, x0, dx); });
}

bool TSeriesHandle::Append(std::span<const double> x, std::span<const double> y) {
  return With([&](TSeries& s) { s.Append(x, y); });
}

bool TSeriesHandle::Append(double x, double y) {
  return With([&](TSeries& s) { s.Append(x, y); });
}

bool TSeriesHandle::Append(std::span<const double> y) {
  return With([&](TSeries& s) { s.Append(y); });
}

bool TSeriesHandle::Clear() {
  return With([](TSeries& s) { s.Clear(); });
}

bool TSeriesHandle::SetWindow(std::ptrdiff_t window) {
  return With([&](TSeries& s) { s.SetWindow(window); });
}

bool TSeriesHandle::SetStyle(const TSeriesStyle& style) {
  return With([&](TSeries& s) { s.SetStyle(style); });
}

bool TSeriesHandle::SetName(std::string name) {
  return With([&](TSeries& s) { s.SetName(std::move(name)); });
}

bool TSeriesHandle::Visible() const {
  const std::shared_ptr<TSeries> series = FSeries.lock();
  return series && series->Visible();
}

bool TSeriesHandle::SetVisible(bool value) {
  return With([&](TSeries& s) { s.SetVisible(value); });
}

// Locking first keeps the series alive while the list searches for it, and FOwner is read only
// once the lock succeeds, when the list that owns the series still exists; a series the list no
// longer holds gives false.
bool TSeriesHandle::Remove() {
  const std::shared_ptr<TSeries> series = FSeries.lock();
  return series && FOwner->Remove(series.get());
}

}  // namespace zevo
