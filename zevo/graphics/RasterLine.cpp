#include "zevo/graphics/detail/RasterLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "zevo/graphics/RasterMath.h"
#include "zevo/graphics/WideLineSweep.h"

namespace zevo {

namespace {

using Wide = TWideInt;

constexpr std::array<std::uint8_t, 2> DashPattern = {18, 6};
constexpr std::array<std::uint8_t, 2> DotPattern = {3, 3};
constexpr std::array<std::uint8_t, 4> DashDotPattern = {9, 6, 3, 6};
constexpr std::array<std::uint8_t, 6> DashDotDotPattern = {9, 3, 3, 3, 3, 3};

// Walks a dash pattern one pixel at a time.
class TDashCursor {
 public:
  TDashCursor(const TDash& dash, std::int64_t skip) : FLengths(dash.Lengths) {
    if (FLengths.empty()) return;
    const int total = std::accumulate(FLengths.begin(), FLengths.end(), 0);
    std::int64_t pos = (dash.Phase + skip) % total;
    while (pos >= FLengths[FIndex]) pos -= FLengths[FIndex++];
    FLeft = FLengths[FIndex] - static_cast<int>(pos);
  }
  bool On() const { return FLengths.empty() || FIndex % 2 == 0; }
  void Step() {
    if (FLengths.empty() || --FLeft > 0) return;
    FIndex = (FIndex + 1) % FLengths.size();
    FLeft = FLengths[FIndex];
  }

 private:
  std::span<const std::uint8_t> FLengths;
  std::size_t FIndex = 0;
  int FLeft = 0;
};

// Joins neighbouring pixels of one row and one ink into a single span.
class TRunJoiner {
 public:
  explicit TRunJoiner(TRasterSpans& out) : FOut(out) {}
  TRunJoiner(const TRunJoiner&) = delete;
  TRunJoiner& operator=(const TRunJoiner&) = delete;
  ~TRunJoiner() { Flush(); }
  void Pixel(std::int64_t x, std::int64_t y, TInk ink) {
    if (FOpen && y == FY && ink == FInk) {
      if (x == FX2) {
        ++FX2;
        return;
      }
      if (x == FX1 - 1) {
        --FX1;
        return;
      }
    }
    Flush();
    FOpen = true;
    FY = y;
    FX1 = x;
    FX2 = x + 1;
    FInk = ink;
  }

 private:
  void Flush() {
    if (FOpen) FOut.Add(FY, FX1, FX2, FInk);
    FOpen = false;
  }
  TRasterSpans& FOut;
  bool FOpen = false;
  std::int64_t FY = 0, FX1 = 0, FX2 = 0;
  TInk FInk = TInk::Pen;
};

}  // namespace

TDash DashOf(TPenStyle style, bool paintGaps) {
  TDash dash;
  dash.PaintGaps = paintGaps;
  switch (style) {
    case TPenStyle::psDash:
      dash.Lengths = DashPattern;
      break;
    case TPenStyle::psDot:
      dash.Lengths = DotPattern;
      break;
    case TPenStyle::psDashDot:
      dash.Lengths = DashDotPattern;
      break;
    case TPenStyle::psDashDotDot:
      dash.Lengths = DashDotDotPattern;
      break;
    case TPenStyle::psSolid:
    case TPenStyle::psClear:
    case TPenStyle::psInsideFrame:
      break;
  }
  return dash;
}

void RasterThinLine(TRasterSpans& out, TPoint a, TPoint b, TDash& dash) {
  const std::int64_t dx = std::int64_t{b.X} - a.X;
  const std::int64_t dy = std::int64_t{b.Y} - a.Y;
  // Solid horizontal and vertical lines (ticks, grids, frames) are one run; no stepping needed.
  if (dash.Lengths.empty() && (dx == 0) != (dy == 0)) {
    if (dy == 0)
      out.Add(a.Y, dx > 0 ? a.X : b.X + 1LL, dx > 0 ? b.X : a.X + 1LL, TInk::Pen);
    else
      out.AddColumn(a.X, dy > 0 ? a.Y : b.Y + 1LL, dy > 0 ? b.Y : a.Y + 1LL, TInk::Pen);
    return;
  }
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  // Steps along the major axis; pixel i sits at minor offset round(i * m / n), halves away from a.
  const std::int64_t n = xMajor ? std::abs(dx) : std::abs(dy);
  const std::int64_t m = xMajor ? std::abs(dy) : std::abs(dx);
  if (n == 0) return;
  const std::int64_t majStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const std::int64_t maj0 = xMajor ? a.X : a.Y;
  const std::int64_t min0 = xMajor ? a.Y : a.X;
  const TRect& clip = out.Clip();
  const std::int64_t majLo = xMajor ? clip.Left : clip.Top;
  const std::int64_t majHi = std::int64_t{xMajor ? clip.Right : clip.Bottom} - 1;
  const std::int64_t minLo = xMajor ? clip.Top : clip.Left;
  const std::int64_t minHi = std::int64_t{xMajor ? clip.Bottom : clip.Right} - 1;

  // Clip analytically: the steps whose major coordinate is inside, then those whose minor offset is.
  std::int64_t first = 0;
  std::int64_t last = n - 1;
  if (majStep > 0) {
    first = std::max(first, majLo - maj0);
    last = std::min(last, majHi - maj0);
  } else {
    first = std::max(first, maj0 - majHi);
    last = std::min(last, maj0 - majLo);
  }
  const std::int64_t offLo = minStep > 0 ? minLo - min0 : min0 - minHi;
  const std::int64_t offHi = minStep > 0 ? minHi - min0 : min0 - minLo;
  if (offHi < 0) last = -1;
  if (m == 0) {
    if (offLo > 0) last = -1;
  } else {
    // offset(i) >= k  <=>  i >= (2k - 1) n / 2m;   offset(i) <= k  <=>  i < (2k + 1) n / 2m.
    if (offLo > 0) first = std::max(first, CeilDiv(Wide{2 * offLo - 1} * n, Wide{2} * m));
    if (offHi >= 0) last = std::min(last, CeilDiv(Wide{2 * offHi + 1} * n, Wide{2} * m) - 1);
  }

  if (first <= last) {
    const Wide num = Wide{2} * first * m + n;
    std::int64_t offset = FloorDiv(num, Wide{2} * n);
    std::int64_t rest = static_cast<std::int64_t>(num - Wide{offset} * (2 * n));
    if (dash.Lengths.empty()) {
      // Solid pens: the steps that share a minor coordinate go out together.
      for (std::int64_t i = first; i <= last;) {
        const std::int64_t min = min0 + minStep * offset;
        std::int64_t j = i;
        for (;; ++j) {
          rest += 2 * m;
          if (rest >= 2 * n) {
            rest -= 2 * n;
            ++offset;
            break;
          }
          if (j == last) break;
        }
        const std::int64_t a = maj0 + majStep * i;
        const std::int64_t b = maj0 + majStep * j;
        if (xMajor)
          out.Add(min, std::min(a, b), std::max(a, b) + 1, TInk::Pen);
        else
          for (std::int64_t y = std::min(a, b); y <= std::max(a, b); ++y) out.Add(y, min, min + 1, TInk::Pen);
        i = j + 1;
      }
      return;
    }
    TDashCursor cursor(dash, first);
    TRunJoiner runs(out);
    for (std::int64_t i = first; i <= last; ++i) {
      const std::int64_t maj = maj0 + majStep * i;
      const std::int64_t min = min0 + minStep * offset;
      if (cursor.On() || dash.PaintGaps) {
        const TInk ink = cursor.On() ? TInk::Pen : TInk::Brush;
        if (xMajor)
          runs.Pixel(maj, min, ink);
        else
          runs.Pixel(min, maj, ink);
      }
      cursor.Step();
      rest += 2 * m;
      if (rest >= 2 * n) {
        rest -= 2 * n;
        ++offset;
      }
    }
  }
  if (!dash.Lengths.empty()) {
    const int total = std::accumulate(dash.Lengths.begin(), dash.Lengths.end(), 0);
    dash.Phase = (dash.Phase + n) % total;
  }
}

void RasterWideLineSwept(TRasterSpans& out, TPoint a, TPoint b, int width) {
  wide_line::SweepWideLine(out.Clip(), a, b, width,
                [&out](std::int64_t y, std::int64_t x1, std::int64_t x2) { out.Add(y, x1, x2, TInk::Pen); });
}

namespace {

// A column segment that needs no clipping, with the pixels of RasterWideLineSwept: between the ends'
// rows the body's bounds come out as x - r and x + r exactly (every value involved is a small multiple
// of a half) and both end discs lie inside them, so those rows take the same span; only the rows of
// the round ends need the discs.
void RasterWideColumn(TRasterSpans& out, int x, int y1, int y2, int width) {
  const TRect& clip = out.Clip();
  const double r = width / 2.0;
  const double h = width % 2 == 0 ? 0.5 : 0.0;
  const double cx = x;
  const double top = std::min(y1, y2);
  const double bottom = std::max(y1, y2);
  const auto rowFirst = static_cast<std::int64_t>(std::max<double>(clip.Top, std::ceil(top - r - h)));
  const auto rowLast = static_cast<std::int64_t>(std::min<double>(clip.Bottom - 1, std::floor(bottom + r - h)));
  const double fullLo = std::max<double>(std::ceil(cx - r - h), clip.Left);
  const double fullHi = std::min<double>(std::floor(cx + r - h), clip.Right - 1);
  if (fullLo > fullHi) return;  // the discs lie inside the full span's columns
  const auto cap = [&](std::int64_t py) {
    const double y = static_cast<double>(py) + h;
    wide_line::TInterval row = wide_line::DiscRow(cx, top, r, y);
    row.Join(wide_line::DiscRow(cx, bottom, r, y));
    if (row.Empty()) return;
    const double lo = std::max<double>(std::ceil(row.Lo - h), clip.Left);
    const double hi = std::min<double>(std::floor(row.Hi - h), clip.Right - 1);
    if (lo <= hi) out.Add(py, static_cast<std::int64_t>(lo), static_cast<std::int64_t>(hi) + 1, TInk::Pen);
  };
  // The rows whose sample line lies between the ends take the full span.
  const auto bodyFirst = std::max(rowFirst, static_cast<std::int64_t>(std::ceil(top - h)));
  const auto bodyLast = std::min(rowLast, static_cast<std::int64_t>(std::floor(bottom - h)));
  for (std::int64_t py = rowFirst; py <= rowLast && py < bodyFirst; ++py) cap(py);
  if (bodyFirst <= bodyLast)
    out.AddRows(bodyFirst, bodyLast + 1, static_cast<std::int64_t>(fullLo), static_cast<std::int64_t>(fullHi) + 1,
                TInk::Pen);
  for (std::int64_t py = std::max(rowFirst, std::max(bodyFirst, bodyLast + 1)); py <= rowLast; ++py) cap(py);
}

}  // namespace

void RasterWideLine(TRasterSpans& out, TPoint a, TPoint b, int width) {
  const TRect& clip = out.Clip();
  const std::int64_t margin = width / 2 + 2;
  const auto inside = [&](TPoint p) {
    return p.X >= clip.Left - margin && p.X <= clip.Right + margin && p.Y >= clip.Top - margin &&
           p.Y <= clip.Bottom + margin;
  };
  if (a.X == b.X && inside(a) && inside(b)) {
    RasterWideColumn(out, a.X, a.Y, b.Y, width);
    return;
  }
  RasterWideLineSwept(out, a, b, width);
}

}  // namespace zevo
