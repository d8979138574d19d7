#pragma once
// What AddSeries gives back: a handle to one series of a chart.  It never keeps the series alive:
// once the series is removed or its chart is destroyed, every operation does nothing and returns
// false, and Get gives nullptr.  Changes draw nothing; ShowItems or a repaint shows them.
#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "zevo/Export.h"
#include "zevo/chart/Series.h"

namespace zevo {

class TSeriesList;

// A handle to one series of a chart, as AddSeries gives it; copies refer to the same series.  Each
// change returns false, doing nothing, once the series is gone.
class ZEVO_EXPORT TSeriesHandle {
 public:
  // Refers to no series.
  TSeriesHandle() = default;

  // Whether the series still exists: neither removed nor gone with its chart.
  bool Valid() const { return !FSeries.expired(); }
  // The series, to read; nullptr once it is gone.  The pointer dangles once the series is removed.
  const TSeries* Get() const { return FSeries.lock().get(); }

  // As TSeries does; mismatched lengths raise EZevoVexplotError and change nothing.
  bool SetData(std::span<const double> x, std::span<const double> y);
  // Replaces the points by y values at x0, x0 + dx, ... (TSeries::SetData).
  bool SetData(std::span<const double> y, double x0, double dx);
  // Appends points given as x and y of equal length (TSeries::Append).
  bool Append(std::span<const double> x, std::span<const double> y);
  // Appends one point.
  bool Append(double x, double y);
  // Appends y values at the next x of the sequence (TSeries::Append).
  bool Append(std::span<const double> y);
  // Removes every point (TSeries::Clear).
  bool Clear();
  // Keeps at most `window` points, dropping the oldest; 0 or less keeps all (TSeries::SetWindow).
  bool SetWindow(std::ptrdiff_t window);
  // A new look or layer, widths and layers clamped (TSeries::SetStyle).
  bool SetStyle(const TSeriesStyle& style);
  // The name legends show; an empty name keeps the series out of them (TSeries::Name).
  bool SetName(std::string name);
  // The series' Visible (false for a handle that refers to none).
  bool Visible() const;
  bool SetVisible(bool value);
  // Takes the series out of its chart.
  bool Remove();

 private:
  friend class TSeriesList;  // also reads the series of a band's handles
  TSeriesHandle(std::weak_ptr<TSeries> series, TSeriesList* owner) : FSeries(std::move(series)), FOwner(owner) {}
  template <class F>
  bool With(F&& change) {
    const std::shared_ptr<TSeries> series = FSeries.lock();
    if (!series) return false;
    change(*series);
    return true;
  }

  std::weak_ptr<TSeries> FSeries;
  TSeriesList* FOwner = nullptr;  // valid while the series is alive: the list owns it
};

}  // namespace zevo
