#pragma once
// The screen's pixel aspect: relative width and height of one pixel, as the chart's isometric scaling
// needs them.  Our screens report square pixels unless a program (or a test) says otherwise.
namespace zevo {

struct TPixelAspect {
  int X = 1;
  int Y = 1;
};

TPixelAspect ScreenPixelAspect();
// Non-positive parts are refused (the aspect stays as it was).
void SetScreenPixelAspect(TPixelAspect aspect);

}  // namespace zevo
