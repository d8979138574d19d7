#include "zevo/graphics/RasterShapes.h"

#include <algorithm>
#include <cmath>

#include "zevo/graphics/detail/RasterLine.h"
#include "zevo/graphics/RasterMath.h"

namespace zevo {

namespace {

using UWide = unsigned __int128;

// Inclusive pixel range of one row; empty when Lo > Hi.
struct TExtent {
  std::int64_t Lo = 1;
  std::int64_t Hi = 0;
  bool Empty() const { return Lo > Hi; }
  friend TExtent Intersect(TExtent a, TExtent b) { return {std::max(a.Lo, b.Lo), std::min(a.Hi, b.Hi)}; }
};

// The pen as a band around the box's border: Out pixels beyond it, In pixels inside the outermost
// pixel ring.  A one-pixel pen is the ring itself; wider pens are centred on it, unless the style keeps
// the frame inside the box.
struct TBand {
  std::int64_t Out = 0;
  std::int64_t In = 0;
};

TBand BandOf(const TFigurePen& pen) {
  const int width = std::max(pen.Width, 1);
  if (pen.Style == TPenStyle::psInsideFrame) return {0, width - 1};
  const int out = (width - 1) / 2;
  return {out, width - 1 - out};
}

TBox Grow(const TBox& box, std::int64_t by) {
  return {box.Left - by, box.Top - by, box.Right + by, box.Bottom + by};
}

bool IsEmpty(const TBox& box) { return box.Right <= box.Left || box.Bottom <= box.Top; }

// Pixels whose centres lie inside the ellipse inscribed in a box, row by row.  Coordinates are
// doubled so that centres of even and odd boxes are integers.
class TEllipseRows {
 public:
  explicit TEllipseRows(const TBox& box)
      : FSumX(box.Left + box.Right - 1),
        FSumY(box.Top + box.Bottom - 1),
        FW(box.Right - box.Left),
        FH(box.Bottom - box.Top),
        FTop(box.Top),
        FBottom(box.Bottom) {}

  TExtent Row(std::int64_t y) const {
    if (FW <= 0 || FH <= 0 || y < FTop || y >= FBottom) return {};
    const std::int64_t dy = 2 * y - FSumY;  // |dy| < FH
    const std::uint64_t ady = dy < 0 ? -static_cast<std::uint64_t>(dy) : static_cast<std::uint64_t>(dy);
    // Largest dx with dx^2 H^2 <= W^2 (H^2 - dy^2): estimated, then settled exactly where 128 bits hold
    // the products (boxes narrower than 2^31 pixels).
    const long double ratio = static_cast<long double>(ady) / static_cast<long double>(FH);
    auto dx = static_cast<std::int64_t>(static_cast<long double>(FW) * std::sqrt(std::max(0.0L, 1.0L - ratio * ratio)));
    dx = std::clamp<std::int64_t>(dx, 0, FW);
    if (FW < ExactLimit && FH < ExactLimit) {
      const UWide h2 = UWide(FH) * UWide(FH);
      const UWide limit = UWide(FW) * UWide(FW) * (h2 - UWide(ady) * UWide(ady));
      auto fits = [&](std::int64_t d) { return UWide(d) * UWide(d) * h2 <= limit; };
      while (dx > 0 && !fits(dx)) --dx;
      while (dx < FW && fits(dx + 1)) ++dx;
    }
    // Keep the figure touching all four sides of its box even where it is too thin for pixel centres
    // to fall inside: the middle rows reach across, and every row has its middle pixel(s).
    if (ady <= 1) dx = FW - 1;
    dx = std::max<std::int64_t>(dx, FW % 2 == 0 ? 1 : 0);
    // dx = 2x - SumX for pixel x: keep the pixels with |2x - SumX| <= dx.
    return {FloorHalf(FSumX - dx + 1), FloorHalf(FSumX + dx)};
  }

 private:
  static constexpr std::int64_t ExactLimit = std::int64_t{1} << 31;
  static std::int64_t FloorHalf(std::int64_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }
  std::int64_t FSumX, FSumY, FW, FH, FTop, FBottom;
};

// Calls emit(y, extent, ink) for the outline and filling of an ellipse.  A one-pixel outline is the
// set of inside pixels with a four-neighbour outside, so small circles come out as round rings.
template <typename Emit>
void EllipseSpans(const TRect& clip, const TBox& box, const TFigurePen& pen, bool outline, Emit emit) {
  const TBand band = BandOf(pen);
  const TBox outer = Grow(box, band.Out);
  const TBox inner = Grow(box, -1 - band.In);
  const TEllipseRows outerRows(outer);
  const TEllipseRows innerRows(inner);  // no rows when the pen leaves no inside
  const bool thin = band.Out == 0 && band.In == 0;
  const std::int64_t first = std::max<std::int64_t>(outer.Top, clip.Top);
  const std::int64_t last = std::min<std::int64_t>(outer.Bottom, clip.Bottom) - 1;
  for (std::int64_t y = first; y <= last; ++y) {
    const TExtent row = outerRows.Row(y);
    if (row.Empty()) continue;
    TExtent hole;
    if (thin)
      hole = Intersect(Intersect({row.Lo + 1, row.Hi - 1}, outerRows.Row(y - 1)), outerRows.Row(y + 1));
    else
      hole = innerRows.Row(y);
    if (pen.Fill && !hole.Empty()) emit(y, hole, TInk::Brush);
    if (!outline) continue;
    if (hole.Empty()) {
      emit(y, row, TInk::Pen);
    } else {
      emit(y, TExtent{row.Lo, hole.Lo - 1}, TInk::Pen);
      emit(y, TExtent{hole.Hi + 1, row.Hi}, TInk::Pen);
    }
  }
}

// Whether the direction p lies on the counter-clockwise sweep from s to e (mathematical orientation).
class TSweep {
 public:
  TSweep(TWideInt sx, TWideInt sy, TWideInt ex, TWideInt ey) : FSx(sx), FSy(sy), FEx(ex), FEy(ey) {
    const TWideInt cross = sx * ey - sy * ex;
    const TWideInt dot = sx * ex + sy * ey;
    FFull = (sx == 0 && sy == 0) || (ex == 0 && ey == 0) || (cross == 0 && dot > 0);
    FWide = cross < 0 || (cross == 0 && dot < 0);
    FHalf = cross == 0 && dot < 0;
  }
  bool Contains(TWideInt px, TWideInt py) const {
    if (FFull || (px == 0 && py == 0)) return true;
    const TWideInt fromStart = FSx * py - FSy * px;  // > 0: p is counter-clockwise of s
    const TWideInt toEnd = px * FEy - py * FEx;      // > 0: e is counter-clockwise of p
    if (FHalf) return fromStart >= 0;
    if (!FWide) return fromStart >= 0 && toEnd >= 0;
    // More than half a turn: everything but the strict inside of the sweep from e back to s.
    const TWideInt fromEnd = FEx * py - FEy * px;
    const TWideInt toStart = px * FSy - py * FSx;
    return !(fromEnd > 0 && toStart > 0);
  }

 private:
  TWideInt FSx, FSy, FEx, FEy;
  bool FFull = false, FWide = false, FHalf = false;
};

}  // namespace

void RasterRectangle(TRasterSpans& out, const TBox& box, const TFigurePen& pen) {
  if (IsEmpty(box)) return;
  const bool outline = pen.Style != TPenStyle::psClear;
  if (!outline) {
    if (pen.Fill) out.AddRows(box.Top, box.Bottom, box.Left, box.Right, TInk::Brush);
    return;
  }
  const TBand band = BandOf(pen);
  const TBox outer = Grow(box, band.Out);
  const TBox inner = Grow(box, -1 - band.In);
  const bool hasInner = !IsEmpty(inner);
  if (pen.Fill && hasInner) out.AddRows(inner.Top, inner.Bottom, inner.Left, inner.Right, TInk::Brush);
  if (band.Out == 0 && band.In == 0 && pen.Width <= 1) {
    // One-pixel frame: a closed path, so styled pens run their pattern round it and corners come once.
    TDash dash = DashOf(pen.Style, pen.Fill);
    const auto l = static_cast<int>(box.Left), t = static_cast<int>(box.Top);
    const auto r = static_cast<int>(box.Right - 1), b = static_cast<int>(box.Bottom - 1);
    if (l == r || t == b) {
      RasterThinLine(out, {l, t}, {l == r ? l : r + 1, l == r ? b + 1 : t}, dash);
      return;
    }
    RasterThinLine(out, {l, t}, {r, t}, dash);
    RasterThinLine(out, {r, t}, {r, b}, dash);
    RasterThinLine(out, {r, b}, {l, b}, dash);
    RasterThinLine(out, {l, b}, {l, t}, dash);
    return;
  }
  for (std::int64_t y = std::max<std::int64_t>(outer.Top, out.Clip().Top);
       y < std::min<std::int64_t>(outer.Bottom, out.Clip().Bottom); ++y) {
    if (hasInner && y >= inner.Top && y < inner.Bottom) {
      out.Add(y, outer.Left, inner.Left, TInk::Pen);
      out.Add(y, inner.Right, outer.Right, TInk::Pen);
    } else {
      out.Add(y, outer.Left, outer.Right, TInk::Pen);
    }
  }
}

void RasterEllipse(TRasterSpans& out, const TBox& box, const TFigurePen& pen) {
  if (IsEmpty(box)) return;
  auto add = [&](std::int64_t y, TExtent e, TInk ink) {
    if (!e.Empty()) out.Add(y, e.Lo, e.Hi + 1, ink);
  };
  if (pen.Style != TPenStyle::psClear) {
    EllipseSpans(out.Clip(), box, pen, true, add);
    return;
  }
  if (!pen.Fill) return;
  // Without a pen the whole inscribed area is filled.
  const TEllipseRows rows(box);
  for (std::int64_t y = std::max<std::int64_t>(box.Top, out.Clip().Top);
       y < std::min<std::int64_t>(box.Bottom, out.Clip().Bottom); ++y)
    add(y, rows.Row(y), TInk::Brush);
}

void RasterArc(TRasterSpans& out, const TBox& box, int penWidth, TPoint from, TPoint to) {
  if (IsEmpty(box)) return;
  // Doubled coordinates around the centre, y pointing up so that the sweep is the usual one.
  const TWideInt sumX = TWideInt(box.Left) + box.Right - 1;
  const TWideInt sumY = TWideInt(box.Top) + box.Bottom - 1;
  const TSweep sweep(2 * TWideInt(from.X) - sumX, sumY - 2 * TWideInt(from.Y), 2 * TWideInt(to.X) - sumX,
                     sumY - 2 * TWideInt(to.Y));
  TFigurePen pen;
  pen.Width = penWidth;
  const TRect& clip = out.Clip();
  EllipseSpans(clip, box, pen, true, [&](std::int64_t y, TExtent e, TInk ink) {
    const std::int64_t lo = std::max<std::int64_t>(e.Lo, clip.Left);
    const std::int64_t hi = std::min<std::int64_t>(e.Hi, clip.Right - 1);
    for (std::int64_t x = lo; x <= hi; ++x)
      if (sweep.Contains(2 * TWideInt(x) - sumX, sumY - 2 * TWideInt(y))) out.Add(y, x, x + 1, ink);
  });
}

}  // namespace zevo
