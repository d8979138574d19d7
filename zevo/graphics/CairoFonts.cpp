/*
 * Keeps process-wide caches of Cairo font faces and scaled fonts built from the glyph cache's
 * faces, and lays text out as positioned glyphs. Faces are keyed by the face's address and made
 * once from its file and index, with synthetic bold or slant as the face asks. Scaled fonts are
 * keyed by face and em size and are unhinted, with grey antialiasing. Layout splits text into runs
 * of one face, shapes each run and stretches the glyphs to a given width. Its result is reused and
 * is valid only until the next call.
 */
#include "zevo/graphics/CairoFonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "zevo/graphics/FontFace.h"
#include "zevo/graphics/GlyphCache.h"
#include "zevo/persistence/Utf8.h"

namespace zevo {

namespace {
// Enough sizes for every font a chart shows at once; beyond it the measuring fonts start afresh.
constexpr std::size_t kMaxScaledFonts = 256;
}  // namespace

TCairoFonts& TCairoFonts::Instance() {
  // The glyph cache owns the faces named here, so it is made first and outlives this cache.
  TGlyphCache::Instance();
  static TCairoFonts fonts;
  return fonts;
}

TCairoFonts::TCairoFonts() : FOptions(cairo_font_options_create()) {
  cairo_font_options_set_antialias(FOptions, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(FOptions, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(FOptions, CAIRO_HINT_METRICS_OFF);
}

TCairoFonts::~TCairoFonts() {
  for (auto& [key, scaled] : FScaled) cairo_scaled_font_destroy(scaled);
  for (auto& [face, cairoFace] : FFaces) cairo_font_face_destroy(cairoFace);
  cairo_font_options_destroy(FOptions);
}

cairo_font_face_t* TCairoFonts::FaceFor(const TFontFace& face) {
  // A missing key inserts a null entry, so one map access serves both the lookup and the store
  // through the reference.
  cairo_font_face_t*& entry = FFaces[&face];
  if (entry) return entry;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(face.Path().c_str()));
  FcPatternAddInteger(pattern, FC_INDEX, face.Index());
  entry = cairo_ft_font_face_create_for_pattern(pattern);
  FcPatternDestroy(pattern);
  unsigned synthesize = 0;
  if (face.EmboldenGlyphs()) synthesize |= CAIRO_FT_SYNTHESIZE_BOLD;
  if (face.ShearGlyphs()) synthesize |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
  cairo_ft_font_face_set_synthesize(entry, synthesize);
  return entry;
}

cairo_scaled_font_t* TCairoFonts::ScaledFor(const TFontFace& face, int emPixels) {
  // At the limit every scaled font is destroyed before the lookup, so a scaled font returned by an
  // earlier call must not be used after a later one.
  if (FScaled.size() >= kMaxScaledFonts) {
    for (auto& [key, scaled] : FScaled) cairo_scaled_font_destroy(scaled);
    FScaled.clear();
  }
  cairo_scaled_font_t*& entry = FScaled[{&face, emPixels}];
  if (entry) return entry;
  cairo_matrix_t size;
  cairo_matrix_t identity;
  // The font matrix scales one em to emPixels user units, so an em size of 12 gives glyphs 12
  // units high.
  cairo_matrix_init_scale(&size, emPixels, emPixels);
  cairo_matrix_init_identity(&identity);
  entry = cairo_scaled_font_create(FaceFor(face), &size, &identity, FOptions);
  return entry;
}

TCairoFont TCairoFonts::Font(const TFont& font) {
  const TSizedFace& sized = TGlyphCache::Instance().Face(font);
  TCairoFont result;
  result.EmPixels = sized.Metrics().EmPixels;
  result.Cell = sized.Metrics();
  // Face stays unset when the sized face has no face of its own.
  if (sized.Face() != nullptr) result.Face = FaceFor(*sized.Face());
  return result;
}

const TCairoText& TCairoFonts::Layout(const TFont& font, std::string_view text, double x, double baseline,
                                      double width) {
  FText.Glyphs.clear();
  FText.Runs.clear();
  const TSizedFace& sized = TGlyphCache::Instance().Face(font);
  // The runs and glyphs are cleared first, so empty text or a missing face returns an empty
  // layout.
  if (sized.Face() == nullptr || text.empty()) return FText;
  const std::string utf8 = ValidUtf8(text);
  double pen = x;
  // Runs of characters drawn by one face, each shaped by that face and placed after the last.
  for (std::size_t start = 0; start < utf8.size();) {
    const TFontFace* face = sized.FaceFor(DecodeUtf8At(utf8, start).Char);
    std::size_t end = DecodeUtf8At(utf8, start).Next;
    while (end < utf8.size()) {
      const TDecodedChar next = DecodeUtf8At(utf8, end);
      if (sized.FaceFor(next.Char) != face) break;
      end = next.Next;
    }
    cairo_scaled_font_t* scaled = ScaledFor(*face, sized.Metrics().EmPixels);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // A run that fails to shape is left out, and the pen does not advance past it.
    if (cairo_scaled_font_text_to_glyphs(scaled, pen, baseline, utf8.data() + start, static_cast<int>(end - start),
                                         &glyphs, &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
      cairo_text_extents_t extents;
      cairo_scaled_font_glyph_extents(scaled, glyphs, count, &extents);
      FText.Runs.push_back({FaceFor(*face), FText.Glyphs.size(), static_cast<std::size_t>(count)});
      FText.Glyphs.insert(FText.Glyphs.end(), glyphs, glyphs + count);
      pen += extents.x_advance;
      cairo_glyph_free(glyphs);
    }
    start = end;
  }
  const double natural = pen - x;
  // For example, a natural width of 50 with a width of 100 gives a stretch of 2, so a glyph at x +
  // 10 moves to x + 20. A zero natural width keeps a stretch of 1.
  const double stretch = natural > 0 ? width / natural : 1;
  for (cairo_glyph_t& glyph : FText.Glyphs) glyph.x = x + (glyph.x - x) * stretch;
  return FText;
}

}  // namespace zevo
