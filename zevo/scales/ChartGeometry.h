#pragma once
// The chart's size and margins: they place the data area, the layer mapping and the axes around it.
#include "zevo/Export.h"

namespace zevo {

// Every layer has its own x and y axis.
inline constexpr int LayerCount = 16;

struct ZEVO_EXPORT TChartGeometry {
  int Width = 0;
  int Height = 0;
  int MarginLeft = 0;
  int MarginRight = 0;
  int MarginTop = 0;
  int MarginBottom = 0;
  int ShadowWidth = 0;
  friend bool operator==(const TChartGeometry&, const TChartGeometry&) = default;
};

}  // namespace zevo
