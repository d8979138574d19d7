#pragma once
// The per-layer mapping of world values to control pixels: a few multiplications on factors that are
// recomputed only when ranges, margins or size change.
#include <array>

#include "zevo/Export.h"
#include "zevo/graphics/Geometry.h"
#include "zevo/scales/AxisRange.h"
#include "zevo/scales/ChartGeometry.h"

namespace zevo {

// World values of each of the 16 layers to control pixels and back, as the chart last computed them
// (TCustomVexplot::Mapping()).
class ZEVO_EXPORT TLayerMapping {
 public:
  // Pixel coordinates are clamped to +-CanvasLimit before drawing; logarithmic axes map values at or
  // below LogLimit to the edge.
  static constexpr int CanvasLimit = 30000;
  static constexpr double LogLimit = 1e-100;  // logarithmic axes map values up to this to the edge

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
  // The same for the y axis.
  int ExactCanvasY(int layerIndex, double y) const;


  // World point of a control pixel, layer 1..16 (others are clamped).  A zero factor gives the
  // layer's low range end instead of dividing by zero.
  void PixelToWorld(int layer, int px, int py, double& x, double& y) const;

  // One layer's factors: control pixel = Factor x value + Offset on each axis, with the natural
  // logarithm of the value on a logarithmic axis.  A data area without room across (down) gives
  // FactorX (FactorY) 0 and the control's middle as offset.
  struct TLayerFactors {
    long double FactorX = 0,  // pixels per world unit (per unit of ln value) on the x axis
        OffsetX = 0,          // control pixel x of the world value 0 (of the value 1 when logarithmic)
        FactorY = 0,          // pixels per unit on the y axis: negative for an upward axis
        OffsetY = 0;          // control pixel y of the world value 0 (of the value 1 when logarithmic)
    // Equal when all four factors are.
    friend bool operator==(const TLayerFactors&, const TLayerFactors&) = default;
  };
  // The factors of layer 1..16 (other numbers are clamped).
  const TLayerFactors& Factors(int layer) const;
  // The x axis range the layer was last mapped with (layer numbers clamped to 1..16).
  const TAxisRange& XRange(int layer) const;
  // The y axis range the layer was last mapped with (layer numbers clamped to 1..16).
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
