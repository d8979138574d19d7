#pragma once
// What the joint-layer settings need of the chart whose layers they join: each layer's axis settings
// and the operation that gives a layer new ranges.  The chart implements it; the settings never see
// the chart itself.
#include "zevo/Export.h"
#include "zevo/scales/ScaleProps.h"

namespace zevo {

// The chart as TJointLayers sees it; implemented by TCustomVexplot.
class ZEVO_EXPORT TLayerRangeHost {
 public:
  // The x axis settings of `layer`; layer numbers outside 1..16 give layer 1's settings.
  virtual TScalePropsHoriz& LayerXSettings(int layer) = 0;
  // The y axis settings of `layer`, layer 1's for numbers outside 1..16.
  virtual TScalePropsVert& LayerYSettings(int layer) = 0;
  // Writes the ranges into the layer's axes (within their rules) and maps the layer anew.
  virtual void ApplyLayerRange(int layer, double xLow, double xHigh, double yLow, double yHigh) = 0;

 protected:
  ~TLayerRangeHost() = default;
};

}  // namespace zevo
