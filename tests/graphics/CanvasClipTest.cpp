// Clipping: to the bitmap, to ClipRect, and with coordinates far outside.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <random>
#include <vector>

#include "PixelArt.h"
#include "zevo/graphics/Bitmap.h"

namespace zevo {
namespace {

using testing::Art;
using testing::PixelArt;

// Names one figure for the parameterised clip test; Draw must draw the same figure wherever it is
// shifted, so that a shifted draw on a small bitmap can be compared with a crop of the unshifted
// draw.
struct TFigure {
  std::string Name;
  std::function<void(TCanvas&, int dx, int dy)> Draw;  // draws shifted by (dx, dy)
};

// Lets gtest print a parameter by its Name instead of dumping the std::function.
void PrintTo(const TFigure& figure, std::ostream* os) { *os << figure.Name; }

class CanvasClipShiftTest : public ::testing::TestWithParam<TFigure> {};

// A figure drawn on a small bitmap, shifted so that only a window of it shows, must give exactly the
// pixels of that window of the figure drawn whole on a large bitmap.
TEST_P(CanvasClipShiftTest, SmallWindowMatchesTheWholeFigure) {
  TBitmap whole(400, 300);
  whole.Canvas().Brush().Color = clRed;
  GetParam().Draw(whole.Canvas(), 0, 0);
  // Windows centred on pixels spread along the figure, plus the bitmap's first and last corners.
  std::vector<TPoint> corners = {{0, 0}, {388, 288}};
  std::vector<TPoint> drawn;
  for (int y = 0; y < whole.Height(); ++y)
    for (int x = 0; x < whole.Width(); ++x)
      if (whole.PixelColor(x, y) != clWhite) drawn.push_back({x - 6, y - 6});
  ASSERT_FALSE(drawn.empty());
  // Ten evenly spaced indices into the drawn pixels in scan order; with 1000 drawn pixels they are
  // 0, 100, ..., 900.
  for (std::size_t k = 0; k < 10; ++k) corners.push_back(drawn[k * drawn.size() / 10]);
  for (const TPoint corner : corners) {
    TBitmap window(12, 12);
    window.Canvas().Brush().Color = clRed;
    // Drawing with -corner as the shift puts the whole bitmap's point corner at the window's 0,0,
    // so the figure is clipped to the window's 12 x 12 instead of the whole bitmap.
    GetParam().Draw(window.Canvas(), -corner.X, -corner.Y);
    TBitmap expected(12, 12);
    // The expected window is a plain crop of the whole bitmap, copied with the same offset; pixels
    // beyond the whole bitmap stay white in both.
    expected.Canvas().Draw(-corner.X, -corner.Y, whole);
    EXPECT_EQ(PixelArt(window, {{clRed, 'r'}}), PixelArt(expected, {{clRed, 'r'}}))
        << "window at " << corner.X << "," << corner.Y;
  }
}

// Shifts a figure point by (dx, dy), keeping the point lists below short.
TPoint At(int x, int y, int dx, int dy) { return {x + dx, y + dy}; }

INSTANTIATE_TEST_SUITE_P(
    Figures, CanvasClipShiftTest,
    ::testing::Values(
        TFigure{"ShallowLine",
                [](TCanvas& c, int dx, int dy) {
                  c.MoveTo(10 + dx, 20 + dy);
                  c.LineTo(390 + dx, 250 + dy);
                }},
        TFigure{"SteepLineUpwards",
                [](TCanvas& c, int dx, int dy) {
                  c.MoveTo(250 + dx, 295 + dy);
                  c.LineTo(203 + dx, 2 + dy);
                }},
        TFigure{"DashedPolyline",
                [](TCanvas& c, int dx, int dy) {
                  // A dashed pen must keep its phase when the line starts outside the window, or
                  // the dashes in the crop would be displaced.
                  c.Pen().Style = TPenStyle::psDashDot;
                  const TPoint p[] = {At(5, 5, dx, dy), At(395, 100, dx, dy), At(20, 290, dx, dy),
                                      At(200, 3, dx, dy), At(390, 295, dx, dy)};
                  c.Polyline(p);
                }},
        TFigure{"DashedLineTo",
                [](TCanvas& c, int dx, int dy) {
                  c.Pen().Style = TPenStyle::psDot;
                  c.Brush().Style = TBrushStyle::bsClear;
                  c.MoveTo(398 + dx, 1 + dy);
                  c.LineTo(1 + dx, 298 + dy);
                  c.LineTo(1 + dx, 30 + dy);
                }},
        TFigure{"WideLine",
                [](TCanvas& c, int dx, int dy) {
                  c.Pen().Width = 5;
                  c.MoveTo(20 + dx, 280 + dy);
                  c.LineTo(380 + dx, 30 + dy);
                }},
        TFigure{"WidePolyline",
                [](TCanvas& c, int dx, int dy) {
                  c.Pen().Width = 4;
                  const TPoint p[] = {At(10, 10, dx, dy), At(300, 40, dx, dy), At(60, 250, dx, dy),
                                      At(390, 290, dx, dy)};
                  c.Polyline(p);
                }},
        TFigure{"FilledEllipse", [](TCanvas& c, int dx, int dy) { c.Ellipse(30 + dx, 40 + dy, 370 + dx, 260 + dy); }},
        TFigure{"WideEllipse",
                [](TCanvas& c, int dx, int dy) {
                  c.Pen().Width = 3;
                  c.Ellipse(20 + dx, 30 + dy, 380 + dx, 290 + dy);
                }},
        TFigure{"Rectangle", [](TCanvas& c, int dx, int dy) { c.Rectangle(50 + dx, 60 + dy, 350 + dx, 240 + dy); }},
        TFigure{"WideRectangle",
                [](TCanvas& c, int dx, int dy) {
                  c.Pen().Width = 4;
                  c.Rectangle(16 + dx, 17 + dy, 394 + dx, 237 + dy);
                }},
        TFigure{"Star",
                [](TCanvas& c, int dx, int dy) {
                  const TPoint p[] = {At(200, 2, dx, dy), At(80, 296, dx, dy), At(396, 100, dx, dy),
                                      At(4, 110, dx, dy), At(330, 290, dx, dy)};
                  c.Polygon(p);
                }},
        TFigure{"Arc",
                [](TCanvas& c, int dx, int dy) {
                  c.Arc(30 + dx, 40 + dy, 370 + dx, 260 + dy, 400 + dx, 150 + dy, 200 + dx, 0 + dy);
                }},
        TFigure{"XorWidePolyline",
                [](TCanvas& c, int dx, int dy) {
                  c.Pen().Width = 6;
                  c.Pen().Color = clWhite;
                  // With XOR, a pixel drawn twice flips back, so the window matches only if
                  // clipping draws each pixel exactly as many times as the whole draw does.
                  c.Pen().Mode = TPenMode::pmXor;
                  const TPoint p[] = {At(10, 290, dx, dy), At(200, 10, dx, dy), At(390, 290, dx, dy),
                                      At(30, 150, dx, dy)};
                  c.Polyline(p);
                }}),
    [](const ::testing::TestParamInfo<TFigure>& info) { return info.param.Name; });

// Lines whose ends lie far outside the int range of the bitmap must be clipped without overflow
// and still land on the same pixels as a short line.
TEST(CanvasClipTest, LinesBetweenExtremeCoordinates) {
  TBitmap diagonal(12, 12);
  diagonal.Canvas().MoveTo(INT_MIN, INT_MIN);
  // Slope is exactly 1 from INT_MIN,INT_MIN to INT_MAX,INT_MAX, so inside the bitmap it is the
  // diagonal from 0,0.
  diagonal.Canvas().LineTo(INT_MAX, INT_MAX);
  TBitmap reference(12, 12);
  reference.Canvas().MoveTo(0, 0);
  reference.Canvas().LineTo(12, 12);
  EXPECT_EQ(PixelArt(diagonal), PixelArt(reference));

  // Across 2^32 columns the line rises 11 rows: at x = 0 it is 5.5000000013 rows up, so row 6.
  TBitmap shallow(12, 12);
  shallow.Canvas().MoveTo(INT_MIN, 0);
  shallow.Canvas().LineTo(INT_MAX, 11);
  TBitmap row6(12, 12);
  row6.Canvas().MoveTo(0, 6);
  row6.Canvas().LineTo(12, 6);
  EXPECT_EQ(PixelArt(shallow), PixelArt(row6));

  // Dashes keep their phase however far away the line starts: x = 0 is 2^31 - 4 steps in, which is 4
  // past a whole number of dot patterns (3 on, 3 off).
  TBitmap dotted(12, 1);
  dotted.Canvas().Pen().Style = TPenStyle::psDot;
  dotted.Canvas().Brush().Style = TBrushStyle::bsClear;
  dotted.Canvas().MoveTo(INT_MIN + 4, 0);
  dotted.Canvas().LineTo(INT_MAX, 0);
  EXPECT_EQ(PixelArt(dotted), "..###...###.");

  // A pen 3 wide centred on row 5 covers rows 4 to 6, as the expected art shows, even though the
  // line's ends are 2^31 pixels away.
  TBitmap wide(12, 8);
  wide.Canvas().Pen().Width = 3;
  wide.Canvas().MoveTo(INT_MIN, 5);
  wide.Canvas().LineTo(INT_MAX, 5);
  EXPECT_EQ(PixelArt(wide), Art({"............", "............", "............", "............", "############",
                                 "############", "############", "............"}));
}

// Figures whose bounding boxes span the whole int range fill the small bitmap with the brush, with
// their outline far outside it.
TEST(CanvasClipTest, FiguresBetweenExtremeCoordinates) {
  const std::string allRed = Art({"rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr"});
  auto draw = [](const std::function<void(TCanvas&)>& figure) {
    TBitmap bitmap(6, 4);
    bitmap.Canvas().Brush().Color = clRed;
    figure(bitmap.Canvas());
    return PixelArt(bitmap, {{clRed, 'r'}});
  };
  EXPECT_EQ(draw([](TCanvas& c) { c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }), allRed);
  EXPECT_EQ(draw([](TCanvas& c) { c.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }), allRed);
  EXPECT_EQ(draw([](TCanvas& c) {
              // Even a 7 pixel pen on a huge ellipse leaves its outline far off the 6 x 4 bitmap.
              c.Pen().Width = 7;
              c.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
            }),
            allRed);
  EXPECT_EQ(draw([](TCanvas& c) {
              const TPoint p[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
              c.Polygon(p);
            }),
            allRed);
  // A flat ellipse 2^32 pixels wide: its top and bottom rows are outline all along.
  EXPECT_EQ(draw([](TCanvas& c) { c.Ellipse(INT_MIN, 0, INT_MAX, 4); }), Art({"######", "rrrrrr", "rrrrrr", "######"}));
  // Right and bottom are exclusive: outline on rows 1 and 3, brush on row 2, and row 0 above the
  // rectangle untouched.
  EXPECT_EQ(draw([](TCanvas& c) { c.Rectangle(INT_MIN, 1, INT_MAX, 4); }), Art({"......", "######", "rrrrrr", "######"}));
  // The arc of a huge circle through the bitmap is its outline there: nothing inside is drawn.
  EXPECT_EQ(draw([](TCanvas& c) { c.Arc(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 1, 0); }),
            Art({"......", "......", "......", "......"}));
}

TEST(CanvasClipTest, StretchDrawIntoAHugeRectangle) {
  TBitmap source(2, 2);
  source.Canvas().SetPixel(1, 1, clBlue);
  TBitmap bitmap(4, 3);
  // The bitmap sits just right of and below the middle of the destination, over source pixel (1, 1).
  bitmap.Canvas().StretchDraw({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, source);
  // Every bitmap pixel takes its colour from source pixel 1,1, the only blue one.
  EXPECT_EQ(PixelArt(bitmap, {{clBlue, 'b'}}), Art({"bbbb", "bbbb", "bbbb"}));
}

TEST(CanvasClipTest, ClipRectLimitsEveryDrawingCall) {
  TBitmap bitmap(8, 6);
  TCanvas& canvas = bitmap.Canvas();
  // The clip covers columns 2 to 5 and rows 1 to 4, right and bottom being exclusive.
  canvas.SetClipRect({2, 1, 6, 5});
  EXPECT_EQ(canvas.ClipRect(), (TRect{2, 1, 6, 5}));
  canvas.Brush().Color = clRed;
  // Clipped to the red 4 x 4 block; the black horizontal line then repaints row 2 of it.
  canvas.FillRect({0, 0, 8, 6});
  canvas.MoveTo(0, 2);
  canvas.LineTo(8, 2);
  canvas.Ellipse(-1, 3, 9, 7);  // top row outline, second row inside
  canvas.Pen().Width = 3;
  // A 3 pixel pen around x = 5 covers columns 4 to 6; clipping keeps columns 4 and 5 on rows 1 to
  // 4.
  canvas.MoveTo(5, -4);
  canvas.LineTo(5, 20);
  // Both pixels lie just outside the clip, column 1 on the left and column 6 past the exclusive
  // right edge, so SetPixel obeys the clip too.
  canvas.SetPixel(1, 1, clBlack);
  canvas.SetPixel(6, 4, clBlack);
  EXPECT_EQ(PixelArt(bitmap, {{clRed, 'r'}}),
            Art({"........", "..rr##..", "..####..", "..####..", "..rr##..", "........"}));
}

// Random figures with coordinates from anywhere in the int range, in every mode and width: nothing
// outside the clip rectangle changes.
TEST(CanvasClipTest, RandomExtremeFiguresStayInsideTheClipRect) {
  // A fixed seed makes every round repeat exactly, so a failing round number can be replayed.
  std::mt19937 random(99);
  auto coordinate = [&]() -> int {
    // A quarter of coordinates are any 32-bit value, a quarter lie within 2 of INT_MIN or INT_MAX,
    // and half fall in -14..25 around the 12 x 12 bitmap.
    switch (random() % 4) {
      case 0:
        return static_cast<int>(random());  // anywhere
      case 1:
        return random() % 2 ? INT_MIN + static_cast<int>(random() % 3) : INT_MAX - static_cast<int>(random() % 3);
      default:
        return static_cast<int>(random() % 40) - 14;
    }
  };
  for (int round = 0; round < 400; ++round) {
    TBitmap bitmap(12, 12);
    TCanvas& canvas = bitmap.Canvas();
    canvas.SetClipRect({3, 2, 9, 10});
    // One plus a product of 0..3 and 0..2 gives widths 1, 2, 3, 4, 5 or 7.
    canvas.Pen().Width = 1 + static_cast<int>(random() % 4) * static_cast<int>(random() % 3);
    canvas.Pen().Style = static_cast<TPenStyle>(random() % 7);
    canvas.Pen().Mode = static_cast<TPenMode>(random() % 3);
    canvas.Brush().Style = random() % 2 ? TBrushStyle::bsSolid : TBrushStyle::bsClear;
    canvas.Brush().Color = clRed;
    std::vector<TPoint> p(1 + random() % 5);
    for (TPoint& q : p) q = {coordinate(), coordinate()};
    // With one or two points, a, b and c coincide partly or wholly, which also tests degenerate
    // figures.
    const TPoint a = p[0], b = p[p.size() / 2], c = p.back();
    switch (random() % 7) {
      case 0:
        canvas.MoveTo(a.X, a.Y);
        canvas.LineTo(b.X, b.Y);
        canvas.LineTo(c.X, c.Y);
        break;
      case 1:
        canvas.Polyline(p);
        break;
      case 2:
        canvas.Polygon(p);
        break;
      case 3:
        canvas.Rectangle(a.X, a.Y, b.X, b.Y);
        break;
      case 4:
        canvas.Ellipse(a.X, a.Y, b.X, b.Y);
        break;
      case 5:
        canvas.Arc(a.X, a.Y, b.X, b.Y, c.X, c.Y, a.X, b.Y);
        break;
      default:
        // Stretches the bitmap onto itself, reading the pixels that are being written.
        canvas.StretchDraw({a.X, a.Y, b.X, b.Y}, bitmap);
        break;
    }
    // Only pixels outside the clip are checked; what lands inside may be anything.
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x)
        if (!canvas.ClipRect().Contains({x, y})) {
          ASSERT_EQ(bitmap.PixelColor(x, y), clWhite) << "round " << round << " at " << x << "," << y;
        }
  }
}

TEST(CanvasClipTest, ClipRectIsKeptInsideTheBitmap) {
  TBitmap bitmap(8, 6);
  TCanvas& canvas = bitmap.Canvas();
  // Without SetClipRect the clip is the whole bitmap.
  EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 8, 6}));
  canvas.SetClipRect({-5, 3, 100, 100});
  // The requested rectangle is cut down to the bitmap's bounds.
  EXPECT_EQ(canvas.ClipRect(), (TRect{0, 3, 8, 6}));
  // A clip rectangle beside the bitmap leaves nothing to draw on.
  canvas.SetClipRect({20, 20, 30, 30});
  EXPECT_TRUE(canvas.ClipRect().IsEmpty());
  canvas.Brush().Color = clRed;
  canvas.FillRect({0, 0, 8, 6});
  canvas.Rectangle(0, 0, 8, 6);
  // XOR, which changes every pixel it touches, still changes nothing under an empty clip.
  canvas.Pen().Mode = TPenMode::pmXor;
  canvas.Ellipse(0, 0, 8, 6);
  EXPECT_EQ(PixelArt(bitmap), Art({"........", "........", "........", "........", "........", "........"}));
  // An empty clip rectangle means the whole bitmap again.
  canvas.SetClipRect({});
  EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 8, 6}));
}

}  // namespace
}  // namespace zevo
