#pragma once
// The chart's own cursors: an open hand for panning and three zoom cursors, drawn here and put into
// the process's cursor list under the numbers the chart's modes use.
#include "zevo/host/Control.h"
#include "zevo/host/CursorImage.h"

namespace zevo {

inline constexpr TCursor crChartHand = 1;           // "CURHAND", hot spot 12,3
inline constexpr TCursor crChartZoomWindow = 2;     // "CURZOOMW", hot spot 7,9
inline constexpr TCursor crChartZoomDrag = 3;       // "CURZOOMD", hot spot 15,15
inline constexpr TCursor crChartZoomWindowPos = 4;  // "CURZOOMP", hot spot 7,8

// The image of one of the four ids above (any other id gives the hand).
TCursorImage ChartCursorImage(TCursor id);
// Registers the four cursors in Cursors(); registering again changes nothing.
void RegisterChartCursors();

}  // namespace zevo
