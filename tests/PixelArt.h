#pragma once
// Pixel pictures for tests: a region of a bitmap as text rows, one character per pixel, so that an
// expected picture can be written down and a failing comparison shows where the pixels differ.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

namespace zevo {

// Characters of colours: white is '.', black is '#', the legend adds or overrides others; any colour
// not named is '?'.
using TPixelLegend = std::map<TColor, char>;

// The region row by row, every row ending in '\n'; pixels outside the bitmap are ' '.
inline std::string PixelArt(const TBitmap& bitmap, const TRect& region, const TPixelLegend& legend = {}) {
  std::string art;
  for (int y = region.Top; y < region.Bottom; ++y) {
    for (int x = region.Left; x < region.Right; ++x) {
      const TColor color = bitmap.PixelColor(x, y);
      const auto named = legend.find(color);
      if (named != legend.end())
        art += named->second;
      else if (color == clWhite)
        art += '.';
      else if (color == clBlack)
        art += '#';
      else if (color == clNone)
        art += ' ';
      else
        art += '?';
    }
    art += '\n';
  }
  return art;
}

inline std::string PixelArt(const TBitmap& bitmap, const TPixelLegend& legend = {}) {
  return PixelArt(bitmap, {0, 0, bitmap.Width(), bitmap.Height()}, legend);
}

// An expected picture from its rows, in the form PixelArt returns.
inline std::string ArtRows(std::initializer_list<std::string_view> rows) {
  std::string art;
  for (const std::string_view row : rows) {
    art += row;
    art += '\n';
  }
  return art;
}

}  // namespace zevo
