#pragma once
// Bitmaps as text for readable pixel expectations: one character per pixel, rows joined by '\n'.
#include <initializer_list>
#include <string>
#include <utility>

#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/Geometry.h"

namespace zevo::testing {

// '.' is white and '#' black unless the legend says otherwise; colours not in the legend show as '?'.
// The region form shows pixels outside the bitmap as ' '.
inline std::string PixelArt(const TBitmap& bitmap, const TRect& region,
                            std::initializer_list<std::pair<TColor, char>> legend = {}) {
  std::string text;
  for (int y = region.Top; y < region.Bottom; ++y) {
    if (y > region.Top) text += '\n';
    for (int x = region.Left; x < region.Right; ++x) {
      const TColor c = bitmap.PixelColor(x, y);
      char ch = c == clWhite ? '.' : c == clBlack ? '#' : c == clNone ? ' ' : '?';
      for (const auto& [color, mark] : legend)
        if (color == c) ch = mark;
      text += ch;
    }
  }
  return text;
}

inline std::string PixelArt(const TBitmap& bitmap, std::initializer_list<std::pair<TColor, char>> legend = {}) {
  return PixelArt(bitmap, {0, 0, bitmap.Width(), bitmap.Height()}, legend);
}

// The expected picture, one string per row.
inline std::string Art(std::initializer_list<std::string> rows) {
  std::string text;
  bool first = true;
  for (const std::string& row : rows) {
    if (!first) text += '\n';
    text += row;
    first = false;
  }
  return text;
}

}  // namespace zevo::testing
