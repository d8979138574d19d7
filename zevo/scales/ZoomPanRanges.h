#pragma once
// The new range of a scale dragged with the mouse, from the pointer's start and current position.
// Shared by the scale control and the chart's axes.
#include <optional>

#include "zevo/scales/AxisRange.h"
#include "zevo/support/Enums.h"

namespace zevo {

struct TZoomPanInput {
  int X = 0;  // current pointer
  int Y = 0;
  int StartX = 0;  // pointer when the drag began
  int StartY = 0;
  int Width = 0;
  int Height = 0;
  int MarginLeft = 0;
  int MarginRight = 0;
  int MarginTop = 0;
  int MarginBottom = 0;
  double StartLow = 0;  // range when the drag began
  double StartHigh = 0;
  TMouseActMode Action = TMouseActMode::maNone;
  TScaleType ScaleType = TScaleType::sctXB;
  TAxisRange Range{0, 0, false};  // range now
};

struct TRangeEnds {
  double Low = 0;
  double High = 0;
};

// maPan moves the range with the pointer, maZoom keeps the end opposite the grabbed half fixed,
// maZoomDrag shrinks or grows the range around its middle.  Other actions, and drags whose
// arithmetic gives no finite range (a zero span, a logarithmic range not entirely positive), have
// no result.
std::optional<TRangeEnds> ZoomPanRanges(const TZoomPanInput& in);

}  // namespace zevo
