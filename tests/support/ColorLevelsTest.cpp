/*
 * Checks how a colour becomes one grey level and how that level picks a contrasting colour.
 * GrayLevel weighs red, green and blue and rounds exact halves to the even neighbour.
 * ColorGrayLevel reads those channels from a packed colour without resolving system colours.
 * ContrastColor returns black for levels of 140 and up and white below.
 */
#include <gtest/gtest.h>

#include "zevo/support/ColorLevels.h"

namespace zevo {
namespace {

TEST(ColorLevels, GrayLevelWeighsAndRoundsHalvesToEven) {
  struct Case {
    int r, g, b, expected;
  };
  const Case cases[] = {
      {0, 0, 0, 0},      {255, 255, 255, 255}, {192, 192, 192, 192}, {128, 128, 128, 128},
      {0, 255, 0, 150},  {0, 0, 255, 28},      {10, 20, 30, 18},
      {255, 0, 0, 76},   // 76.5: to the even neighbour
      {5, 0, 0, 2},      // 1.5
      {0, 0, 50, 6},     // 5.5
      {0, 50, 0, 29},    // just below 29.5 in extended precision (double arithmetic would give 30)
      {139, 139, 139, 139},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.r << "," << k.g << "," << k.b);
    EXPECT_EQ(GrayLevel(k.r, k.g, k.b), k.expected);
  }
}

TEST(ColorLevels, ColorGrayLevelReadsRedFromTheLowestByteAndIgnoresTheHighest) {
  EXPECT_EQ(ColorGrayLevel(clRed), 76);
  EXPECT_EQ(ColorGrayLevel(clBlue), 28);
  EXPECT_EQ(ColorGrayLevel(clLime), 150);
  // Each of the three low bytes is 0xC0, which is 192, so the grey level is 192 whatever the top
  // byte holds.
  EXPECT_EQ(ColorGrayLevel(static_cast<TColor>(0x12C0C0C0)), 192);
  // The button-face system colour is index 15: read as red 15, not resolved to its light grey.
  EXPECT_EQ(ColorGrayLevel(clBtnFace), 4);
}

TEST(ColorLevels, ContrastColorIsBlackFromGrayLevel140) {
  struct Case {
    TColor color;
    TColor expected;
  };
  const Case cases[] = {
      {clWhite, clBlack},          {clSilver, clBlack},        {clLime, clBlack},
      {RGB(140, 140, 140), clBlack}, {RGB(139, 139, 139), clWhite}, {clBlack, clWhite},
      {clGray, clWhite},           {clRed, clWhite},           {clBtnFace, clWhite},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << k.color);
    EXPECT_EQ(ContrastColor(k.color), k.expected);
  }
}

}  // namespace
}  // namespace zevo
