/*
 * Tests TBitmap's storage and sizing. A default bitmap is empty, new pixels are opaque white, and
 * PixelColor converts the stored 32-bit value into a TColor, giving clNone outside the bitmap.
 * SetSize refuses sizes beyond the ceiling and leaves the bitmap as it was; resizing keeps the
 * overlapping pixels and fills new ones with white. Assign copies size, pixels and pixel format,
 * and each canvas draws on its own bitmap.
 */
#include "zevo/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <utility>

#include "ParamNames.h"
#include "PixelArt.h"

namespace zevo {
namespace {

using testing::Art;
using testing::PixelArt;

TEST(BitmapTest, DefaultBitmapIsEmpty) {
  TBitmap bitmap;
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Height(), 0);
  EXPECT_TRUE(bitmap.Pixels().empty());
  EXPECT_EQ(bitmap.Pixels().capacity(), 0u);
  // Reading outside the bitmap gives clNone, so an empty bitmap answers even (0, 0) this way.
  EXPECT_EQ(bitmap.PixelColor(0, 0), clNone);
}

// Beyond MaxPixels (8192 x 8192) a size is refused with the framework's error instead of an attempt
// to allocate it; the bitmap keeps its size and pixels.
TEST(BitmapTest, SizesBeyondTheCeilingRaiseAndLeaveTheBitmapAsItWas) {
  TBitmap bitmap(3, 2);
  bitmap.Canvas().SetPixel(1, 1, clRed);
  // Each pair is refused: 8193 is one column past the ceiling, 100000 x 100000 is far past it in
  // both directions, and INT_MAX x 2 is past it in width alone.
  for (const auto& [width, height] : {std::pair{8193, 8192}, std::pair{100000, 100000}, std::pair{INT_MAX, 2}}) {
    EXPECT_THROW(bitmap.SetSize(width, height), EOutOfResources) << width << " x " << height;
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(bitmap.PixelColor(1, 1), clRed);
  }
  bitmap.SetSize(8192, 1);  // within the ceiling
  EXPECT_EQ(bitmap.Width(), 8192);
}

TEST(BitmapTest, NewPixelsAreOpaqueWhite) {
  TBitmap bitmap(3, 2);
  ASSERT_EQ(bitmap.Pixels().size(), 6u);
  for (std::uint32_t p : bitmap.Pixels()) EXPECT_EQ(p, 0xFFFFFFFFu);
}

// The stored word 0xFF112233 reads back as RGB(0x11, 0x22, 0x33). In the other direction, SetPixel
// stores the channels below an opaque 0xFF top byte, so the storage order differs from TColor's.
TEST(BitmapTest, PixelColorSwapsStorageOrderIntoTColor) {
  TBitmap bitmap(2, 2);
  bitmap.ScanLine(1)[0] = 0xFF112233u;
  EXPECT_EQ(bitmap.PixelColor(0, 1), RGB(0x11, 0x22, 0x33));
  bitmap.Canvas().SetPixel(1, 0, RGB(0xAA, 0xBB, 0xCC));
  EXPECT_EQ(bitmap.ScanLine(0)[1], 0xFFAABBCCu);
}

TEST(BitmapTest, PixelColorOutsideIsNone) {
  const TBitmap bitmap(4, 3);
  // The last point uses both integer extremes, so the bounds check must hold at the ends of the
  // int range.
  for (TPoint p : {TPoint{-1, 0}, TPoint{0, -1}, TPoint{4, 0}, TPoint{0, 3}, TPoint{INT32_MIN, INT32_MAX}})
    EXPECT_EQ(bitmap.PixelColor(p.X, p.Y), clNone) << p.X << "," << p.Y;
}

struct TResizeCase {
  int Width;
  int Height;
  std::string Picture;
};

// Gives each parameterised case its "W x H" label in gtest's output.
void PrintTo(const TResizeCase& c, std::ostream* os) { *os << c.Width << " x " << c.Height; }

class BitmapResizeTest : public ::testing::TestWithParam<TResizeCase> {};

// A 3 x 3 bitmap with a black diagonal is resized; pixels that stay inside keep their colour.
TEST_P(BitmapResizeTest, KeepsOverlapAndWhitensNewPixels) {
  TBitmap bitmap(3, 3);
  for (int i = 0; i < 3; ++i) bitmap.Canvas().SetPixel(i, i, clBlack);
  bitmap.SetSize(GetParam().Width, GetParam().Height);
  // Negative sizes clamp to zero, so the -3 x -1 case ends up 0 x 0 with an empty picture.
  EXPECT_EQ(bitmap.Width(), std::max(GetParam().Width, 0));
  EXPECT_EQ(bitmap.Height(), std::max(GetParam().Height, 0));
  EXPECT_EQ(PixelArt(bitmap), GetParam().Picture);
}

// Growing to 5 x 4 keeps the diagonal and pads it with white. Shrinking to 2 x 2 or 4 x 2 crops
// it, and 0 x 5 gives five empty rows.
INSTANTIATE_TEST_SUITE_P(Sizes, BitmapResizeTest,
                         ::testing::Values(TResizeCase{5, 4, Art({"#....", ".#...", "..#..", "....."})},
                                           TResizeCase{2, 2, Art({"#.", ".#"})},
                                           TResizeCase{4, 2, Art({"#...", ".#.."})},
                                           TResizeCase{1, 4, Art({"#", ".", ".", "."})},
                                           TResizeCase{3, 3, Art({"#..", ".#.", "..#"})},
                                           TResizeCase{0, 5, Art({"", "", "", "", ""})}, TResizeCase{-3, -1, ""}),
                         testing::PrintedName());

// Once the pixels are dropped at 0 x 0, growing again yields fresh white rather than the old
// black.
TEST(BitmapTest, ShrinkingToNothingAndGrowingAgainGivesWhite) {
  TBitmap bitmap(2, 2);
  bitmap.Canvas().SetPixel(0, 0, clBlack);
  bitmap.SetSize(0, 0);
  EXPECT_TRUE(bitmap.Pixels().empty());
  bitmap.SetSize(2, 1);
  EXPECT_EQ(PixelArt(bitmap), "..");
}

TEST(BitmapTest, SetWidthAndHeightKeepTheOtherSide) {
  TBitmap bitmap(2, 3);
  bitmap.SetWidth(5);
  EXPECT_EQ(bitmap.Height(), 3);
  bitmap.SetHeight(1);
  EXPECT_EQ(bitmap.Width(), 5);
}

TEST(BitmapTest, AssignCopiesSizePixelsAndFormat) {
  TBitmap source(3, 2);
  source.Canvas().SetPixel(2, 1, clRed);
  source.SetPixelFormat(TPixelFormat::pf24bit);
  TBitmap copy(7, 7);
  copy.Assign(source);
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_EQ(copy.Height(), 2);
  EXPECT_EQ(copy.PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_EQ(copy.Pixels(), source.Pixels());
  // The copy draws on its own pixels.
  copy.Canvas().SetPixel(0, 0, clBlue);
  EXPECT_EQ(source.PixelColor(0, 0), clWhite);
  // Assigning a bitmap to itself must leave its pixels in place.
  copy.Assign(copy);
  EXPECT_EQ(copy.PixelColor(0, 0), clBlue);
}

TEST(BitmapTest, CanvasDrawsOnItsOwnBitmap) {
  TBitmap bitmap(2, 2);
  EXPECT_EQ(&bitmap.Canvas().Target(), &bitmap);
}

}  // namespace
}  // namespace zevo
