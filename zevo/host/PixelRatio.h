#pragma once
// The screen's pixel ratio: relative width and height of one pixel, as the chart's isometric scaling
// needs them.  Our screens report square pixels unless a program (or a test) says otherwise.
#include "zevo/Export.h"
namespace zevo {

// The shape of a screen pixel as the ratio X : Y of its width to its height; 1 : 1 is square.
struct ZEVO_EXPORT TPixelRatio {
  int X = 1;  // relative width (SetScreenPixelRatio takes only values above 0)
  int Y = 1;  // relative height (likewise)
};

// The ratio of the screen's pixels, 1 : 1 unless SetScreenPixelRatio changed it.
ZEVO_EXPORT TPixelRatio ScreenPixelRatio();
// Non-positive parts are refused (the ratio stays as it was).
ZEVO_EXPORT void SetScreenPixelRatio(TPixelRatio ratio);

}  // namespace zevo
