#pragma once
// Rectangle borders: a flat one-line outline or a two-pixel three-dimensional border.
#include "zevo/Export.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/support/Enums.h"

namespace zevo {

// Draws the border of the inclusive rectangle left..right x top..bottom; the three-dimensional styles
// also use the ring one pixel inside it.  Only the pen colour is changed (to the last colour used);
// pen width, style and mode are the caller's.  fsNone, and any value outside the enumeration, draw
// nothing.  Reversed rectangles are drawn as given, without correction.
ZEVO_EXPORT void DrawStyledFrame(TCanvas& canvas, TFrameStyle style, int left, int top, int right, int bottom,
                                 TColor light, TColor halfLight, TColor shadow, TColor dark, TColor line);

}  // namespace zevo
