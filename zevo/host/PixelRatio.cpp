#include "zevo/host/PixelRatio.h"

namespace zevo {

namespace {

// A device property, like the screen's resolution: one value for the whole program.
TPixelRatio& CurrentRatio() {
  static TPixelRatio ratio;
  return ratio;
}

}  // namespace

TPixelRatio ScreenPixelRatio() { return CurrentRatio(); }

void SetScreenPixelRatio(TPixelRatio ratio) {
  if (ratio.X > 0 && ratio.Y > 0) CurrentRatio() = ratio;
}

}  // namespace zevo
