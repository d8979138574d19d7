// NearestPoint: the series point or item drawn nearest to a pixel.
#include <algorithm>
#include <cmath>
#include <limits>

#include "zevo/chart/CustomVexplot.h"
#include "zevo/chart/HitIndex.h"

namespace zevo {

namespace {

// An ordered series' x window with more points than this is answered from the series' raster: beyond
// it, reading the (2 radius + 1)^2 pixels of a raster costs less than checking the points.
constexpr std::ptrdiff_t DenseWindow = 256;

// Kinds drawn at or about their first point.
bool HasAnchor(TvxItemKind kind) {
  // Every kind not listed falls to default; both searches skip such items, so they are never
  // offered as hits.
  switch (kind) {
    case TvxItemKind::ikMark:
    case TvxItemKind::ikLineTo:
    case TvxItemKind::ikMoveTo:
    case TvxItemKind::ikText:
    case TvxItemKind::ikTextOffset:
    case TvxItemKind::ikCenteredRect:
    case TvxItemKind::ikErrorBar:
    case TvxItemKind::ikEllipse:
    case TvxItemKind::ikArc:
    case TvxItemKind::ikCross:
    case TvxItemKind::ikLineOffset:
      return true;
    default:
      return false;
  }
}

// A non-finite coordinate has no pixel, and on a logarithmic axis neither has one at or below
// TLayerMapping::LogLimit (0, say). Such values are dropped before WorldToPixel is reached.
bool HasPlace(double v, bool logarithmic) {
  return std::isfinite(v) && (!logarithmic || v > TLayerMapping::LogLimit);
}

// The best candidate so far: the smallest squared distance, then the highest rank.
struct TBest {
  // Radius2 is the squared reach. Distance2 stays -1 until a first candidate is taken, which is
  // how callers tell "nothing found".
  std::int64_t Radius2 = 0;
  std::int64_t Distance2 = -1;
  std::uint64_t Rank = 0;
  TPoint Pixel;
  TPoint Centre;
  void Consider(TPoint p, std::uint64_t rank) {
    // Differences and squares are taken in 64 bits: a dx of 50000 pixels squares to 2.5e9, past a
    // 32-bit int.
    const std::int64_t dx = std::int64_t{p.X} - Centre.X;
    const std::int64_t dy = std::int64_t{p.Y} - Centre.Y;
    const std::int64_t d2 = dx * dx + dy * dy;
    // Points outside the circle are ignored. On an equal distance the higher rank wins, so a
    // series point beats a data item, and a later series beats an earlier one, because ranks count
    // items first and then series in list order.
    if (d2 > Radius2) return;
    if (Distance2 < 0 || d2 < Distance2 || (d2 == Distance2 && rank > Rank)) {
      Distance2 = d2;
      Rank = rank;
      Pixel = p;
    }
  }
};

}  // namespace

// Compares what was hit, not where: Pixel, Distance, X, Y and Layer are left out, and the series
// is compared by the pointer its handle holds.
bool SameHit(const THitResult& a, const THitResult& b) {
  return a.Found == b.Found && a.Kind == b.Kind && a.SeriesIndex == b.SeriesIndex && a.Series.Get() == b.Series.Get() &&
         a.PointIndex == b.PointIndex && a.ItemIndex == b.ItemIndex;
}

bool THitRaster::Reset(const TRect& area) {
  // Everything is cleared before the size check, so an area that does not fit leaves an empty,
  // unbuilt raster with FWidth 0.
  FBuilt = false;
  FHeld = 0;
  FCells.clear();
  FArea = area;
  FWidth = 0;
  if (!Fits(area)) return false;
  FWidth = static_cast<std::size_t>(area.Width());
  // One cell per pixel of the area, all zero: a 200 x 100 area gets 20000 cells.
  FCells.assign(FWidth * static_cast<std::size_t>(area.Height()), 0);
  return true;
}

std::int64_t THitRaster::ISqrt(std::int64_t v) {
  // The double square root can land one off for large v. The two loops settle r so that r*r <= v <
  // (r+1)*(r+1); v = 24 gives 4.
  auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
  while (r * r > v) --r;
  while ((r + 1) * (r + 1) <= v) ++r;
  return r;
}

// The cached index stands while its key matches the chart. On any difference the key is rewritten
// and both the shared raster and the per-series rasters are emptied, so NearestPoint rebuilds them
// only when it next needs them.
THitIndex& TCustomVexplot::CurrentHitIndex() const {
  if (!FHits) FHits = std::make_unique<THitIndex>();
  THitIndex& index = *FHits;
  THitIndex::TKey& key = index.Key;
  // Compared in place: a hover asks on every mouse move, mostly of an unchanged chart.
  bool current = index.Data.lock().get() == FData.get() && key.Area == DataBitmapRect() &&
                 key.Layers == FLayerVisible && key.Classes == FDataClassVisible &&
                 key.DataGeneration == FData->Generation() &&
                 key.Series.size() == static_cast<std::size_t>(FSeries.Count());
  // Each layer's factors and ranges are compared only while everything before them matched.
  for (int layer = 1; current && layer <= LayerCount; ++layer)
    current = key.Factors[layer - 1] == FMapping.Factors(layer) && key.XRanges[layer - 1] == FMapping.XRange(layer) &&
              key.YRanges[layer - 1] == FMapping.YRange(layer);
  for (int i = 0; current && i < FSeries.Count(); ++i)
    current = key.Series[static_cast<std::size_t>(i)] == FSeries[i].Generation();
  if (current) return index;
  for (int layer = 1; layer <= LayerCount; ++layer) {
    key.Factors[layer - 1] = FMapping.Factors(layer);
    key.XRanges[layer - 1] = FMapping.XRange(layer);
    key.YRanges[layer - 1] = FMapping.YRange(layer);
  }
  key.Area = DataBitmapRect();
  key.Layers = FLayerVisible;
  key.Classes = FDataClassVisible;
  key.DataGeneration = FData->Generation();
  key.Series.clear();
  for (int i = 0; i < FSeries.Count(); ++i) key.Series.push_back(FSeries[i].Generation());
  index.Data = FData;
  index.Shared = {};
  // One dense slot per series, by position in the series list, all unbuilt.
  index.Dense.assign(static_cast<std::size_t>(FSeries.Count()), {});
  return index;
}

// Ranks number the data list's items first, then each series' points in turn. With 10 items and
// series of 5 and 8 points, rank 17 becomes point 7, then passes series 0 (7 - 5 = 2) and gives
// point 2 of series 1.
THitResult TCustomVexplot::HitOf(std::uint64_t rank, TPoint pixel, std::int64_t distance2) const {
  THitResult hit;
  hit.Found = true;
  hit.Pixel = pixel;
  hit.Distance = std::sqrt(static_cast<double>(distance2));
  const auto items = static_cast<std::uint64_t>(FData->Count());
  if (rank < items) {
    const auto& entry = FData->Entries()[static_cast<int>(rank)];
    hit.Kind = THitKind::hkItem;
    hit.ItemIndex = static_cast<int>(rank);
    // Clamped like the layer the searches mapped the item with.
    hit.Layer = std::clamp(FData->AttributesOf(entry).Layer, 1, LayerCount);
    hit.X = entry.X;
    hit.Y = entry.Y;
    return hit;
  }
  std::uint64_t point = rank - items;
  for (int i = 0; i < FSeries.Count(); ++i) {
    const TSeries& series = FSeries[i];
    if (point < series.Count()) {
      hit.Kind = THitKind::hkSeriesPoint;
      hit.SeriesIndex = i;
      // The handle AddSeries gave out: handing another copy of it out changes nothing here.
      hit.Series = const_cast<TSeriesList&>(FSeries).Handle(i);
      hit.PointIndex = static_cast<std::ptrdiff_t>(point);
      hit.Layer = series.Style().Layer;
      hit.X = series.X()[point];
      hit.Y = series.Y()[point];
      return hit;
    }
    point -= series.Count();
  }
  // A rank beyond every point gives an empty result.
  return {};
}

// Checks every anchored item and every shown series point one by one, with no index or rasters,
// using the same ranks and tie rule as NearestPoint.
THitResult TCustomVexplot::NearestPointByScan(int x, int y, int radius) const {
  const TRect area = DataBitmapRect();
  if (radius < 0 || area.IsEmpty()) return {};
  TBest best{std::int64_t{radius} * radius, -1, 0, {}, {x, y}};
  const auto consider = [&](int layer, double wx, double wy, std::uint64_t rank) {
    if (!HasPlace(wx, FMapping.XRange(layer).Logarithmic) || !HasPlace(wy, FMapping.YRange(layer).Logarithmic)) return;
    const TPoint p = FMapping.WorldToPixel(layer, wx, wy);
    if (area.Contains(p)) best.Consider(p, rank);
  };
  const int items = FData->Count();
  for (int i = 0; i < items; ++i) {
    const TvxChartItem item = (*FData)[i];
    // Items with a nonzero CoordMode, or of a hidden class, are not offered.
    if (!HasAnchor(item.Kind) || item.CoordMode != 0 || !FDataClassVisible[item.ItemClass]) continue;
    const int layer = std::clamp(item.Layer, 1, LayerCount);
    if (FLayerVisible[static_cast<std::size_t>(layer - 1)]) consider(layer, item.X, item.Y, static_cast<std::uint64_t>(i));
  }
  // The rank counter advances past hidden series too, so that ranks still match HitOf's counting.
  std::uint64_t first = static_cast<std::uint64_t>(items);
  for (int s = 0; s < FSeries.Count(); ++s) {
    const TSeries& series = FSeries[s];
    const int layer = series.Style().Layer;
    if (series.Visible() && FLayerVisible[static_cast<std::size_t>(layer - 1)])
      for (std::size_t j = 0; j < series.Count(); ++j) consider(layer, series.X()[j], series.Y()[j], first + j);
    first += series.Count();
  }
  return best.Distance2 < 0 ? THitResult{} : HitOf(best.Rank, best.Pixel, best.Distance2);
}

THitResult TCustomVexplot::NearestPoint(int x, int y, int radius) const {
  const TRect area = DataBitmapRect();
  if (radius < 0 || area.IsEmpty()) return {};
  // Nothing in the data area is within reach: also keeps the pixel arithmetic below small.
  const std::int64_t cx = x, cy = y, r = radius;
  // The square around the circle misses the data area entirely. With Left 0 and x = -20, r = 10:
  // -20 + 10 < 0, so the call returns at once.
  if (cx + r < area.Left || cx - r >= area.Right || cy + r < area.Top || cy - r >= area.Bottom) return {};
  THitIndex& index = CurrentHitIndex();
  TBest best{r * r, -1, 0, {}, {x, y}};
  const auto place = [&](int layer, double wx, double wy, TPoint& p) {
    if (!HasPlace(wx, FMapping.XRange(layer).Logarithmic) || !HasPlace(wy, FMapping.YRange(layer).Logarithmic))
      return false;
    p = FMapping.WorldToPixel(layer, wx, wy);
    return area.Contains(p);
  };
  // Rasters are used only for an area THitRaster accepts; otherwise every candidate is checked
  // directly.
  const bool rasters = THitRaster::Fits(area);
  const auto visibleLayer = [&](int layer) { return FLayerVisible[static_cast<std::size_t>(layer - 1)]; };
  // Hidden series keep their ranks (HitOf counts their points) but offer none.
  const auto shown = [&](const TSeries& series) { return series.Visible() && visibleLayer(series.Style().Layer); };
  // The shared raster is needed only when there are data items or a shown series whose x is not
  // ascending.
  const auto sharedNeeded = [&] {
    if (FData->Count() > 0) return true;
    for (int s = 0; s < FSeries.Count(); ++s)
      if (shown(FSeries[s]) && !FSeries[s].XAscending()) return true;
    return false;
  };

  // The data list and the unordered series: from the shared raster (checked one by one without it).
  const int items = FData->Count();
  const auto eachItem = [&](auto&& take) {
    for (int i = 0; i < items; ++i) {
      const auto& entry = FData->Entries()[i];
      const TItemAttributes& a = FData->AttributesOf(entry);
      if (!HasAnchor(a.Kind) || a.CoordMode != 0 || !FDataClassVisible[a.ItemClass]) continue;
      const int layer = std::clamp(a.Layer, 1, LayerCount);
      TPoint p;
      if (visibleLayer(layer) && place(layer, entry.X, entry.Y, p)) take(p, static_cast<std::uint64_t>(i));
    }
  };
  const auto eachPoint = [&](const TSeries& series, std::uint64_t first, auto&& take) {
    const int layer = series.Style().Layer;
    const auto xs = series.X();
    const auto ys = series.Y();
    TPoint p;
    for (std::size_t j = 0; j < xs.size(); ++j)
      if (place(layer, xs[j], ys[j], p)) take(p, first + j);
  };
  const auto consider = [&](TPoint p, std::uint64_t rank) { best.Consider(p, rank); };
  // Made only when something goes into it.
  if (rasters && !index.Shared.Built() && sharedNeeded()) {
    index.Shared.Reset(area);
    const auto put = [&](TPoint p, std::uint64_t rank) { index.Shared.Put(p, rank); };
    eachItem(put);
    std::uint64_t first = static_cast<std::uint64_t>(items);
    for (int s = 0; s < FSeries.Count(); ++s) {
      const TSeries& series = FSeries[s];
      if (shown(series) && !series.XAscending()) eachPoint(series, first, put);
      first += series.Count();
    }
    index.Shared.SetBuilt();
  }
  // Without rasters the items are checked here, and the unordered series in the loop below.
  if (rasters) {
    if (!index.Shared.Empty()) index.Shared.Visit({x, y}, r, consider);
  } else {
    eachItem(consider);
  }

  // The series: ordered ones by their x window, the others from the raster (or one by one).
  std::uint64_t first = static_cast<std::uint64_t>(items);
  for (int s = 0; s < FSeries.Count(); ++s) {
    const TSeries& series = FSeries[s];
    // The series' first rank is taken before any skip, so a hidden or empty series still shifts
    // the ranks after it.
    const std::uint64_t seriesFirst = first;
    first += series.Count();
    const int layer = series.Style().Layer;
    if (!shown(series) || series.Count() == 0) continue;
    if (!series.XAscending()) {
      if (!rasters) eachPoint(series, seriesFirst, consider);
      continue;
    }
    THitRaster& dense = index.Dense[static_cast<std::size_t>(s)];
    // A built dense raster holds every point of the series, not just one window, so any later call
    // can visit it.
    if (dense.Built()) {  // made by an earlier call whose window was dense: exact for every window
      dense.Visit({x, y}, r, consider);
      continue;
    }
    // The pixel columns within reach, inside the data area.
    const int left = static_cast<int>(std::max<std::int64_t>(area.Left, cx - r));
    const int right = static_cast<int>(std::min<std::int64_t>(area.Right - 1, cx + r));
    const auto xs = series.X();
    const auto ys = series.Y();
    const int li = layer - 1;
    const auto column = [&](double v) { return FMapping.ExactCanvasX(li, v); };
    const auto inColumns = [&](double v) {
      const int c = column(v);
      return c >= left && c <= right;
    };
    std::size_t lo = 0, hi = xs.size();
    // With a zero x factor no column maps back to a world x, so the window stays the whole series.
    if (FMapping.Factors(layer).FactorX != 0) {
      // Pixel columns map to x monotonically: the world x of one column beyond each end bounds the
      // window; rounding at the ends is settled by widening it while its neighbours still fall inside.
      double a = 0, b = 0, unused = 0;
      // The ends may map in either order, e.g. on a reversed axis, hence the swap. The binary
      // searches below rely on the series' x being ascending.
      FMapping.PixelToWorld(layer, left - 1, area.Top, a, unused);
      FMapping.PixelToWorld(layer, right + 1, area.Top, b, unused);
      if (a > b) std::swap(a, b);
      lo = static_cast<std::size_t>(std::lower_bound(xs.begin(), xs.end(), a) - xs.begin());
      hi = static_cast<std::size_t>(std::upper_bound(xs.begin() + static_cast<std::ptrdiff_t>(lo), xs.end(), b) -
                                    xs.begin());
      while (lo > 0 && inColumns(xs[lo - 1])) --lo;
      while (hi < xs.size() && inColumns(xs[hi])) ++hi;
    }
    // A window of up to 256 points, or no raster at all, is checked point by point. A wider one,
    // say 300 points, builds the series' dense raster, which is reused until the index key
    // changes.
    if (static_cast<std::ptrdiff_t>(hi - lo) <= DenseWindow || !rasters) {
      TPoint p;
      for (std::size_t j = lo; j < hi; ++j)
        if (place(layer, xs[j], ys[j], p)) best.Consider(p, seriesFirst + j);
      continue;
    }
    dense.Reset(area);
    eachPoint(series, seriesFirst, [&](TPoint p, std::uint64_t rank) { dense.Put(p, rank); });
    dense.SetBuilt();
    dense.Visit({x, y}, r, consider);
  }
  // The best candidate, turned back into an item or series point by its rank.
  return best.Distance2 < 0 ? THitResult{} : HitOf(best.Rank, best.Pixel, best.Distance2);
}

}  // namespace zevo
