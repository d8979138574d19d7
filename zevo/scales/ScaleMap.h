#pragma once
// Value-to-pixel arithmetic of one scale: a factor and an origin, recomputed only when range,
// margins, size or orientation change.  Kept in extended precision so that ranges as narrow as
// adjacent doubles or as wide as the whole double range map without overflow.
#include <array>
#include <cmath>
#include <limits>

#include "zevo/Export.h"
#include "zevo/support/NumericHelpers.h"

namespace zevo {

// Pixel arithmetic is done in 64 bits and brought back into the int range, so that extreme settings
// (margins, caption offsets, clamped tick pixels) never overflow.
inline int ClampedPixel(long long value) {
  constexpr long long limit = 2147483647LL;
  return static_cast<int>(value < -limit ? -limit : value > limit ? limit : value);
}

// What the mapping is computed from.
struct ZEVO_EXPORT TScaleExtent {
  int Width = 0;             // the scale's width in pixels
  int Height = 0;            // the scale's height in pixels
  int MarginLeft = 0;        // pixels before the first pixel of a horizontal scale's span
  int MarginRight = 0;       // pixels after the last pixel of a horizontal scale's span
  int MarginTop = 0;         // pixels above the first pixel of a vertical scale's span
  int MarginBottom = 0;      // pixels below the last pixel of a vertical scale's span
  bool Horizontal = true;    // values run along x (left to right), else along y (bottom to top)
  double RangeLow = 0;       // the value at the span's start (left or bottom end)
  double RangeHigh = 1;      // the value at the span's end (right or top end)
  bool Logarithmic = false;  // map the logarithm of values

  // Same size, margins, orientation and range: the mapping need not be computed again.
  friend bool operator==(const TScaleExtent&, const TScaleExtent&) = default;
};

// The value-to-pixel mapping of one scale, computed by ComputeScaleMap.
struct ZEVO_EXPORT TScaleMap {
  // Pixels per value unit (per natural-logarithm unit when logarithmic); negative on vertical scales.
  long double PixPerUnit = 1.0L;
  // Pixel of value 0 (of ln 1 when logarithmic).
  long double PixOrigin = 0.0L;
  bool Logarithmic = false;  // values map by their natural logarithm
  // Where values too small for a logarithm go: 0 on ascending scales, the control's width otherwise.
  int NonPositivePixel = 0;

  // Pixel coordinate along the scale, rounded half to even and clamped to the int range; NaN maps to
  // the origin's side (0).
  int ValueToPixel(double value) const {
    long double p;
    if (!Logarithmic)
      p = PixPerUnit * value + PixOrigin;
    else if (value > 1e-100)
      p = PixPerUnit * std::log(static_cast<long double>(value)) + PixOrigin;
    else
      return NonPositivePixel;
    constexpr long double limit = 2147483647.0L;
    if (std::isnan(p)) return 0;
    if (p > limit) p = limit;
    if (p < -limit) p = -limit;
    return RoundHalfEvenInRange(p);
  }
};

// The pixels of ticks at mantissa * 10^decade on one logarithmic map, as a scale asks for them one
// after another: ValueToPixel(value) in double precision, with the logarithm summed from a table
// instead of computed per tick.  The error of that is bounded by `doubt`, far below a pixel; only a
// result that close to a rounding tie (or out of range) is recomputed from `value`, so both ways
// always give the same pixel.
class ZEVO_EXPORT TDecadePixels {
 public:
  // Works on `map`, which must outlive it.
  explicit TDecadePixels(const TScaleMap& map)
      : FMap(map), FPerUnit(static_cast<double>(map.PixPerUnit)), FOrigin(static_cast<double>(map.PixOrigin)) {}

  // The pixel of the tick `value` = mantissa x 10^decade: always the map's ValueToPixel(value).
  int operator()(int mantissa, int decade, double value) const {
    if (FMap.Logarithmic && mantissa >= 1 && mantissa <= 9 && value > 1e-100) {
      const double units = LnOf[static_cast<std::size_t>(mantissa)] + decade * LnOf[10];
      const double p = FPerUnit * units + FOrigin;
      // Each rounding here, and the one that made the tick's value a double, errs by less than 1e-15 of
      // the magnitudes involved; the doubt allows a hundred times that.
      const double doubt = (std::fabs(FPerUnit) * (std::fabs(units) + 1) + std::fabs(FOrigin) + 1) * 1e-13;
      if (std::fabs(p) < 2e9) {
        const int pixel = RoundHalfEvenInRange(p);
        if (std::fabs(p - pixel) < 0.5 - doubt) return pixel;
      }
    }
    return FMap.ValueToPixel(value);
  }

 private:
  // ln 0 (unused) .. ln 10.
  static constexpr std::array<double, 11> LnOf{0,
                                               0,
                                               0.69314718055994530942,
                                               1.0986122886681096914,
                                               1.3862943611198906188,
                                               1.6094379124341003746,
                                               1.7917594692280550008,
                                               1.9459101490553133051,
                                               2.0794415416798359283,
                                               2.1972245773362193828,
                                               2.3025850929940456840};
  const TScaleMap& FMap;
  double FPerUnit;
  double FOrigin;
};

// The mapping for `extent`.  Equal range ends, a non-finite end, or a logarithmic range not entirely
// positive leave `previous` unchanged (apart from the logarithmic flag); a control too small for its
// margins maps every value to its middle.
inline TScaleMap ComputeScaleMap(const TScaleExtent& e, const TScaleMap& previous) {
  TScaleMap map = previous;
  map.Logarithmic = e.Logarithmic;
  map.NonPositivePixel = e.RangeHigh >= e.RangeLow ? 0 : e.Width;
  if (e.RangeHigh == e.RangeLow || !std::isfinite(e.RangeLow) || !std::isfinite(e.RangeHigh)) return map;
  const long long span = e.Horizontal ? 0LL + e.Width - e.MarginLeft - e.MarginRight - 1
                                      : 0LL + e.Height - e.MarginTop - e.MarginBottom - 1;
  if (span <= 0) {
    map.PixPerUnit = 0;
    map.PixOrigin = (e.Horizontal ? e.Width : e.Height) / 2.0L;
    return map;
  }
  long double lo = e.RangeLow;
  long double hi = e.RangeHigh;
  if (e.Logarithmic) {
    if (!(lo > 0 && hi > 0)) return map;
    lo = std::log(lo);
    hi = std::log(hi);
    if (hi == lo) return map;
  }
  if (e.Horizontal) {
    map.PixPerUnit = span / (hi - lo);
    map.PixOrigin = e.MarginLeft - lo * map.PixPerUnit;
  } else {
    map.PixPerUnit = span / (lo - hi);
    map.PixOrigin = e.MarginTop - hi * map.PixPerUnit;
  }
  return map;
}

}  // namespace zevo
