#pragma once
// The per-layer mapping of world values to control pixels: a few multiplications on factors that are
// recomputed only when ranges, margins or size change.
#include <array>
#include <cmath>

#include "zevo/platform/Geometry.h"
#include "zevo/scales/ChartGeometry.h"

namespace zevo {

// What one axis contributes to the mapping.
struct TAxisRange {
  double RangeLow = 0;
  double RangeHigh = 1;
  bool Logarithmic = false;
};

class TLayerMapping {
 public:
  // Pixel coordinates are clamped to +-CanvasLimit before drawing; logarithmic axes map values at or
  // below LogLimit to the edge.
  static constexpr int CanvasLimit = 30000;
  static constexpr double LogLimit = 1e-100;

  // Recomputes all 16 layers (index 0 of the arrays is layer 1).  A logarithmic axis whose range is
  // not entirely positive raises EZevoVexplotError "Logarithmic axis must not be negative."; the
  // layers before it are updated, it and the later ones keep their old factors.
  void Update(const TChartGeometry& geometry, const std::array<TAxisRange, LayerCount>& x,
              const std::array<TAxisRange, LayerCount>& y);

  // Control pixel of a world point; layer numbers outside 1..16 are clamped.  Never fails.
  TPoint WorldToPixel(int layer, double x, double y) const;
  // ClampToCanvas(WorldToPixel(layer, x, y)), for drawing many points: double arithmetic where it
  // provably rounds to the same integers, the exact computation within a hair of a rounding tie or of
  // the clamp limit (see TCanvasMapper).
  TPoint WorldToCanvasPixel(int layer, double x, double y) const { return CanvasMapper(layer)(x, y); }

  // The mapping of one layer for a loop over many points.
  class TCanvasMapper {
   public:
    TPoint operator()(double x, double y) const {
      int px = Quick(FX, x);
      int py = Quick(FY, y);
      if (px == Untrusted) px = FMapping.ExactCanvasX(FLayerIndex, x);
      if (py == Untrusted) py = FMapping.ExactCanvasY(FLayerIndex, y);
      return {px, py};
    }

   private:
    friend class TLayerMapping;
    struct TQuickAxis {
      double Factor = 0;
      double Offset = 0;
      bool Logarithmic = false;
    };
    static constexpr int Untrusted = -2147483647 - 1;
    TCanvasMapper(const TLayerMapping& mapping, int layerIndex, TQuickAxis x, TQuickAxis y)
        : FMapping(mapping), FLayerIndex(layerIndex), FX(x), FY(y) {}
    // The exact pixel is MapValue's result rounded and clamped; MapValue works in extended precision
    // on the factors.  The same sum in double differs from MapValue's result by less than
    // 2^-49 x (|p| + 2|o|) (the rounding of factor and offset to double, of the product, of the sum,
    // and of the exact result to double; a double logarithm adds one rounding of |f log v|, which is
    // below |p| + |o|).  So where p lies further than that from a half-integer, both round to the same
    // integer, and beyond the clamp limit by more than that, both clamp to it.  Anything else (ties,
    // the limit's edge, values that are not numbers, logarithms at or below the threshold) is left to
    // the exact computation.
    static int Quick(const TQuickAxis& axis, double value) {
      constexpr double RelativeError = 0x1p-44;
      constexpr double RoundingShift = 0x1.8p52;  // adding and subtracting it rounds to an integer, halves to even
      constexpr double Limit = CanvasLimit;
      double t = value;
      if (axis.Logarithmic) {
        if (!(value > LogLimit)) return Untrusted;
        t = std::log(value);
      }
      const double p = axis.Factor * t + axis.Offset;
      const double slack = (std::fabs(p) + 2 * std::fabs(axis.Offset)) * RelativeError;
      if (std::fabs(p) < Limit - 1) {
        const double whole = (p + RoundingShift) - RoundingShift;
        return 0.5 - std::fabs(p - whole) > slack ? static_cast<int>(whole) : Untrusted;
      }
      if (p > Limit + 2 + slack) return CanvasLimit;
      if (p < -Limit - 2 - slack) return -CanvasLimit;
      return Untrusted;
    }

    const TLayerMapping& FMapping;
    int FLayerIndex;
    TQuickAxis FX;
    TQuickAxis FY;
  };
  TCanvasMapper CanvasMapper(int layer) const;

  // World point of a control pixel, layer 1..16 (others are clamped).  A zero factor gives the
  // layer's low range end instead of dividing by zero.
  void PixelToWorld(int layer, int px, int py, double& x, double& y) const;

  struct TLayerFactors {
    long double FactorX = 0, OffsetX = 0, FactorY = 0, OffsetY = 0;
  };
  const TLayerFactors& Factors(int layer) const;

 private:
  // One axis of a layer (index 0..15), exactly, clamped to the canvas limit.
  int ExactCanvasX(int layerIndex, double x) const;
  int ExactCanvasY(int layerIndex, double y) const;

  TChartGeometry FGeometry;
  std::array<TLayerFactors, LayerCount> FFactors{};
  std::array<TAxisRange, LayerCount> FX{};
  std::array<TAxisRange, LayerCount> FY{};
};

// Clamps both values to -30000..30000; true if either changed.
bool ClampToCanvas(int& px, int& py);

}  // namespace zevo
