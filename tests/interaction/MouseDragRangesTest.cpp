/*
 * Tests the pure range arithmetic behind mouse drags by calling the free functions directly. The
 * functions cover panning a linear or logarithmic axis by a fraction of its width, turning a pixel
 * drag into that fraction, snapping a value to a pan grid, and scaling a range about its centre.
 * Most tests loop over a case table and use SCOPED_TRACE to name the failing case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "zevo/interaction/DragRanges.h"

namespace zevo {
namespace {

TEST(MouseDragRanges, PanShiftsLinearAndScalesLogarithmicAxes) {
  struct Case {
    const char* name;
    double savedLow, savedHigh;
    TAxisRange current;
    double steps;
    double low, high;
  };
  // The shift is steps times the current width, so 0..10 panned 0.1 over a current 0..20 gives
  // 2..12. On a logarithmic axis the shift is in log space: 1..100 spans two decades, so half a
  // width is one decade and both ends are multiplied by 10.
  const Case cases[] = {
      {"linear right by a tenth", 0, 10, {0, 10, false}, 0.1, 1, 11},
      {"linear uses the current width", 0, 10, {0, 20, false}, 0.1, 2, 12},
      {"linear backwards", 0, 10, {0, 10, false}, -0.5, -5, 5},
      {"reversed axis", 10, 0, {10, 0, false}, 0.1, 9, -1},
      {"log half a width", 1, 100, {1, 100, true}, 0.5, 10, 1000},
      {"log back", 10, 1000, {10, 1000, true}, -0.5, 1, 100},
      {"no move", 3, 7, {3, 7, false}, 0, 3, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TRangeEnds r = PanAxis(c.savedLow, c.savedHigh, c.current, c.steps);
    // A relative tolerance plus a tiny absolute one, so that expected ends of zero still compare.
    EXPECT_NEAR(r.Low, c.low, 1e-9 * std::abs(c.low) + 1e-12);
    EXPECT_NEAR(r.High, c.high, 1e-9 * std::abs(c.high) + 1e-12);
  }
}

TEST(MouseDragRanges, LogarithmicPanOverANonPositiveRangeGivesNoFiniteEnds) {
  // The logarithm of the zero end is not finite, so at least one panned end cannot be finite
  // either.
  const TRangeEnds r = PanAxis(0, 10, {0, 10, true}, 0.2);
  EXPECT_FALSE(std::isfinite(r.Low) && std::isfinite(r.High));
}

TEST(MouseDragRanges, DragFractionOfAnEmptyExtentIsZero) {
  // (30 - 10) / 200 = 0.1, and the sign follows the drag direction.
  EXPECT_DOUBLE_EQ(DragFraction(10, 30, 200), 0.1);
  EXPECT_DOUBLE_EQ(DragFraction(30, 10, 200), -0.1);
  // A zero or negative extent gives 0 instead of a division by it.
  EXPECT_EQ(DragFraction(10, 30, 0), 0);
  EXPECT_EQ(DragFraction(10, 30, -5), 0);
}

TEST(MouseDragRanges, SnapToPanGridTruncatesTowardsZeroAndAddsTheOffset) {
  struct Case {
    double value, step, offset, expected;
  };
  // 7.9 / 2.5 = 3.16 truncates to 3, giving 7.5, and -2.7 truncates to -2, not -3. A zero or
  // negative step returns the value unchanged and ignores the offset.
  const Case cases[] = {
      {0.3, 1, 0.5, 0.5},   {2.7, 1, 0, 2},      {-2.7, 1, 0, -2},  {7.9, 2.5, 0, 7.5},
      {7.9, 0, 0.5, 7.9},   {7.9, -1, 0.5, 7.9}, {0, 1, 0.25, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " step " << c.step << " offset " << c.offset);
    EXPECT_DOUBLE_EQ(SnapToPanGrid(c.value, c.step, c.offset), c.expected);
  }
}

TEST(MouseDragRanges, ZoomAboutCentreKeepsTheCentreAndDirection) {
  // The centre of 0..200 is 100 and the half width of 100 becomes 90, giving 10..190. The reversed
  // 100..0 keeps its direction: centre 50, half width -50 * 1.5 = -75, giving 125..-25.
  const TRangeEnds in = ZoomAboutCentre(0, 200, 0.9);
  EXPECT_DOUBLE_EQ(in.Low, 10);
  EXPECT_DOUBLE_EQ(in.High, 190);
  const TRangeEnds out = ZoomAboutCentre(100, 0, 1.5);
  EXPECT_DOUBLE_EQ(out.Low, 125);
  EXPECT_DOUBLE_EQ(out.High, -25);
}

}  // namespace
}  // namespace zevo
