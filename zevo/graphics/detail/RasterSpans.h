#pragma once
// The one place where the canvas's primitives meet the pixels.  A primitive hands over horizontal
// spans marked as pen or brush; copy mode paints them at once, the combining modes (XOR, NOT) and
// blending collect them first so that every pixel a primitive touches changes exactly once, with the
// pen winning over the brush where both cover it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "zevo/Export.h"
#include "zevo/graphics/Geometry.h"
#include "zevo/graphics/Pen.h"

namespace zevo {

class TBitmap;

enum class TInk : std::uint8_t { Brush = 1, Pen = 2 };

class ZEVO_EXPORT TRasterSpans {
 public:
  // `clip` must lie inside the target.
  TRasterSpans(TBitmap& target, const TRect& clip, TPenMode mode, std::uint32_t penRgb, std::uint32_t brushRgb);
  // Copy mode blending what it paints over the pixels: each channel becomes
  // (ink x opacity + pixel x (255 - opacity) + 127) / 255, the nearest whole value (an opacity of 255
  // paints as copy mode does).
  TRasterSpans(TBitmap& target, const TRect& clip, std::uint32_t penRgb, std::uint32_t brushRgb, std::uint8_t opacity);
  TRasterSpans(const TRasterSpans&) = delete;
  TRasterSpans& operator=(const TRasterSpans&) = delete;

  const TRect& Clip() const { return FClip; }

  // Covers x1..x2-1 on row y; anything outside the clip rectangle is dropped.  Inline: lines hand
  // over one pixel at a time.
  void Add(std::int64_t y, std::int64_t x1, std::int64_t x2, TInk ink) {
    if (y < FClip.Top || y >= FClip.Bottom) return;
    const int left = static_cast<int>(x1 > FClip.Left ? x1 : FClip.Left);
    const int right = static_cast<int>(x2 < FClip.Right ? x2 : FClip.Right);
    if (left >= right) return;
    if (FCollect) {
      FSpans.push_back({static_cast<int>(y), left, right, ink});
    } else if (right - left <= NarrowSpan) {
      std::uint32_t* const row = FRow0 + static_cast<std::ptrdiff_t>(y) * FStride;
      const std::uint32_t pixel = ink == TInk::Pen ? FPenPixel : FBrushPixel;
      for (int x = left; x < right; ++x) row[x] = pixel;
    } else {
      Paint(static_cast<int>(y), left, right, ink);
    }
  }

  // Covers x1..x2-1 on every row y1..y2-1, with the pixels of Add row by row; copy mode paints the
  // first row and copies it down, which is what fills of whole areas spend their time on.
  void AddRows(std::int64_t y1, std::int64_t y2, std::int64_t x1, std::int64_t x2, TInk ink);

  // Covers rows y1..y2-1 of column x, clipped like Add.
  void AddColumn(std::int64_t x, std::int64_t y1, std::int64_t y2, TInk ink) {
    if (x < FClip.Left || x >= FClip.Right) return;
    const std::int64_t top = y1 > FClip.Top ? y1 : FClip.Top;
    const std::int64_t bottom = y2 < FClip.Bottom ? y2 : FClip.Bottom;
    if (FCollect) {
      for (std::int64_t y = top; y < bottom; ++y)
        FSpans.push_back({static_cast<int>(y), static_cast<int>(x), static_cast<int>(x) + 1, ink});
      return;
    }
    const std::uint32_t pixel = ink == TInk::Pen ? FPenPixel : FBrushPixel;
    for (std::int64_t y = top; y < bottom; ++y) FRow0[y * FStride + x] = pixel;
  }

  // Applies what was collected; copy mode has nothing left to do.
  void Finish();

 private:
  struct TSpan {
    int Y;
    int X1;
    int X2;
    TInk Ink;
  };
  // Lines and wide pens hand over spans of a few pixels, cheapest stored one by one in place.
  static constexpr int NarrowSpan = 8;
  void Paint(int y, int x1, int x2, TInk ink);

  TBitmap& FTarget;
  TRect FClip;
  std::uint32_t* FRow0;  // the target's first row and the distance between rows, for single pixels
  std::ptrdiff_t FStride;
  std::uint32_t FPenPixel;
  std::uint32_t FBrushPixel;
  TPenMode FMode;
  std::uint8_t FOpacity = 255;
  bool FCollect;  // spans are collected for Finish rather than painted as they come
  std::uint32_t FPenRgb;
  std::uint32_t FBrushRgb;
  std::vector<TSpan> FSpans;
};

}  // namespace zevo
