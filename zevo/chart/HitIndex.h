#pragma once
// What NearestPoint keeps between calls (TCustomVexplot, VexplotHits.cpp): rasters of the data area
// that hold, per pixel, the candidate drawn last there, built when first needed and dropped when
// anything they were built from changed.  Among the points drawn at one pixel only the one on top can
// be an answer (they are all equally far from any pixel asked), so a raster answers a query in
// (2 radius + 1)^2 reads whatever the number of points, and never holds more than one entry a pixel.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "zevo/chart/ItemStore.h"
#include "zevo/chart/LayerMapping.h"
#include "zevo/graphics/Geometry.h"
#include "zevo/scales/AxisRange.h"

namespace zevo {

class THitRaster {
 public:
  // Rasters larger than this are not made (32 MB); callers then check every candidate.
  static constexpr std::int64_t MaxPixels = std::int64_t{1} << 22;

  // Empties the raster over `area` (half-open); false, and nothing held, when the area is empty or
  // larger than MaxPixels.
  bool Reset(const TRect& area);
  static bool Fits(const TRect& area) {
    return !area.IsEmpty() && std::int64_t{area.Width()} * area.Height() <= MaxPixels;
  }
  bool Built() const { return FBuilt; }
  void SetBuilt() { FBuilt = true; }
  // A candidate of `rank` at a pixel inside the area; the higher rank is drawn later and stays.
  void Put(TPoint p, std::uint64_t rank) {
    std::uint64_t& cell = FCells[static_cast<std::size_t>(p.Y - FArea.Top) * FWidth + static_cast<std::size_t>(p.X - FArea.Left)];
    if (cell == 0) ++FHeld;
    if (rank + 1 > cell) cell = rank + 1;
  }
  bool Empty() const { return FHeld == 0; }
  // Calls consider(pixel, rank) for every held pixel within `radius` (>= 0) of `centre`.
  template <class F>
  void Visit(TPoint centre, std::int64_t radius, F&& consider) const {
    const std::int64_t r2 = radius * radius;
    const std::int64_t top = std::max<std::int64_t>(FArea.Top, centre.Y - radius);
    const std::int64_t bottom = std::min<std::int64_t>(FArea.Bottom - 1, centre.Y + radius);
    for (std::int64_t y = top; y <= bottom; ++y) {
      const std::int64_t dy = y - centre.Y;
      const std::int64_t reach = ISqrt(r2 - dy * dy);
      const std::int64_t left = std::max<std::int64_t>(FArea.Left, centre.X - reach);
      const std::int64_t right = std::min<std::int64_t>(FArea.Right - 1, centre.X + reach);
      const std::uint64_t* row = FCells.data() + static_cast<std::size_t>(y - FArea.Top) * FWidth;
      for (std::int64_t x = left; x <= right; ++x)
        if (const std::uint64_t cell = row[x - FArea.Left]; cell != 0)
          consider(TPoint{static_cast<int>(x), static_cast<int>(y)}, cell - 1);
    }
  }
  // The largest r with r * r <= v (v >= 0).
  static std::int64_t ISqrt(std::int64_t v);

 private:
  TRect FArea;
  std::size_t FWidth = 0;
  std::vector<std::uint64_t> FCells;  // rank + 1, 0 where nothing is drawn
  std::size_t FHeld = 0;
  bool FBuilt = false;
};

struct THitIndex {
  // What the rasters were built from: the mapping of every layer, the data area, what is visible, the
  // data list and every series (by their generations).
  struct TKey {
    std::array<TLayerMapping::TLayerFactors, LayerCount> Factors{};
    std::array<TAxisRange, LayerCount> XRanges{};
    std::array<TAxisRange, LayerCount> YRanges{};
    TRect Area;
    std::array<bool, LayerCount> Layers{};
    std::array<bool, 256> Classes{};
    std::uint64_t DataGeneration = 0;
    std::vector<std::uint64_t> Series;
    friend bool operator==(const TKey&, const TKey&) = default;
  };
  TKey Key;
  // The data list the key's generation belongs to.
  std::weak_ptr<const TVxItemContainer> Data;
  // The data list's items and the series that are not ordered by x.
  THitRaster Shared;
  // Per series: the whole series, for ordered series whose x window is too dense to check point by point.
  std::vector<THitRaster> Dense;
};

}  // namespace zevo
