#pragma once
// The screen's pixel ratio: relative width and height of one pixel, as the chart's isometric scaling
// needs them.  Our screens report square pixels unless a program (or a test) says otherwise.
namespace zevo {

struct TPixelRatio {
  int X = 1;
  int Y = 1;
};

TPixelRatio ScreenPixelRatio();
// Non-positive parts are refused (the ratio stays as it was).
void SetScreenPixelRatio(TPixelRatio ratio);

}  // namespace zevo
