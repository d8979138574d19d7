#include "demo/DoneGlyph.h"

namespace zevo::demo {

namespace {

// The tick's centre line: down from (3, 10) to (8, 15), then up to (17, 4); drawn three pixels thick.
bool OnTick(int x, int y, int thickness) {
  const auto near = [&](int lineY) { return y >= lineY && y < lineY + thickness; };
  if (x >= 3 && x <= 8) return near(10 + (x - 3));
  if (x > 8 && x <= 17) return near(15 - (x - 8) * 11 / 9);
  return false;
}

}  // namespace

void PaintDoneGlyph(TBitmap& glyph) {
  glyph.SetSize(DoneGlyphSize, DoneGlyphSize);
  glyph.SetPixelFormat(TPixelFormat::pf4bit);
  for (int y = 0; y < DoneGlyphSize; ++y)
    for (int x = 0; x < DoneGlyphSize; ++x) {
      TColor color = clOlive;
      if (OnTick(x, y - 1, 4)) color = clGreen;  // dark edge below the tick
      if (OnTick(x, y, 3)) color = clLime;
      glyph.Canvas().SetPixel(x, y, color);
    }
}

}  // namespace zevo::demo
