#pragma once
// The rubber band and the selection rectangle that follow the mouse: drawn with a white XOR pen
// straight onto the control's surface, so drawing the same band again erases it exactly.
#include "zevo/graphics/Canvas.h"
#include "zevo/graphics/Geometry.h"

namespace zevo {

enum class TBandShape { bsLine, bsRectangle };

// Draws the band from `start` to `end` and returns the surface rectangle it may have touched (for
// presenting).  The canvas' pen mode and colour and brush style are left as the chart leaves them
// after a band: copy mode, solid brush.
TRect DrawXorBand(TCanvas& canvas, TBandShape shape, TPoint start, TPoint end);

}  // namespace zevo
