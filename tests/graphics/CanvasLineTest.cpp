// Lines, polylines, dash patterns and wide pens, checked pixel by pixel.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>
#include <random>
#include <vector>

#include "ParamNames.h"
#include "PixelArt.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/detail/RasterLine.h"
#include "zevo/graphics/detail/RasterSpans.h"

namespace zevo {
namespace {

using testing::Art;
using testing::PixelArt;

// Pixels that are not white.
std::vector<TPoint> Covered(const TBitmap& bitmap) {
  std::vector<TPoint> points;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.PixelColor(x, y) != clWhite) points.push_back({x, y});
  return points;
}

// After MoveTo(1, 1) and LineTo(6, 1) the thin pen covers x = 1 to 5 and leaves (6, 1) blank.
// PenPos ends on the end point, so a following LineTo would go on from (6, 1).
TEST(CanvasLineTest, LineToMovesThePenAndDrawsFromStartToBeforeEnd) {
  TBitmap bitmap(8, 3);
  TCanvas& canvas = bitmap.Canvas();
  canvas.MoveTo(1, 1);
  canvas.LineTo(6, 1);
  EXPECT_EQ(canvas.PenPos(), (TPoint{6, 1}));
  EXPECT_EQ(PixelArt(bitmap), Art({"........", ".#####..", "........"}));
}

// Each of the three lines shares the rule that the end pixel is left out. The vertical line covers
// y = 0 to 3. The diagonal from (6, 6) covers (6, 6), (5, 5), (4, 4) and (3, 3). The leftward line
// from (6, 0) covers x = 6, 5 and 4.
TEST(CanvasLineTest, AxisAndDiagonalLines) {
  TBitmap bitmap(7, 7);
  TCanvas& canvas = bitmap.Canvas();
  canvas.MoveTo(0, 0);
  canvas.LineTo(0, 4);  // down
  canvas.MoveTo(6, 6);
  canvas.LineTo(2, 2);  // up-left diagonal, stops before (2, 2)
  canvas.MoveTo(6, 0);
  canvas.LineTo(3, 0);  // leftwards
  EXPECT_EQ(PixelArt(bitmap), Art({"#...###", "#......", "#......", "#..#...", "....#..", ".....#.", "......#"}));
}

// The ideal row at column x is 3x / 8. At x = 4 this is exactly 1.5 and the pixel goes to row 2.
// At x = 3 it is 1.125, which rounds to row 1, and at x = 7 it is 2.625, which rounds to row 3.
// That gives the 2, 2, 3, 1 runs drawn here.
TEST(CanvasLineTest, ShallowLineStepsOncePerColumn) {
  TBitmap bitmap(9, 4);
  bitmap.Canvas().MoveTo(0, 0);
  bitmap.Canvas().LineTo(8, 3);
  EXPECT_EQ(PixelArt(bitmap), Art({"##.......", "..##.....", "....###..", ".......#."}));
}

// Offset of the end point from the start (6, 6).
struct TOctantCase {
  int Dx;
  int Dy;
};

// gtest calls this overload to print the parameter in failure messages.
void PrintTo(const TOctantCase& c, std::ostream* os) { *os << "towards (" << c.Dx << ", " << c.Dy << ")"; }

class CanvasOctantTest : public ::testing::TestWithParam<TOctantCase> {};

// From the centre of a 13 x 13 bitmap in every direction: one pixel per step along the major axis,
// each within half a pixel of the ideal line, the start covered and the end not.
TEST_P(CanvasOctantTest, OnePixelPerStepCloseToTheIdealLine) {
  const auto [dx, dy] = GetParam();
  TBitmap bitmap(13, 13);
  bitmap.Canvas().MoveTo(6, 6);
  bitmap.Canvas().LineTo(6 + dx, 6 + dy);
  const std::vector<TPoint> covered = Covered(bitmap);
  // The start is included and the end left out, so the pixel count equals the number of steps
  // along the major axis.
  const int steps = std::max(std::abs(dx), std::abs(dy));
  ASSERT_EQ(static_cast<int>(covered.size()), steps);
  EXPECT_EQ(bitmap.PixelColor(6, 6), clBlack);
  EXPECT_EQ(bitmap.PixelColor(6 + dx, 6 + dy), clWhite);
  // Exact diagonals such as (5, 5) count as x-major.
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  std::vector<int> perMajor(13, 0);
  for (TPoint p : covered) {
    // t is the fraction of the way along the major axis. Since the end pixel is not drawn, every
    // covered pixel must have t in [0, 1).
    const double t = xMajor ? double(p.X - 6) / dx : double(p.Y - 6) / dy;
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 1.0);
    const double ideal = xMajor ? 6 + t * dy : 6 + t * dx;
    // Half a pixel is allowed so that either choice at an exact tie passes, as at x = 7 of the (6,
    // 3) case.
    EXPECT_LE(std::abs((xMajor ? p.Y : p.X) - ideal), 0.5) << p.X << "," << p.Y;
    // With offsets of at most 6 from centre 6, every major coordinate lies in 0 to 12, which fits
    // the 13 counters.
    ++perMajor[xMajor ? p.X : p.Y];
  }
  // At most one pixel per major coordinate, together with the count check above, means exactly one
  // pixel per step.
  for (int count : perMajor) EXPECT_LE(count, 1);
}

// The cases are the eight octants, both diagonals, two axis lines, (6, 3) with its exact
// half-pixel ties and the nearly vertical (-1, 6).
INSTANTIATE_TEST_SUITE_P(Directions, CanvasOctantTest,
                         ::testing::Values(TOctantCase{6, 2}, TOctantCase{2, 6}, TOctantCase{-2, 6}, TOctantCase{-6, 2},
                                           TOctantCase{-6, -2}, TOctantCase{-2, -6}, TOctantCase{2, -6},
                                           TOctantCase{6, -2}, TOctantCase{5, 5}, TOctantCase{-5, 5},
                                           TOctantCase{6, 0}, TOctantCase{0, -6}, TOctantCase{6, 3},
                                           TOctantCase{-1, 6}),
                         testing::PrintedName());

// Horizontal and vertical solid lines go out as one run.  They must cover what any line covers: the
// start up to but not including the end, inside the clip rectangle, each pixel changed once in XOR mode.
TEST(CanvasLineTest, AxisLinesCoverStartToBeforeEndInsideTheClip) {
  // The cases run both ways along each axis and past the clip on both sides. INT_MIN and INT_MAX
  // ends test overflow in the length. Some lines lie on the clip's excluded right column x = 10.
  // (2, 9)-(2, 12) starts on the clip's excluded bottom row and must draw nothing. (2, 1)-(2, 2)
  // is a single pixel.
  const struct {
    TPoint a, b;
  } cases[] = {
      {{1, 4}, {9, 4}},   {{9, 4}, {1, 4}},   {{4, 1}, {4, 9}},             {{4, 9}, {4, 1}},
      {{-5, 2}, {20, 2}}, {{3, -7}, {3, 30}}, {{INT_MIN, 6}, {INT_MAX, 6}}, {{7, INT_MAX}, {7, INT_MIN}},
      {{2, 1}, {2, 2}},   {{10, 3}, {10, 8}}, {{2, 9}, {2, 12}},            {{0, 5}, {12, 5}},
  };
  // Left and Top are inside, Right and Bottom outside, as the inside test below checks.
  const TRect clip{1, 1, 10, 9};
  // True for the half-open run from 'from' (included) to 'to' (excluded) in either direction. It
  // is empty when from == to.
  auto between = [](long long from, long long to, long long v) {
    return from < to ? from <= v && v < to : to < v && v <= from;
  };
  auto covers = [&](TPoint a, TPoint b, int x, int y) {
    // Every case is axis-aligned, so a line that is not horizontal is treated as vertical.
    return a.Y == b.Y ? y == a.Y && between(a.X, b.X, x) : x == a.X && between(a.Y, b.Y, y);
  };
  for (const auto& c : cases)
    for (const TPenMode mode : {TPenMode::pmCopy, TPenMode::pmXor}) {
      TBitmap bitmap(12, 10);
      TCanvas& canvas = bitmap.Canvas();
      canvas.SetClipRect(clip);
      canvas.Pen().Color = clRed;
      canvas.Pen().Mode = mode;
      canvas.MoveTo(c.a.X, c.a.Y);
      canvas.LineTo(c.b.X, c.b.Y);
      const TColor ink = mode == TPenMode::pmCopy ? clRed : clAqua;  // white XOR red is cyan
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
          const bool inside = x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
          // ASSERT stops at the first wrong pixel instead of reporting the whole bitmap.
          ASSERT_EQ(bitmap.PixelColor(x, y), inside && covers(c.a, c.b, x, y) ? ink : clWhite)
              << "(" << c.a.X << "," << c.a.Y << ")-(" << c.b.X << "," << c.b.Y << ") at " << x << "," << y
              << (mode == TPenMode::pmCopy ? " copy" : " xor");
        }
    }
}

// The second LineTo starts from PenPos, still (2, 2). With width 3 the zero-length line becomes a
// 3 x 3 dot centred on the point.
TEST(CanvasLineTest, ZeroLengthLineDrawsNothingWithAThinPenAndADotWithAWideOne) {
  TBitmap bitmap(5, 5);
  bitmap.Canvas().MoveTo(2, 2);
  bitmap.Canvas().LineTo(2, 2);
  EXPECT_EQ(PixelArt(bitmap), Art({".....", ".....", ".....", ".....", "....."}));
  bitmap.Canvas().Pen().Width = 3;
  bitmap.Canvas().LineTo(2, 2);
  EXPECT_EQ(PixelArt(bitmap), Art({".....", ".###.", ".###.", ".###.", "....."}));
}

// Polyline starts at its first point, not at PenPos, and leaves PenPos at (7, 5). The last point
// (1, 2) stays blank. The three inner corners are each drawn once, which is why none show as
// holes.
TEST(CanvasLineTest, PolylineCoversEveryPixelOnceAndNotTheLastPoint) {
  // XOR shows doubled pixels as holes: every joint must come out drawn.
  TBitmap bitmap(8, 6);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Color = clWhite;
  canvas.Pen().Mode = TPenMode::pmXor;
  canvas.MoveTo(7, 5);
  const TPoint path[] = {{1, 1}, {6, 1}, {6, 4}, {1, 4}, {1, 2}};
  canvas.Polyline(path);
  EXPECT_EQ(canvas.PenPos(), (TPoint{7, 5}));
  EXPECT_EQ(PixelArt(bitmap), Art({"........", ".######.", "......#.", ".#....#.", ".######.", "........"}));
}

// Both diagonals pass through (3, 3), yet it shows as set. The whole polyline changes each pixel
// once, not once per segment. (6, 6) comes from the vertical segment's start. (0, 6) comes from
// the last segment, because the diagonal ending there leaves it out.
TEST(CanvasLineTest, SelfCrossingPolylineChangesTheCrossingOnceInXorMode) {
  TBitmap bitmap(7, 7);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Color = clWhite;
  canvas.Pen().Mode = TPenMode::pmXor;
  const TPoint path[] = {{0, 0}, {6, 6}, {6, 0}, {0, 6}, {0, 5}};
  canvas.Polyline(path);
  EXPECT_EQ(PixelArt(bitmap), Art({"#.....#", ".#...##", "..#.#.#", "...#..#", "..#.#.#", ".#...##", "#.....#"}));
}

// The picture has '#' for dash pixels.
struct TDashCase {
  TPenStyle Style;
  std::string SolidBrush;  // 'r' marks gap pixels in the brush colour
};

void PrintTo(const TDashCase& c, std::ostream* os) { *os << EnumToText(c.Style); }

class CanvasDashTest : public ::testing::TestWithParam<TDashCase> {};

TEST_P(CanvasDashTest, GapsTakeTheBrushColourOnlyWhileTheBrushIsSolid) {
  const std::string& expected = GetParam().SolidBrush;
  // The line runs to x = length, and the end is left out, so exactly the bitmap's columns 0 to
  // length - 1 are drawn.
  const int length = static_cast<int>(expected.size());
  TBitmap bitmap(length, 1);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Style = GetParam().Style;
  canvas.Brush().Color = clRed;
  canvas.MoveTo(0, 0);
  canvas.LineTo(length, 0);
  EXPECT_EQ(PixelArt(bitmap, {{clRed, 'r'}}), expected);

  // The same pattern with a clear brush must leave the gaps as they were, white.
  std::string clear = expected;
  for (char& c : clear)
    if (c == 'r') c = '.';
  // FillRect paints with the brush colour, which wipes the first picture back to white before the
  // second run.
  canvas.Brush().Color = clWhite;
  canvas.FillRect({0, 0, length, 1});
  canvas.Brush().Style = TBrushStyle::bsClear;
  canvas.MoveTo(0, 0);
  canvas.LineTo(length, 0);
  EXPECT_EQ(PixelArt(bitmap), clear);
}

// From the pictures: dash is 18 on and 6 off; dot is 3 on and 3 off; dash-dot is 9, 6, 3, 6;
// dash-dot-dot is 9 then three pairs of 3 off and 3 on. Solid and inside-frame draw unbroken at
// width 1. A clear pen draws nothing, not even brush-coloured gaps.
INSTANTIATE_TEST_SUITE_P(
    Styles, CanvasDashTest,
    ::testing::Values(TDashCase{TPenStyle::psDash, std::string(18, '#') + "rrrrrr" + std::string(18, '#') + "rr"},
                      TDashCase{TPenStyle::psDot, "###rrr###rrr###r"},
                      TDashCase{TPenStyle::psDashDot, "#########rrrrrr###rrrrrr#########"},
                      TDashCase{TPenStyle::psDashDotDot, "#########rrr###rrr###rrr#####"},
                      TDashCase{TPenStyle::psSolid, "##########"}, TDashCase{TPenStyle::psInsideFrame, "#####"},
                      TDashCase{TPenStyle::psClear, "......"}),
    testing::PrintedName());

// Row 0: the second LineTo starts at phase 4 of the dot pattern, so its first pixels are gaps. Row
// 1: a MoveTo to the very point where the first line ended still resets the phase, so x = 4 to 6
// are on.
TEST(CanvasLineTest, DashPatternRunsOnAcrossLineToUntilMoveTo) {
  TBitmap joined(16, 2);
  TCanvas& canvas = joined.Canvas();
  canvas.Pen().Style = TPenStyle::psDot;
  canvas.Brush().Style = TBrushStyle::bsClear;
  canvas.MoveTo(0, 0);
  canvas.LineTo(4, 0);
  canvas.LineTo(16, 0);
  // After a MoveTo the pattern starts again, even from the same point.
  canvas.MoveTo(0, 1);
  canvas.LineTo(4, 1);
  canvas.MoveTo(4, 1);
  canvas.LineTo(16, 1);
  EXPECT_EQ(PixelArt(joined), Art({"###...###...###.", "###.###...###..."}));
}

// Traced clockwise from (0, 0): on at (0, 0) to (2, 0); off at (3, 0), (4, 0) and (4, 1); on at
// (4, 2), (4, 3) and (4, 4); off at (3, 4) to (1, 4). The last point (0, 4) is not drawn.
TEST(CanvasLineTest, DashPatternRunsRoundTheCornersOfAPolyline) {
  TBitmap bitmap(5, 5);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Style = TPenStyle::psDot;
  canvas.Brush().Color = clRed;
  const TPoint path[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  canvas.Polyline(path);
  EXPECT_EQ(PixelArt(bitmap, {{clRed, 'r'}}), Art({"###rr", "....r", "....#", "....#", ".rrr#"}));
}

// With width 3 the dash style is ignored and no brush-coloured gaps appear. The ends far outside
// are clipped to the bitmap.
TEST(CanvasLineTest, WideStyledPensDrawSolid) {
  TBitmap bitmap(30, 3);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Style = TPenStyle::psDash;
  canvas.Pen().Width = 3;
  canvas.Brush().Color = clRed;
  canvas.MoveTo(-5, 1);
  canvas.LineTo(40, 1);
  EXPECT_EQ(PixelArt(bitmap), Art({std::string(30, '#'), std::string(30, '#'), std::string(30, '#')}));
}

// The width-3 band covers rows 2 to 4. It reaches one column past each end point, x = 1 and x = 8,
// so unlike a thin line the end point itself is covered. The width-4 band covers rows 1 to 4 and
// columns 1 to 7, with its two outer rows cut short at the round ends. The vertical width-5 line
// reaches two pixels past each end, rows 1 to 7.
TEST(CanvasLineTest, WideLinesAreCentredWithRoundEnds) {
  TBitmap odd(10, 7);
  odd.Canvas().Pen().Width = 3;
  odd.Canvas().MoveTo(2, 3);
  odd.Canvas().LineTo(7, 3);
  EXPECT_EQ(PixelArt(odd), Art({"..........", "..........", ".########.", ".########.", ".########.",
                                "..........", ".........."}));
  TBitmap even(10, 6);
  even.Canvas().Pen().Width = 4;
  even.Canvas().MoveTo(3, 3);
  even.Canvas().LineTo(6, 3);
  // Even widths have no middle pixel: the band takes the extra half pixel above and to the left.
  EXPECT_EQ(PixelArt(even), Art({"..........", "..#####...", ".#######..", ".#######..", "..#####...",
                                 ".........."}));
  TBitmap down(7, 9);
  down.Canvas().Pen().Width = 5;
  down.Canvas().MoveTo(3, 3);
  down.Canvas().LineTo(3, 5);
  EXPECT_EQ(PixelArt(down), Art({".......", "..###..", ".#####.", ".#####.", ".#####.", ".#####.", ".#####.",
                                 "..###..", "......."}));
}

// Polylines and polygon outlines with a solid or wide pen join runs of segments along one column or
// row.  Reference: every segment through the line rasterisers on its own, collected into one
// primitive.  Random paths with long vertical and horizontal runs, zero-length and reversing segments,
// points far outside, thin and wide pens, in copy and XOR mode, with and without a clip rectangle.
TEST(CanvasLineTest, SolidPathsCoverWhatTheirSegmentsCoverOneByOne) {
  // A fixed seed makes every round reproducible. pick(n) returns a value in [0, n).
  std::mt19937 random(3);
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 600; ++round) {
    SCOPED_TRACE(round);
    std::vector<TPoint> points{{pick(40), pick(30)}};
    const int count = 1 + pick(80);
    for (int i = 0; i < count; ++i) {
      TPoint p = points.back();
      // Cases 0 and 1 make short runs along the row or column, which may have zero length or
      // reverse. Case 2 jumps anywhere in the bitmap. Case 3 jumps two thousand million columns
      // left or right of it. Cases 4 and 5 take a small step of dx 0 or 1 and dy -1 to 1.
      switch (pick(6)) {
        case 0: p.X += pick(7) - 3; break;  // along the row (or not at all)
        case 1: p.Y += pick(7) - 3; break;  // along the column
        case 2: p = {pick(40), pick(30)}; break;
        case 3: p = {pick(2) == 0 ? -2000000000 : 2000000000, pick(30)}; break;
        default: p.Y += pick(3) - 1; p.X += pick(2); break;
      }
      points.push_back(p);
    }
    const bool closed = pick(2) == 0;
    const TPenMode mode = pick(3) == 0 ? TPenMode::pmXor : TPenMode::pmCopy;
    // One round in three uses a wide pen of width 2 to 6.
    const int width = pick(3) == 0 ? 2 + pick(5) : 1;
    // Dashes are chosen only for wide pens, which draw solid. The reference, built from solid
    // segments, therefore still holds.
    const TPenStyle style = width > 1 && pick(2) == 0 ? TPenStyle::psDash : TPenStyle::psSolid;
    // Half the rounds pass an empty TRect, the "without a clip rectangle" case. The reference
    // below takes whatever ClipRect() then reports, so both sides use the same bounds.
    const TRect clip = pick(2) == 0 ? TRect{} : TRect{pick(10), pick(10), 20 + pick(20), 15 + pick(15)};
    TBitmap drawn(40, 30), expected(40, 30);
    TCanvas& canvas = drawn.Canvas();
    canvas.Pen() = {clRed, style, width, mode};
    // With a clear brush a closed path is not filled, so only the outline is compared.
    canvas.Brush().Style = TBrushStyle::bsClear;
    canvas.SetClipRect(clip);
    if (closed)
      canvas.Polygon(points);
    else
      canvas.Polyline(points);
    expected.Canvas().SetClipRect(clip);
    // All segments are collected in this one TRasterSpans and written by Finish. The reference is
    // therefore a single primitive, as the Polygon or Polyline call is, which matters for XOR.
    TRasterSpans spans(expected, expected.Canvas().ClipRect(), mode, ColorToRGB(clRed), ColorToRGB(clWhite));
    // A default TDash serves as the solid pattern for thin segments.
    TDash solid;
    // A polygon adds the closing segment; the modulo takes its end back to points[0].
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
      const TPoint a = points[i], b = points[(i + 1) % points.size()];
      // Wide segments use RasterWideLine whatever the style, matching wide styled pens that draw
      // solid.
      if (width > 1)
        RasterWideLine(spans, a, b, width);
      else
        RasterThinLine(spans, a, b, solid);
    }
    spans.Finish();
    ASSERT_EQ(drawn.Pixels(), expected.Pixels()) << "width " << width;
  }
}

}  // namespace
}  // namespace zevo
