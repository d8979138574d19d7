#include "zevo/support/ColorLevels.h"

#include <cstdint>

#include "zevo/support/NumericHelpers.h"

namespace zevo {

int GrayLevel(int red, int green, int blue) {
  // Extended precision: which way values near a half round depends on it.
  return RoundToInt(0.3L * red + 0.59L * green + 0.11L * blue);
}

int ColorGrayLevel(TColor color) {
  const auto bits = static_cast<std::uint32_t>(color);
  return GrayLevel(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                   static_cast<int>((bits >> 16) & 0xFF));
}

TColor ContrastColor(TColor color) { return ColorGrayLevel(color) >= 140 ? clBlack : clWhite; }

}  // namespace zevo
