#pragma once
// Source-over of an opaque colour at a coverage (0..255) onto a 0xFFRRGGBB pixel, as text rendering
// uses it for every glyph pixel.  BlendCoveragePlain is the reference; TCoverageBlender gives the same
// result with the three channels in one 64-bit word, which is what keeps labelled axes cheap.
#include <cstdint>

namespace zevo {

inline std::uint32_t BlendCoveragePlain(std::uint32_t pixel, unsigned rgb, unsigned coverage) {
  if (coverage >= 255) return 0xFF000000u | (rgb & 0xFFFFFFu);
  const unsigned keep = 255 - coverage;
  std::uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned over = (rgb >> shift) & 0xFF;
    const unsigned under = (pixel >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>((over * coverage + under * keep + 127) / 255) << shift;
  }
  return out;
}

// One colour, many pixels.  Each channel sits in its own 16-bit lane: a lane's sum
// over * coverage + under * keep + 127 stays below 65153 and the division by 255 below
// (x + 1 + (x >> 8)) >> 8, exact for x < 65536, adds at most 255 more, so no lane carries into the next.
class TCoverageBlender {
 public:
  explicit TCoverageBlender(unsigned rgb) : FOpaque(0xFF000000u | (rgb & 0xFFFFFFu)), FOver(Spread(rgb)) {}

  std::uint32_t operator()(std::uint32_t pixel, unsigned coverage) const {
    if (coverage >= 255) return FOpaque;
    const std::uint64_t sum = FOver * coverage + Spread(pixel) * (255 - coverage) + kLanes * 127;
    const std::uint64_t quotient = ((sum + kLanes + ((sum >> 8) & kLowBytes)) >> 8) & kLowBytes;
    return 0xFF000000u |
           static_cast<std::uint32_t>((quotient & 0xFF) | ((quotient >> 8) & 0xFF00) | ((quotient >> 16) & 0xFF0000));
  }

 private:
  static constexpr std::uint64_t kLanes = 0x0000000100010001ull;     // 1 in each of the three lanes
  static constexpr std::uint64_t kLowBytes = 0x000000FF00FF00FFull;  // the low byte of each lane

  // 0x..RRGGBB to 0x00RR00GG00BB: blue in bits 0-7, green in 16-23, red in 32-39.
  static std::uint64_t Spread(std::uint32_t rgb) {
    const std::uint64_t v = rgb & 0xFFFFFFu;
    return (v & 0xFF) | ((v & 0xFF00) << 8) | ((v & 0xFF0000) << 16);
  }

  std::uint32_t FOpaque;
  std::uint64_t FOver;
};

}  // namespace zevo
