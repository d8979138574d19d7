#pragma once
// A monochrome 32 x 32 mouse cursor: each pixel is transparent, black or white, with a hot spot.
// Rows are 32-bit words, bit x standing for column x.
#include <array>
#include <cstdint>
#include <string>

#include "zevo/Export.h"

namespace zevo {

// The picture of a cursor the program draws itself; register it with Cursors() to use it.
struct ZEVO_EXPORT TCursorImage {
  static constexpr int Size = 32;  // width and height in pixels

  std::string Name;  // the name TCursorList::IdOf finds it by (compared exactly)
  int HotX = 0;      // the column of the hot spot, the pixel that points
  int HotY = 0;      // the row of the hot spot
  std::array<std::uint32_t, Size> Mask{};   // set: the pixel is drawn
  std::array<std::uint32_t, Size> Black{};  // set: a drawn pixel is black, clear: white

  // Whether pixel (x, y) is drawn; false outside the image.
  bool Opaque(int x, int y) const { return Inside(x, y) && ((Mask[Row(y)] >> x) & 1U) != 0; }
  // Whether pixel (x, y) is drawn black; false for white, transparent and outside pixels.
  bool IsBlack(int x, int y) const { return Opaque(x, y) && ((Black[Row(y)] >> x) & 1U) != 0; }
  // Draws pixel (x, y) black or white; a pixel outside the image is ignored.
  void SetPixel(int x, int y, bool black) {
    if (!Inside(x, y)) return;
    Mask[Row(y)] |= std::uint32_t{1} << x;
    if (black)
      Black[Row(y)] |= std::uint32_t{1} << x;
    else
      Black[Row(y)] &= ~(std::uint32_t{1} << x);
  }

 private:
  static bool Inside(int x, int y) { return x >= 0 && x < Size && y >= 0 && y < Size; }
  static std::size_t Row(int y) { return static_cast<std::size_t>(y); }
};

}  // namespace zevo
