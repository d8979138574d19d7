/*
 * Checks ColorToRGB over plain colours, system colours and two markers, and checks how RGB packs
 * its three components; each parameterised case prints as its colour's text, so a failing one is
 * named by it.
 */
#include "zevo/persistence/Color.h"

#include <gtest/gtest.h>

#include <ostream>

#include "ParamNames.h"
#include "zevo/persistence/Published.h"

namespace zevo {
namespace {

struct TColorCase {
  TColor Color;
  std::uint32_t Rgb;
};

// gtest finds this overload through argument lookup and prints a case as its colour's text instead
// of raw bytes.
void PrintTo(const TColorCase& c, std::ostream* os) { *os << ColorText(c.Color); }

class ColorToRGBTest : public ::testing::TestWithParam<TColorCase> {};

TEST_P(ColorToRGBTest, ResolvesToRgb) {
  // On failure the input colour is also shown in hexadecimal.
  EXPECT_EQ(ColorToRGB(GetParam().Color), GetParam().Rgb) << std::hex << GetParam().Color;
}

// RGB stores red in the low byte, yet ColorToRGB answers with red in the high byte: RGB(0x12,
// 0x34, 0x56) is 0x563412 and resolves to 0x123456.
INSTANTIATE_TEST_SUITE_P(
    PlainColours, ColorToRGBTest,
    ::testing::Values(TColorCase{clBlack, 0x000000}, TColorCase{clWhite, 0xFFFFFF}, TColorCase{clRed, 0xFF0000},
                      TColorCase{clLime, 0x00FF00}, TColorCase{clBlue, 0x0000FF}, TColorCase{clNavy, 0x000080},
                      TColorCase{clCream, 0xFFFBF0}, TColorCase{RGB(0x12, 0x34, 0x56), 0x123456},
                      // Flags in the high byte other than the system marker leave the colour itself.
                      TColorCase{0x02000000 | RGB(1, 2, 3), 0x010203}),
    testing::PrintedName());

INSTANTIATE_TEST_SUITE_P(
    SystemColours, ColorToRGBTest,
    ::testing::Values(TColorCase{clBtnFace, 0xF0F0F0}, TColorCase{clWindow, 0xFFFFFF},
                      TColorCase{clWindowText, 0x000000}, TColorCase{clGrayText, 0x6D6D6D},
                      TColorCase{clBtnShadow, 0xA0A0A0}, TColorCase{clHighlight, 0x0078D7},
                      TColorCase{clHighlightText, 0xFFFFFF}, TColorCase{clBtnHighlight, 0xFFFFFF},
                      TColorCase{clInfoBk, 0xFFFFE1},
                      // An index past the palette has no colour of its own and reads as black.
                      TColorCase{clSystemColor | 0xFE, 0x000000}),
    testing::PrintedName());

INSTANTIATE_TEST_SUITE_P(Markers, ColorToRGBTest,
                         ::testing::Values(TColorCase{clNone, 0xFFFFFF}, TColorCase{clDefault, 0x000000}),
                         testing::PrintedName());

TEST(ColorTest, RGBKeepsOnlyTheLowByteOfEachComponent) {
  // 0x101 keeps 0x01, 0x2FF keeps 0xFF and -1 keeps 0xFF, so red 0x01 lands lowest and the result
  // is 0xFFFF01.
  EXPECT_EQ(RGB(0x101, 0x2FF, -1), 0xFFFF01);
  EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
}

}  // namespace
}  // namespace zevo
