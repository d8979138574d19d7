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

class ZEVO_EXPORT TSeriesHandle {
 public:
  // Refers to no series.
  TSeriesHandle() = default;

  bool Valid() const { return !FSeries.expired(); }
  const TSeries* Get() const { return FSeries.lock().get(); }

  // As TSeries does; mismatched lengths raise EZevoVexplotError and change nothing.
  bool SetData(std::span<const double> x, std::span<const double> y);
  bool SetData(std::span<const double> y, double x0, double dx);
  bool Append(std::span<const double> x, std::span<const double> y);
  bool Append(double x, double y);
  bool Append(std::span<const double> y);
  bool Clear();
  bool SetWindow(std::ptrdiff_t window);
  bool SetStyle(const TSeriesStyle& style);
  bool SetName(std::string name);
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
