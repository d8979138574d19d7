/*
 * TRasterSpans paints the spans of the rasterisers into a bitmap, limited to its clip rectangle.
 * Without collection the paint mode is copy, and spans go straight to the pixels. With FCollect
 * set (xor, not, or copy below full opacity), spans are gathered, and Finish merges each row so
 * that every pixel is painted once, with the ink of highest value among the spans covering it.
 * Painting an overlap twice would xor it back or blend it twice.
 */
#include "zevo/graphics/detail/RasterSpans.h"

#include <algorithm>
#include <cstring>

#include "zevo/graphics/Bitmap.h"

namespace zevo {

namespace {

// Long runs grow by copying what is already filled: the library's block copy is much faster than a
// pixel loop at the optimisation level we build with.
void FillPixels(std::uint32_t* first, int count, std::uint32_t value) {
  // The run is built by doubling: for 100 pixels, 16 are filled, then 16, 32 and 36 are copied.
  constexpr int Seed = 16;
  const int seeded = std::min(count, Seed);
  std::fill(first, first + seeded, value);
  for (int done = seeded; done < count;) {
    // A chunk never exceeds what is already done, so source and destination never overlap, as
    // memcpy requires.
    const int chunk = std::min(done, count - done);
    std::memcpy(first + done, first, sizeof(std::uint32_t) * static_cast<std::size_t>(chunk));
    done += chunk;
  }
}

// Each channel (ink x a + pixel x (255 - a) + 127) / 255: the nearest whole value, halves cannot occur.
std::uint32_t Blend(std::uint32_t ink, std::uint32_t pixel, std::uint32_t a) {
  // The result is always opaque; only the three colour channels are mixed.
  std::uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    // Example: ink 255, pixel 0, a 128 gives (32640 + 127) / 255 = 128.
    const std::uint32_t mixed = ((ink >> shift & 0xFF) * a + (pixel >> shift & 0xFF) * (255 - a) + 127) / 255;
    out |= mixed << shift;
  }
  return out;
}

}  // namespace

TRasterSpans::TRasterSpans(TBitmap& target, const TRect& clip, TPenMode mode, std::uint32_t penRgb,
                           std::uint32_t brushRgb)
    : FTarget(target),
      FClip(clip.IsEmpty() ? TRect{} : clip),
      FRow0(target.ScanLine(0)),
      FStride(target.Width()),
      FPenPixel(0xFF000000u | (penRgb & 0xFFFFFF)),
      FBrushPixel(0xFF000000u | (brushRgb & 0xFFFFFF)),
      FMode(mode),
      FCollect(mode != TPenMode::pmCopy),
      FPenRgb(penRgb & 0xFFFFFF),
      FBrushRgb(brushRgb & 0xFFFFFF) {}

TRasterSpans::TRasterSpans(TBitmap& target, const TRect& clip, std::uint32_t penRgb, std::uint32_t brushRgb,
                           std::uint8_t opacity)
    : TRasterSpans(target, clip, TPenMode::pmCopy, penRgb, brushRgb) {
  FOpacity = opacity;
  // Any opacity below 255 makes copy mode collect, so overlapping spans are blended only once.
  FCollect = opacity != 255;
}

void TRasterSpans::AddRows(std::int64_t y1, std::int64_t y2, std::int64_t x1, std::int64_t x2, TInk ink) {
  const std::int64_t top = std::max<std::int64_t>(y1, FClip.Top);
  const std::int64_t bottom = std::min<std::int64_t>(y2, FClip.Bottom);
  if (top >= bottom) return;
  if (FCollect) {
    for (std::int64_t y = top; y < bottom; ++y) Add(y, x1, x2, ink);
    return;
  }
  const int left = static_cast<int>(std::max<std::int64_t>(x1, FClip.Left));
  const int right = static_cast<int>(std::min<std::int64_t>(x2, FClip.Right));
  if (left >= right) return;
  // Narrow spans go through Add one row at a time. Wider ones paint the top row once and copy its
  // pixels to each row below.
  if (right - left <= NarrowSpan) {
    for (auto y = static_cast<int>(top); y < bottom; ++y) Add(y, left, right, ink);
    return;
  }
  Paint(static_cast<int>(top), left, right, ink);
  const std::uint32_t* first = FTarget.ScanLine(static_cast<int>(top)) + left;
  const auto bytes = sizeof(std::uint32_t) * static_cast<std::size_t>(right - left);
  for (auto y = static_cast<int>(top) + 1; y < bottom; ++y) std::memcpy(FTarget.ScanLine(y) + left, first, bytes);
}

void TRasterSpans::Paint(int y, int x1, int x2, TInk ink) {
  const std::uint32_t rgb = ink == TInk::Pen ? FPenRgb : FBrushRgb;
  std::uint32_t* row = FTarget.ScanLine(y);
  switch (FMode) {
    case TPenMode::pmCopy:
      if (FOpacity == 255)
        FillPixels(row + x1, x2 - x1, 0xFF000000u | rgb);
      else
        for (int x = x1; x < x2; ++x) row[x] = Blend(rgb, row[x], FOpacity);
      break;
    case TPenMode::pmXor:
      // Only the colour bits are flipped, and alpha stays opaque, so painting a pixel twice would
      // undo it.
      for (int x = x1; x < x2; ++x) row[x] = 0xFF000000u | ((row[x] ^ rgb) & 0xFFFFFF);
      break;
    case TPenMode::pmNot:
      for (int x = x1; x < x2; ++x) row[x] = 0xFF000000u | (~row[x] & 0xFFFFFF);
      break;
  }
}

void TRasterSpans::Finish() {
  if (FSpans.empty()) return;
  // The order within a row does not matter, because the coverage keeps the maximum ink.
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
        c = std::max(c, static_cast<std::uint8_t>(last->Ink));
      }
    }
    // Paint maximal runs of one ink, clearing the row buffer for the next row as we go.
    int x = lo;
    while (x < hi) {
      const std::uint8_t ink = cover[static_cast<std::size_t>(x - FClip.Left)];
      int end = x + 1;
      while (end < hi && cover[static_cast<std::size_t>(end - FClip.Left)] == ink) ++end;
      if (ink != 0) Paint(y, x, end, static_cast<TInk>(ink));
      // Only lo..hi was written, so clearing those columns leaves the whole buffer zero for the
      // next row without refilling the full width.
      std::fill(cover.begin() + (x - FClip.Left), cover.begin() + (end - FClip.Left), 0);
      x = end;
    }
    first = last;
  }
  FSpans.clear();
}

}  // namespace zevo
