#pragma once
// Bitmaps as text for readable pixel expectations: one character per pixel, rows joined by '\n'.
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/Bitmap.h"

namespace zevo::testing {

// '.' is white and '#' black unless the legend says otherwise; colours not in the legend show as '?'.
inline std::string PixelArt(const TBitmap& bitmap, std::initializer_list<std::pair<TColor, char>> legend = {}) {
  std::string text;
  for (int y = 0; y < bitmap.Height(); ++y) {
    if (y > 0) text += '\n';
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor c = bitmap.PixelColor(x, y);
      char ch = c == clWhite ? '.' : c == clBlack ? '#' : '?';
      for (const auto& [color, mark] : legend)
        if (color == c) ch = mark;
      text += ch;
    }
  }
  return text;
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
