/*
 * Tests panning and drag zooming through held-button moves on the fixture chart. Layer 1 shows
 * 0..200 by 0..100 on a 200 by 100 pixel data area, so one unit is one pixel. A drag starts at the
 * first held move and then follows the mouse from that position. The pan modes differ in which
 * axes they move; the pan grid snaps the new low ends; zoom drag scales about the centre by the
 * drag's share of the control size. Only the mouse layers change.
 */
#include <cmath>

#include "MouseChartFixture.h"

namespace zevo::testing {
namespace {

using MousePanZoom = MouseChartFixture;

TEST_F(MousePanZoom, FixtureMapsOneUnitPerPixel) {
  double x = 0, y = 0;
  // The data area's bottom-left corner (50, 116) is world (0, 0) and its top-right corner (250,
  // 16) is world (200, 100).
  chart.PixelToWorld(1, 50, 116, x, y);
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 0);
  chart.PixelToWorld(1, 250, 16, x, y);
  EXPECT_DOUBLE_EQ(x, 200);
  EXPECT_DOUBLE_EQ(y, 100);
}

TEST_F(MousePanZoom, PanStartsAtTheFirstMoveAndFollowsFromTheSecond) {
  chart.SetMouseAction(TMouseActMode::maPan);
  int zoomPans = 0;
  chart.OnZoomPan = [&](TObject* sender) {
    EXPECT_EQ(sender, &chart);
    ++zoomPans;
  };
  Press(100, 60);
  // The first held move only starts the drag, so even this one-pixel move leaves the range
  // unchanged.
  MoveHeld(101, 60);
  EXPECT_EQ(XLow(), 0);
  EXPECT_EQ(zoomPans, 0);
  // The offset is taken from the first held move at x 101, not from the press: 20 pixels right
  // moves x by -20 and 10 pixels down moves y by +10, so the content follows the mouse.
  MoveHeld(121, 70);
  EXPECT_DOUBLE_EQ(XLow(), -20);
  EXPECT_DOUBLE_EQ(XHigh(), 180);
  EXPECT_DOUBLE_EQ(YLow(), 10);
  EXPECT_DOUBLE_EQ(YHigh(), 110);
  EXPECT_EQ(zoomPans, 1);
  Release(121, 70);
  // After the release a move without the button does nothing.
  chart.WMMouseMove(0, 200, 100);
  EXPECT_DOUBLE_EQ(XLow(), -20);
  EXPECT_EQ(zoomPans, 1);
}

TEST_F(MousePanZoom, PanModesMoveTheirAxes) {
  struct Case {
    TMouseActMode mode;
    double xLow, yLow;
  };
  const Case cases[] = {
      {TMouseActMode::maPan, -30, -20},
      {TMouseActMode::maPanHoriz, -30, 0},
      {TMouseActMode::maPanVert, 0, -20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToText(c.mode));
    chart.SetLayerRange(1, 0, 200, 0, 100);
    chart.SetMouseAction(c.mode);
    // 30 pixels right and 20 up give x -30 and y -20, and each mode moves only its own axes.
    DragThrough({{100, 60}, {130, 40}});
    EXPECT_DOUBLE_EQ(XLow(), c.xLow);
    EXPECT_DOUBLE_EQ(XHigh(), c.xLow + 200);
    EXPECT_DOUBLE_EQ(YLow(), c.yLow);
    EXPECT_DOUBLE_EQ(YHigh(), c.yLow + 100);
  }
}

TEST_F(MousePanZoom, PanRepaintsOncePerMoveAndIgnoresMovesOutsideTheDataArea) {
  chart.SetMouseAction(TMouseActMode::maPan);
  Press(100, 60);
  MoveHeld(100, 60);
  host.ClearRecords();
  MoveHeld(110, 60);
  EXPECT_EQ(host.Presented().size(), 1u);
  MoveHeld(5, 60);  // left of the data area: no change, the drag goes on
  EXPECT_DOUBLE_EQ(XLow(), -10);
  // The move from 110 to 120 adds -10 to the earlier -10, so the skipped move outside the data
  // area did not reset the reference point.
  MoveHeld(120, 60);
  EXPECT_DOUBLE_EQ(XLow(), -20);
}

TEST_F(MousePanZoom, LogarithmicPanMultipliesTheRange) {
  // A data area 100 pixels wide, x from 1 to 100 logarithmic: half a width to the left is a decade up.
  chart.SetWidth(160);
  chart.SetLayerRange(1, 1, 100, 0, 100);
  chart.LayerXSettings(1).SetLogarithmic(true);
  ASSERT_TRUE(chart.LayerXSettings(1).Logarithmic());
  chart.SetMouseAction(TMouseActMode::maPanHoriz);
  // 50 pixels to the left are half of the 100-pixel width, so one decade on the two-decade range.
  DragThrough({{120, 60}, {70, 60}});
  EXPECT_NEAR(XLow(), 10, 1e-9);
  EXPECT_NEAR(XHigh(), 1000, 1e-6);
}

TEST_F(MousePanZoom, PanGridSnapsTheStartAndKeepsTheWidths) {
  chart.SetLayerRange(1, 0, 10, 0, 5);
  chart.SetMouseAction(TMouseActMode::maPanGrid);
  chart.SetPanGridOffsX(0.5);
  // 0.3 units to the left are 6 pixels of a 200-pixel data area showing 10 units.
  DragThrough({{100, 60}, {94, 60}});
  // The low end after the pan, 0.3, truncates to 0 with step 1 and then gets the 0.5 offset. The
  // width of 10 is kept.
  EXPECT_DOUBLE_EQ(XLow(), 0.5);
  EXPECT_DOUBLE_EQ(XHigh(), 10.5);
  EXPECT_DOUBLE_EQ(YLow(), 0);
  EXPECT_DOUBLE_EQ(YHigh(), 5);
}

TEST_F(MousePanZoom, PanGridLeavesALogarithmicLayerAlone) {
  chart.SetLayerRange(1, 1, 100, 0, 100);
  chart.LayerXSettings(1).SetLogarithmic(true);
  chart.SetMouseAction(TMouseActMode::maPanGrid);
  DragThrough({{100, 60}, {60, 30}});
  // Neither axis of the logarithmic layer moves, not even the linear y axis.
  EXPECT_DOUBLE_EQ(XLow(), 1);
  EXPECT_DOUBLE_EQ(XHigh(), 100);
  EXPECT_DOUBLE_EQ(YLow(), 0);
}

TEST_F(MousePanZoom, ZoomDragScalesAboutTheCentreWithTheControlsSize) {
  chart.SetMouseAction(TMouseActMode::maZoomDrag);
  // 26 of 260 pixels right: x shrinks to 0.9; 37 of 148 pixels down: y grows to 1.25.
  DragThrough({{100, 50}, {126, 87}});
  // The x scale is 1 - 26 / 260 = 0.9 about the centre 100, giving a half width of 90. The y scale
  // is 1 + 37 / 148 = 1.25 about 50, giving a half width of 62.5.
  EXPECT_DOUBLE_EQ(XLow(), 10);
  EXPECT_DOUBLE_EQ(XHigh(), 190);
  EXPECT_DOUBLE_EQ(YLow(), -12.5);
  EXPECT_DOUBLE_EQ(YHigh(), 112.5);
}

TEST_F(MousePanZoom, IsometricZoomDragScalesBothAxesAlike) {
  chart.SetIsometric(true);
  const double xWidth = XHigh() - XLow();
  const double yWidth = YHigh() - YLow();
  chart.SetMouseAction(TMouseActMode::maZoomDrag);
  DragThrough({{100, 50}, {126, 87}});
  // In isometric mode both axes take the x factor of 0.9, not 1.25 for y.
  EXPECT_NEAR((XHigh() - XLow()) / xWidth, 0.9, 1e-12);
  EXPECT_NEAR((YHigh() - YLow()) / yWidth, 0.9, 1e-12);
}

TEST_F(MousePanZoom, DragsActOnlyOnTheMouseLayers) {
  chart.SetLayerRange(2, 0, 200, 0, 100);
  chart.SetMouseAction(TMouseActMode::maPanHoriz);
  DragThrough({{100, 60}, {110, 60}});
  EXPECT_DOUBLE_EQ(XLow(), -10);
  // Layer 2 is not a mouse layer yet, so the drag leaves it alone.
  EXPECT_DOUBLE_EQ(chart.LayerXSettings(2).RangeLow(), 0);
  chart.SetMouseLayer(2, true);
  DragThrough({{100, 60}, {110, 60}});
  EXPECT_DOUBLE_EQ(chart.LayerXSettings(2).RangeLow(), -10);
}

}  // namespace
}  // namespace zevo::testing
