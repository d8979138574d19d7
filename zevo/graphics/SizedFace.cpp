#include "zevo/graphics/SizedFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "zevo/graphics/Font.h"
#include "zevo/graphics/FontFace.h"

namespace zevo {

namespace {
// Glyph bitmaps are kept up to this character height; larger text is rasterised on each use.
constexpr int kMaxCachedEmPixels = 256;

// The advance of every character of the box model, in hundredths of the character height.
constexpr int kBoxAdvance = 60;

int CeilDiv(std::int64_t numerator, std::int64_t denominator) {
  return static_cast<int>((numerator + denominator - 1) / denominator);
}
int RoundDiv(std::int64_t numerator, std::int64_t denominator) {
  return static_cast<int>((2 * numerator + (numerator < 0 ? -denominator : denominator)) / (2 * denominator));
}

// Vertical design of a face in its own units; descent counts downwards, line positions are centres
// above the baseline.
struct TFaceUnits {
  std::int64_t UnitsPerEm;
  std::int64_t Ascent;
  std::int64_t Descent;
  std::int64_t LineThickness;
  std::int64_t UnderlineCentre;
  std::int64_t StrikeOutCentre;
};

constexpr TFaceUnits kBoxUnits = {100, 93, 24, 7, -10, 27};

TFaceUnits UnitsOf(FT_Face f) {
  const std::int64_t unitsPerEm = f->units_per_EM;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
  return {unitsPerEm,
          f->ascender,
          -static_cast<std::int64_t>(f->descender),
          f->underline_thickness > 0 ? f->underline_thickness : unitsPerEm / 14,
          f->underline_position,
          os2 && os2->yStrikeoutPosition > 0 ? os2->yStrikeoutPosition : unitsPerEm * 27 / 100};
}

// The cell of a font height (< 0 character height, > 0 cell height, 0 the default font's).
TCellMetrics CellLayout(int height, const TFaceUnits& u) {
  if (height == 0) height = TFont().Height();
  TCellMetrics m;
  const std::int64_t body = u.Ascent + u.Descent;
  const std::int64_t requested =
      std::min<std::int64_t>(std::llabs(static_cast<std::int64_t>(height)), 4 * TSizedFace::kMaxEmPixels);
  if (height < 0) {
    m.EmPixels = static_cast<int>(std::min<std::int64_t>(requested, TSizedFace::kMaxEmPixels));
    m.Cell = CeilDiv(m.EmPixels * body, u.UnitsPerEm);
  } else {
    m.EmPixels = std::clamp(RoundDiv(requested * u.UnitsPerEm, body), 1, TSizedFace::kMaxEmPixels);
    m.Cell = std::min(static_cast<int>(requested), CeilDiv(m.EmPixels * body, u.UnitsPerEm));
  }
  m.Baseline = std::max(0, m.Cell - CeilDiv(m.EmPixels * u.Descent, u.UnitsPerEm));
  m.LineThickness = std::max(1, RoundDiv(m.EmPixels * u.LineThickness, u.UnitsPerEm));
  // Lines stay inside the cell.
  const auto lineTop = [&m, &u](std::int64_t centre) {
    const int top = m.Baseline - RoundDiv(m.EmPixels * centre, u.UnitsPerEm) - m.LineThickness / 2;
    return std::clamp(top, 0, std::max(0, m.Cell - m.LineThickness));
  };
  m.UnderlineTop = lineTop(u.UnderlineCentre);
  m.StrikeOutTop = lineTop(u.StrikeOutCentre);
  return m;
}
}  // namespace

TSizedFace::TSizedFace(TFontFace* face, int height, TFallback fallback)
    : FFace(face),
      FFallback(std::move(fallback)),
      FMetrics(CellLayout(height, face ? UnitsOf(face->Face()) : kBoxUnits)) {}

int TSizedFace::NewAdvance(char32_t c) {
  if (c < kDirect) {
    FHasAdvance[c] = true;
    FAdvance[c] = LoadAdvance(c);
    return FAdvance[c];
  }
  TWideChar& wide = Wide(c);
  if (!wide.HasAdvance) {
    wide.HasAdvance = true;
    wide.Advance = LoadAdvance(c);
  }
  return wide.Advance;
}

int TSizedFace::LoadAdvance(char32_t c) {
  if (!FFace) return RoundDiv(static_cast<std::int64_t>(FMetrics.EmPixels) * kBoxAdvance, 100);
  const TLoadedGlyph loaded = LoadGlyph(c);
  return loaded.Slot ? static_cast<int>((loaded.Slot->advance.x + 32) >> 6) : 0;
}

TSizedFace::TWideChar& TSizedFace::Wide(char32_t c) {
  // Text in many scripts would otherwise grow the map without end; it starts afresh instead.
  if (FWide.size() >= kMaxWideChars && !FWide.contains(c)) FWide.clear();
  return FWide[c];
}

// Loads a character's outline at this size into its face's slot, emboldened when bold is imitated.  A
// character the face lacks comes from a fallback face where one has it; control characters keep the
// face's own answer.
TSizedFace::TLoadedGlyph TSizedFace::LoadGlyph(char32_t c) {
  const TFontFace* face = FaceFor(c);
  const FT_UInt index = FT_Get_Char_Index(face->Face(), c);
  const FT_Face f = face->Face();
  if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(FMetrics.EmPixels)) != 0 ||
      FT_Load_Glyph(f, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
    return {};
  if (face->EmboldenGlyphs()) FT_GlyphSlot_Embolden(f->glyph);
  return {f->glyph, face};
}

const TFontFace* TSizedFace::FaceFor(char32_t c) const {
  if (!FFace) return nullptr;
  const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
  if (control || !FFallback || FT_Get_Char_Index(FFace->Face(), c) != 0) return FFace;
  const TFontFace* other = FFallback(c);
  return other ? other : FFace;
}

const TGlyph* TSizedFace::NewGlyph(char32_t c) {
  if (!FFace) return nullptr;
  if (FMetrics.EmPixels > kMaxCachedEmPixels) return Rasterise(c, FScratch) ? &FScratch : nullptr;
  std::unique_ptr<TGlyph>& slot = GlyphSlot(c);
  if (!slot) {
    slot = std::make_unique<TGlyph>();
    if (!Rasterise(c, *slot)) *slot = TGlyph{};
  }
  return slot->Coverage.empty() ? nullptr : slot.get();
}

std::unique_ptr<TGlyph>& TSizedFace::GlyphSlot(char32_t c) {
  if (c >= kDirect) return Wide(c).Glyph;
  if (FGlyphs.empty()) FGlyphs.resize(kDirect);
  return FGlyphs[c];
}

bool TSizedFace::Rasterise(char32_t c, TGlyph& glyph) {
  const TLoadedGlyph loaded = LoadGlyph(c);
  const FT_GlyphSlot slot = loaded.Slot;
  if (!slot) return false;
  if (loaded.Face->ShearGlyphs()) FT_GlyphSlot_Oblique(slot);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return false;
  glyph.Left = slot->bitmap_left;
  glyph.Top = slot->bitmap_top;
  glyph.Width = static_cast<int>(bitmap.width);
  glyph.Rows = static_cast<int>(bitmap.rows);
  glyph.Coverage.resize(static_cast<std::size_t>(glyph.Width) * glyph.Rows);
  const int levels = std::max(1, bitmap.num_grays - 1);
  for (int row = 0; row < glyph.Rows; ++row) {
    const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    if (bitmap.pitch < 0) source = bitmap.buffer + static_cast<std::ptrdiff_t>(glyph.Rows - 1 - row) * -bitmap.pitch;
    for (int x = 0; x < glyph.Width; ++x)
      glyph.Coverage[static_cast<std::size_t>(row) * glyph.Width + x] = static_cast<std::uint8_t>(source[x] * 255 / levels);
  }
  return true;
}

}  // namespace zevo
