#pragma once
// The per-layer mapping of world values to control pixels: a few multiplications on factors that are
// recomputed only when ranges, margins or size change.
#include <array>

#include "zevo/Export.h"
#include "zevo/graphics/Geometry.h"
#include "zevo/scales/AxisRange.h"
#include "zevo/scales/ChartGeometry.h"

namespace zevo {

class ZEVO_EXPORT TLayerMapping {
 public:
  // Pixel coordinates are clamped to +-CanvasLimit before drawing; logarithmic axes map values at or
  // below LogLimit to the edge.
  static constexpr int CanvasLimit = 30000;
  static constexpr double LogLimit = 1e-100;

  // Recomputes all 16 layers (index 0 of the arrays is layer 1).  A logarithmic axis whose range is
  // not entirely positive raises EZevoVexplotError "layer 5 x axis: Logarithmic axis must not be
  // negative." (naming that axis); the layers before it are updated, it and the later ones keep their
  // old factors.
  void Update(const TChartGeometry& geometry, const std::array<TAxisRange, LayerCount>& x,
              const std::array<TAxisRange, LayerCount>& y);

  // Control pixel of a world point; layer numbers outside 1..16 are clamped.  Never fails.
  TPoint WorldToPixel(int layer, double x, double y) const;
  // One axis of a layer (index 0..15) exactly, clamped to the canvas limit: one coordinate of
  // ClampToCanvas(WorldToPixel(...)).
  int ExactCanvasX(int layerIndex, double x) const;
  int ExactCanvasY(int layerIndex, double y) const;


  // World point of a control pixel, layer 1..16 (others are clamped).  A zero factor gives the
  // layer's low range end instead of dividing by zero.
  void PixelToWorld(int layer, int px, int py, double& x, double& y) const;

  struct TLayerFactors {
    long double FactorX = 0, OffsetX = 0, FactorY = 0, OffsetY = 0;
    friend bool operator==(const TLayerFactors&, const TLayerFactors&) = default;
  };
  const TLayerFactors& Factors(int layer) const;
  const TAxisRange& XRange(int layer) const;
  const TAxisRange& YRange(int layer) const;

 private:
  TChartGeometry FGeometry;
  std::array<TLayerFactors, LayerCount> FFactors{};
  std::array<TAxisRange, LayerCount> FX{};
  std::array<TAxisRange, LayerCount> FY{};
};

// Clamps both values to -30000..30000; true if either changed.
ZEVO_EXPORT bool ClampToCanvas(int& px, int& py);

}  // namespace zevo
