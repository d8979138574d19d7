/*
 * Tests how the fixture's chart treats mouse input on its axes. AxisAtPoint maps a pixel to the
 * axis band under it: negative numbers are x axes and positive numbers are y axes, the magnitude
 * is the layer, and 0 means no axis. Dragging on an axis with maPan shifts only that axis. A
 * double click on an axis switches it between pan and zoom, and the chart reports a single press
 * for the double click.
 */
#include "MouseChartFixture.h"

namespace zevo::testing {
namespace {

using MouseAxis = MouseChartFixture;

// Layer 2 adds a top x axis and a right y axis, next to layer 1's bottom and left axes.
TEST_F(MouseAxis, AxisAtPointFindsTheBandsOfVisibleAxes) {
  TScalePropsHoriz& top = chart.LayerXSettings(2);
  top.SetScaleLocation(TScaleLocationHoriz::slTop);
  top.SetScalePos(0);
  top.SetVisible(true);
  TScalePropsVert& right = chart.LayerYSettings(2);
  right.SetScaleLocation(TScaleLocationVert::slRight);
  right.SetScalePos(5);
  right.SetVisible(true);
  ASSERT_TRUE(chart.LayerXSettings(1).Visible());
  ASSERT_TRUE(chart.LayerYSettings(1).Visible());
  struct Case {
    int x, y, expected;
  };
  // The pairs probe each band's edges. For the left y axis, x = 1 is inside and x = 0 and x = 50
  // are not. For the bottom x axis, y = 117 is inside and y = 116 and y = 156 are not. For the
  // right y axis, x = 256 is inside and x = 255 is not.
  const Case cases[] = {
      {25, 60, 1},    {1, 60, 1},    {0, 60, 0},    {50, 60, 0},    {25, 16, 0},   {25, 115, 1},
      {100, 130, -1}, {100, 117, -1}, {100, 116, 0}, {100, 155, -1}, {100, 156, 0}, {50, 130, 0},
      {249, 130, -1}, {250, 130, 0}, {100, 10, -2},  {100, 16, 0},   {256, 60, 2},  {255, 60, 0},
      {150, 60, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(chart.AxisAtPoint(c.x, c.y), c.expected) << c.x << "," << c.y;
  // Hiding an axis removes its band.
  chart.LayerXSettings(1).SetVisible(false);
  EXPECT_EQ(chart.AxisAtPoint(100, 130), 0);
}

// At one world unit per pixel, dragging the x axis 20 pixels right lowers its range by 20.
// Dragging the y axis 20 pixels down raises its range by 20. Both spans stay the same, and each
// drag reports one zoom-pan.
TEST_F(MouseAxis, DragOnAnAxisPansOnlyThatAxis) {
  struct Case {
    const char* name;
    bool xAxis;
    TPoint from, to;
    double xLow, yLow;
  };
  const Case cases[] = {
      {"x axis right", true, {100, 130}, {120, 130}, -20, 0},
      {"y axis down", false, {25, 60}, {25, 80}, 0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chart.SetLayerRange(1, 0, 200, 0, 100);
    chart.LayerXSettings(1).SetMouseAction(c.xAxis ? TMouseActMode::maPan : TMouseActMode::maNone);
    chart.LayerYSettings(1).SetMouseAction(c.xAxis ? TMouseActMode::maNone : TMouseActMode::maPan);
    int zoomPans = 0;
    chart.OnZoomPan = [&](TObject*) { ++zoomPans; };
    DragThrough({c.from, c.to});
    EXPECT_DOUBLE_EQ(XLow(), c.xLow);
    EXPECT_DOUBLE_EQ(YLow(), c.yLow);
    EXPECT_DOUBLE_EQ(XHigh() - XLow(), 200);
    EXPECT_DOUBLE_EQ(YHigh() - YLow(), 100);
    EXPECT_EQ(zoomPans, 1);
  }
}

// Axes have no mouse action by default, so a drag on the x axis leaves the range at 0.
TEST_F(MouseAxis, AxisWithoutMouseActionStaysPut) {
  DragThrough({{100, 130}, {140, 130}});
  EXPECT_DOUBLE_EQ(XLow(), 0);
}

// The axis's mouse action toggles between maPan and maZoom. The second press of a double click is
// not reported: one down and two ups per double click, so four double clicks give 4 downs and 8
// ups.
TEST_F(MouseAxis, DoubleClickSwitchesPanAndZoomAndSwallowsTheSecondPress) {
  TScalePropsHoriz& x = chart.LayerXSettings(1);
  x.SetMouseAction(TMouseActMode::maPan);
  chart.LayerYSettings(1).SetMouseAction(TMouseActMode::maRubberBand);
  int downs = 0, ups = 0, doubles = 0;
  chart.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
  chart.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++ups; };
  chart.OnDblClick = [&](TObject*) { ++doubles; };
  chart.WMMouseMove(0, 100, 130);
  host.DoubleClick(chart, 100, 130);
  EXPECT_EQ(x.MouseAction(), TMouseActMode::maZoom);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(doubles, 1);
  host.DoubleClick(chart, 100, 130);
  EXPECT_EQ(x.MouseAction(), TMouseActMode::maPan);
  // Other actions stay; a double click away from the axes changes nothing but still swallows.
  chart.WMMouseMove(0, 25, 60);
  host.DoubleClick(chart, 25, 60);
  EXPECT_EQ(chart.LayerYSettings(1).MouseAction(), TMouseActMode::maRubberBand);
  chart.WMMouseMove(0, 150, 60);
  host.DoubleClick(chart, 150, 60);
  EXPECT_EQ(x.MouseAction(), TMouseActMode::maPan);
  EXPECT_EQ(downs, 4);
  EXPECT_EQ(ups, 8);
}

}  // namespace
}  // namespace zevo::testing
