#include "zevo/graphics/FontEngine.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/CoverageBlend.h"
#include "zevo/graphics/GlyphCache.h"
#include "zevo/persistence/Utf8.h"

namespace zevo {

namespace {
int TextAdvance(TSizedFace& face, std::string_view text) {
  std::int64_t width = 0;
  ForEachChar(text, [&](char32_t c) { width += face.Advance(c); });
  return static_cast<int>(std::min<std::int64_t>(width, INT_MAX));
}

TRect Intersect(const TRect& a, const TRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

// Text is mostly drawn in one colour over one colour (a chart's labels over its background).  The
// blends of that pair are remembered per coverage, across texts, which turns most glyph pixels into a
// table lookup.  One per thread, so that bitmaps may be drawn on in several threads.
class TMemoBlender {
 public:
  // A text in `rgb` begins over `under`, the colour most of its pixels are expected to have.
  void Start(unsigned rgb, std::uint32_t under) {
    rgb &= 0xFFFFFFu;
    if (rgb == FRgb && under == FUnder) return;
    FRgb = rgb;
    FUnder = under;
    FBlend = TCoverageBlender(rgb);
    FOverUnder.fill(0);
  }

  std::uint32_t Under() const { return FUnder; }
  const TCoverageBlender& Blend() const { return FBlend; }

  // Blend(Under(), coverage).
  std::uint32_t OverUnder(std::uint8_t coverage) {
    // A blend always sets the alpha byte, so 0 marks a coverage not met yet.
    std::uint32_t& known = FOverUnder[coverage];
    if (known == 0) known = FBlend(FUnder, coverage);
    return known;
  }

 private:
  unsigned FRgb = 0;
  std::uint32_t FUnder = 0;
  TCoverageBlender FBlend{0};
  std::array<std::uint32_t, 256> FOverUnder{};
};

void DrawGlyph(TBitmap& target, const TRect& clip, std::int64_t left, std::int64_t top, const TGlyph& glyph,
               TMemoBlender& blend) {
  const std::int64_t rowFrom = std::max<std::int64_t>(0, clip.Top - top);
  const std::int64_t rowTo = std::min<std::int64_t>(glyph.Rows, clip.Bottom - top);
  const std::int64_t columnFrom = std::max<std::int64_t>(0, clip.Left - left);
  const std::int64_t columnTo = std::min<std::int64_t>(glyph.Width, clip.Right - left);
  const std::uint32_t under = blend.Under();
  for (std::int64_t row = rowFrom; row < rowTo; ++row) {
    std::uint32_t* line = target.ScanLine(static_cast<int>(top + row));
    const std::uint8_t* coverage = glyph.Coverage.data() + row * glyph.Width;
    for (std::int64_t column = columnFrom; column < columnTo; ++column)
      if (const std::uint8_t c = coverage[column]) {
        std::uint32_t& pixel = line[left + column];
        pixel = pixel == under ? blend.OverUnder(c) : blend.Blend()(pixel, c);
      }
  }
}

void DrawBar(TBitmap& target, const TRect& clip, std::int64_t left, std::int64_t top, std::int64_t width,
             int thickness, unsigned rgb) {
  const std::uint32_t pixel = 0xFF000000u | (rgb & 0xFFFFFFu);
  const std::int64_t rowTo = std::min<std::int64_t>(top + thickness, clip.Bottom);
  const std::int64_t columnFrom = std::max<std::int64_t>(left, clip.Left);
  const std::int64_t columnTo = std::min<std::int64_t>(left + width, clip.Right);
  for (std::int64_t y = std::max<std::int64_t>(top, clip.Top); y < rowTo; ++y) {
    std::uint32_t* line = target.ScanLine(static_cast<int>(y));
    for (std::int64_t x = columnFrom; x < columnTo; ++x) line[x] = pixel;
  }
}
}  // namespace

TTextExtent MeasureText(const TFont& font, std::string_view text) {
  TSizedFace& face = TGlyphCache::Instance().Face(font);
  return {TextAdvance(face, text), face.Metrics().Cell};
}

std::string FaceFamily(const TFont& font) { return TGlyphCache::Instance().FamilyOf(font); }

int CharacterHeightForCell(const TFont& font) { return TGlyphCache::Instance().Face(font).Metrics().EmPixels; }

void RenderText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font, unsigned rgb,
                std::string_view text) {
  const TRect area = Intersect(clip, {0, 0, target.Width(), target.Height()});
  if (area.IsEmpty() || text.empty()) return;
  TSizedFace& face = TGlyphCache::Instance().Face(font);
  const TCellMetrics& metrics = face.Metrics();
  // 64-bit pen arithmetic: positions far outside the bitmap (clamped chart coordinates, long texts)
  // must not overflow.
  const std::int64_t baseline = static_cast<std::int64_t>(y) + metrics.Baseline;
  // The background is taken from the cell's top left corner (or the visible pixel nearest to it).
  const int cornerX = std::clamp(x, area.Left, area.Right - 1);
  const int cornerY = std::clamp(y, area.Top, area.Bottom - 1);
  static thread_local TMemoBlender blend;
  blend.Start(rgb, target.ScanLine(cornerY)[cornerX]);
  std::int64_t pen = x;
  for (std::size_t pos = 0; pos < text.size();) {
    const TDecodedChar c = DecodeUtf8At(text, pos);
    pos = c.Next;
    // Glyphs may reach a little beyond their advance on either side (italics, negative bearings); a
    // cell's height is the margin.
    if (pen - metrics.Cell >= area.Right) break;
    const int advance = face.Advance(c.Char);
    if (pen + advance + metrics.Cell > area.Left) {
      if (const TGlyph* glyph = face.Glyph(c.Char))
        DrawGlyph(target, area, pen + glyph->Left, baseline - glyph->Top, *glyph, blend);
    }
    pen += advance;
  }
  const std::int64_t width = pen - x;
  if (font.Style() & fsUnderline)
    DrawBar(target, area, x, static_cast<std::int64_t>(y) + metrics.UnderlineTop, width, metrics.LineThickness, rgb);
  if (font.Style() & fsStrikeOut)
    DrawBar(target, area, x, static_cast<std::int64_t>(y) + metrics.StrikeOutTop, width, metrics.LineThickness, rgb);
}

}  // namespace zevo
