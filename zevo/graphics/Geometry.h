#pragma once
// Integer pixel points and rectangles.  A rectangle covers Left..Right-1 and Top..Bottom-1.
#include "zevo/Export.h"

namespace zevo {

// A pixel position: X grows to the right, Y downwards.
struct ZEVO_EXPORT TPoint {
  int X = 0;  // column, in pixels (canvas units) from the left edge
  int Y = 0;  // row, in pixels (canvas units) from the top edge
  // Both coordinates equal.
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle of pixels, its right and bottom edges excluded; Right <= Left or Bottom <= Top is empty.
struct ZEVO_EXPORT TRect {
  int Left = 0;    // first column inside
  int Top = 0;     // first row inside
  int Right = 0;   // first column past the right edge
  int Bottom = 0;  // first row past the bottom edge
  // Columns covered, Right - Left; negative when the corners are the wrong way round.
  int Width() const { return Right - Left; }
  // Rows covered, Bottom - Top; negative when the corners are the wrong way round.
  int Height() const { return Bottom - Top; }
  // True when the rectangle covers no pixel (no column or no row).
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // True when the pixel p lies inside: Left <= X < Right and Top <= Y < Bottom.
  bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  // All four edges equal (two empty rectangles of different corners differ).
  friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace zevo
