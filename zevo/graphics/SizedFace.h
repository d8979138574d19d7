#pragma once
// A face at one pixel size and style: cell metrics, advances and rasterised glyphs, cached per
// character.  Without a face it measures with a fixed box model and has no glyphs, so text never fails.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "zevo/persistence/Utf8.h"

struct FT_GlyphSlotRec_;

namespace zevo {

class TFontFace;

// One rasterised character: 8-bit coverage rows placed relative to the pen on the baseline.
struct TGlyph {
  int Left = 0;  // from the pen position to the first column
  int Top = 0;   // from the baseline up to the first row
  int Width = 0;
  int Rows = 0;
  std::vector<std::uint8_t> Coverage;  // Width * Rows values, row by row
};

// Vertical layout of a text cell, in pixels from its top.
struct TCellMetrics {
  int EmPixels = 0;       // character height the glyphs are rasterised at
  int Cell = 0;           // ascent + descent
  int Baseline = 0;       // from the cell top
  int UnderlineTop = 0;   // first row of the underline
  int StrikeOutTop = 0;   // first row of the strike-out line
  int LineThickness = 1;  // of both lines
};

class TSizedFace {
 public:
  // Another face, in the same style, for a character `face` lacks; nullptr when none has it.
  using TFallback = std::function<const TFontFace*(char32_t)>;

  // `height` as the font has it: < 0 the character height, > 0 the cell height, 0 the default.
  TSizedFace(TFontFace* face, int height, TFallback fallback = {});

  const TCellMetrics& Metrics() const { return FMetrics; }
  // The face the glyphs come from; nullptr for the box model.
  const TFontFace* Face() const { return FFace; }
  // The face that draws `c`: this one, or a fallback where this one lacks the character (control
  // characters keep this face); nullptr for the box model.
  const TFontFace* FaceFor(char32_t c) const;
  // Inline for characters met before below kDirect, the lookups of nearly every character drawn.
  int Advance(char32_t c) { return c < kDirect && FHasAdvance[c] ? FAdvance[c] : NewAdvance(c); }
  // The glyph of a character; nullptr when there is nothing to draw.  Valid until the next call.
  const TGlyph* Glyph(char32_t c) {
    if (c < FGlyphs.size() && FGlyphs[c]) return FGlyphs[c]->Coverage.empty() ? nullptr : FGlyphs[c].get();
    return NewGlyph(c);
  }

  // Character heights beyond this are clamped, so a wild size cannot exhaust memory.
  static constexpr int kMaxEmPixels = 2000;

 private:
  // Characters below this are kept in plain arrays, the others in a map: text is mostly ASCII.
  static constexpr char32_t kDirect = 256;
  struct TWideChar {
    int Advance = 0;
    bool HasAdvance = false;
    std::unique_ptr<TGlyph> Glyph;
  };

  // Beyond this many other characters the map starts afresh.
  static constexpr std::size_t kMaxWideChars = 4096;
  // A loaded outline and the face it came from (the fallback's for a missing character).
  struct TLoadedGlyph {
    FT_GlyphSlotRec_* Slot = nullptr;
    const TFontFace* Face = nullptr;
  };

  // The paths beside the inline ones: characters not met yet, and those at or above kDirect.
  int NewAdvance(char32_t c);
  const TGlyph* NewGlyph(char32_t c);
  int LoadAdvance(char32_t c);
  TWideChar& Wide(char32_t c);
  std::unique_ptr<TGlyph>& GlyphSlot(char32_t c);
  TLoadedGlyph LoadGlyph(char32_t c);
  bool Rasterise(char32_t c, TGlyph& glyph);

  TFontFace* FFace;  // owned by the glyph cache; nullptr for the box model
  TFallback FFallback;
  TCellMetrics FMetrics;
  std::array<int, kDirect> FAdvance{};
  std::array<bool, kDirect> FHasAdvance{};
  std::vector<std::unique_ptr<TGlyph>> FGlyphs;  // kDirect slots once the first glyph is asked for
  std::unordered_map<char32_t, TWideChar> FWide;
  TGlyph FScratch;  // for sizes too large to keep
};

}  // namespace zevo
