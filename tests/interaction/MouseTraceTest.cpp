/*
 * Tests freehand trace drawing in maDrawMTrace. Each held move stores a point in world coordinates
 * with the trace colour and flags, and the release marks the end of a stroke. Segments drawn live
 * must equal a repaint from the stored trace with either pen. The trace holds at most 5000 points
 * and is emptied by ClearItems, also when called through the core class.
 */
#include <vector>

#include "MouseChartFixture.h"

namespace zevo::testing {
namespace {

using MouseTraceDrawing = MouseChartFixture;

TEST_F(MouseTraceDrawing, StrokesAreStoredInWorldCoordinatesAndEndAtTheRelease) {
  chart.SetMouseAction(TMouseActMode::maDrawMTrace);
  chart.SetMouseTraceColor(clRed);
  chart.SetMouseTraceInvert(false);
  DragThrough({{100, 60}, {120, 60}, {400, 80}});  // the last point is clamped to the right edge
  chart.SetMouseTraceInvert(true);
  DragThrough({{70, 100}, {80, 100}});
  const std::vector<TMouseTracePoint>& points = chart.Mouse().Trace().Points();
  ASSERT_EQ(points.size(), 5u);
  struct Expected {
    double x, y;
    int flags;
  };
  // Flag 1 marks the last point of a stroke and flag 2 the points drawn with the inverted pen, so
  // 3 is both. Pixel (400, 80) is clamped to x 250, which is world 200, and y 116 - 80 = 36.
  const Expected expected[] = {{50, 56, 0}, {70, 56, 0}, {200, 36, 1}, {20, 16, 2}, {30, 16, 3}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(points[i].X, expected[i].x);
    EXPECT_DOUBLE_EQ(points[i].Y, expected[i].y);
    EXPECT_EQ(points[i].Flags, expected[i].flags);
    EXPECT_EQ(points[i].Color, clRed);
  }
}

TEST_F(MouseTraceDrawing, LiveSegmentsMatchTheRepaintedTrace) {
  for (const bool invert : {false, true}) {
    SCOPED_TRACE(invert ? "XOR pen" : "copy pen");
    chart.ClearItems();
    chart.Paint();
    chart.SetMouseAction(TMouseActMode::maDrawMTrace);
    chart.SetMouseTraceColor(clRed);
    chart.SetMouseTraceInvert(invert);
    const std::vector<std::uint32_t> blank = SurfacePixels();
    DragThrough({{100, 60}, {120, 60}, {120, 80}});
    DragThrough({{140, 40}, {160, 50}});
    const std::vector<std::uint32_t> live = SurfacePixels();
    EXPECT_NE(live, blank);
    // A stroke ends at the release: nothing joins (120, 80) to (140, 40).
    EXPECT_EQ(live[static_cast<std::size_t>(60 * Width + 130)], blank[static_cast<std::size_t>(60 * Width + 130)]);
    // What went onto the screen straight away is what a repaint draws from the stored trace.
    ASSERT_NE(host.Screen(chart), nullptr);
    EXPECT_EQ(host.Screen(chart)->Pixels(), live);
    chart.Paint();
    EXPECT_EQ(SurfacePixels(), live);
    // The XOR pen combines red with the chart colour underneath, while the copy pen draws plain
    // red.
    const TColor expected = invert ? (chart.ChartColor() ^ clRed) : clRed;
    EXPECT_EQ(chart.Surface().PixelColor(110, 60), expected);
    EXPECT_EQ(chart.Surface().PixelColor(120, 70), expected);
  }
}

TEST_F(MouseTraceDrawing, TraceHoldsAtMost5000PointsAndClearItemsEmptiesIt) {
  chart.SetMouseAction(TMouseActMode::maDrawMTrace);
  Press(100, 60);
  // 5001 held moves alternate between x 100 and 101, one more than the cap of 5000 points.
  for (int i = 0; i < 5001; ++i) MoveHeld(100 + i % 2, 60);
  EXPECT_EQ(chart.Mouse().Trace().Count(), 5000);
  Release(101, 60);
  // The release still marks the last stored point as a stroke end once the cap is reached.
  EXPECT_EQ(chart.Mouse().Trace().Points().back().Flags & TMouseTrace::EndsStroke, TMouseTrace::EndsStroke);
  chart.ClearItems();
  EXPECT_EQ(chart.Mouse().Trace().Count(), 0);
}

// Code that holds the chart by its core class clears the trace too.
TEST_F(MouseTraceDrawing, ClearItemsThroughTheCoreClassEmptiesTheTrace) {
  chart.SetMouseAction(TMouseActMode::maDrawMTrace);
  DragThrough({{100, 60}, {110, 60}});
  ASSERT_GT(chart.Mouse().Trace().Count(), 0);
  TCustomVexplot& core = chart;
  core.ClearItems();
  EXPECT_EQ(chart.Mouse().Trace().Count(), 0);
}

TEST_F(MouseTraceDrawing, MovesWithoutTheButtonOrInOtherModesAddNothing) {
  chart.SetMouseAction(TMouseActMode::maDrawMTrace);
  // A move without the button adds no point, even in trace mode.
  chart.WMMouseMove(0, 100, 60);
  chart.SetMouseAction(TMouseActMode::maPan);
  // A held drag in another mode adds no point either.
  DragThrough({{100, 60}, {110, 60}});
  EXPECT_EQ(chart.Mouse().Trace().Count(), 0);
}

}  // namespace
}  // namespace zevo::testing
