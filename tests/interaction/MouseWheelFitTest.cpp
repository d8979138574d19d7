/*
 * Tests the mouse wheel and the double click. Wheel zoom is off by default; when on, it scales the
 * range about the cursor by the zoom step per notch. Only x is zoomed below the data area and only
 * y to its left, and an OnMouseWheel handler that takes the wheel stops the zoom. A double click
 * fits the data with a margin only when asked, and on an axis it switches that axis's drag mode
 * instead.
 */
#include <cmath>

#include "MouseChartFixture.h"

namespace zevo::testing {
namespace {

using MouseWheelFit = MouseChartFixture;

// The wheel delta of one notch.
constexpr int Notch = 120;

TEST_F(MouseWheelFit, TheWheelDoesNothingUnlessAsked) {
  int wheels = 0;
  chart.OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool&) { ++wheels; };
  EXPECT_FALSE(chart.WheelZoom());
  // The handler is still called, but the message is reported as not taken and nothing is
  // repainted.
  EXPECT_FALSE(chart.WMMouseWheel(0, Notch, 100, 66));
  EXPECT_EQ(wheels, 1);
  EXPECT_EQ(XLow(), 0);
  EXPECT_EQ(XHigh(), 200);
  EXPECT_TRUE(host.Presented().empty());
}

TEST_F(MouseWheelFit, WheelZoomsAboutTheCursorWhereItIs) {
  ASSERT_TRUE(chart.LayerXSettings(1).Visible());
  ASSERT_TRUE(chart.LayerYSettings(1).Visible());
  struct Case {
    const char* where;
    int x, y, delta;
    bool taken;
    double xLow, xHigh, yLow, yHigh;
  };
  // The cursor at (100, 66) is world (50, 50); a notch up scales each end's distance to it by 0.8.
  const Case cases[] = {
      {"data area, up", 100, 66, Notch, true, 10, 170, 10, 90},
      {"data area, down", 100, 66, -Notch, true, -12.5, 237.5, -12.5, 112.5},
      {"data area, two notches", 100, 66, 2 * Notch, true, 50 - 50 * 0.64, 50 + 150 * 0.64, 50 - 50 * 0.64,
       50 + 50 * 0.64},
      {"x axis band: x alone", 100, 130, Notch, true, 10, 170, 0, 100},
      {"y axis band: y alone", 30, 66, Notch, true, 0, 200, 10, 90},
      {"right margin: nothing", 255, 66, Notch, false, 0, 200, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    chart.SetLayerRange(1, 0, 200, 0, 100);
    chart.SetWheelZoom(true);
    int zoomPans = 0;
    chart.OnZoomPan = [&](TObject*) { ++zoomPans; };
    host.ClearRecords();
    EXPECT_EQ(chart.WMMouseWheel(0, c.delta, c.x, c.y), c.taken);
    EXPECT_NEAR(XLow(), c.xLow, 1e-9);
    EXPECT_NEAR(XHigh(), c.xHigh, 1e-9);
    EXPECT_NEAR(YLow(), c.yLow, 1e-9);
    EXPECT_NEAR(YHigh(), c.yHigh, 1e-9);
    EXPECT_EQ(zoomPans, c.taken ? 1 : 0);
    EXPECT_EQ(host.Presented().size(), c.taken ? 1u : 0u);  // one repaint for all axes
  }
}

TEST_F(MouseWheelFit, WheelZoomOnALogarithmicAxisScalesDecades) {
  chart.SetLayerRange(1, 1, 1000, 0, 100);
  chart.LayerXSettings(1).SetLogarithmic(true);
  chart.SetWheelZoom(true);
  // Pixel 50 + 200 / 3 is world 10 on 1..1000.
  double x = 0, y = 0;
  // 117 - 50 = 67 pixels is about a third of 200, which is world 10 on the three decades 1..1000.
  chart.PixelToWorld(1, 117, 66, x, y);
  // Pixel y 130 is in the x axis band, so only x is zoomed, about the cursor's x.
  chart.WMMouseWheel(0, Notch, 117, 130);
  // The scaling happens in log space: each end's log distance to log(x) becomes 0.8 of what it
  // was, and log(1) is 0.
  EXPECT_NEAR(std::log(XLow()), std::log(x) + (0 - std::log(x)) * 0.8, 1e-9);
  EXPECT_NEAR(std::log(XHigh()), std::log(x) + (std::log(1000) - std::log(x)) * 0.8, 1e-9);
}

TEST_F(MouseWheelFit, AHandlerThatTakesTheWheelKeepsTheZoomAway) {
  chart.SetWheelZoom(true);
  chart.OnMouseWheel = [](TObject*, TShiftState, int, TPoint, bool& handled) { handled = true; };
  // The handler took the wheel, so WMMouseWheel returns true but nothing is zoomed.
  EXPECT_TRUE(chart.WMMouseWheel(0, Notch, 100, 66));
  EXPECT_EQ(XLow(), 0);
  // A step outside 0..1 leaves the wheel alone.
  chart.OnMouseWheel = nullptr;
  chart.SetWheelZoomStep(1.5);
  // With no handler and a step of 1.5, the wheel is neither used nor reported as taken.
  EXPECT_FALSE(chart.WMMouseWheel(0, Notch, 100, 66));
  EXPECT_EQ(XLow(), 0);
}

TEST_F(MouseWheelFit, DoubleClickInTheDataAreaFitsOnlyWhenAsked) {
  // The series spans x 20..60 and y -5..5.
  chart.AddSeries(std::vector<double>{20, 60}, std::vector<double>{-5, 5});
  chart.WMMouseMove(0, 100, 66);
  // Fit on double click is off by default, so the range stays 0..200.
  chart.WMDblClick(0, 100, 66);
  EXPECT_EQ(XLow(), 0);
  EXPECT_EQ(XHigh(), 200);

  chart.SetFitOnDoubleClick(true);
  chart.SetFitMargin(0.25);
  int zoomPans = 0;
  chart.OnZoomPan = [&](TObject*) { ++zoomPans; };
  chart.WMMouseMove(0, 100, 66);
  chart.WMDblClick(0, 100, 66);
  // A margin of 0.25 adds a quarter of each span at each end: 40 * 0.25 = 10 on x and 10 * 0.25 =
  // 2.5 on y.
  EXPECT_DOUBLE_EQ(XLow(), 10);
  EXPECT_DOUBLE_EQ(XHigh(), 70);
  EXPECT_DOUBLE_EQ(YLow(), -7.5);
  EXPECT_DOUBLE_EQ(YHigh(), 7.5);
  EXPECT_EQ(zoomPans, 1);
}

TEST_F(MouseWheelFit, DoubleClickOnAnAxisStillSwitchesItsDragAndFitsNothing) {
  chart.AddSeries(std::vector<double>{20, 60}, std::vector<double>{-5, 5});
  chart.SetFitOnDoubleClick(true);
  chart.LayerXSettings(1).SetMouseAction(TMouseActMode::maPan);
  chart.WMMouseMove(0, 100, 130);
  // Pixel y 130 is in the x axis band: the axis's mode switches from maPan to maZoom and no range
  // is fitted.
  chart.WMDblClick(0, 100, 130);
  EXPECT_EQ(chart.LayerXSettings(1).MouseAction(), TMouseActMode::maZoom);
  EXPECT_EQ(XLow(), 0);
  EXPECT_EQ(YHigh(), 100);
}

}  // namespace
}  // namespace zevo::testing
