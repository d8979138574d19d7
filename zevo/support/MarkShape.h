#pragma once
// Marks: small symbols centred on a pixel.  Numbers 0..51 are fixed shapes within 4 pixels of the
// centre (shape 37 reaches 7 pixels above it); 52..255 are single characters centred on the position
// (200..209 the digits "0".."9", every other number the character with that code in Windows-1252:
// 65 is "A", 210 is "Ò", 128 is "€").
//
// The caller prepares the pen (its colour is the mark's colour) and, for characters, the font.
// Afterwards: shapes keep the brush colour; hollow shapes and shapes 50 and 51 leave the brush style
// solid, the others leave it as it was; characters leave the font colour at the pen colour and the
// brush style clear.  The pen is never changed; its position is where the last line ended.
// On the printer's canvas the pixel patterns of shapes 1..6 and 18 are drawn as lines in the pen's
// width, and shape 25 uses slightly shorter strokes.
#include <cstdint>

#include "zevo/Export.h"
#include "zevo/graphics/Canvas.h"

namespace zevo {

// Highest mark number drawn as a shape; above it marks are characters that need a font size.
inline constexpr int LastShapeMark = 51;

// Draws mark number `mark` (see above) centred on pixel (x, y) of the canvas.
ZEVO_EXPORT void DrawMarkShape(TCanvas& canvas, std::uint8_t mark, int x, int y);

}  // namespace zevo
