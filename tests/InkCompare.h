#pragma once
// Smooth pictures cannot be pinned pixel by pixel; they are held against the exact picture of the same
// drawing instead.  Ink is how far a pixel lies from the white background (the largest channel
// difference, 0..255); a canvas pixel of a smooth picture has the mean ink of its device pixels.
// Two promises:
// - every exact ink pixel has smooth ink within one pixel, at least half as strong (or FaintInk / 2 for
//   stronger ink: antialiasing spreads a line over two pixels);
// - no strong smooth ink (at least StrongInk) lies further than one pixel from exact ink.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "zevo/graphics/Bitmap.h"

namespace zevo::testing {

inline constexpr int FaintInk = 32;
inline constexpr int StrongInk = 128;

inline int InkOf(TColor color) {
  if (color == clNone) return 0;
  const int r = color & 0xFF, g = color >> 8 & 0xFF, b = color >> 16 & 0xFF;
  return 255 - std::min({r, g, b});
}

// The mean ink of the device pixels of canvas pixel (x, y); 0 outside.
inline int InkAt(const TBitmap& bitmap, int x, int y) {
  if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height()) return 0;
  const double s = bitmap.Scale();
  const int left = static_cast<int>(x * s), right = std::min(bitmap.PixelWidth(), std::max(left + 1, static_cast<int>(std::ceil((x + 1) * s))));
  const int top = static_cast<int>(y * s), bottom = std::min(bitmap.PixelHeight(), std::max(top + 1, static_cast<int>(std::ceil((y + 1) * s))));
  int ink = 0;
  for (int py = top; py < bottom; ++py)
    for (int px = left; px < right; ++px) {
      const std::uint32_t p = bitmap.ScanLine(py)[px];
      ink += 255 - static_cast<int>(std::min({p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF}));
    }
  return ink / ((bottom - top) * (right - left));
}

struct TInkComparison {
  int ExactInk = 0;   // exact pixels with ink
  int Unmatched = 0;  // exact ink without smooth ink near it
  int Stray = 0;      // strong smooth ink far from exact ink
  std::string First;  // where the first problem lies
};

inline TInkComparison CompareInk(const TBitmap& exact, const TBitmap& smooth) {
  TInkComparison result;
  const auto nearInk = [](const TBitmap& bitmap, int x, int y, int threshold) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (InkAt(bitmap, x + dx, y + dy) >= threshold) return true;
    return false;
  };
  for (int y = 0; y < exact.Height(); ++y)
    for (int x = 0; x < exact.Width(); ++x) {
      const int exactInk = InkAt(exact, x, y);
      result.ExactInk += exactInk > 0 ? 1 : 0;
      if (exactInk > 0 && !nearInk(smooth, x, y, std::max(1, std::min(FaintInk, exactInk) / 2))) {
        if (result.First.empty()) result.First = "no smooth ink near exact ink at " + std::to_string(x) + "," + std::to_string(y);
        ++result.Unmatched;
      }
      if (InkAt(smooth, x, y) >= StrongInk && !nearInk(exact, x, y, 1)) {
        if (result.First.empty()) result.First = "smooth ink far from exact ink at " + std::to_string(x) + "," + std::to_string(y);
        ++result.Stray;
      }
    }
  return result;
}

}  // namespace zevo::testing
