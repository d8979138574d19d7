#pragma once
// A face at one pixel size and style: cell metrics, advances and rasterised glyphs, cached per byte.
// Without a face it measures with a fixed box model and has no glyphs, so text never fails.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "zevo/platform/Utf8.h"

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
  // `height` as the font has it: < 0 the character height, > 0 the cell height, 0 the default.
  TSizedFace(TFontFace* face, int height);

  const TCellMetrics& Metrics() const { return FMetrics; }
  int Advance(std::uint8_t byte);
  // The glyph of a byte of the system's code page; nullptr when there is nothing to draw.  Valid
  // until the next call.
  const TGlyph* Glyph(std::uint8_t byte);

  // Character heights beyond this are clamped, so a wild size cannot exhaust memory.
  static constexpr int kMaxEmPixels = 2000;

 private:
  FT_GlyphSlotRec_* LoadGlyph(std::uint8_t byte);
  bool Rasterise(std::uint8_t byte, TGlyph& glyph);

  TFontFace* FFace;  // owned by the glyph cache; nullptr for the box model
  TCellMetrics FMetrics;
  std::array<int, 256> FAdvance{};
  std::array<bool, 256> FHasAdvance{};
  std::vector<std::unique_ptr<TGlyph>> FGlyphs;  // 256 slots once the first glyph is asked for
  TGlyph FScratch;                               // for sizes too large to keep
};

}  // namespace zevo
