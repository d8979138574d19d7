#include "zevo/persistence/Color.h"

#include <array>
#include <cstddef>

namespace zevo {

namespace {

// Values of a current light desktop theme, indexed by the low byte of a system colour (0x00RRGGBB).
constexpr std::array<std::uint32_t, 25> SystemPalette = {
    0xC8C8C8,  // scroll bar
    0x000000,  // desktop background
    0x99B4D1,  // active caption
    0xBFCDDB,  // inactive caption
    0xF0F0F0,  // menu
    0xFFFFFF,  // window
    0x646464,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0x000000,  // caption text
    0xB4B4B4,  // active border
    0xF4F7FC,  // inactive border
    0xABABAB,  // application work space
    0x0078D7,  // highlight
    0xFFFFFF,  // highlight text
    0xF0F0F0,  // button face
    0xA0A0A0,  // button shadow
    0x6D6D6D,  // gray text
    0x000000,  // button text
    0x000000,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x696969,  // 3D dark shadow
    0xE3E3E3,  // 3D light
    0x000000,  // info text
    0xFFFFE1,  // info background
};

constexpr std::uint32_t SwapRedBlue(std::uint32_t bgr) {
  return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
}

}  // namespace

std::uint32_t ColorToRGB(TColor color) {
  if (color == clNone) return 0xFFFFFF;
  if (color == clDefault) return 0x000000;
  const auto raw = static_cast<std::uint32_t>(color);
  if ((raw & 0xFF000000u) == 0xFF000000u) {
    // An index beyond the palette has no colour of its own; black keeps text readable.
    const std::size_t index = raw & 0xFF;
    return index < SystemPalette.size() ? SystemPalette[index] : 0x000000;
  }
  // Other high bytes (palette-relative flags of the framework) do not change the colour itself.
  return SwapRedBlue(raw & 0xFFFFFF);
}

}  // namespace zevo
