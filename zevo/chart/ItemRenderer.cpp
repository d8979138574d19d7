#include "zevo/chart/ItemRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "zevo/chart/CanvasMapper.h"
#include "zevo/chart/ItemKindTraits.h"
#include "zevo/graphics/detail/RasterSpans.h"
#include "zevo/graphics/SolidPathWriter.h"
#include "zevo/host/Printer.h"
#include "zevo/support/ColorLevels.h"
#include "zevo/support/DoublePair.h"
#include "zevo/support/MarkShape.h"
#include "zevo/support/NumericHelpers.h"

namespace zevo {

namespace {

constexpr double Pi = std::numbers::pi;
// Half the opening angle of an arrow head: 20 degrees.
constexpr double ArrowHalfAngle = 0.3490658503988659;
// Arc angles are stored as radians times this.
constexpr double ArcAngleScale = 100000000.0;

using TK = TvxItemKind;

// a + b without overflow, kept inside the 32-bit range.
int SaturatedAdd(int a, long long b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, -2147483647LL, 2147483647LL));
}

// The middle of two output coordinates, rounded toward the data area's origin `origin` (as halving
// rounds toward 0 in data-area coordinates): the same pixel wherever the data area lies on the canvas.
int MidpointOut(int a, int b, int origin) {
  const std::int64_t o = origin;
  return static_cast<int>(o + (a - o + (b - o)) / 2);
}

TPoint Clamped(TPoint p) {
  ClampToCanvas(p.X, p.Y);
  return p;
}

bool Between(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

// Axis ranges the way the chart's layer accessors give them: numbers outside 1..16 read layer 1.
const TAxisRange& RangeOf(const std::array<TAxisRange, LayerCount>& ranges, int layer) {
  return ranges[static_cast<std::size_t>(layer >= 1 && layer <= LayerCount ? layer - 1 : 0)];
}

// An extent lo..hi meets the axis range, for a normal or a reversed axis.
bool ExtentMeetsRange(double lo, double hi, const TAxisRange& range) {
  return (hi >= range.RangeLow && lo <= range.RangeHigh) || (lo <= range.RangeLow && hi >= range.RangeHigh);
}

// Draws a rectangle or an ellipse that covers both corners.
void DrawInclusiveBox(TCanvas& canvas, TPoint a, TPoint b, bool ellipse) {
  const int left = std::min(a.X, b.X);
  const int right = std::max(a.X, b.X) + 1;
  const int top = std::min(a.Y, b.Y);
  const int bottom = std::max(a.Y, b.Y) + 1;
  if (ellipse)
    canvas.Ellipse(left, top, right, bottom);
  else
    canvas.Rectangle(left, top, right, bottom);
}

// Closed shapes that may be drawn without fill.
void SetBrushStyleFor(TCanvas& canvas, const TvxChartItem& item) {
  canvas.Brush().Style = item.Transparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
}

struct TBarbs {
  TPoint B1;
  TPoint B2;
};

// The two barbs of a head of the arrow from `from` to `to`, at `to` (atEnd) or at `from`.
TBarbs ArrowBarbs(TPoint from, TPoint to, int length, bool atEnd) {
  const double dx = static_cast<double>(to.X) - from.X;
  const double dy = static_cast<double>(to.Y) - from.Y;
  double angle;
  if (dx == 0)
    angle = dy > 0 ? Pi : 2 * Pi;
  else
    angle = std::atan(dy / dx) + (dx < 0 ? 3 * Pi / 2 : Pi / 2);
  const double len = length;
  const int sinPlus = RoundToInt(std::sin(angle + ArrowHalfAngle) * len);
  const int cosPlus = RoundToInt(std::cos(angle + ArrowHalfAngle) * len);
  const int sinMinus = RoundToInt(std::sin(angle - ArrowHalfAngle) * len);
  const int cosMinus = RoundToInt(std::cos(angle - ArrowHalfAngle) * len);
  // At the start the barbs point along the shaft, at the end back against it.
  const int sign = atEnd ? -1 : 1;
  const TPoint tip = atEnd ? to : from;
  return {{SaturatedAdd(tip.X, sign * static_cast<long long>(sinPlus)),
           SaturatedAdd(tip.Y, -sign * static_cast<long long>(cosPlus))},
          {SaturatedAdd(tip.X, sign * static_cast<long long>(sinMinus)),
           SaturatedAdd(tip.Y, -sign * static_cast<long long>(cosMinus))}};
}

// Whether a polyline drawn in pieces that share their end points covers the same pixels as one drawn
// whole: a plain union of pixels, with no dash pattern restarting at each piece and no XOR.
bool CutsDoNotShow(const TPen& pen) {
  return pen.Mode == TPenMode::pmCopy &&
         (pen.Width > 1 || pen.Style == TPenStyle::psSolid || pen.Style == TPenStyle::psInsideFrame ||
          pen.Style == TPenStyle::psClear);
}

// Whether the point of `e` stays in a chain along one column (StreamLineToRun): its item has attribute
// set `set`, its x maps into the column for certain, its y is a finite number and does not turn back
// against the chain's direction from `start` to `last`, the y before it (none while they are equal).
bool StaysInChain(const TVxItemContainer::TEntry& e, std::uint32_t set, const TCanvasMapper::TColumn& column,
                  double start, double last) {
  return e.Attributes == set && column.Holds(e.X) && std::fabs(e.Y) <= std::numeric_limits<double>::max() &&
         !((e.Y - last) * (last - start) < 0);
}

// The end of a chain that goes on at entries[k], `last` being the y before: the index of the first
// point from k on that does not stay in it.  Dense lines stay for thousands of points, so the points
// are judged four at a time by the same arithmetic in pairs, with one branch for the four; a group
// with a point that leaves is judged again one by one.
std::size_t ChainEnd(std::span<const TVxItemContainer::TEntry> entries, std::size_t k, std::uint32_t set,
                     const TCanvasMapper::TColumn& column, double start, double last) {
  using TEntry = TVxItemContainer::TEntry;
  const TDoublePair factor{column.Factor, column.Factor};
  const TDoublePair offset{column.Offset, column.Offset};
  const TDoublePair reach{column.Reach, column.Reach};
  const TDoublePair largest{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  const TDoublePair from{start, start};
  // Where a and b, following the y `before`, stay as StaysInChain tells (leaving out the set).
  const auto stay = [&](const TEntry& a, const TEntry& b, double before) -> TPairMask {
    const TDoublePair x{a.X, b.X};
    const TDoublePair y{a.Y, b.Y};
    const TDoublePair prior{before, a.Y};
    return (PairAbs(factor * x + offset) < reach) & (PairAbs(y) <= largest) & ~((y - prior) * (prior - from) < 0);
  };
  constexpr std::uintptr_t PrefetchAhead = 128 * sizeof(TEntry);
  std::size_t j = k;
  const std::size_t n = entries.size();
  for (; j + 4 <= n; j += 4) {
    const TEntry* e = entries.data() + j;
    // Far enough ahead that the entries are in the cache when the loop gets there.
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(e) + PrefetchAhead));
    const TPairMask staying = stay(e[0], e[1], last) & stay(e[2], e[3], e[1].Y);
    const std::uint32_t otherSet =
        (e[0].Attributes ^ set) | (e[1].Attributes ^ set) | (e[2].Attributes ^ set) | (e[3].Attributes ^ set);
    if ((otherSet != 0) | !BothHold(staying)) break;
    last = e[3].Y;
  }
  for (; j < n && StaysInChain(entries[j], set, column, start, last); ++j) last = entries[j].Y;
  return j;
}

// Longest pending path: a cut every so many points costs nothing that shows.
constexpr std::size_t PendingPathCapacity = 16384;

}  // namespace

// ---- run and item entry points ----

void TItemRenderer::Begin(TCanvas& canvas, const TLayerMapping& mapping, const TItemRenderSettings& settings,
                          TColor chartColor, int penWidth) {
  FMapping = &mapping;
  FSettings = settings;
  FSettings.MinDupMarkDist = std::clamp(FSettings.MinDupMarkDist, 1, 3);
  if (FSettings.AvoidDuplicateMarks) {
    const int d = FSettings.MinDupMarkDist;
    FDupGridWidth = std::max(0, FSettings.Geometry.Width) + 2 * d;
    FDupGridHeight = std::max(0, FSettings.Geometry.Height) + 2 * d;
    FDupGrid.assign(static_cast<std::size_t>(FDupGridWidth) * static_cast<std::size_t>(FDupGridHeight), -1);
  }
  canvas.Pen().Width = penWidth;
  FPenCache.PenWidth = penWidth;
  FPolyCount = 0;
  FPolyDrawn = 0;
  FPendingPath.clear();
  FPenPos = {FSettings.X0, FSettings.Y0};
  canvas.MoveTo(FPenPos.X, FPenPos.Y);
  ForcePenColor(canvas, chartColor);
  ForceBrushColor(canvas, chartColor);
  canvas.Font().SetColor(chartColor);
  FPenCache.FontColor = chartColor;
  ForcePenStyle(canvas, TPenStyle::psSolid);
}

void TItemRenderer::RenderItem(TCanvas& canvas, const TvxChartItem& item, int index, bool isAnnotation,
                               const TLongTextArray& texts) {
  if (FMapping == nullptr) return;  // Begin was not called: nothing to map with
  const TItemKindTraits* const traits = KindTraits(item.Kind);
  // A relative line starts from where the canvas pen is before this item changes anything.
  if (item.Kind == TK::ikLineRel) {
    const TPoint pen = canvas.PenPos();
    FLineRelTarget = Clamped({SaturatedAdd(pen.X, RoundToInt(item.X)), SaturatedAdd(pen.Y, RoundToInt(item.Y))});
  }
  // Text items keep the pen width; a code outside the table sets it and draws nothing.
  if (item.LineWidth != FPenCache.PenWidth && (traits == nullptr || !traits->Text)) {
    FlushPolyline(canvas);
    canvas.Pen().Width = item.LineWidth;
    FPenCache.PenWidth = item.LineWidth;
  }
  if (traits == nullptr) return;
  const bool mono = FSettings.Mono;
  const TItemScope scope{canvas,
                         item,
                         index,
                         isAnnotation,
                         texts,
                         mono ? clBlack : item.Color,
                         mono ? clWhite : item.FillColor,
                         mono ? clSilver : item.FillColor};
  (this->*traits->Draw)(scope);
}

std::size_t TItemRenderer::RenderRun(TCanvas& canvas, const TVxItemContainer& list,
                                     std::span<const TVxItemContainer::TEntry> entries, int firstIndex,
                                     bool isAnnotation, const TLongTextArray& texts) {
  if (entries.empty()) return 0;
  // The first item goes the general way: after it, pen, brush, width and polyline are what every
  // further item of the set finds, so those need no more than their own points.
  RenderItem(canvas, list.Record(entries.front()), firstIndex, isAnnotation, texts);
  const std::uint32_t set = entries.front().Attributes;
  const std::span<const TVxItemContainer::TEntry> rest = entries.subspan(1);
  const TItemAttributes& a = list.AttributesOf(entries.front());
  const bool worldPoint = a.CoordMode == 0 || a.CoordMode == 2;
  if (FShortcuts && FMapping != nullptr && a.Kind == TK::ikLineTo && worldPoint) {
    const TCanvasMapper mapper(*FMapping, a.Layer);
    // The streamed run writes the target's pixels itself.
    if (CutsDoNotShow(canvas.Pen()) && canvas.Pen().Style != TPenStyle::psClear && canvas.PixelsWritable())
      return 1 + StreamLineToRun(canvas, mapper, set, rest);
    return 1 + LineToRun(canvas, mapper, set, rest);
  }
  std::size_t count = 0;
  while (count < rest.size() && rest[count].Attributes == set) ++count;
  const std::span<const TVxItemContainer::TEntry> same = rest.first(count);
  if (FShortcuts && FMapping != nullptr && a.Kind == TK::ikMark && a.CoordMode == 0 && a.Param3 >= 0 &&
      a.Param3 <= LastShapeMark) {
    MarkRun(canvas, TCanvasMapper(*FMapping, a.Layer), a, same);
  } else {
    int index = firstIndex + 1;
    for (const TVxItemContainer::TEntry& e : same) RenderItem(canvas, list.Record(e), index++, isAnnotation, texts);
  }
  return 1 + count;
}

std::size_t TItemRenderer::LineToRun(TCanvas& canvas, const TCanvasMapper& mapper, std::uint32_t set,
                                     std::span<const TVxItemContainer::TEntry> entries) {
  // The buffer as AddPolylinePoint keeps it, in locals the compiler can hold in registers.
  const auto loop = [&]<bool LogX, bool LogY>() -> std::size_t {
    const TCanvasMapper map = mapper;
    const int dx = FSettings.X0 - FSettings.Geometry.MarginLeft;
    const int dy = FSettings.Y0 - FSettings.Geometry.MarginTop;
    TPoint* const buffer = FPolyPoints.data();
    int n = FPolyCount;
    std::size_t k = 0;
    for (; k < entries.size() && entries[k].Attributes == set; ++k) {
      const TPoint c = map.Map<LogX, LogY>(entries[k].X, entries[k].Y);
      const TPoint p{c.X + dx, c.Y + dy};
      if (n == 0) buffer[n++] = FPenPos;
      buffer[n++] = p;
      if (n == PolylineCapacity) {
        FPolyCount = n;
        EndPolyline(canvas, false);
        buffer[0] = p;
        n = 1;
      }
    }
    FPolyCount = n;
    return k;
  };
  if (mapper.LogarithmicX())
    return mapper.LogarithmicY() ? loop.operator()<true, true>() : loop.operator()<true, false>();
  return mapper.LogarithmicY() ? loop.operator()<false, true>() : loop.operator()<false, false>();
}

std::size_t TItemRenderer::StreamLineToRun(TCanvas& canvas, const TCanvasMapper& map, std::uint32_t set,
                                           std::span<const TVxItemContainer::TEntry> entries) {
  using TEntry = TVxItemContainer::TEntry;
  if (entries.empty() || entries.front().Attributes != set) return 0;
  const TCanvasMapper mapper = map;  // a local the loop can keep in registers
  DrawPendingPath(canvas);
  const TPen& pen = canvas.Pen();
  TRasterSpans spans(canvas.Target(), canvas.ClipRect(), pen.Mode, ColorToRGB(pen.Color),
                     ColorToRGB(canvas.Brush().Color));
  TSolidPathWriter path(spans, pen.Width);
  const int dx = FSettings.X0 - FSettings.Geometry.MarginLeft;
  const int dy = FSettings.Y0 - FSettings.Geometry.MarginTop;
  const auto out = [&](const TEntry& e) {
    const TPoint c = mapper(e.X, e.Y);
    return TPoint{c.X + dx, c.Y + dy};
  };
  // The buffer's points not drawn yet come first.
  int n = FPolyCount;
  if (n == 0) FPolyPoints[static_cast<std::size_t>(n++)] = FPenPos;
  path.MoveTo(FPolyPoints[static_cast<std::size_t>(FPolyDrawn)]);
  for (int i = FPolyDrawn + 1; i < n; ++i) path.LineTo(FPolyPoints[static_cast<std::size_t>(i)]);

  // On linear axes, points that certainly stay in the column of the last mapped point form a chain.
  // Mapping keeps the order of values, so a stretch of the chain in which y only rises (or only
  // falls) covers what its first and last point cover as one segment: only the points where it turns
  // back are drawn to, and a turning point strictly inside the rows the column already covers need
  // not even be mapped (the writer takes it as an unknown inner point).
  const bool linear = !mapper.LogarithmicX() && !mapper.LogarithmicY();
  TCanvasMapper::TColumn column;
  TCanvasMapper::TRows rows;
  const TEntry* skipped = nullptr;  // the point the writer took unmapped, as long as it is current
  const auto lineTo = [&](TPoint p) {
    if (!path.CurrentKnown() && p.X != path.RunLine()) path.SetCurrent(out(*skipped));
    path.LineTo(p);
    rows = linear && path.CanSkipInside() ? mapper.RowsBetween(path.CoveredLo() - dy, path.CoveredHi() - dy)
                                          : TCanvasMapper::TRows{};
  };
  const auto vertex = [&](const TEntry& e) {
    if (path.CanSkipInside() && mapper.InRows(e.Y, rows)) {
      path.LineToInsideColumn();
      skipped = &e;
    } else {
      lineTo(out(e));
    }
  };
  constexpr double Largest = std::numeric_limits<double>::max();
  const int startCount = n;
  const TEntry* previous = nullptr;  // the last point; the chain's while a column is set
  bool previousDrawn = true;         // whether the path already reaches `previous`
  double from = 0;                   // y where the chain's present direction began (finite)
  std::size_t k = 0;
  while (k < entries.size() && entries[k].Attributes == set) {
    if (previous != nullptr) {
      // The chain goes on while points stay in the column and keep the direction from `from` to the
      // last point (none yet while they are equal): a tight loop in registers.
      const TCanvasMapper::TColumn& chain = column;
      const std::size_t j = ChainEnd(entries, k, set, chain, from, previous->Y);
      if (j > k) {
        previous = &entries[j - 1];
        previousDrawn = false;
      }
      k = j;
      if (k == entries.size() || entries[k].Attributes != set) break;
      if (chain.Holds(entries[k].X) && std::fabs(entries[k].Y) <= Largest) {
        // It turns back: the point before is where it turned.
        vertex(*previous);
        from = previous->Y;
        previous = &entries[k++];
        previousDrawn = false;
        continue;
      }
    }
    // A point that leaves the column (or cannot be judged): drawn to exactly, and a new chain starts
    // there if its y is finite.
    const TEntry& e = entries[k++];
    if (!previousDrawn) vertex(*previous);
    const TPoint p = out(e);
    lineTo(p);
    const bool chainStarts = linear && std::fabs(e.Y) <= Largest;
    column = chainStarts ? mapper.Column(p.X - dx) : TCanvasMapper::TColumn{};
    from = e.Y;
    previous = &e;
    previousDrawn = true;
  }
  if (!previousDrawn) vertex(*previous);
  if (!path.CurrentKnown()) path.SetCurrent(out(*skipped));
  path.Finish();
  spans.Finish();
  // The buffer as AddPolylinePoint leaves it after k points: it fills up whenever it reaches
  // PolylineCapacity points and starts again with the last of them, where the canvas pen moves.
  constexpr int Period = PolylineCapacity - 1;
  const auto added = static_cast<long long>(k);
  const long long sinceFull = (startCount - 1 + added) % Period;
  n = static_cast<int>(1 + sinceFull);
  if (added - sinceFull >= 1) {
    FPenPos = out(entries[static_cast<std::size_t>(added - sinceFull - 1)]);
    canvas.MoveTo(FPenPos.X, FPenPos.Y);
  }
  FPolyPoints[static_cast<std::size_t>(n - 1)] = path.Current();
  FPolyCount = n;
  FPolyDrawn = n - 1;
  return k;
}

void TItemRenderer::MarkRun(TCanvas& canvas, const TCanvasMapper& map, const TItemAttributes& a,
                            std::span<const TVxItemContainer::TEntry> rest) {
  const TColor penColor = FSettings.Mono ? clBlack : a.Color;
  const auto shape = static_cast<std::uint8_t>(a.Param3);
  for (const TVxItemContainer::TEntry& e : rest) {
    if (!WorldMarkVisible(a.Layer, e.X, e.Y)) continue;
    SetPenColor(canvas, penColor);
    SetPenStyle(canvas, a.PenStyle);
    const TPoint c = map(e.X, e.Y);
    const TPoint p{ControlToOutX(c.X), ControlToOutY(c.Y)};
    if (FSettings.AvoidDuplicateMarks && IsDuplicateMark(p, shape)) continue;
    DrawMarkShape(canvas, shape, p.X, p.Y);
  }
}

// ---- polyline buffer ----

void TItemRenderer::AddPolylinePoint(int x, int y, TCanvas& canvas) {
  if (FPolyCount == 0) FPolyPoints[static_cast<std::size_t>(FPolyCount++)] = FPenPos;
  FPolyPoints[static_cast<std::size_t>(FPolyCount++)] = {x, y};
  if (FPolyCount == PolylineCapacity) {
    EndPolyline(canvas, false);
    FPolyPoints[0] = {x, y};
    FPolyCount = 1;
  }
}

void TItemRenderer::EndPolyline(TCanvas& canvas, bool drawNow) {
  if (drawNow) DrawPendingPath(canvas);
  if (FPolyCount == 0) return;
  const auto count = static_cast<std::size_t>(FPolyCount - FPolyDrawn);
  const std::span<const TPoint> points(FPolyPoints.data() + FPolyDrawn, count);
  if (!drawNow && FShortcuts && CutsDoNotShow(canvas.Pen())) {
    if (FPendingPath.capacity() == 0) FPendingPath.reserve(PendingPathCapacity);
    // Each buffer starts where the one before ended.
    FPendingPath.insert(FPendingPath.end(), points.begin() + (FPendingPath.empty() ? 0 : 1), points.end());
    if (FPendingPath.size() + PolylineCapacity > PendingPathCapacity) DrawPendingPath(canvas);
  } else {
    DrawPendingPath(canvas);
    if (count > 1) canvas.Polyline(points);
  }
  const TPoint last = points.back();
  canvas.MoveTo(last.X, last.Y);
  FPenPos = last;
  FPolyCount = 0;
  FPolyDrawn = 0;
}

void TItemRenderer::DrawPendingPath(TCanvas& canvas) {
  if (FPendingPath.empty()) return;
  // Polyline leaves the canvas pen where it was, which is the end of the path.
  canvas.Polyline(FPendingPath);
  FPendingPath.clear();
}

// ---- areas ----

void TItemRenderer::FillArea(TCanvas& canvas, std::span<const TPoint> outline, TColor color, std::uint8_t opacity) {
  if (FMapping == nullptr || outline.size() < 3 || opacity == 0) return;
  FlushPolyline(canvas);
  // FillPolygon takes the brush colour: the brush goes back to what the cache says it is.
  const TColor brush = canvas.Brush().Color;
  canvas.Brush().Color = FSettings.Mono ? clSilver : color;
  canvas.FillPolygon(outline, opacity);
  canvas.Brush().Color = brush;
}

// ---- positions ----

TPoint TItemRenderer::MapToControl(int layer, double x, double y) const { return FMapping->WorldToPixel(layer, x, y); }

int TItemRenderer::ControlToOutX(int px) const { return px - FSettings.Geometry.MarginLeft + FSettings.X0; }
int TItemRenderer::ControlToOutY(int py) const { return py - FSettings.Geometry.MarginTop + FSettings.Y0; }

int TItemRenderer::PixelToOutX(double v) const {
  int x = RoundToInt(v), unused = 0;
  ClampToCanvas(x, unused);
  return x + FSettings.X0;
}

int TItemRenderer::PixelToOutY(double v) const {
  int y = RoundToInt(v), unused = 0;
  ClampToCanvas(unused, y);
  return y + FSettings.Y0;
}

TPoint TItemRenderer::MappedOut(int layer, double x, double y) const {
  const TPoint p = Clamped(MapToControl(layer, x, y));
  return {ControlToOutX(p.X), ControlToOutY(p.Y)};
}

TPoint TItemRenderer::PixelOut(double x, double y) const { return {PixelToOutX(x), PixelToOutY(y)}; }

// The mapped point moved by a pixel offset in floating point, kept in the 32-bit range, then clamped.
TPoint TItemRenderer::MappedShiftedOut(int layer, double x, double y, double dx, double dy) const {
  const TPoint p = MapToControl(layer, x, y);
  const TPoint shifted = Clamped({RoundToInt(std::clamp(p.X + dx, -2147483647.0, 2147483647.0)),
                                  RoundToInt(std::clamp(p.Y + dy, -2147483647.0, 2147483647.0))});
  return {ControlToOutX(shifted.X), ControlToOutY(shifted.Y)};
}

// Both points of a two-point kind by CoordMode; modes 4 and 5 (pixel x or pixel y with the other
// mapped) only where allowed.  False for a mode the kind does not use: the item is skipped.
bool TItemRenderer::TwoPointPositions(const TvxChartItem& item, bool allowAxisModes, TPoint& p1, TPoint& p2) const {
  const int layer = item.Layer;
  switch (item.CoordMode) {
    case 0:
      p1 = MappedOut(layer, item.X, item.Y);
      p2 = MappedOut(layer, item.X2, item.Y2);
      return true;
    case 1:
      p1 = PixelOut(item.X, item.Y);
      p2 = PixelOut(item.X2, item.Y2);
      return true;
    case 2:
      p1 = MappedOut(layer, item.X, item.Y);
      p2 = PixelOut(item.X2, item.Y2);
      return true;
    case 3:
      p1 = PixelOut(item.X, item.Y);
      p2 = MappedOut(layer, item.X2, item.Y2);
      return true;
    case 4:
      if (!allowAxisModes) return false;
      p1 = {PixelToOutX(item.X), MappedOut(layer, item.X, item.Y).Y};
      p2 = {PixelToOutX(item.X2), MappedOut(layer, item.X2, item.Y2).Y};
      return true;
    case 5:
      if (!allowAxisModes) return false;
      p1 = {MappedOut(layer, item.X, item.Y).X, PixelToOutY(item.Y)};
      p2 = {MappedOut(layer, item.X2, item.Y2).X, PixelToOutY(item.Y2)};
      return true;
    default:
      return false;
  }
}

bool TItemRenderer::OnePointPosition(const TvxChartItem& item, TPoint& p) const {
  switch (item.CoordMode) {
    case 0:
    case 2:
      p = MappedOut(item.Layer, item.X, item.Y);
      return true;
    case 1:
    case 3:
      p = PixelOut(item.X, item.Y);
      return true;
    case 4:
      p = {PixelToOutX(item.X), MappedOut(item.Layer, item.X, item.Y).Y};
      return true;
    case 5:
      p = {MappedOut(item.Layer, item.X, item.Y).X, PixelToOutY(item.Y)};
      return true;
    default:
      return false;
  }
}

bool TItemRenderer::WorldMarkVisible(int layer, double x, double y) const {
  const TAxisRange& xr = RangeOf(FSettings.XRanges, layer);
  const TAxisRange& yr = RangeOf(FSettings.YRanges, layer);
  return Between(x, xr.RangeLow, xr.RangeHigh) && Between(y, yr.RangeLow, yr.RangeHigh);
}

bool TItemRenderer::MarkVisible(const TvxChartItem& item) const {
  if (item.CoordMode == 0) return WorldMarkVisible(item.Layer, item.X, item.Y);
  const TChartGeometry& g = FSettings.Geometry;
  return item.X >= 0 && item.X <= g.Width - g.MarginRight - g.MarginLeft && item.Y >= 0 &&
         item.Y <= g.Height - g.MarginBottom - g.MarginTop;
}

bool TItemRenderer::ErrorBarVisible(const TvxChartItem& item) const {
  const double below = std::fabs(item.X2);
  const double above = std::fabs(item.Y2);
  return ExtentMeetsRange(item.X - below, item.X + above, RangeOf(FSettings.XRanges, item.Layer)) &&
         ExtentMeetsRange(item.Y - below, item.Y + above, RangeOf(FSettings.YRanges, item.Layer));
}

// True when a mark of the same shape already covers this cell; otherwise claims the neighbourhood.
// Positions are taken relative to the origin so that the grid fits any target canvas.  A mark outside
// the grid is never a duplicate.
bool TItemRenderer::IsDuplicateMark(TPoint p, int shape) {
  const int d = FSettings.MinDupMarkDist;
  const int cx = p.X - FSettings.X0 + d;
  const int cy = p.Y - FSettings.Y0 + d;
  if (cx < 0 || cy < 0 || cx >= FDupGridWidth || cy >= FDupGridHeight) return false;
  const auto cell = [this](int x, int y) -> std::int16_t& {
    return FDupGrid[static_cast<std::size_t>(y) * static_cast<std::size_t>(FDupGridWidth) +
                    static_cast<std::size_t>(x)];
  };
  if (cell(cx, cy) == shape) return true;
  for (int j = std::max(0, cy - d); j <= std::min(FDupGridHeight - 1, cy + d); ++j)
    for (int i = std::max(0, cx - d); i <= std::min(FDupGridWidth - 1, cx + d); ++i)
      cell(i, j) = static_cast<std::int16_t>(shape);
  return false;
}

// ---- canvas attributes ----

void TItemRenderer::SetPenColor(TCanvas& canvas, TColor color) {
  if (color != FPenCache.PenColor) ForcePenColor(canvas, color);
}
void TItemRenderer::SetPenStyle(TCanvas& canvas, TPenStyle style) {
  if (style != FPenCache.PenStyle) ForcePenStyle(canvas, style);
}
void TItemRenderer::SetBrushColor(TCanvas& canvas, TColor color) {
  if (color != FPenCache.BrushColor) ForceBrushColor(canvas, color);
}
void TItemRenderer::SetFontColor(TCanvas& canvas, TColor color) {
  if (color == FPenCache.FontColor) return;
  canvas.Font().SetColor(color);
  FPenCache.FontColor = color;
}
void TItemRenderer::ForcePenColor(TCanvas& canvas, TColor color) {
  canvas.Pen().Color = color;
  FPenCache.PenColor = color;
}
void TItemRenderer::ForcePenStyle(TCanvas& canvas, TPenStyle style) {
  canvas.Pen().Style = style;
  FPenCache.PenStyle = style;
}
void TItemRenderer::ForceBrushColor(TCanvas& canvas, TColor color) {
  canvas.Brush().Color = color;
  FPenCache.BrushColor = color;
}

void TItemRenderer::StartItemStroke(const TItemScope& s) {
  FlushPolyline(s.Canvas);
  ForcePenColor(s.Canvas, s.PenColor);
  ForcePenStyle(s.Canvas, s.Item.PenStyle);
  ForceBrushColor(s.Canvas, s.Item.FillColor);
}

void TItemRenderer::StartShape(const TItemScope& s) {
  FlushPolyline(s.Canvas);
  SetPenColor(s.Canvas, s.PenColor);
  SetBrushColor(s.Canvas, s.Fill);
  SetPenStyle(s.Canvas, s.Item.PenStyle);
}

void TItemRenderer::SetPen(const TItemScope& s) {
  SetPenColor(s.Canvas, s.PenColor);
  SetPenStyle(s.Canvas, s.Item.PenStyle);
}

// A size in points.  On the printer the size is taken at the printer's resolution, so that text has
// the same physical size on paper as on the screen.
void TItemRenderer::SetScaledFontSize(TCanvas& canvas, int points) const {
  if (IsPrinterCanvas(canvas)) canvas.Font().SetPixelsPerInch(Printer().PixelsPerInch());
  canvas.Font().SetSize(points);
}

void TItemRenderer::DegeneratePixel(TCanvas& canvas, TPoint p, TColor color) { canvas.SetPixel(p.X, p.Y, color); }

// ---- shared figures ----

void TItemRenderer::DrawClosedShape(const TItemScope& s, TPoint c1, TPoint c2, bool ellipse) {
  if (c1 == c2)
    DegeneratePixel(s.Canvas, c1, s.PenColor);
  else
    DrawInclusiveBox(s.Canvas, c1, c2, ellipse);
}

void TItemRenderer::DrawArrowHead(TCanvas& canvas, TPoint tip, TPoint barb1, TPoint barb2, bool open) {
  if (open) {
    canvas.MoveTo(tip.X, tip.Y);
    canvas.LineTo(barb1.X, barb1.Y);
    canvas.MoveTo(tip.X, tip.Y);
    canvas.LineTo(barb2.X, barb2.Y);
  } else {
    const std::array<TPoint, 3> head{tip, barb1, barb2};
    canvas.Polygon(head);
  }
}

void TItemRenderer::DrawLineToPoint(const TItemScope& s, TPoint p) {
  const TvxChartItem& item = s.Item;
  if (s.PenColor != FPenCache.PenColor || item.PenStyle != FPenCache.PenStyle ||
      item.FillColor != FPenCache.BrushColor) {
    StartItemStroke(s);
  }
  AddPolylinePoint(p.X, p.Y, s.Canvas);
}

void TItemRenderer::PrepareText(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  FlushPolyline(canvas);
  SetFontColor(canvas, s.PenColor);
  canvas.Font().SetName(FSettings.TextFont.Name());
  canvas.Font().SetStyle(FSettings.TextFont.Style());
  SetScaledFontSize(canvas, s.Item.Param1);
  SetBrushColor(canvas, s.LightFill);
  canvas.Brush().Style = (s.Item.Param2 & 0xFF) != 0 ? TBrushStyle::bsSolid : TBrushStyle::bsClear;
}

TTextMeasure TItemRenderer::MeasureText(std::string_view text, TCanvas& canvas) {
  TTextMeasure m;
  m.LineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  m.LineHeight = canvas.TextHeight(text) + 1;
  m.TotalHeight = m.LineCount * m.LineHeight;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    m.MaxWidth = std::max(m.MaxWidth, canvas.TextWidth(text.substr(start, end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (m.MaxWidth == 0) m.MaxWidth = canvas.TextWidth(text);
  return m;
}

// Text of a text item, anchored at `anchor` (output pixels): the first line is centred vertically on
// it; Param3 aligns left (0), right (1) or centred (2) on the widest line.
void TItemRenderer::DrawText(const TItemScope& s, TPoint anchor) {
  TCanvas& canvas = s.Canvas;
  const TvxChartItem& item = s.Item;
  // Numbers outside the table are not produced by the chart; they fall back to the inline text.
  std::string text = item.LineWidth >= 1 && item.LineWidth <= LongTextCount
                         ? s.Texts[static_cast<std::size_t>(item.LineWidth)]
                         : item.ShortText.Str();
  if (FSettings.OnBeforeRenderText) FSettings.OnBeforeRenderText(FSettings.Sender, text, s.Index, s.IsAnnotation);

  const TTextMeasure m = MeasureText(text, canvas);
  int x = anchor.X;
  const int y = anchor.Y - m.LineHeight / 2;
  const int alignment = item.Param3;
  if (alignment == 1)
    x -= m.MaxWidth;
  else if (alignment == 2)
    x -= m.MaxWidth / 2;

  if (m.LineCount == 1) {
    canvas.TextOut(x, y, text);
    return;
  }
  if (canvas.Brush().Style == TBrushStyle::bsSolid) {
    ForcePenColor(canvas, s.LightFill);
    canvas.Rectangle(x - 4, y - 2, x + m.MaxWidth + 4, y + m.TotalHeight + 2);
  }
  std::string_view rest = text;
  for (int k = 0; k < m.LineCount; ++k) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    const int gap = m.MaxWidth - canvas.TextWidth(line);
    const int shift = alignment == 1 ? gap : alignment == 2 ? gap / 2 : 0;
    canvas.TextOut(x + shift, y + k * m.LineHeight, line);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
}

// ---- the kinds ----

void TItemRenderer::DrawMark(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  const TvxChartItem& item = s.Item;
  FlushPolyline(canvas);
  if (!MarkVisible(item)) return;
  SetPen(s);
  const TPoint p = item.CoordMode == 0 ? MappedOut(item.Layer, item.X, item.Y) : PixelOut(item.X, item.Y);
  const auto shape = static_cast<std::uint8_t>(item.Param3);
  if (shape > LastShapeMark && IsPrinterCanvas(canvas)) SetScaledFontSize(canvas, item.Param1);
  if (FSettings.AvoidDuplicateMarks && IsDuplicateMark(p, shape)) return;
  DrawMarkShape(canvas, shape, p.X, p.Y);
  // A character mark colours the font with the pen; the cache has to know.
  if (shape > LastShapeMark) FPenCache.FontColor = canvas.Font().Color();
}

void TItemRenderer::DrawLine(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  FlushPolyline(canvas);
  SetPen(s);
  SetBrushColor(canvas, s.Item.FillColor);
  TPoint p1, p2;
  if (!TwoPointPositions(s.Item, false, p1, p2)) return;
  if (p1 == p2) return DegeneratePixel(canvas, p1, s.PenColor);
  canvas.MoveTo(p1.X, p1.Y);
  canvas.LineTo(p2.X, p2.Y);
}

void TItemRenderer::DrawLineTo(const TItemScope& s) {
  TPoint p;
  if (!OnePointPosition(s.Item, p)) return;
  DrawLineToPoint(s, p);
}

void TItemRenderer::DrawRect(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  StartShape(s);
  SetBrushStyleFor(canvas, s.Item);
  TPoint p1, p2;
  if (!TwoPointPositions(s.Item, false, p1, p2)) return;
  DrawClosedShape(s, p1, p2, false);
}

void TItemRenderer::DrawFramedRect(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  const TvxChartItem& item = s.Item;
  FlushPolyline(canvas);
  const TColor k = s.Fill;
  SetPenStyle(canvas, item.PenStyle);
  SetPenColor(canvas, k);
  SetBrushColor(canvas, k);
  // The body is a filled rectangle whatever an earlier item left as brush style.
  canvas.Brush().Style = TBrushStyle::bsSolid;
  TPoint p1, p2;
  if (!TwoPointPositions(item, false, p1, p2)) return;
  const int x1 = std::min(p1.X, p2.X), x2 = std::max(p1.X, p2.X);
  const int y1 = std::max(p1.Y, p2.Y), y2 = std::min(p1.Y, p2.Y);  // y1 is the bottom
  if (p1 == p2) return DegeneratePixel(canvas, p1, k);
  canvas.Rectangle(x1, y2, x2, y1);

  const auto path = [&](TColor color, std::initializer_list<TPoint> points, bool fromPen) {
    ForcePenColor(canvas, color);
    bool first = !fromPen;
    for (const TPoint& p : points) {
      if (first)
        canvas.MoveTo(p.X, p.Y);
      else
        canvas.LineTo(p.X, p.Y);
      first = false;
    }
  };
  const TColor a = item.FrameColor1, b = item.FrameColor2;
  switch (item.FrameStyle) {
    case TFrameStyle::fsLowered:
    case TFrameStyle::fsRaised: {
      const bool lowered = item.FrameStyle == TFrameStyle::fsLowered;
      path(lowered ? a : b, {{x1, y1}, {x1, y2}, {x2, y2}}, false);
      path(lowered ? b : a, {{x2, y1}, {x1, y1}}, true);
      break;
    }
    case TFrameStyle::fsEmbossed:
    case TFrameStyle::fsEngraved: {
      const bool embossed = item.FrameStyle == TFrameStyle::fsEmbossed;
      path(embossed ? a : b, {{x1 + 1, y1}, {x1 + 1, y2 + 1}, {x2, y2 + 1}, {x2, y1}, {x1 + 1, y1}}, false);
      path(embossed ? b : a, {{x1, y1 - 1}, {x1, y2}, {x2 - 1, y2}, {x2 - 1, y1 - 1}, {x1, y1 - 1}}, false);
      break;
    }
    case TFrameStyle::fsNone:
    case TFrameStyle::fsSimple:
      break;
  }
}

void TItemRenderer::DrawBar3D(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  const TvxChartItem& item = s.Item;
  StartShape(s);
  // Bars are always filled, whatever brush style an earlier item left.
  canvas.Brush().Style = TBrushStyle::bsSolid;
  const TPoint p1 = MappedOut(item.Layer, item.X, item.Y);
  const TPoint p2 = MappedOut(item.Layer, item.X2, item.Y2);
  int x1 = std::min(p1.X, p2.X), x2 = std::max(p1.X, p2.X);
  const int y1 = std::min(p1.Y, p2.Y), y2 = std::max(p1.Y, p2.Y);
  const double angle = item.Param1 * Pi / 180.0;
  const double depth = item.Param2;
  // A depth beyond the canvas limit draws nothing more that can be seen.
  constexpr int limit = 60000;
  const int dx = std::clamp(RoundToInt(std::cos(angle) * depth), -limit, limit);
  const int dy = std::clamp(-RoundToInt(std::sin(angle) * depth), -limit, limit);
  if (item.Param1 > 90) ExchangeInt(x1, x2);
  const std::array<TPoint, 4> top{TPoint{x1, y1}, {x1 + dx, y1 + dy}, {x2 + dx, y1 + dy}, {x2, y1}};
  const std::array<TPoint, 4> side{TPoint{x2 + dx, y1 + dy}, {x2, y1}, {x2, y2}, {x2 + dx, y2 + dy}};
  canvas.Polygon(top);
  canvas.Polygon(side);
  DrawInclusiveBox(canvas, {x1, y1}, {x2, y2}, false);
}

void TItemRenderer::DrawTextItem(const TItemScope& s) {
  PrepareText(s);
  TPoint p;
  if (!OnePointPosition(s.Item, p)) return;
  DrawText(s, p);
}

void TItemRenderer::DrawMoveTo(const TItemScope& s) {
  TPoint p;
  if (!OnePointPosition(s.Item, p)) return;
  FlushPolyline(s.Canvas);
  FPenPos = p;
  s.Canvas.MoveTo(p.X, p.Y);
}

void TItemRenderer::DrawEllipse(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  const TvxChartItem& item = s.Item;
  StartShape(s);
  SetBrushStyleFor(canvas, item);
  const TPoint p1 = MappedOut(item.Layer, item.X - item.X2, item.Y + item.Y2);
  const TPoint p2 = MappedOut(item.Layer, item.X + item.X2, item.Y - item.Y2);
  DrawClosedShape(s, p1, p2, true);
}

void TItemRenderer::DrawMoveRel(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  const TPoint pen = canvas.PenPos();
  const TPoint target =
      Clamped({SaturatedAdd(pen.X, RoundToInt(s.Item.X)), SaturatedAdd(pen.Y, RoundToInt(s.Item.Y))});
  FlushPolyline(canvas);
  FPenPos = target;
  canvas.MoveTo(target.X, target.Y);
}

void TItemRenderer::DrawLineRel(const TItemScope& s) { DrawLineToPoint(s, FLineRelTarget); }

void TItemRenderer::DrawArrow(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  const TvxChartItem& item = s.Item;
  StartShape(s);
  SetBrushStyleFor(canvas, item);
  TPoint p1, p2;
  if (!TwoPointPositions(item, true, p1, p2)) return;
  if (p1 == p2) return DegeneratePixel(canvas, p1, s.PenColor);
  // Gaps of a styled shaft in the pen's own colour would vanish: draw them in its contrast colour.
  const bool contrastGaps = item.PenStyle != TPenStyle::psSolid && s.Fill == s.PenColor;
  if (contrastGaps) ForceBrushColor(canvas, ContrastColor(s.PenColor));
  canvas.MoveTo(p1.X, p1.Y);
  canvas.LineTo(p2.X, p2.Y);
  if (contrastGaps) ForceBrushColor(canvas, s.Fill);
  const int length = item.Param1;
  if (length <= 0) return;
  SetPenStyle(canvas, TPenStyle::psSolid);
  if (item.Kind == TK::ikDoubleArrow) {
    const TBarbs start = ArrowBarbs(p1, p2, length, false);
    DrawArrowHead(canvas, p1, start.B1, start.B2, item.Transparent);
  }
  const TBarbs end = ArrowBarbs(p1, p2, length, true);
  DrawArrowHead(canvas, p2, end.B1, end.B2, item.Transparent);
}

void TItemRenderer::DrawTextOffset(const TItemScope& s) {
  PrepareText(s);
  const TvxChartItem& item = s.Item;
  DrawText(s, MappedShiftedOut(item.Layer, item.X, item.Y, item.X2, item.Y2));
}

void TItemRenderer::DrawCenteredRect(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  const TvxChartItem& item = s.Item;
  StartShape(s);
  SetBrushStyleFor(canvas, item);
  const double hw = item.Param1, hh = item.Param2;
  const TPoint c1 = MappedShiftedOut(item.Layer, item.X, item.Y, -hw, -hh);
  const TPoint c2 = MappedShiftedOut(item.Layer, item.X, item.Y, hw, hh);
  DrawClosedShape(s, c1, c2, false);
}

void TItemRenderer::DrawErrorBar(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  const TvxChartItem& item = s.Item;
  FlushPolyline(canvas);
  if (!ErrorBarVisible(item)) return;
  SetPen(s);
  SetBrushColor(canvas, item.FillColor);
  const int layer = item.Layer;
  const TPoint m = MappedOut(layer, item.X, item.Y);
  const auto shape = static_cast<std::uint8_t>(item.Param3);
  if (shape > LastShapeMark && IsPrinterCanvas(canvas)) SetScaledFontSize(canvas, item.Param1);
  const double below = std::fabs(item.X2), above = std::fabs(item.Y2);
  if (item.Param1 == 0) {
    for (const double endY : {item.Y - below, item.Y + above}) {
      const int ey = MappedOut(layer, item.X, endY).Y;
      canvas.MoveTo(m.X, m.Y);
      canvas.LineTo(m.X, ey);
      canvas.MoveTo(m.X - 3, ey);
      canvas.LineTo(m.X + 4, ey);
    }
  } else {
    for (const double endX : {item.X - below, item.X + above}) {
      const int ex = MappedOut(layer, endX, item.Y).X;
      canvas.MoveTo(m.X, m.Y);
      canvas.LineTo(ex, m.Y);
      canvas.MoveTo(ex, m.Y - 3);
      canvas.LineTo(ex, m.Y + 4);
    }
  }
  DrawMarkShape(canvas, shape, m.X, m.Y);
  if (shape > LastShapeMark) FPenCache.FontColor = canvas.Font().Color();
}

void TItemRenderer::DrawShiftedLine(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  const TvxChartItem& item = s.Item;
  FlushPolyline(canvas);
  SetPen(s);
  SetBrushColor(canvas, item.FillColor);
  const TPoint p1 = MappedShiftedOut(item.Layer, item.X, item.Y, item.Param1, item.Param2);
  const TPoint p2 = MappedShiftedOut(item.Layer, item.X2, item.Y2, item.Param1, item.Param2);
  if (p1 == p2) return DegeneratePixel(canvas, p1, s.PenColor);
  canvas.MoveTo(p1.X, p1.Y);
  canvas.LineTo(p2.X, p2.Y);
}

void TItemRenderer::DrawArc(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  const TvxChartItem& item = s.Item;
  FlushPolyline(canvas);
  SetPenColor(canvas, s.PenColor);
  const int layer = item.Layer;
  const TPoint b1 = MappedOut(layer, item.X - item.X2, item.Y - item.Y2);
  const TPoint b2 = MappedOut(layer, item.X + item.X2, item.Y + item.Y2);
  const TPoint m = MappedOut(layer, item.X, item.Y);
  if (b1 == b2) return DegeneratePixel(canvas, b1, s.PenColor);
  // Points far out on the radials through the start and the end angle.
  const auto radial = [&m](std::int32_t scaledAngle) {
    const double a = scaledAngle / ArcAngleScale;
    return TPoint{m.X + RoundToInt(std::cos(a) * ArcAngleScale), m.Y + RoundToInt(-std::sin(a) * ArcAngleScale)};
  };
  const TPoint start = radial(item.Param1);
  const TPoint end = radial(item.Param2);
  canvas.Arc(std::min(b1.X, b2.X), std::min(b1.Y, b2.Y), std::max(b1.X, b2.X) + 1, std::max(b1.Y, b2.Y) + 1,
             start.X, start.Y, end.X, end.Y);
}

void TItemRenderer::DrawLineOffset(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  const TvxChartItem& item = s.Item;
  FlushPolyline(canvas);
  SetPen(s);
  SetBrushColor(canvas, item.FillColor);
  const TPoint start = Clamped(MapToControl(item.Layer, item.X, item.Y));
  const TPoint end =
      Clamped({SaturatedAdd(start.X, RoundToInt(item.X2)), SaturatedAdd(start.Y, RoundToInt(item.Y2))});
  const TPoint p1{ControlToOutX(start.X), ControlToOutY(start.Y)};
  const TPoint p2{ControlToOutX(end.X), ControlToOutY(end.Y)};
  if (p1 == p2) return DegeneratePixel(canvas, p1, s.PenColor);
  // The buffer stays open, so following line-to items continue from the end.
  FPenPos = p1;
  AddPolylinePoint(p2.X, p2.Y, canvas);
}

void TItemRenderer::DrawVertLine(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  const TvxChartItem& item = s.Item;
  int x;
  switch (item.CoordMode) {
    case 0:
    case 2:
      x = MappedOut(item.Layer, item.X, 0).X;
      break;
    case 1:
    case 3:
      x = PixelToOutX(item.X);
      break;
    default:
      return;
  }
  StartItemStroke(s);
  const TChartGeometry& g = FSettings.Geometry;
  canvas.MoveTo(x, FSettings.Y0);
  canvas.LineTo(x, g.Height - g.MarginBottom - g.MarginTop + FSettings.Y0);
}

void TItemRenderer::DrawHorizLine(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  const TvxChartItem& item = s.Item;
  int y;
  switch (item.CoordMode) {
    case 0:
    case 2:
      y = MappedOut(item.Layer, 0, item.Y).Y;
      break;
    case 1:
    case 3:
      y = PixelToOutY(item.Y);
      break;
    default:
      return;
  }
  StartItemStroke(s);
  const TChartGeometry& g = FSettings.Geometry;
  canvas.MoveTo(FSettings.X0, y);
  canvas.LineTo(g.Width - g.MarginLeft - g.MarginRight + FSettings.X0, y);
}

void TItemRenderer::DrawCross(const TItemScope& s) {
  TCanvas& canvas = s.Canvas;
  const TvxChartItem& item = s.Item;
  StartShape(s);
  canvas.Brush().Style = TBrushStyle::bsSolid;
  TPoint c1, c2;
  switch (item.CoordMode) {
    case 0:
      c1 = MappedOut(item.Layer, item.X - item.X2, item.Y + item.Y2);
      c2 = MappedOut(item.Layer, item.X + item.X2, item.Y - item.Y2);
      break;
    case 1:
      c1 = PixelOut(item.X - item.X2, item.Y + item.Y2);
      c2 = PixelOut(item.X + item.X2, item.Y - item.Y2);
      break;
    case 2: {
      const double hx = std::nearbyint(item.X2), hy = std::nearbyint(item.Y2);
      c1 = MappedShiftedOut(item.Layer, item.X, item.Y, -hx, hy);
      c2 = MappedShiftedOut(item.Layer, item.X, item.Y, hx, -hy);
      break;
    }
    default:
      return;
  }
  if (c1 == c2) {
    DegeneratePixel(canvas, c1, s.PenColor);
  } else {
    // Both ends covered: the larger coordinate of each pair reaches one pixel further.
    (c1.X >= c2.X ? c1.X : c2.X) += 1;
    (c1.Y >= c2.Y ? c1.Y : c2.Y) += 1;
    const int mx = MidpointOut(c1.X, c2.X, FSettings.X0), my = MidpointOut(c1.Y, c2.Y, FSettings.Y0);
    canvas.MoveTo(mx, c1.Y);
    canvas.LineTo(mx, c2.Y);
    canvas.MoveTo(c1.X, my);
    canvas.LineTo(c2.X, my);
  }
  FPenPos = {MidpointOut(c1.X, c2.X, FSettings.X0), MidpointOut(c1.Y, c2.Y, FSettings.Y0)};
}

}  // namespace zevo
