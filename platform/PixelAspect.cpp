#include "platform/PixelAspect.h"

namespace zevo {

namespace {

// A device property, like the screen's resolution: one value for the whole program.
TPixelAspect& CurrentAspect() {
  static TPixelAspect aspect;
  return aspect;
}

}  // namespace

TPixelAspect ScreenPixelAspect() { return CurrentAspect(); }

void SetScreenPixelAspect(TPixelAspect aspect) {
  if (aspect.X > 0 && aspect.Y > 0) CurrentAspect() = aspect;
}

}  // namespace zevo
