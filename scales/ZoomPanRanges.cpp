/*
 * Turns a mouse gesture on one axis into the new ends of its range. The start ends, the pointer
 * positions, the control size and its margins go in, and the pan, zoom or drag-zoom formula gives
 * the new low and high. The plotted span is the size less both margins. Horizontal axes use the x
 * coordinates and all others the y coordinates, with the pan direction flipped because y grows
 * downward. Logarithmic axes apply the same gestures as ratios about the geometric mean.
 */
#include "scales/ZoomPanRanges.h"

#include <cmath>

namespace zevo {

namespace {

std::optional<TRangeEnds> Linear(const TZoomPanInput& in, bool horizontal) {
  const double dx = in.X - in.StartX;
  const double dy = in.Y - in.StartY;
  const double spanX = in.Width - in.MarginLeft - in.MarginRight;
  const double spanY = in.Height - in.MarginTop - in.MarginBottom;
  const double sl = in.StartLow;
  const double sh = in.StartHigh;
  switch (in.Action) {
    case TMouseActMode::maPan: {
      if (horizontal) {
        // Pixels become range units through the current range width: range 0..10, span 500 and dx
        // 50 give t = 1, so a start of 0..10 becomes -1..9.
        const double t = (in.RangeHigh - in.RangeLow) * dx / spanX;
        return TRangeEnds{sl - t, sh - t};
      }
      const double t = (in.RangeHigh - in.RangeLow) * dy / spanY;
      return TRangeEnds{sl + t, sh + t};
    }
    case TMouseActMode::maZoom:
      if (horizontal) {
        // A press left of the plot centre keeps the high end and stretches the low end; otherwise
        // the low end stays. The divisions are in floating point, so a pointer on the margin edge
        // yields an infinite or NaN end instead of a trap.
        if (in.StartX < in.MarginLeft + spanX / 2)
          return TRangeEnds{sh - (sh - sl) * (in.Width - in.StartX - in.MarginRight) /
                                     static_cast<double>(in.Width - in.X - in.MarginRight),
                            sh};
        return TRangeEnds{sl, sl + (sh - sl) * (in.StartX - in.MarginLeft) / static_cast<double>(in.X - in.MarginLeft)};
      }
      // On vertical axes, a press below the plot centre keeps the high end.
      if (in.StartY > in.MarginTop + spanY / 2)
        return TRangeEnds{sh - (sh - sl) * (in.StartY - in.MarginTop) / static_cast<double>(in.Y - in.MarginTop), sh};
      return TRangeEnds{sl, sl + (sh - sl) * (in.Height - in.StartY - in.MarginBottom) /
                                     static_cast<double>(in.Height - in.Y - in.MarginBottom)};
    case TMouseActMode::maZoomDrag: {
      const double m = (sl + sh) / 2;
      // Dragging right by dx narrows the range about its centre: 0..10 with dx 100 and width 500
      // gives t = 4 and the range 1..9.
      const double t = horizontal ? (sh - sl) * (1 - dx / in.Width) / 2 : (sh - sl) * (dy / in.Height + 1) / 2;
      return TRangeEnds{m - t, m + t};
    }
    default:
      return std::nullopt;
  }
}

std::optional<TRangeEnds> Logarithmic(const TZoomPanInput& in, bool horizontal) {
  const double dx = in.X - in.StartX;
  const double dy = in.Y - in.StartY;
  const double spanX = in.Width - in.MarginLeft - in.MarginRight;
  const double spanY = in.Height - in.MarginTop - in.MarginBottom;
  const double sl = in.StartLow;
  const double sh = in.StartHigh;
  // With g the geometric mean and r = sh/g, the start ends are g/r and g*r, so each zoom formula
  // returns them unchanged at zero movement.
  const double g = std::sqrt(sl * sh);
  const double r = sh / g;
  switch (in.Action) {
    case TMouseActMode::maPan: {
      // Range 1..100 panned right by half the span gives k = 100^-0.5, which divides both ends by
      // 10.
      const double k = horizontal ? std::exp(std::log(in.RangeHigh / in.RangeLow) * -dx / spanX)
                                  : std::exp(std::log(in.RangeHigh / in.RangeLow) * dy / spanY);
      return TRangeEnds{sl * k, sh * k};
    }
    case TMouseActMode::maZoom:
      if (horizontal) {
        if (in.StartX < in.MarginLeft + spanX / 2) return TRangeEnds{g / std::pow(r, dx / spanX + 1), sh};
        return TRangeEnds{sl, g * std::pow(r, -dx / spanX + 1)};
      }
      if (in.StartY > in.MarginTop + spanY / 2) return TRangeEnds{g / std::pow(r, -dy / spanY + 1), sh};
      return TRangeEnds{sl, g * std::pow(r, dy / spanY + 1)};
    case TMouseActMode::maZoomDrag: {
      const double k = horizontal ? std::pow(r, -dx / in.Width + 1) : std::pow(r, dy / in.Height + 1);
      return TRangeEnds{g / k, g * k};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<TRangeEnds> ZoomPanRanges(const TZoomPanInput& in) {
  const bool horizontal = in.ScaleType == TScaleType::sctXB || in.ScaleType == TScaleType::sctXT;
  const auto ends = in.Logarithmic ? Logarithmic(in, horizontal) : Linear(in, horizontal);
  // Unknown actions give no range, and so do non-finite ends, such as those from a zero divisor or
  // from the log of a non-positive end.
  if (!ends || !std::isfinite(ends->Low) || !std::isfinite(ends->High)) return std::nullopt;
  return ends;
}

}  // namespace zevo
