/*
 * Collects horizontal spans clipped to a rectangle and paints them in one pen mode. Copy mode
 * paints each span at once, because overlapping copies are harmless. XOR and NOT spans are only
 * stored, and they reach the bitmap in Finish. Finish merges each row's spans so that every pixel
 * is changed once, and where spans overlap the larger TInk value decides the colour.
 */
#include "platform/RasterSpans.h"

#include <algorithm>

#include "platform/Bitmap.h"

namespace zevo {

TRasterSpans::TRasterSpans(TBitmap& target, const TRect& clip, TPenMode mode, std::uint32_t penRgb,
                           std::uint32_t brushRgb)
    : FTarget(target), FClip(clip.IsEmpty() ? TRect{} : clip), FMode(mode), FPenRgb(penRgb & 0xFFFFFF), FBrushRgb(brushRgb & 0xFFFFFF) {}

void TRasterSpans::Add(std::int64_t y, std::int64_t x1, std::int64_t x2, TInk ink) {
  if (y < FClip.Top || y >= FClip.Bottom) return;
  // The 64-bit ends are clamped to the clip before they are narrowed to int.
  const auto left = static_cast<int>(std::max<std::int64_t>(x1, FClip.Left));
  const auto right = static_cast<int>(std::min<std::int64_t>(x2, FClip.Right));
  if (left >= right) return;
  if (FMode == TPenMode::pmCopy)
    Paint(static_cast<int>(y), left, right, ink);
  else
    FSpans.push_back({static_cast<int>(y), left, right, ink});
}

void TRasterSpans::Paint(int y, int x1, int x2, TInk ink) {
  const std::uint32_t rgb = ink == TInk::Pen ? FPenRgb : FBrushRgb;
  std::uint32_t* row = FTarget.ScanLine(y);
  switch (FMode) {
    case TPenMode::pmCopy:
      std::fill(row + x1, row + x2, 0xFF000000u | rgb);
      break;
    case TPenMode::pmXor:
      for (int x = x1; x < x2; ++x) row[x] = 0xFF000000u | ((row[x] ^ rgb) & 0xFFFFFF);
      break;
    case TPenMode::pmNot:
      for (int x = x1; x < x2; ++x) row[x] = 0xFF000000u | (~row[x] & 0xFFFFFF);
      break;
  }
}

void TRasterSpans::Finish() {
  if (FSpans.empty()) return;
  // Spans are sorted by row only, because their order within a row does not matter once coverage
  // is merged.
  std::sort(FSpans.begin(), FSpans.end(), [](const TSpan& a, const TSpan& b) { return a.Y < b.Y; });
  // One byte per column of the clip: 0 untouched, else the strongest ink seen on the current row.
  std::vector<std::uint8_t> cover(static_cast<std::size_t>(FClip.Width()), 0);
  auto first = FSpans.begin();
  while (first != FSpans.end()) {
    const int y = first->Y;
    auto last = first;
    int lo = first->X1;
    int hi = first->X2;
    for (; last != FSpans.end() && last->Y == y; ++last) {
      lo = std::min(lo, last->X1);
      hi = std::max(hi, last->X2);
      for (int x = last->X1; x < last->X2; ++x) {
        std::uint8_t& c = cover[static_cast<std::size_t>(x - FClip.Left)];
        // Keeps the larger ink value at each column, so overlapping spans invert a pixel only
        // once.
        c = std::max(c, static_cast<std::uint8_t>(last->Ink));
      }
    }
    // Paint maximal runs of one ink, clearing the row buffer for the next row as we go.
    int x = lo;
    while (x < hi) {
      const std::uint8_t ink = cover[static_cast<std::size_t>(x - FClip.Left)];
      int end = x + 1;
      while (end < hi && cover[static_cast<std::size_t>(end - FClip.Left)] == ink) ++end;
      // Zero marks an untouched column, which is skipped.
      if (ink != 0) Paint(y, x, end, static_cast<TInk>(ink));
      // Clearing only the row's [lo, hi) range leaves the buffer all zero for the next row without
      // refilling all of it.
      std::fill(cover.begin() + (x - FClip.Left), cover.begin() + (end - FClip.Left), 0);
      x = end;
    }
    first = last;
  }
  // Emptying the list makes a second Finish do nothing.
  FSpans.clear();
}

}  // namespace zevo
