// FillPolygon: Polygon's inside laid over the pixels at an opacity, on both devices.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PixelArt.h"
#include "zevo/graphics/Bitmap.h"

namespace zevo {
namespace {

using testing::Art;
using testing::PixelArt;

// A square with a square hole, joined by a bridge that runs there and back, and a slanted triangle:
// the alternate rule and edges between pixel centres.
const std::vector<TPoint> HoledSquare = {{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 0}, {3, 3}, {6, 3}, {6, 6}, {3, 6}, {3, 3}};
const std::vector<TPoint> Triangle = {{1, 8}, {8, 1}, {9, 9}};

TEST(CanvasFillPolygonTest, OpaqueFillIsThePolygonsBrushWithoutOutline) {
  for (const std::vector<TPoint>* shape : {&HoledSquare, &Triangle}) {
    TBitmap polygon(10, 10);
    polygon.Canvas().Pen().Style = TPenStyle::psClear;
    polygon.Canvas().Brush().Color = clRed;
    polygon.Canvas().Polygon(*shape);
    TBitmap filled(10, 10);
    TCanvas& canvas = filled.Canvas();
    canvas.Pen().Color = clBlue;  // neither pen nor its mode takes part
    canvas.Pen().Mode = TPenMode::pmXor;
    canvas.Brush().Style = TBrushStyle::bsClear;  // the colour is taken as FillRect takes it
    canvas.Brush().Color = clRed;
    canvas.FillPolygon(*shape, 255);
    EXPECT_EQ(PixelArt(filled, {{clRed, 'r'}}), PixelArt(polygon, {{clRed, 'r'}})) << shape->size() << " points";
  }
}

struct TBlendCase {
  const char* Name;
  TColor Background;
  TColor Fill;
  std::uint8_t Opacity;
  TColor Expected;
};

// (fill x a + background x (255 - a) + 127) / 255 per channel.
const TBlendCase BlendCases[] = {
    {"half red over white", clWhite, clRed, 128, RGB(255, 127, 127)},
    {"half red over black", clBlack, clRed, 128, RGB(128, 0, 0)},
    {"faint black over white rounds down", clWhite, clBlack, 1, RGB(254, 254, 254)},
    // 200 x 77 + 10 x 178 = 17180: 67.37 rounds down; 100 x 77 + 250 x 178 = 52200: 204.71 rounds up.
    {"mixed channels round to nearest", RGB(10, 250, 0), RGB(200, 100, 255), 77, RGB(67, 205, 77)},
    {"opaque paints the colour itself", clLime, clBlue, 255, clBlue},
};

TEST(CanvasFillPolygonTest, BlendsEachCoveredPixelOnceAndRoundsToNearest) {
  for (const TBlendCase& c : BlendCases) {
    TBitmap bitmap(10, 10);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().Color = c.Background;
    canvas.FillRect({0, 0, 10, 10});
    canvas.Brush().Color = c.Fill;
    canvas.FillPolygon(HoledSquare, c.Opacity);
    // Inside the frame, in its hole (the bridge's edges are passed twice there and back: still
    // once per pixel) and outside it.
    EXPECT_EQ(bitmap.PixelColor(1, 1), c.Expected) << c.Name;
    EXPECT_EQ(bitmap.PixelColor(3, 1), c.Expected) << c.Name;
    EXPECT_EQ(bitmap.PixelColor(4, 4), c.Background) << c.Name;
    EXPECT_EQ(bitmap.PixelColor(9, 9), c.Background) << c.Name;
  }
}

TEST(CanvasFillPolygonTest, TransparentFillChangesNothing) {
  TBitmap bitmap(10, 10);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().Color = clBlack;
  const std::uint64_t before = canvas.DrawCount();
  canvas.FillPolygon(Triangle, 0);
  EXPECT_EQ(canvas.DrawCount(), before);
  EXPECT_EQ(PixelArt(bitmap), PixelArt(TBitmap(10, 10)));
}

TEST(CanvasFillPolygonTest, SmoothFillBlendsWithWhatLiesBeneath) {
  for (const double scale : {1.0, 2.0}) {
    TBitmap bitmap;
    bitmap.SetQuality(TRenderQuality::rqSmooth, scale);
    bitmap.SetSize(12, 12);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().Color = clWhite;
    canvas.FillRect({0, 0, 12, 12});
    canvas.Brush().Color = clBlue;
    const TPoint square[] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};
    canvas.FillPolygon(square, 128);
    // Half blue over white in the middle, within Cairo's own rounding; nothing outside.
    const TColor middle = canvas.Pixel(6, 6);
    EXPECT_NEAR(middle >> 16 & 0xFF, 255, 1) << scale;
    EXPECT_NEAR(middle & 0xFF, 127, 2) << scale;
    EXPECT_NEAR(middle >> 8 & 0xFF, 127, 2) << scale;
    EXPECT_EQ(canvas.Pixel(0, 0), clWhite) << scale;
  }
}

}  // namespace
}  // namespace zevo
