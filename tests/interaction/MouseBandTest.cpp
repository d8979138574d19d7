/*
 * Tests rectangle drags in the fixture's data area. Zoom windows set the layer 1 ranges, selection
 * and rubber band report world corners through their events, and cancelled bands change nothing.
 * The band is drawn with an XOR pen and erased pixel for pixel on both the surface and the host's
 * screen, including across repaints. The band is clamped to the data area, and with isometric
 * scaling the zoom window is made square. Changed compares pixel buffers taken before and after
 * each step.
 */
#include <vector>

#include "MouseChartFixture.h"

namespace zevo::testing {
namespace {

using MouseBand = MouseChartFixture;

// One OnSelectRect or OnRubberBand call: the layer and the four world values in the order the
// event passes them.
struct TReport {
  int Layer = 0;
  double LoX = 0, LoY = 0, HiX = 0, HiY = 0;
};

// Pixels of `after` that differ from `before`, as (x, y) points.
std::vector<TPoint> Changed(const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& after, int width) {
  std::vector<TPoint> points;
  for (std::size_t i = 0; i < before.size(); ++i)
    if (before[i] != after[i]) points.push_back({static_cast<int>(i) % width, static_cast<int>(i) / width});
  return points;
}

// Pressing at (70, 96) gives world (20, 20), and (170, 46) gives (120, 70). maZoomWind keeps the
// corners as dragged, so starting at the top corner makes y run from 70 to 20. maZoomWindPos
// always puts the lower value first. The middle point does not affect the result.
TEST_F(MouseBand, ZoomWindowTakesTheRectangleAsDragged) {
  struct Case {
    const char* name;
    TMouseActMode mode;
    TPoint from, to;
    double xLow, xHigh, yLow, yHigh;
  };
  // World x = pixel x - 50, world y = 116 - pixel y.
  const Case cases[] = {
      {"window, bottom-left to top-right", TMouseActMode::maZoomWind, {70, 96}, {170, 46}, 20, 120, 20, 70},
      {"window, top-left to bottom-right turns y round", TMouseActMode::maZoomWind, {70, 46}, {170, 96}, 20, 120, 70, 20},
      {"ordered window, top-left to bottom-right", TMouseActMode::maZoomWindPos, {70, 46}, {170, 96}, 20, 120, 20, 70},
      {"ordered window, bottom-right to top-left", TMouseActMode::maZoomWindPos, {170, 96}, {70, 46}, 20, 120, 20, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chart.SetLayerRange(1, 0, 200, 0, 100);
    chart.SetMouseAction(c.mode);
    int zoomPans = 0;
    chart.OnZoomPan = [&](TObject*) { ++zoomPans; };
    DragThrough({c.from, {120, 70}, c.to});
    EXPECT_DOUBLE_EQ(XLow(), c.xLow);
    EXPECT_DOUBLE_EQ(XHigh(), c.xHigh);
    EXPECT_DOUBLE_EQ(YLow(), c.yLow);
    EXPECT_DOUBLE_EQ(YHigh(), c.yHigh);
    EXPECT_EQ(zoomPans, 1);
    EXPECT_FALSE(chart.Mouse().BandActive());
  }
}

// On an x range from 200 to 0, the ordered window keeps the axis reversed: pixel 70 stays the low
// end at world 180.
TEST_F(MouseBand, OrderedWindowFollowsAReversedAxis) {
  chart.SetLayerRange(1, 200, 0, 0, 100);
  chart.SetMouseAction(TMouseActMode::maZoomWindPos);
  // On the reversed x axis pixel 70 is world 180 and pixel 170 is world 80.
  DragThrough({{70, 96}, {170, 46}});
  EXPECT_DOUBLE_EQ(XLow(), 180);
  EXPECT_DOUBLE_EQ(XHigh(), 80);
}

// The drag goes from world (120, 20) to (20, 70). The rubber band reports the start corner first,
// while the selection reports the lower values first. Neither changes the ranges, yet each drag
// still fires OnZoomPan once.
TEST_F(MouseBand, SelectionAndRubberBandReportWithoutZooming) {
  struct Case {
    TMouseActMode mode;
    TReport expected;
  };
  // Dragged from the bottom-right to the top-left: the selection is ordered, the rubber band is not.
  const Case cases[] = {
      {TMouseActMode::maSelectRect, {1, 20, 20, 120, 70}},
      {TMouseActMode::maRubberBand, {1, 120, 20, 20, 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToText(c.mode));
    chart.SetMouseAction(c.mode);
    std::vector<TReport> selected, banded;
    int zoomPans = 0;
    chart.OnSelectRect = [&](TObject* s, int l, double a, double b, double cc, double d) {
      EXPECT_EQ(s, &chart);
      selected.push_back({l, a, b, cc, d});
    };
    chart.OnRubberBand = [&](TObject*, int l, double a, double b, double cc, double d) { banded.push_back({l, a, b, cc, d}); };
    chart.OnZoomPan = [&](TObject*) { ++zoomPans; };
    DragThrough({{170, 96}, {120, 60}, {70, 46}});
    const std::vector<TReport>& got = c.mode == TMouseActMode::maSelectRect ? selected : banded;
    EXPECT_TRUE((c.mode == TMouseActMode::maSelectRect ? banded : selected).empty());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Layer, c.expected.Layer);
    EXPECT_DOUBLE_EQ(got[0].LoX, c.expected.LoX);
    EXPECT_DOUBLE_EQ(got[0].LoY, c.expected.LoY);
    EXPECT_DOUBLE_EQ(got[0].HiX, c.expected.HiX);
    EXPECT_DOUBLE_EQ(got[0].HiY, c.expected.HiY);
    EXPECT_EQ(zoomPans, 1);
    EXPECT_DOUBLE_EQ(XLow(), 0);
    EXPECT_DOUBLE_EQ(XHigh(), 200);
  }
}

// From (70, 96), ending at x = 70 gives zero width and ending at y = 96 gives zero height. A
// right-button release cancels any of these bands.
TEST_F(MouseBand, BandsWithoutWidthOrHeightOrReleasedWithTheRightButtonDoNothing) {
  struct Case {
    const char* name;
    TMouseActMode mode;
    TPoint to;
    TMouseButton release;
  };
  const Case cases[] = {
      {"zero width", TMouseActMode::maZoomWind, {70, 40}, TMouseButton::mbLeft},
      {"zero height", TMouseActMode::maZoomWind, {150, 96}, TMouseButton::mbLeft},
      {"right button", TMouseActMode::maZoomWind, {150, 40}, TMouseButton::mbRight},
      {"rubber band, right button", TMouseActMode::maRubberBand, {150, 40}, TMouseButton::mbRight},
      {"rubber band of zero width", TMouseActMode::maRubberBand, {70, 40}, TMouseButton::mbLeft},
      {"selection, right button", TMouseActMode::maSelectRect, {150, 40}, TMouseButton::mbRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chart.SetMouseAction(c.mode);
    int events = 0;
    chart.OnZoomPan = [&](TObject*) { ++events; };
    chart.OnRubberBand = [&](TObject*, int, double, double, double, double) { ++events; };
    chart.OnSelectRect = [&](TObject*, int, double, double, double, double) { ++events; };
    const std::vector<std::uint32_t> before = SurfacePixels();
    DragThrough({{70, 96}, {120, 60}, c.to}, c.release);
    EXPECT_EQ(events, 0);
    EXPECT_DOUBLE_EQ(XLow(), 0);
    EXPECT_DOUBLE_EQ(YHigh(), 100);
    // The band is gone from the surface and from the screen, pixel for pixel.
    EXPECT_TRUE(Changed(before, SurfacePixels(), Width).empty());
    ASSERT_NE(host.Screen(chart), nullptr);
    EXPECT_TRUE(Changed(before, host.Screen(chart)->Pixels(), Width).empty());
  }
}

// A 3 x 3 outline has 8 border pixels. The white XOR pen flips all 24 colour bits of each one, and
// drawing it again restores them.
TEST_F(MouseBand, RectangleIsDrawnWithTheXorPenAndErasedExactly) {
  chart.SetMouseAction(TMouseActMode::maSelectRect);
  const std::vector<std::uint32_t> before = SurfacePixels();
  Press(60, 30);
  MoveHeld(63, 33);
  // The 3 x 3 box from (60, 30) covers x 60..62 and y 30..32 without its inside (61, 31).
  std::vector<TPoint> changed = Changed(before, SurfacePixels(), Width);
  ASSERT_EQ(changed.size(), 8u);
  for (const TPoint& p : changed) {
    EXPECT_TRUE(p.X >= 60 && p.X <= 62 && p.Y >= 30 && p.Y <= 32 && !(p.X == 61 && p.Y == 31)) << p.X << "," << p.Y;
    const std::uint32_t was = before[static_cast<std::size_t>(p.Y * Width + p.X)];
    const std::uint32_t now = SurfacePixels()[static_cast<std::size_t>(p.Y * Width + p.X)];
    EXPECT_EQ((was ^ now) & 0xFFFFFFu, 0xFFFFFFu);  // white XOR
  }
  // The screen shows the band too: the move presented it.
  ASSERT_NE(host.Screen(chart), nullptr);
  EXPECT_EQ(Changed(before, host.Screen(chart)->Pixels(), Width).size(), 8u);
  // Moving on erases the old box: only the new one differs.
  MoveHeld(62, 32);
  changed = Changed(before, SurfacePixels(), Width);
  EXPECT_EQ(changed.size(), 4u);  // the 2 x 2 box
  Release(62, 32, TMouseButton::mbRight);
  EXPECT_TRUE(Changed(before, SurfacePixels(), Width).empty());
  EXPECT_TRUE(Changed(before, host.Screen(chart)->Pixels(), Width).empty());
}

// The band must be on the surface exactly once. Drawing it twice would cancel it through XOR, and
// keeping it in the bitmaps would stop the next XOR from erasing it.
TEST_F(MouseBand, RepaintsWhileTheBandIsOutKeepItOnTheScreenOnly) {
  struct Case {
    const char* name;
    TMouseActMode mode;
    bool watched;  // a drawing event makes the repaint draw into the bitmaps instead of onto the surface
  };
  const Case cases[] = {
      {"rectangle, repaint onto the surface", TMouseActMode::maSelectRect, false},
      {"rectangle, repaint through the bitmaps", TMouseActMode::maSelectRect, true},
      {"rubber band, repaint onto the surface", TMouseActMode::maRubberBand, false},
      {"rubber band, repaint through the bitmaps", TMouseActMode::maRubberBand, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chart.SetMouseAction(c.mode);
    // A no-op handler is enough to make the repaint take the bitmap path.
    chart.OnDataRendered = c.watched ? TRenderEvent([](TObject*, TCanvas&, int, int) {}) : TRenderEvent();
    chart.Invalidate();
    host.ProcessPaints();
    const std::vector<std::uint32_t> before = SurfacePixels();
    Press(60, 30);
    MoveHeld(140, 90);
    const std::vector<std::uint32_t> banded = SurfacePixels();
    ASSERT_FALSE(Changed(before, banded, Width).empty());
    // A repaint and a redraw of the data area while the band is out draw it again, exactly once.
    chart.Invalidate();
    host.ProcessPaints();
    EXPECT_TRUE(Changed(banded, SurfacePixels(), Width).empty());
    chart.ShowItems();
    EXPECT_TRUE(Changed(banded, SurfacePixels(), Width).empty());
    // The chart's own pictures never hold it.
    EXPECT_TRUE(Changed(before, chart.ChartBitmap().Pixels(), Width).empty());
    // So the next move and the release still erase it exactly.
    MoveHeld(120, 70);
    Release(120, 70, TMouseButton::mbRight);
    EXPECT_TRUE(Changed(before, SurfacePixels(), Width).empty());
    EXPECT_TRUE(Changed(before, host.Screen(chart)->Pixels(), Width).empty());
  }
}

// The drag ends beyond the top-right of the data area, so its corner is clamped to world (200,
// 100). A press outside the data area starts no band.
TEST_F(MouseBand, BandIsClampedToTheDataAreaAndStartsOnlyInside) {
  chart.SetMouseAction(TMouseActMode::maSelectRect);
  std::vector<TReport> got;
  chart.OnSelectRect = [&](TObject*, int l, double a, double b, double c, double d) { got.push_back({l, a, b, c, d}); };
  DragThrough({{70, 96}, {400, -50}});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_DOUBLE_EQ(got[0].HiX, 200);
  EXPECT_DOUBLE_EQ(got[0].HiY, 100);
  got.clear();
  DragThrough({{20, 96}, {120, 50}});  // pressed left of the data area
  EXPECT_TRUE(got.empty());
}

// The drag goes 30 pixels right and 5 down, and the window becomes 30 x 30 pixels. The expected
// ranges are the world points at (100, 60) and (130, 90). The lower pixel corner gives the low y.
TEST_F(MouseBand, IsometricWindowIsSquareUntilClamped) {
  chart.SetIsometric(true);
  chart.SetMouseAction(TMouseActMode::maZoomWindPos);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  chart.PixelToWorld(1, 100, 60, x1, y1);
  chart.PixelToWorld(1, 130, 90, x2, y2);
  DragThrough({{100, 60}, {130, 65}});  // pulled 30 right and 5 down: made 30 by 30
  EXPECT_DOUBLE_EQ(XLow(), x1);
  EXPECT_DOUBLE_EQ(XHigh(), x2);
  EXPECT_DOUBLE_EQ(YLow(), y2);
  EXPECT_DOUBLE_EQ(YHigh(), y1);
}

}  // namespace
}  // namespace zevo::testing
