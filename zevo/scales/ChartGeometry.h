#pragma once
// The chart's size and margins: they place the data area, the layer mapping and the axes around it.
#include "zevo/Export.h"

namespace zevo {

// Every layer has its own x and y axis.
inline constexpr int LayerCount = 16;

// A chart's frame as a value, in pixels of the control: the data area spans x from MarginLeft to
// Width - MarginRight - ShadowWidth and y from MarginTop to Height - MarginBottom - ShadowWidth.
struct ZEVO_EXPORT TChartGeometry {
  int Width = 0;         // the control's width
  int Height = 0;        // the control's height
  int MarginLeft = 0;    // from the control's left edge to the data area
  int MarginRight = 0;   // from the data area's shadow to the control's right edge
  int MarginTop = 0;     // from the control's top edge to the data area
  int MarginBottom = 0;  // from the data area's shadow to the control's bottom edge
  int ShadowWidth = 0;   // the shadow along the data area's right and bottom edges, 0 for none
  // Same size, margins and shadow.
  friend bool operator==(const TChartGeometry&, const TChartGeometry&) = default;
};

}  // namespace zevo
