#pragma once
// Glyph rendering for the canvas: faces found by name through fontconfig (an unknown name falls back
// to a sans-serif face), rasterised with FreeType.  Output is deterministic for a given font file.
// Text is UTF-8; each malformed sequence is measured and drawn as U+FFFD.
#include <string>
#include <string_view>

#include "zevo/Export.h"
#include "zevo/graphics/Font.h"
#include "zevo/graphics/Geometry.h"

namespace zevo {

class TBitmap;

// The size of a text in pixels, as a text's cell: TextOut fills Width x Height.
struct ZEVO_EXPORT TTextExtent {
  int Width = 0;   // advance width of the whole text
  int Height = 0;  // cell height: ascent + descent of the face at this size
};

// The extent of UTF-8 `text` in `font` at the font's own Height in pixels, as the exact device draws
// it (TCanvas::TextExtent also converts to the canvas's resolution).
ZEVO_EXPORT TTextExtent MeasureText(const TFont& font, std::string_view text);

// The family of the installed face that draws `font` (classic names resolve to their substitutes),
// for a toolkit that should show the same face; empty when no face could be loaded.
ZEVO_EXPORT std::string FaceFamily(const TFont& font);

// The character (em) height in pixels that gives a font of positive Height (a cell height) that cell.
ZEVO_EXPORT int CharacterHeightForCell(const TFont& font);

// Draws the glyphs (no background) with the text cell's top-left corner at (x, y), in `rgb`
// (0x00RRGGBB), clipped to `clip`; underline and strike-out included.
void RenderText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font, unsigned rgb,
                std::string_view text);

}  // namespace zevo
