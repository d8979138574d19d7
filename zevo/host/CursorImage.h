#pragma once
// A monochrome 32 x 32 mouse cursor: each pixel is transparent, black or white, with a hot spot.
// Rows are 32-bit words, bit x standing for column x.
#include <array>
#include <cstdint>
#include <string>

#include "zevo/Export.h"

namespace zevo {

struct ZEVO_EXPORT TCursorImage {
  static constexpr int Size = 32;

  std::string Name;
  int HotX = 0;
  int HotY = 0;
  std::array<std::uint32_t, Size> Mask{};   // set: the pixel is drawn
  std::array<std::uint32_t, Size> Black{};  // set: a drawn pixel is black, clear: white

  bool Opaque(int x, int y) const { return Inside(x, y) && ((Mask[Row(y)] >> x) & 1U) != 0; }
  bool IsBlack(int x, int y) const { return Opaque(x, y) && ((Black[Row(y)] >> x) & 1U) != 0; }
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
