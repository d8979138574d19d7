#pragma once
// Fonts for the Cairo device.  Each font is drawn from the face file the glyph cache chose for the
// exact device, so both qualities show one design with one cell layout; Cairo's FreeType backend opens
// the file itself and imitates bold or italic where the file lacks them, as the exact device does.
// Text measures as on the exact device; its glyphs take unhinted, fractional places spread over that
// width, the same in canvas units at every scale.
#include <cairo.h>

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "zevo/graphics/Font.h"
#include "zevo/graphics/FontEngine.h"
#include "zevo/graphics/SizedFace.h"

namespace zevo {

class TFontFace;

// Glyphs of one face, a part of a laid-out text.
struct TCairoGlyphRun {
  cairo_font_face_t* Face;
  std::size_t First;
  std::size_t Count;
};

// A text laid out for drawing: its glyphs, in runs of one face each.
struct TCairoText {
  std::vector<cairo_glyph_t> Glyphs;
  std::vector<TCairoGlyphRun> Runs;
};

struct TCairoFont {
  cairo_font_face_t* Face = nullptr;  // nullptr: no usable face, nothing to draw
  int EmPixels = 0;                   // character height in canvas units
  TCellMetrics Cell;                  // the exact device's cell, so text sits where it does there
};

class TCairoFonts {
 public:
  static TCairoFonts& Instance();
  ~TCairoFonts();
  TCairoFonts(const TCairoFonts&) = delete;
  TCairoFonts& operator=(const TCairoFonts&) = delete;

  TCairoFont Font(const TFont& font);
  // The glyphs of `text` (UTF-8, malformed sequences as U+FFFD) from (x, baseline), their unhinted
  // places stretched so that the text spans `width`; characters the font's face lacks come from the
  // face the exact device takes them from.  Valid until the next call.
  const TCairoText& Layout(const TFont& font, std::string_view text, double x, double baseline, double width);
  // Greyscale antialiasing, no hinting, unrounded metrics.
  const cairo_font_options_t* Options() const { return FOptions; }

 private:
  TCairoFonts();
  cairo_font_face_t* FaceFor(const TFontFace& face);
  cairo_scaled_font_t* ScaledFor(const TFontFace& face, int emPixels);

  cairo_font_options_t* FOptions;
  std::map<const TFontFace*, cairo_font_face_t*> FFaces;
  std::map<std::pair<const TFontFace*, int>, cairo_scaled_font_t*> FScaled;
  TCairoText FText;
};

}  // namespace zevo
