#include "zevo/graphics/CoverageBlend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace zevo {
namespace {

// Every colour channel, underlying channel and coverage, with the other two channels held at values
// that would show a carry between lanes (0xFF) or a lost low bit (0x01).
TEST(CoverageBlendTest, PackedBlendEqualsPlainBlendForEveryChannelValue) {
  for (const unsigned others : {0x00u, 0x01u, 0xFFu})
    for (int shift = 0; shift <= 16; shift += 8) {
      const std::uint32_t background = 0xFF000000u | (others * 0x010101u & ~(0xFFu << shift));
      for (unsigned over = 0; over < 256; ++over) {
        const unsigned rgb = (others * 0x010101u & ~(0xFFu << shift)) | (over << shift);
        const TCoverageBlender blend(rgb);
        for (unsigned under = 0; under < 256; ++under) {
          const std::uint32_t pixel = background | (under << shift);
          for (unsigned coverage = 0; coverage < 256; ++coverage)
            ASSERT_EQ(blend(pixel, coverage), BlendCoveragePlain(pixel, rgb, coverage))
                << std::hex << "pixel " << pixel << " rgb " << rgb << " coverage " << std::dec << coverage;
        }
      }
    }
}

// Mixed channels, alpha bits in the colour and an out-of-range coverage, as callers may pass them.
TEST(CoverageBlendTest, PackedBlendEqualsPlainBlendForRandomPixels) {
  std::mt19937 random(20261212);
  std::uniform_int_distribution<std::uint32_t> word;
  std::uniform_int_distribution<unsigned> coverage(0, 300);
  for (int i = 0; i < 200000; ++i) {
    const unsigned rgb = word(random);
    const std::uint32_t pixel = 0xFF000000u | word(random);
    const unsigned c = coverage(random);
    ASSERT_EQ(TCoverageBlender(rgb)(pixel, c), BlendCoveragePlain(pixel, rgb, c))
        << std::hex << "pixel " << pixel << " rgb " << rgb << " coverage " << std::dec << c;
  }
}

TEST(CoverageBlendTest, EndsOfCoverage) {
  const TCoverageBlender blend(0x123456);
  EXPECT_EQ(blend(0xFFABCDEFu, 0), 0xFFABCDEFu);
  EXPECT_EQ(blend(0xFFABCDEFu, 255), 0xFF123456u);
  // (0x12 * 128 + 127) / 255 = 9, (0x34 * 128 + 127) / 255 = 26, (0x56 * 128 + 127) / 255 = 43
  EXPECT_EQ(blend(0xFF000000u, 128), 0xFF091A2Bu);
}

}  // namespace
}  // namespace zevo
