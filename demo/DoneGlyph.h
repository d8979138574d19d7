#pragma once
// The 21 x 21 glyph of the "Done" button: a green tick with a dark edge on an olive background,
// which the button treats as transparent (its bottom-left pixel).  16-colour palette only.
#include "zevo/graphics/Bitmap.h"

namespace zevo::demo {

inline constexpr int DoneGlyphSize = 21;

// Sizes `glyph` to 21 x 21 and draws the tick into it.
void PaintDoneGlyph(TBitmap& glyph);

}  // namespace zevo::demo
