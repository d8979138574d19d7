/*
 * Computes a dragged scale's new ends from the range at drag start and the pointer movement, in
 * pixels as doubles. ZoomPanRanges picks the linear or logarithmic formulas, which work alike
 * except that the logarithmic ones act on logarithms of the values, and it rejects non-finite
 * results.
 */
#include "zevo/scales/ZoomPanRanges.h"

#include <cmath>

namespace zevo {

namespace {

// Pixel positions as doubles, so that no difference of extreme settings overflows.
struct TDragGeometry {
  explicit TDragGeometry(const TZoomPanInput& in)
      : x(in.X), y(in.Y), startX(in.StartX), startY(in.StartY), width(in.Width), height(in.Height),
        left(in.MarginLeft), right(in.MarginRight), top(in.MarginTop), bottom(in.MarginBottom),
        dx(x - startX), dy(y - startY), spanX(width - left - right), spanY(height - top - bottom) {}
  double x, y, startX, startY, width, height, left, right, top, bottom, dx, dy, spanX, spanY;
};

std::optional<TRangeEnds> Linear(const TZoomPanInput& in, bool horizontal) {
  const TDragGeometry g(in);
  const double sl = in.StartLow;
  const double sh = in.StartHigh;
  switch (in.Action) {
    case TMouseActMode::maPan: {
      if (horizontal) {
        // The range moves opposite the pointer by the value per pixel of the current range.
        // Example: range 0..100, spanX 200, dx 50 gives t 25 and ends -25..75.
        const double t = (in.Range.RangeHigh - in.Range.RangeLow) * g.dx / g.spanX;
        return TRangeEnds{sl - t, sh - t};
      }
      // Screen y grows downwards, so the vertical shift has the opposite sign to the horizontal
      // one.
      const double t = (in.Range.RangeHigh - in.Range.RangeLow) * g.dy / g.spanY;
      return TRangeEnds{sl + t, sh + t};
    }
    case TMouseActMode::maZoom:
      if (horizontal) {
        if (g.startX < g.left + g.spanX / 2)
          return TRangeEnds{sh - (sh - sl) * (g.width - g.startX - g.right) / (g.width - g.x - g.right), sh};
        return TRangeEnds{sl, sl + (sh - sl) * (g.startX - g.left) / (g.x - g.left)};
      }
      if (g.startY > g.top + g.spanY / 2)
        return TRangeEnds{sh - (sh - sl) * (g.startY - g.top) / (g.y - g.top), sh};
      return TRangeEnds{sl, sl + (sh - sl) * (g.height - g.startY - g.bottom) / (g.height - g.y - g.bottom)};
    case TMouseActMode::maZoomDrag: {
      const double m = (sl + sh) / 2;
      // Half-width scales by 1 - dx/width. Example: 0..100 with dx half the width gives t 25 and
      // 25..75.
      const double t =
          horizontal ? (sh - sl) * (1 - g.dx / g.width) / 2 : (sh - sl) * (g.dy / g.height + 1) / 2;
      return TRangeEnds{m - t, m + t};
    }
    default:
      return std::nullopt;
  }
}

std::optional<TRangeEnds> Logarithmic(const TZoomPanInput& in, bool horizontal) {
  const TDragGeometry d(in);
  const double dx = d.dx, dy = d.dy, spanX = d.spanX, spanY = d.spanY;
  const double sl = in.StartLow;
  const double sh = in.StartHigh;
  // g is the geometric middle and r the ratio from it to each end. A range not entirely positive
  // makes g NaN, so the result is rejected.
  const double g = std::sqrt(sl * sh);
  const double r = sh / g;
  switch (in.Action) {
    case TMouseActMode::maPan: {
      const double k = horizontal ? std::exp(std::log(in.Range.RangeHigh / in.Range.RangeLow) * -dx / spanX)
                                  : std::exp(std::log(in.Range.RangeHigh / in.Range.RangeLow) * dy / spanY);
      return TRangeEnds{sl * k, sh * k};
    }
    case TMouseActMode::maZoom:
      if (horizontal) {
        // With dx 0 this gives g / r, which is sl, so an unmoved pointer keeps the range.
        if (d.startX < d.left + spanX / 2) return TRangeEnds{g / std::pow(r, dx / spanX + 1), sh};
        return TRangeEnds{sl, g * std::pow(r, -dx / spanX + 1)};
      }
      if (d.startY > d.top + spanY / 2) return TRangeEnds{g / std::pow(r, -dy / spanY + 1), sh};
      return TRangeEnds{sl, g * std::pow(r, dy / spanY + 1)};
    case TMouseActMode::maZoomDrag: {
      const double k = horizontal ? std::pow(r, -dx / d.width + 1) : std::pow(r, dy / d.height + 1);
      return TRangeEnds{g / k, g * k};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<TRangeEnds> ZoomPanRanges(const TZoomPanInput& in) {
  const bool horizontal = in.ScaleType == TScaleType::sctXB || in.ScaleType == TScaleType::sctXT;
  const auto ends = in.Range.Logarithmic ? Logarithmic(in, horizontal) : Linear(in, horizontal);
  // Zero spans and zero denominators give infinities or NaN, which are reported as no result.
  if (!ends || !std::isfinite(ends->Low) || !std::isfinite(ends->High)) return std::nullopt;
  return ends;
}

}  // namespace zevo
