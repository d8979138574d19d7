/*
 * Tests how the chart's mouse message entry points reach its published events, how the cursor is
 * picked from the mouse action mode, and the registered chart cursor images. Further tests read
 * and write the mouse settings through the published property table and check what Assign copies
 * of the mouse state. Each test drives the fixture's chart directly with WM* calls and checks
 * handler records or the recording host. On layer 1, world (x, y) is pixel (50 + x, 116 - y), so
 * the data area runs from pixel x 50 to 250 and y 16 to 116.
 */
#include <vector>

#include "MouseChartFixture.h"
#include "zevo/host/CursorList.h"
#include "zevo/interaction/Cursors.h"
#include "zevo/persistence/Published.h"

namespace zevo::testing {
namespace {

using MouseEvents = MouseChartFixture;

TEST_F(MouseEvents, MoveInChartReportsTheUnclampedWorldPosition) {
  struct TReport {
    bool inChart;
    TShiftState shift;
    double x, y;
  };
  std::vector<TReport> reports;
  // Each report is stored so that its order and values can be checked after all the moves.
  chart.OnMouseMoveInChart = [&](TObject* sender, bool inChart, TShiftState shift, double x, double y) {
    EXPECT_EQ(sender, &chart);
    reports.push_back({inChart, shift, x, y});
  };
  // Pixel (150, 66) maps to world (150 - 50, 116 - 66) = (100, 50).
  chart.WMMouseMove(ssShift, 150, 66);
  chart.WMMouseMove(0, 250, 116);
  // This point is outside the data area, yet it is reported as world (250, 126) without being
  // clamped to the range.
  chart.WMMouseMove(0, 300, -10);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_TRUE(reports[0].inChart);
  EXPECT_EQ(reports[0].shift, ssShift);
  EXPECT_DOUBLE_EQ(reports[0].x, 100);
  EXPECT_DOUBLE_EQ(reports[0].y, 50);
  EXPECT_TRUE(reports[1].inChart);  // the data area includes its right and bottom edge
  EXPECT_FALSE(reports[2].inChart);
  EXPECT_DOUBLE_EQ(reports[2].x, 250);
  EXPECT_DOUBLE_EQ(reports[2].y, 126);
}

TEST_F(MouseEvents, MoveArrivingDuringAMoveIsDropped) {
  int moves = 0, inChart = 0;
  // The handler calls WMMouseMove again from inside a move, and that inner call must neither count
  // nor report.
  chart.OnMouseMove = [&](TObject*, TShiftState, int, int) {
    ++moves;
    chart.WMMouseMove(0, 10, 10);
  };
  chart.OnMouseMoveInChart = [&](TObject*, bool, TShiftState, double, double) { ++inChart; };
  chart.WMMouseMove(0, 100, 60);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(inChart, 1);
  // A second outer move runs normally, so the guard against nested moves is cleared once each move
  // ends.
  chart.WMMouseMove(0, 100, 60);
  EXPECT_EQ(moves, 2);
}

TEST_F(MouseEvents, EnterLeaveAndWheelReachThePublishedEvents) {
  std::vector<std::string> seen;
  chart.OnMouseEnter = [&](TObject* s) { seen.push_back(s == &chart ? "enter" : "?"); };
  chart.OnMouseLeave = [&](TObject* s) { seen.push_back(s == &chart ? "leave" : "?"); };
  // Only positive deltas are marked handled. For the negative notch the chart goes on to
  // OnMouseWheelDown, which marks it handled, so both WMMouseWheel calls return true.
  chart.OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint at, bool& handled) {
    seen.push_back("wheel " + std::to_string(delta) + " " + std::to_string(at.X) + "," + std::to_string(at.Y));
    handled = delta > 0;
  };
  chart.OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& handled) {
    seen.push_back("down");
    handled = true;
  };
  chart.WMMouseEnter();
  EXPECT_TRUE(chart.WMMouseWheel(0, 120, 100, 60));
  EXPECT_TRUE(chart.WMMouseWheel(0, -120, 100, 60));
  chart.WMMouseLeave();
  const std::vector<std::string> expected = {"enter", "wheel 120 100,60", "wheel -120 100,60", "down", "leave"};
  EXPECT_EQ(seen, expected);
  // The wheel changes no range by itself.
  EXPECT_DOUBLE_EQ(XLow(), 0);
}

TEST_F(MouseEvents, CursorFollowsTheModeUnlessFixed) {
  struct Case {
    TMouseActMode mode;
    TCursor inside;
  };
  // An I-beam cursor is used as a marker that no mode sets itself, so a cursor still equal to it
  // shows the move left the cursor alone.
  constexpr TCursor Unchanged = crIBeam;
  const Case cases[] = {
      {TMouseActMode::maNone, crCross},
      {TMouseActMode::maPan, crChartHand},
      {TMouseActMode::maPanHoriz, crChartHand},
      {TMouseActMode::maPanVert, crChartHand},
      {TMouseActMode::maPanGrid, crChartHand},
      {TMouseActMode::maZoomWind, crChartZoomWindow},
      {TMouseActMode::maZoomWindPos, crChartZoomWindowPos},
      {TMouseActMode::maZoomDrag, crChartZoomDrag},
      {TMouseActMode::maRubberBand, crDefault},
      {TMouseActMode::maDragCrossH, crDefault},
      {TMouseActMode::maDragLabel, crDefault},
      {TMouseActMode::maSelectRect, crDefault},
      {TMouseActMode::maZoom, Unchanged},
      {TMouseActMode::maRotate, Unchanged},
      {TMouseActMode::maDrawMTrace, Unchanged},
      {TMouseActMode::maZoomPanColors, Unchanged},
  };
  // The fixture chart starts with a fixed cursor.
  EXPECT_TRUE(chart.MouseCursorFixed());
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToText(c.mode));
    chart.SetMouseAction(c.mode);
    chart.SetMouseCursorFixed(true);
    chart.SetCursor(Unchanged);
    // With a fixed cursor, a move inside the data area sets the default cursor whatever the mode.
    chart.WMMouseMove(0, 150, 60);
    EXPECT_EQ(chart.Cursor(), crDefault);
    chart.SetMouseCursorFixed(false);
    chart.SetCursor(Unchanged);
    chart.WMMouseMove(0, 150, 60);
    EXPECT_EQ(chart.Cursor(), c.inside);
    // The host records each cursor change, and the last one recorded must match what the chart
    // reports.
    ASSERT_FALSE(host.CursorChanges().empty());
    EXPECT_EQ(host.CursorChanges().back().Cursor, c.inside);
    chart.SetCursor(Unchanged);
    // Pixel x 20 is left of the data area, so the cursor returns to the default there.
    chart.WMMouseMove(0, 20, 60);
    EXPECT_EQ(chart.Cursor(), crDefault);
  }
}

TEST_F(MouseEvents, ChartCursorsAreRegisteredByNameWithTheirHotSpots) {
  struct Case {
    TCursor id;
    const char* name;
    int hotX, hotY;
  };
  const Case cases[] = {
      {crChartHand, "CURHAND", 12, 3},
      {crChartZoomWindow, "CURZOOMW", 7, 9},
      {crChartZoomDrag, "CURZOOMD", 15, 15},
      {crChartZoomWindowPos, "CURZOOMP", 7, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each chart cursor can be found both by id and by its resource name, and the two lookups must
    // agree.
    const TCursorImage* image = Cursors().Find(c.id);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Name, c.name);
    EXPECT_EQ(Cursors().IdOf(c.name), c.id);
    EXPECT_EQ(image->HotX, c.hotX);
    EXPECT_EQ(image->HotY, c.hotY);
    // Each is a real picture: drawn pixels, black ones among them, the hot spot on or beside one.
    int opaque = 0, black = 0;
    // The whole Size by Size picture is scanned to count drawn and black pixels.
    for (int y = 0; y < TCursorImage::Size; ++y)
      for (int x = 0; x < TCursorImage::Size; ++x) {
        opaque += image->Opaque(x, y) ? 1 : 0;
        black += image->IsBlack(x, y) ? 1 : 0;
      }
    EXPECT_GT(black, 20);
    EXPECT_GE(opaque, black);
    bool nearHotSpot = false;
    // The 3 by 3 block around the hot spot is searched, so a hot spot beside a drawn pixel also
    // passes.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) nearHotSpot = nearHotSpot || image->Opaque(c.hotX + dx, c.hotY + dy);
    EXPECT_TRUE(nearHotSpot);
  }
  // An unknown name maps to the default cursor instead of failing.
  EXPECT_EQ(Cursors().IdOf("NOSUCHCURSOR"), crDefault);
}

TEST_F(MouseEvents, MouseSettingsArePublishedBesideTheCoreSettings) {
  struct Case {
    const char* name;
    const char* initial;
    const char* written;
  };
  const Case cases[] = {
      {"MouseAction", "maNone", "maZoomWindPos"},
      {"MouseCursorFixed", "True", "False"},
      {"MouseTraceColor", "clWhite", "clRed"},
      {"MouseTraceInvert", "True", "False"},
      {"PanGridDx", "1", "0.25"},
      {"PanGridDy", "1", "2"},
      {"PanGridOffsX", "0", "0.5"},
      {"PanGridOffsY", "0", "-3"},
  };
  // The mouse settings share one property table with the core settings such as MarginLeft. Values
  // are read and written as text: enum names, "True" or "False", colour names and plain numbers.
  const std::span<const TPropertyInfo> table = chart.PublishedProperties();
  ASSERT_NE(FindProperty(table, "MarginLeft"), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TPropertyInfo* property = FindProperty(table, c.name);
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->Get(chart), c.initial);
    property->Set(chart, c.written);
    EXPECT_EQ(property->Get(chart), c.written);
  }
  EXPECT_EQ(chart.MouseAction(), TMouseActMode::maZoomWindPos);
  EXPECT_EQ(chart.MouseTraceColor(), clRed);
  EXPECT_DOUBLE_EQ(chart.PanGridDx(), 0.25);
  // An enum name that does not exist throws EConvertError, and the mode keeps its previous value.
  EXPECT_THROW(FindProperty(table, "MouseAction")->Set(chart, "maFly"), EConvertError);
  EXPECT_EQ(chart.MouseAction(), TMouseActMode::maZoomWindPos);
}

TEST_F(MouseEvents, AssignTakesTheModeTraceAndEventsButNotTheTraceColourOrGrid) {
  TVexplot source;
  source.SetBounds(0, 0, Width, Height);
  source.SetMouseAction(TMouseActMode::maDrawMTrace);
  source.SetMouseCursorFixed(false);
  source.SetMouseTraceColor(clRed);
  source.SetPanGridDx(5);
  // One press, two held moves and a release store a two-point stroke in the source's trace.
  source.WMMouseDown(TMouseButton::mbLeft, ssLeft, 100, 60);
  source.WMMouseMove(ssLeft, 100, 60);
  source.WMMouseMove(ssLeft, 110, 60);
  source.WMMouseUp(TMouseButton::mbLeft, 0, 110, 60);
  int zoomPans = 0;
  // The handler is set on the source only, so a call through the target chart proves that Assign
  // copied it.
  source.OnZoomPan = [&](TObject*) { ++zoomPans; };
  ASSERT_EQ(source.Mouse().Trace().Count(), 2);

  chart.Assign(source);
  EXPECT_EQ(chart.MouseAction(), TMouseActMode::maDrawMTrace);
  EXPECT_FALSE(chart.MouseCursorFixed());
  EXPECT_EQ(chart.Mouse().Trace().Count(), 2);
  // The trace colour and pan grid keep the target's own values, which are white and 1.
  EXPECT_EQ(chart.MouseTraceColor(), clWhite);
  EXPECT_DOUBLE_EQ(chart.PanGridDx(), 1);
  ASSERT_TRUE(chart.OnZoomPan);
  chart.OnZoomPan(&chart);
  EXPECT_EQ(zoomPans, 1);
}

}  // namespace
}  // namespace zevo::testing
