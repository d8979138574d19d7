#pragma once
// The mapping of one layer for loops over many points: ClampToCanvas(WorldToPixel(layer, x, y)) of
// TLayerMapping, computed in double precision where that provably gives the same integers, and by the
// exact computation within a hair of a rounding tie or of the clamp limit.
#include <cmath>

#include "zevo/chart/LayerMapping.h"
#include "zevo/graphics/Geometry.h"
#include "zevo/support/DoublePair.h"

namespace zevo {

class TCanvasMapper {
 public:
  TCanvasMapper(const TLayerMapping& mapping, int layer);

  bool LogarithmicX() const { return FX.Logarithmic; }
  bool LogarithmicY() const { return FY.Logarithmic; }

  // The clamped control pixel.  LogX and LogY must be what LogarithmicX() and LogarithmicY() say; a
  // loop picks them once, so that the common linear case carries no test for logarithms.
  template <bool LogX, bool LogY>
  TPoint Map(double x, double y) const {
    if constexpr (!LogX && !LogY) {
      // Both axes at once: one multiply, one add and one test for the pair.
      const TPair p = FFactors * TPair{x, y} + FOffsets;
      const TPair whole = (p + RoundingShift) - RoundingShift;
      const TMask inside = Abs(p) < Limit - 1;
      const TMask clear = TPair{0.5, 0.5} - Abs(p - whole) > FSlacks;
      if ((inside[0] & inside[1] & clear[0] & clear[1]) != 0) [[likely]]
        return {static_cast<int>(whole[0]), static_cast<int>(whole[1])};
    }
    int px = Quick<LogX>(FX, x);
    int py = Quick<LogY>(FY, y);
    if (px == Untrusted) [[unlikely]]
      px = FMapping.ExactCanvasX(FLayerIndex, x);
    if (py == Untrusted) [[unlikely]]
      py = FMapping.ExactCanvasY(FLayerIndex, y);
    return {px, py};
  }
  // Tests on unmapped points for loops that need not know every pixel (linear axes only): whether a
  // value certainly maps to column `x`, or certainly to a row strictly between `lo` and `hi` (control
  // pixels).  Not a number is never inside.
  struct TColumn {
    double Factor = 0;
    double Offset = 0;  // the axis offset less the column
    double Reach = -1;  // nothing is inside
    bool Holds(double x) const { return std::fabs(Factor * x + Offset) < Reach; }
  };
  struct TRows {
    double Lo = 0;
    double Hi = -1;
  };
  TColumn Column(int x) const { return {FX.Factor, FX.Offset - x, 0.5 - FX.Slack}; }
  TRows RowsBetween(long long lo, long long hi) const {
    return {static_cast<double>(lo) + 0.5 + FY.Slack, static_cast<double>(hi) - 0.5 - FY.Slack};
  }
  bool InRows(double y, const TRows& rows) const {
    const double p = FY.Factor * y + FY.Offset;
    return p > rows.Lo && p < rows.Hi;
  }

  TPoint operator()(double x, double y) const {
    if (FX.Logarithmic) return FY.Logarithmic ? Map<true, true>(x, y) : Map<true, false>(x, y);
    return FY.Logarithmic ? Map<false, true>(x, y) : Map<false, false>(x, y);
  }

 private:
  struct TQuickAxis {
    double Factor = 0;
    double Offset = 0;
    // How far the double result may lie from the exact one while |p| is within the clamp limit.
    double Slack = 0;
    bool Logarithmic = false;
  };
  static constexpr int Untrusted = -2147483647 - 1;
  static constexpr double Limit = TLayerMapping::CanvasLimit;
  static constexpr double RoundingShift = 0x1.8p52;  // adding and subtracting it rounds to an integer, halves to even
  // An x and a y value side by side, and the result of comparing such pairs.
  using TPair = TDoublePair;
  using TMask = TPairMask;
  static TPair Abs(TPair v) { return PairAbs(v); }
  static TQuickAxis QuickAxis(const TAxisRange& range, long double factor, long double offset);

  // The exact pixel is TLayerMapping's extended-precision result rounded and clamped.  The same sum
  // in double differs from it by less than 2^-49 x (|p| + 2|o|): the rounding of factor and offset to
  // double, of the product, of the sum, and of the exact result to double; a double logarithm adds
  // one rounding of |f log v|, which is below |p| + |o|.  Slack bounds that with |p| at the limit, so
  // where p lies further than Slack from a half-integer both round to the same integer, and beyond the
  // clamp limit by more than that both clamp to it.  Anything else (ties, the limit's edge, values
  // that are not numbers, logarithms at or below the threshold) is left to the exact computation.
  template <bool Log>
  static int Quick(const TQuickAxis& axis, double value) {
    double t = value;
    if constexpr (Log) {
      if (!(value > TLayerMapping::LogLimit)) return Untrusted;
      t = std::log(value);
    }
    const double p = axis.Factor * t + axis.Offset;
    if (std::fabs(p) < Limit - 1) [[likely]] {
      const double whole = (p + RoundingShift) - RoundingShift;
      return 0.5 - std::fabs(p - whole) > axis.Slack ? static_cast<int>(whole) : Untrusted;
    }
    if (p > Limit + 2 + axis.Slack) return TLayerMapping::CanvasLimit;
    if (p < -Limit - 2 - axis.Slack) return -TLayerMapping::CanvasLimit;
    return Untrusted;
  }

  const TLayerMapping& FMapping;
  int FLayerIndex;
  TQuickAxis FX;
  TQuickAxis FY;
  TPair FFactors;
  TPair FOffsets;
  TPair FSlacks;
};

}  // namespace zevo
