// Text at an angle: the turn's geometry, the exact device's nearest-neighbour turn (a quarter turn is
// the turned caption's picture) and the smooth device's.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "InkCompare.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/TextTurn.h"

namespace zevo {
namespace {

// Worked case at 90 degrees: the 40 x 10 cell becomes a 10 x 40 box, its top-left corner lands at
// (0, 40) and its bottom-right at (10, 0). At 45 degrees the table expects a box of 36 where (40 +
// 10) / sqrt(2) is about 35.36, so the box is whole pixels that cover the turned cell.
TEST(TextTurn, BoxAndCornersForEachAngle) {
  // A cell 40 wide and 10 high; where its top-left (0, 0) and bottom-right (40, 10) corners land.
  const struct {
    double Degrees;
    int BoxWidth, BoxHeight;
    double TopLeftX, TopLeftY, BottomRightX, BottomRightY;
  } cases[] = {
      {0, 40, 10, 0, 0, 40, 10},
      {90, 10, 40, 0, 40, 10, 0},      // reads upwards: the start at the bottom
      {-90, 10, 40, 10, 0, 0, 40},     // reads downwards
      {180, 40, 10, 40, 10, 0, 0},
      {360, 40, 10, 0, 0, 40, 10},
      {-270, 10, 40, 0, 40, 10, 0},
      {45, 36, 36, 0, 40 / std::sqrt(2.0), 50 / std::sqrt(2.0), 10 / std::sqrt(2.0)},
      {-45, 36, 36, 10 / std::sqrt(2.0), 0, 40 / std::sqrt(2.0), 50 / std::sqrt(2.0)},
  };
  // SCOPED_TRACE tags any failure with the angle of the case that failed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Degrees);
    const TTextTurn turn = TurnText(40, 10, c.Degrees);
    EXPECT_EQ(turn.BoxWidth, c.BoxWidth);
    EXPECT_EQ(turn.BoxHeight, c.BoxHeight);
    EXPECT_NEAR(turn.X(0, 0), c.TopLeftX, 1e-9);
    EXPECT_NEAR(turn.Y(0, 0), c.TopLeftY, 1e-9);
    EXPECT_NEAR(turn.X(40, 10), c.BottomRightX, 1e-9);
    EXPECT_NEAR(turn.Y(40, 10), c.BottomRightY, 1e-9);
    // U and V take a box position back to the upright cell.
    EXPECT_NEAR(turn.U(turn.X(7.5, 3.25), turn.Y(7.5, 3.25)), 7.5, 1e-9);
    EXPECT_NEAR(turn.V(turn.X(7.5, 3.25), turn.Y(7.5, 3.25)), 3.25, 1e-9);
  }
}

// Returns the bitmap, so callers can chain Canvas() calls onto it. The brush is left clear, so
// later text draws without a background box, and the font is fixed at size 10 so every test
// measures the same glyphs.
TBitmap& White(TBitmap& b, int width, int height, TRenderQuality quality = TRenderQuality::rqExact,
               double scale = 1) {
  b.SetQuality(quality, scale);
  b.SetSize(width, height);
  b.Canvas().Brush().Color = clWhite;
  b.Canvas().Brush().Style = TBrushStyle::bsSolid;
  b.Canvas().FillRect({0, 0, width, height});
  b.Canvas().Brush().Style = TBrushStyle::bsClear;
  b.Canvas().Font().SetSize(10);
  return b;
}

// Starts from an inverted rectangle, so a bitmap with no ink gives Left > Right; the tests read
// Left < Right as "some ink". Right and Bottom are exclusive: a single inked pixel at (3, 4) gives
// {3, 4, 4, 5}.
TRect InkBounds(const TBitmap& b) {
  TRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (testing::InkAt(b, x, y) > 0)
        r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1), std::max(r.Bottom, y + 1)};
  return r;
}

// Compares over a's size only, so both bitmaps must share it. An empty result means identical, and
// otherwise EXPECT_EQ prints the first differing position with both colours.
std::string FirstDifference(const TBitmap& a, const TBitmap& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.PixelColor(x, y) != b.PixelColor(x, y))
        return std::to_string(x) + ", " + std::to_string(y) + ": " + std::to_string(a.PixelColor(x, y)) + " " +
               std::to_string(b.PixelColor(x, y));
  return {};
}

// TextOutTurned and TextOutRotated at 90 degrees must give the same pixels. The ink-width check
// keeps the test from passing when both draw nothing.
TEST(AngledText, AQuarterTurnIsTheTurnedText) {
  // Over a grey stripe, so the glyphs' blend with what lies under them is compared too.
  for (const char* text : {"Jan 2024", "Volts (V)", "x"}) {
    SCOPED_TRACE(text);
    TBitmap turned, rotated;
    // Both bitmaps get the same white page, the same silver stripe and the same navy font, so only
    // the two text calls differ.
    for (TBitmap* b : {&turned, &rotated}) {
      White(*b, 60, 90);
      b->Canvas().Brush().Color = clSilver;
      b->Canvas().FillRect({20, 0, 28, 90});
      b->Canvas().Brush().Style = TBrushStyle::bsClear;
      b->Canvas().Font().SetColor(clNavy);
    }
    // The text crosses the stripe at x 20 to 28, so the blend of glyph edges over grey is part of
    // the comparison.
    turned.Canvas().TextOutTurned(17, 9, text);
    rotated.Canvas().TextOutRotated(17, 9, text, 90);
    EXPECT_EQ(FirstDifference(turned, rotated), "");
    EXPECT_GT(InkBounds(rotated).Width(), 3);
  }
}

// The extent is measured on a 1 x 1 probe set up like the page, so TurnText gets the same cell the
// drawing call uses. The turned box is anchored at (20, 15).
TEST(AngledText, InkLiesInTheTurnedBox) {
  TBitmap probe;
  White(probe, 1, 1);
  const TTextExtent extent = probe.Canvas().TextExtent("Jan 2024");
  for (const double degrees : {45.0, -45.0, 30.0, -60.0, 135.0, 0.0}) {
    SCOPED_TRACE(degrees);
    TBitmap b;
    White(b, 120, 120);
    b.Canvas().TextOutRotated(20, 15, "Jan 2024", degrees);
    const TTextTurn turn = TurnText(extent.Width, extent.Height, degrees);
    const TRect ink = InkBounds(b);
    // ASSERT stops here when there is no ink, since the bounds below would be the inverted start
    // values.
    ASSERT_LT(ink.Left, ink.Right) << "no ink";
    EXPECT_GE(ink.Left, 20);
    EXPECT_GE(ink.Top, 15);
    EXPECT_LE(ink.Right, 20 + turn.BoxWidth);
    EXPECT_LE(ink.Bottom, 15 + turn.BoxHeight);
    // The glyphs fill most of the box's extent along the text's direction.
    EXPECT_GT(std::max(ink.Width(), ink.Height()), std::max(turn.BoxWidth, turn.BoxHeight) * 2 / 3);
  }
}

// A full turn of 360 degrees must reproduce plain TextOut pixel for pixel.
TEST(AngledText, UprightAngleDrawsTheGlyphsOfTextOut) {
  TBitmap upright, rotated;
  White(upright, 80, 30).Canvas().TextOut(5, 6, "Jan 2024");
  White(rotated, 80, 30).Canvas().TextOutRotated(5, 6, "Jan 2024", 360);
  EXPECT_EQ(FirstDifference(upright, rotated), "");
}

TEST(AngledText, DrawsNothingForNonFiniteAnglesAndKeepsToTheClip) {
  // Neither NaN nor infinity may put any ink on the page.
  for (const double degrees : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    TBitmap b;
    White(b, 60, 60).Canvas().TextOutRotated(10, 10, "Jan", degrees);
    EXPECT_FALSE(InkBounds(b).Left < InkBounds(b).Right);
  }
  TBitmap clipped;
  White(clipped, 80, 80);
  // The clip ends at row 30, so the 45-degree text, which would run lower, must be cut there while
  // some ink stays.
  clipped.Canvas().SetClipRect({0, 0, 80, 30});
  clipped.Canvas().TextOutRotated(10, 5, "Jan 2024", 45);
  const TRect ink = InkBounds(clipped);
  ASSERT_LT(ink.Left, ink.Right);
  EXPECT_LE(ink.Bottom, 30);
  // Far off the bitmap, nothing is drawn and nothing overflows.
  TBitmap far;
  // The origin sits near both ends of the int range, so any position computed from it plus the box
  // size lies far off a 20 x 20 bitmap.
  White(far, 20, 20).Canvas().TextOutRotated(INT_MAX - 5, INT_MIN + 5, "Jan 2024", 45);
  EXPECT_FALSE(InkBounds(far).Left < InkBounds(far).Right);
}

// The exact picture is drawn once per angle and compared with smooth renderings at scale 1 and 2.
// CompareInk must report exact ink, with no unmatched and no stray ink.
TEST(AngledText, SmoothTextIsTheExactTextAntialiased) {
  for (const double degrees : {45.0, -30.0, 90.0}) {
    TBitmap exact;
    White(exact, 90, 90).Canvas().TextOutRotated(12, 10, "Hi 12", degrees);
    for (const double scale : {1.0, 2.0}) {
      SCOPED_TRACE(std::to_string(degrees) + " degrees at scale " + std::to_string(scale));
      TBitmap smooth;
      White(smooth, 90, 90, TRenderQuality::rqSmooth, scale).Canvas().TextOutRotated(12, 10, "Hi 12", degrees);
      const testing::TInkComparison ink = testing::CompareInk(exact, smooth);
      EXPECT_GT(ink.ExactInk, 0);
      EXPECT_EQ(ink.Unmatched, 0) << ink.First;
      EXPECT_EQ(ink.Stray, 0) << ink.First;
    }
  }
}

}  // namespace
}  // namespace zevo
