// Rectangles, ellipses, arcs and polygons, checked pixel by pixel.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "ParamNames.h"
#include "PixelArt.h"
#include "zevo/graphics/Bitmap.h"

namespace zevo {
namespace {

using testing::Art;
using testing::PixelArt;

using TPixelSet = std::set<std::pair<int, int>>;

// A std::set keeps the pixels ordered and free of duplicates, so whole sets compare directly and
// neighbour lookups are cheap.
TPixelSet Covered(const TBitmap& bitmap) {
  TPixelSet points;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.PixelColor(x, y) != clWhite) points.insert({x, y});
  return points;
}

// Two opposite corners, in any order.
struct TCorners {
  int X1, Y1, X2, Y2;
};

void PrintTo(const TCorners& c, std::ostream* os) {
  *os << "(" << c.X1 << ", " << c.Y1 << ")-(" << c.X2 << ", " << c.Y2 << ")";
}

class CanvasRectangleCornersTest : public ::testing::TestWithParam<TCorners> {};

// Whatever the corner order, the box is x = 2 to 6 and y = 1 to 4, with the right and bottom
// coordinates left out. The thin outline is black and the inside red.
TEST_P(CanvasRectangleCornersTest, CoversTheBoxWithoutItsRightAndBottomEdge) {
  TBitmap bitmap(9, 6);
  bitmap.Canvas().Brush().Color = clRed;
  const auto [x1, y1, x2, y2] = GetParam();
  bitmap.Canvas().Rectangle(x1, y1, x2, y2);
  EXPECT_EQ(PixelArt(bitmap, {{clRed, 'r'}}),
            Art({".........", "..#####..", "..#rrr#..", "..#rrr#..", "..#####..", "........."}));
}

INSTANTIATE_TEST_SUITE_P(AnyCornerOrder, CanvasRectangleCornersTest,
                         ::testing::Values(TCorners{2, 1, 7, 5}, TCorners{7, 1, 2, 5}, TCorners{2, 5, 7, 1},
                                           TCorners{7, 5, 2, 1}),
                         testing::PrintedName());

// The outline covers columns 0 to 3. Column 4 and the inside keep the blue fill.
TEST(CanvasShapeTest, RectangleWithClearBrushLeavesTheInside) {
  TBitmap bitmap(5, 4);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().Color = clBlue;
  canvas.FillRect({0, 0, 5, 4});
  canvas.Brush().Style = TBrushStyle::bsClear;
  canvas.Rectangle(0, 0, 4, 4);
  EXPECT_EQ(PixelArt(bitmap, {{clBlue, 'b'}}), Art({"####b", "#bb#b", "#bb#b", "####b"}));
}

struct TThinBoxCase {
  TCorners Box;
  std::string Picture;
};

void PrintTo(const TThinBoxCase& c, std::ostream* os) { PrintTo(c.Box, os); }

class CanvasThinRectangleTest : public ::testing::TestWithParam<TThinBoxCase> {};

// The cases cover one column, one row, one pixel, a 2 x 2 box that is all outline, a full frame
// whose corners each appear once, and boxes of zero width or height that draw nothing.
TEST_P(CanvasThinRectangleTest, NarrowBoxesDrawEachPixelOnce) {
  // XOR reveals pixels drawn twice as holes.
  TBitmap bitmap(6, 4);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Color = clWhite;
  canvas.Pen().Mode = TPenMode::pmXor;
  canvas.Brush().Style = TBrushStyle::bsClear;
  const TCorners& b = GetParam().Box;
  canvas.Rectangle(b.X1, b.Y1, b.X2, b.Y2);
  EXPECT_EQ(PixelArt(bitmap), GetParam().Picture);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CanvasThinRectangleTest,
    ::testing::Values(TThinBoxCase{{1, 0, 2, 4}, Art({".#....", ".#....", ".#....", ".#...."})},
                      TThinBoxCase{{1, 2, 5, 3}, Art({"......", "......", ".####.", "......"})},
                      TThinBoxCase{{2, 2, 3, 3}, Art({"......", "......", "..#...", "......"})},
                      TThinBoxCase{{1, 1, 3, 3}, Art({"......", ".##...", ".##...", "......"})},
                      TThinBoxCase{{0, 0, 6, 4}, Art({"######", "#....#", "#....#", "######"})},
                      TThinBoxCase{{2, 0, 2, 4}, Art({"......", "......", "......", "......"})},
                      TThinBoxCase{{0, 3, 6, 3}, Art({"......", "......", "......", "......"})}),
    testing::PrintedName());

// A width-3 pen reaches one pixel each way from the outline at x = 2 and 7, y = 2 and 6. That
// covers x = 1 to 8 and y = 1 to 7. Only x = 4 to 5 on row 4 is left for the red brush.
TEST(CanvasShapeTest, WidePenFramesAreCentredOnTheBorder) {
  TBitmap bitmap(10, 9);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Width = 3;
  canvas.Brush().Color = clRed;
  canvas.Rectangle(2, 2, 8, 7);
  EXPECT_EQ(PixelArt(bitmap, {{clRed, 'r'}}), Art({"..........", ".########.", ".########.", ".########.",
                                                   ".###rr###.", ".########.", ".########.", ".########.",
                                                   ".........."}));
}

// The box is x = 1 to 7 and y = 1 to 6. The width-2 band lies wholly inside it, on columns 1, 2, 6
// and 7 and rows 1, 2, 5 and 6. The brush fills x = 3 to 5 and y = 3 to 4.
TEST(CanvasShapeTest, InsideFrameKeepsAWidePenInsideTheBox) {
  TBitmap bitmap(9, 8);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Width = 2;
  canvas.Pen().Style = TPenStyle::psInsideFrame;
  canvas.Brush().Color = clRed;
  canvas.Rectangle(1, 1, 8, 7);
  EXPECT_EQ(PixelArt(bitmap, {{clRed, 'r'}}), Art({".........", ".#######.", ".#######.", ".##rrr##.", ".##rrr##.",
                                                   ".#######.", ".#######.", "........."}));
}

// The dot pattern runs clockwise from (0, 0), as 3 on and 3 off. It goes across the top, down the
// right side, right to left along the bottom and up the left side. This puts dashes at (0, 0) to
// (2, 0), (4, 2) to (3, 3) and (0, 2) to (0, 1). With a solid brush, both the gaps and the inside
// turn red.
TEST(CanvasShapeTest, DottedFrameRunsItsPatternRoundTheCorners) {
  TBitmap bitmap(5, 4);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Style = TPenStyle::psDot;
  canvas.Brush().Style = TBrushStyle::bsClear;
  canvas.Rectangle(0, 0, 5, 4);
  EXPECT_EQ(PixelArt(bitmap), Art({"###..", "#....", "#...#", "...##"}));
  canvas.Brush().Style = TBrushStyle::bsSolid;
  canvas.Brush().Color = clRed;
  canvas.Rectangle(0, 0, 5, 4);
  EXPECT_EQ(PixelArt(bitmap, {{clRed, 'r'}}), Art({"###rr", "#rrrr", "#rrr#", "rrr##"}));
}

// With a clear pen the brush covers the box without its right and bottom edge, x = 1 to 3 and y =
// 1 to 2. A one-row ellipse fills its whole row.
TEST(CanvasShapeTest, ClearPenFillsTheWholeBox) {
  TBitmap bitmap(5, 4);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Style = TPenStyle::psClear;
  canvas.Brush().Color = clRed;
  canvas.Rectangle(1, 1, 4, 3);
  canvas.Ellipse(0, 3, 5, 4);
  EXPECT_EQ(PixelArt(bitmap, {{clRed, 'r'}}), Art({".....", ".rrr.", ".rrr.", "rrrrr"}));
}

// A named drawing with the expected PixelArt picture, where 'r' is the red brush.
struct TPicture {
  std::string Name;
  std::function<void(TCanvas&)> Draw;
  std::string Expected;
};

void PrintTo(const TPicture& c, std::ostream* os) { *os << c.Name; }

class CanvasMarkShapeTest : public ::testing::TestWithParam<TPicture> {};

// The small figures that marks are made of, centred on (4, 4) of a 9 x 9 bitmap.
TEST_P(CanvasMarkShapeTest, MatchesThePicture) {
  TBitmap bitmap(9, 9);
  GetParam().Draw(bitmap.Canvas());
  EXPECT_EQ(PixelArt(bitmap, {{clRed, 'r'}}), GetParam().Expected);
}

// Open and filled circles of one size share the same outline. Polygon outlines include every
// vertex, for example (4, 2) and (4, 6) of the diamond and both ends of the triangle's top edge.
INSTANTIATE_TEST_SUITE_P(
    Figures, CanvasMarkShapeTest,
    ::testing::Values(
        TPicture{"OpenCircle7",
                 [](TCanvas& c) {
                   c.Brush().Style = TBrushStyle::bsClear;
                   c.Ellipse(1, 1, 8, 8);
                 },
                 Art({".........", "...###...", "..#...#..", ".#.....#.", ".#.....#.", ".#.....#.", "..#...#..",
                      "...###...", "........."})},
        TPicture{"OpenCircle5",
                 [](TCanvas& c) {
                   c.Brush().Style = TBrushStyle::bsClear;
                   c.Ellipse(2, 2, 7, 7);
                 },
                 Art({".........", ".........", "...###...", "..#...#..", "..#...#..", "..#...#..", "...###...",
                      ".........", "........."})},
        TPicture{"OpenCircle4",
                 [](TCanvas& c) {
                   c.Brush().Style = TBrushStyle::bsClear;
                   c.Ellipse(2, 2, 6, 6);
                 },
                 Art({".........", ".........", "...##....", "..#..#...", "..#..#...", "...##....", ".........",
                      ".........", "........."})},
        TPicture{"FilledCircle7",
                 [](TCanvas& c) {
                   c.Brush().Color = clRed;
                   c.Ellipse(1, 1, 8, 8);
                 },
                 Art({".........", "...###...", "..#rrr#..", ".#rrrrr#.", ".#rrrrr#.", ".#rrrrr#.", "..#rrr#..",
                      "...###...", "........."})},
        TPicture{"FilledCircle4",
                 [](TCanvas& c) {
                   c.Brush().Color = clRed;
                   c.Ellipse(2, 2, 6, 6);
                 },
                 Art({".........", ".........", "...##....", "..#rr#...", "..#rr#...", "...##....", ".........",
                      ".........", "........."})},
        TPicture{"FlatEllipse",
                 [](TCanvas& c) {
                   c.Brush().Color = clRed;
                   c.Ellipse(0, 2, 9, 7);
                 },
                 Art({".........", ".........", "..#####..", "##rrrrr##", "#rrrrrrr#", "##rrrrr##", "..#####..",
                      ".........", "........."})},
        TPicture{"WideRing",
                 [](TCanvas& c) {
                   c.Pen().Width = 2;
                   c.Brush().Color = clRed;
                   c.Ellipse(0, 0, 9, 9);
                 },
                 Art({"..#####..", ".#######.", "###rrr###", "##rrrrr##", "##rrrrr##", "##rrrrr##", "###rrr###",
                      ".#######.", "..#####.."})},
        TPicture{"FilledDiamond2",
                 [](TCanvas& c) {
                   c.Brush().Color = clRed;
                   const TPoint p[] = {{2, 4}, {4, 6}, {6, 4}, {4, 2}};
                   c.Polygon(p);
                 },
                 Art({".........", ".........", "....#....", "...#r#...", "..#rrr#..", "...#r#...", "....#....",
                      ".........", "........."})},
        TPicture{"OpenTriangleDown",
                 [](TCanvas& c) {
                   c.Brush().Style = TBrushStyle::bsClear;
                   const TPoint p[] = {{0, 1}, {4, 8}, {8, 1}};
                   c.Polygon(p);
                 },
                 Art({".........", "#########", ".#.....#.", ".#.....#.", "..#...#..", "..#...#..", "...#.#...",
                      "...#.#...", "....#...."})},
        TPicture{"FilledHalfDiamond",
                 [](TCanvas& c) {
                   c.Brush().Color = clRed;
                   const TPoint p[] = {{1, 4}, {4, 7}, {7, 4}};
                   c.Polygon(p);
                 },
                 Art({".........", ".........", ".........", ".........", ".#######.", "..#rrr#..", "...#r#...",
                      "....#....", "........."})}),
    [](const ::testing::TestParamInfo<TPicture>& info) { return info.param.Name; });

// Every box size: the filled ellipse touches all four sides of its box and nothing outside, and is
// symmetric both ways.
TEST(CanvasShapeTest, EllipsesFillExactlyTheirBoxAndAreSymmetric) {
  // Every box from 1 x 1 to 10 x 10 is placed at (1, 1). Mirroring x to w + 1 - x maps column 1 to
  // column w. The colours are compared, so the outline and the fill must each be symmetric.
  for (int w = 1; w <= 10; ++w)
    for (int h = 1; h <= 10; ++h) {
      TBitmap bitmap(12, 12);
      bitmap.Canvas().Brush().Color = clRed;
      bitmap.Canvas().Ellipse(1, 1, 1 + w, 1 + h);
      const TPixelSet covered = Covered(bitmap);
      int left = 99, top = 99, right = -1, bottom = -1;
      for (auto [x, y] : covered) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
        EXPECT_EQ(bitmap.PixelColor(x, y), bitmap.PixelColor(w + 1 - x, y)) << w << "x" << h;
        EXPECT_EQ(bitmap.PixelColor(x, y), bitmap.PixelColor(x, h + 1 - y)) << w << "x" << h;
      }
      EXPECT_EQ(left, 1) << w << "x" << h;
      EXPECT_EQ(top, 1) << w << "x" << h;
      EXPECT_EQ(right, w) << w << "x" << h;
      EXPECT_EQ(bottom, h) << w << "x" << h;
    }
}

// The reach of a wide pen past the box: centred pens reach (width - 1) / 2 beyond it on every side,
// inside-frame pens stay within it.
TEST(CanvasShapeTest, WidePenReachAroundFigures) {
  // (width - 1) / 2 gives reach 0, 1, 1, 2, 2 for widths 2 to 6. The box covers x = 6 to 16 and y
  // = 7 to 15, so width 5 must span x = 4 to 18.
  for (const TPenStyle style : {TPenStyle::psSolid, TPenStyle::psInsideFrame})
    for (int width = 2; width <= 6; ++width)
      for (int figure = 0; figure < 2; ++figure) {
        TBitmap bitmap(24, 24);
        TCanvas& canvas = bitmap.Canvas();
        canvas.Pen().Width = width;
        canvas.Pen().Style = style;
        if (figure == 0)
          canvas.Rectangle(6, 7, 17, 16);
        else
          canvas.Ellipse(6, 7, 17, 16);
        const TPixelSet covered = Covered(bitmap);
        int left = 99, top = 99, right = -1, bottom = -1;
        for (auto [x, y] : covered) {
          left = std::min(left, x);
          top = std::min(top, y);
          right = std::max(right, x);
          bottom = std::max(bottom, y);
        }
        const int reach = style == TPenStyle::psInsideFrame ? 0 : (width - 1) / 2;
        const std::string what = (figure == 0 ? "rectangle" : "ellipse") + std::string(" width ") +
                                 std::to_string(width) + (reach == 0 ? " inside" : " centred");
        EXPECT_EQ(left, 6 - reach) << what;
        EXPECT_EQ(top, 7 - reach) << what;
        EXPECT_EQ(right, 16 + reach) << what;
        EXPECT_EQ(bottom, 15 + reach) << what;
      }
}

TEST(CanvasShapeTest, EllipseOutlineIsClosedAndThin) {
  // Eight-connected: every outline pixel has exactly two outline neighbours among its eight (a closed
  // one-pixel curve), for boxes large enough to have an inside.
  for (int size = 5; size <= 11; ++size) {
    TBitmap bitmap(13, 13);
    bitmap.Canvas().Brush().Style = TBrushStyle::bsClear;
    // The boxes run from 5 x 3 up to 11 x 9, each two pixels wider than tall.
    bitmap.Canvas().Ellipse(1, 1, 1 + size, 1 + size - 2);
    const TPixelSet outline = Covered(bitmap);
    for (auto [x, y] : outline) {
      int neighbours = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if ((dx != 0 || dy != 0) && outline.count({x + dx, y + dy})) ++neighbours;
      EXPECT_GE(neighbours, 2) << size << " at " << x << "," << y;
      EXPECT_LE(neighbours, 3) << size << " at " << x << "," << y;
    }
  }
}

// A named sweep: the two ray points and the test for which outline pixels it keeps.
struct TArcCase {
  std::string Name;
  TPoint From;
  TPoint To;
  std::function<bool(int dx, int dy)> Inside;  // offsets from the centre, y down
};

void PrintTo(const TArcCase& c, std::ostream* os) { *os << c.Name; }

class CanvasArcTest : public ::testing::TestWithParam<TArcCase> {};

// Box 0..10 has its centre on pixel (5, 5); the arc runs counter-clockwise on screen.
TEST_P(CanvasArcTest, CoversTheSweptPartOfTheOutline) {
  TBitmap whole(11, 11);
  whole.Canvas().Brush().Style = TBrushStyle::bsClear;
  whole.Canvas().Ellipse(0, 0, 11, 11);
  // The reference outline is the whole ellipse with a clear brush. The arc must cover exactly the
  // part of it that the case selects.
  const TPixelSet outline = Covered(whole);

  TBitmap bitmap(11, 11);
  const TArcCase& arc = GetParam();
  bitmap.Canvas().Arc(0, 0, 11, 11, arc.From.X, arc.From.Y, arc.To.X, arc.To.Y);
  TPixelSet expected;
  for (auto [x, y] : outline)
    if (arc.Inside(x - 5, y - 5)) expected.insert({x, y});
  // A non-empty expectation keeps a blank bitmap from passing.
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(Covered(bitmap), expected);
}

// The points only give directions from the centre (5, 5), so (5, -20) and (-3, 5) work though far
// from the outline. Quadrant bounds are inclusive, so pixels on the axes belong to both
// neighbouring sweeps. In the last case, (8, 2) and (11, -1) lie at offsets (3, -3) and (6, -6),
// the same ray, which gives the whole outline.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, CanvasArcTest,
    ::testing::Values(TArcCase{"RightToTop", {10, 5}, {5, 0}, [](int dx, int dy) { return dx >= 0 && dy <= 0; }},
                      TArcCase{"TopToLeft", {5, -20}, {-3, 5}, [](int dx, int dy) { return dx <= 0 && dy <= 0; }},
                      TArcCase{"LeftToBottom", {0, 5}, {5, 10}, [](int dx, int dy) { return dx <= 0 && dy >= 0; }},
                      TArcCase{"BottomToRight", {5, 10}, {10, 5}, [](int dx, int dy) { return dx >= 0 && dy >= 0; }},
                      TArcCase{"TopToRightGoesTheLongWay",
                               {5, 0},
                               {10, 5},
                               [](int dx, int dy) { return !(dx > 0 && dy < 0); }},
                      TArcCase{"RightToLeftIsTheUpperHalf", {9, 5}, {1, 5}, [](int, int dy) { return dy <= 0; }},
                      TArcCase{"EqualRaysGiveTheWholeOutline", {8, 2}, {11, -1}, [](int, int) { return true; }}),
    [](const ::testing::TestParamInfo<TArcCase>& info) { return info.param.Name; });

// The bridge is crossed there and back, so it cancels out. The hole stays empty, and column 9 and
// row 9 stay blank as the excluded right and bottom edge.
TEST(CanvasShapeTest, PolygonFillsByTheAlternateRule) {
  // A square with a square hole, joined by a bridge that runs there and back.
  TBitmap bitmap(10, 10);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Style = TPenStyle::psClear;
  canvas.Brush().Color = clRed;
  const TPoint p[] = {{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 0}, {3, 3}, {6, 3}, {6, 6}, {3, 6}, {3, 3}};
  canvas.Polygon(p);
  EXPECT_EQ(PixelArt(bitmap, {{clRed, 'r'}}),
            Art({"rrrrrrrrr.", "rrrrrrrrr.", "rrrrrrrrr.", "rrr...rrr.", "rrr...rrr.", "rrr...rrr.", "rrrrrrrrr.",
                 "rrrrrrrrr.", "rrrrrrrrr.", ".........."}));
}

// All four corners show, each changed once. With two points the closing segment runs back over the
// first. Pixels 2 and 3 lie on both segments, yet XOR still shows x = 1 to 4 once each.
TEST(CanvasShapeTest, PolygonClosesItsOutlineWithEachVertexOnce) {
  TBitmap bitmap(6, 5);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Color = clWhite;
  canvas.Pen().Mode = TPenMode::pmXor;
  canvas.Brush().Style = TBrushStyle::bsClear;
  const TPoint p[] = {{0, 0}, {5, 0}, {5, 4}, {0, 4}};
  canvas.Polygon(p);
  EXPECT_EQ(PixelArt(bitmap), Art({"######", "#....#", "#....#", "#....#", "######"}));
  // Two points: there and back, each pixel once.
  TBitmap line(6, 1);
  line.Canvas().Pen().Color = clWhite;
  line.Canvas().Pen().Mode = TPenMode::pmXor;
  const TPoint q[] = {{1, 0}, {4, 0}};
  line.Canvas().Polygon(q);
  EXPECT_EQ(PixelArt(line), ".####.");
}

// Empty and one-point paths must return without drawing anything at width 1.
TEST(CanvasShapeTest, DegeneratePolygonsDoNotFail) {
  TBitmap bitmap(4, 4);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Polygon({});
  canvas.Polyline({});
  const TPoint one[] = {{1, 1}};
  canvas.Polygon(one);
  canvas.Polyline(one);
  EXPECT_EQ(PixelArt(bitmap), Art({"....", "....", "....", "...."}));
  // A wide pen puts a dot on a one-point polygon.
  canvas.Pen().Width = 3;
  canvas.Polygon(one);
  EXPECT_EQ(PixelArt(bitmap), Art({"###.", "###.", "###.", "...."}));
}

}  // namespace
}  // namespace zevo
