#pragma once
// The screen's pixel ratio: relative width and height of one pixel, as the chart's isometric scaling
// needs them.  Our screens report square pixels unless a program (or a test) says otherwise.
#include "zevo/Export.h"
namespace zevo {

struct ZEVO_EXPORT TPixelRatio {
  int X = 1;
  int Y = 1;
};

ZEVO_EXPORT TPixelRatio ScreenPixelRatio();
// Non-positive parts are refused (the ratio stays as it was).
ZEVO_EXPORT void SetScreenPixelRatio(TPixelRatio ratio);

}  // namespace zevo
