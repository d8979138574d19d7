/*
 * Tests the chart's zoom history. Each mouse action that changes ranges adds one entry holding
 * every layer's ranges, after a home entry saved from just before the first recorded action.
 * ZoomBack, ZoomForward and ResetZoom move through the entries, raising OnZoomPan once per step,
 * and ranges set by the program are never recorded. A new action drops the entries ahead of the
 * current one, and at most MaxActions actions are kept after home. The last test drives
 * TZoomHistory directly.
 */
#include "zevo/interaction/ZoomHistory.h"

#include <array>
#include <functional>
#include <vector>

#include "MouseChartFixture.h"

namespace zevo::testing {
namespace {

// Layer 1's x and y ends.
using TEnds = std::array<double, 4>;

class ZoomHistory : public MouseChartFixture {
 protected:
  TEnds Ends() const { return {XLow(), XHigh(), YLow(), YHigh()}; }
  void Wheel(int x = 100, int y = 66, int delta = 120) {
    chart.SetWheelZoom(true);
    // At home ranges (0..200, 0..100), pixel (100, 66) is the world point (50, 50). One notch
    // scales both spans by 0.8 around that point: x runs from 50 − 40 = 10 to 50 + 120 = 170, and
    // y from 10 to 90.
    ASSERT_TRUE(chart.WMMouseWheel(0, delta, x, y));
  }
  // A horizontal pan drag of `pixels` to the right: x shows `pixels` units lower.
  void PanRight(int pixels) {
    chart.SetMouseAction(TMouseActMode::maPanHoriz);
    DragThrough({{100, 60}, {100 + pixels, 60}});
  }
  void RectangleZoom(TPoint from, TPoint to) {
    chart.SetMouseAction(TMouseActMode::maZoomWindPos);
    DragThrough({from, to});
  }
};

constexpr TEnds Home = {0, 200, 0, 100};

TEST_F(ZoomHistory, EachMouseActionIsOneEntryThatBackUndoesAndForwardRedoes) {
  struct Case {
    const char* name;
    std::function<void()> act;
    TEnds after;
  };
  const Case cases[] = {
      {"rectangle zoom", [&] { RectangleZoom({70, 36}, {150, 86}); }, {20, 100, 30, 80}},
      {"pan drag over several moves",
       [&] {
         chart.SetMouseAction(TMouseActMode::maPan);
         DragThrough({{100, 60}, {110, 60}, {120, 65}, {130, 70}});
       },
       {-30, 170, 10, 110}},
      {"zoom drag",
       [&] {
         chart.SetMouseAction(TMouseActMode::maZoomDrag);
         // Both ranges keep their centres, 100 and 50: the x span shrinks to 180 and the y span
         // grows to 125.
         DragThrough({{100, 50}, {126, 87}});
       },
       {10, 190, -12.5, 112.5}},
      {"x axis drag",
       [&] {
         chart.LayerXSettings(1).SetMouseAction(TMouseActMode::maPan);
         // At y 130, below the data area's bottom edge at 116, the drag lands on the x axis, so
         // only x pans: 20 pixels give −20..180. Resetting the mode to maNone keeps later cases
         // from dragging the axis.
         DragThrough({{100, 130}, {110, 130}, {120, 130}});
         chart.LayerXSettings(1).SetMouseAction(TMouseActMode::maNone);
       },
       {-20, 180, 0, 100}},
      {"wheel notch", [&] { Wheel(); }, {10, 170, 10, 90}},
      // Last: the double click leaves the next press to be swallowed.
      {"double-click fit",
       [&] {
         chart.AddSeries(std::vector<double>{20, 60}, std::vector<double>{-5, 5});
         chart.SetFitOnDoubleClick(true);
         chart.SetFitMargin(0.25);
         chart.WMMouseMove(0, 100, 66);
         // The series spans x 20..60 and y −5..5. A margin of 0.25 adds 10 to each x end and 2.5
         // to each y end, giving 10..70 and −7.5..7.5.
         chart.WMDblClick(0, 100, 66);
       },
       {10, 70, -7.5, 7.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same home with an empty history. SetLayerRange is the program's
    // change, so nothing is recorded until the action, which then adds home plus one entry.
    chart.SetMouseAction(TMouseActMode::maNone);
    chart.SetLayerRange(1, 0, 200, 0, 100);
    chart.ClearZoomHistory();
    int zoomPans = 0;
    chart.OnZoomPan = [&](TObject* sender) {
      EXPECT_EQ(sender, &chart);
      ++zoomPans;
    };
    c.act();
    ASSERT_EQ(Ends(), c.after);
    EXPECT_EQ(chart.ZoomHistory().Count(), 2);
    EXPECT_TRUE(chart.CanZoomBack());
    EXPECT_FALSE(chart.CanZoomForward());

    zoomPans = 0;
    host.ClearRecords();
    EXPECT_TRUE(chart.ZoomBack());
    EXPECT_EQ(Ends(), Home);
    EXPECT_EQ(zoomPans, 1);
    EXPECT_EQ(host.Presented().size(), 1u);  // one repaint for every layer's ranges
    // At home a further step fails and raises no OnZoomPan.
    EXPECT_FALSE(chart.ZoomBack());
    EXPECT_EQ(zoomPans, 1);

    EXPECT_TRUE(chart.ZoomForward());
    EXPECT_EQ(Ends(), c.after);
    EXPECT_EQ(zoomPans, 2);
    EXPECT_FALSE(chart.ZoomForward());
  }
}

TEST_F(ZoomHistory, StepsWalkTheEntriesAndResetGoesHomeKeepingThemForward) {
  Wheel();                              // 10..170, 10..90
  PanRight(20);                         // x 10 units lower per 20 pixels of 160 units over 200 pixels
  const TEnds panned = Ends();
  // After the wheel, 160 units span 200 pixels, so a 20-pixel drag shifts x by 16: 10 − 16 = −6
  // and 170 − 16 = 154.
  ASSERT_EQ(panned, (TEnds{-6, 154, 10, 90}));
  RectangleZoom({50, 16}, {150, 66});  // left half of x, upper half of y
  const TEnds zoomed = Ends();
  // Pixels 50..150 are the left 100 of 200 x pixels and the top half in y, so x becomes −6..74 and
  // y becomes 50..90.
  ASSERT_EQ(zoomed, (TEnds{-6, 74, 50, 90}));

  EXPECT_TRUE(chart.ZoomBack());
  EXPECT_EQ(Ends(), panned);
  EXPECT_TRUE(chart.ZoomBack());
  EXPECT_EQ(Ends(), (TEnds{10, 170, 10, 90}));
  EXPECT_TRUE(chart.ZoomForward());
  EXPECT_EQ(Ends(), panned);

  // ResetZoom goes to home but keeps the three entries ahead of it, which the forward steps below
  // replay.
  EXPECT_TRUE(chart.ResetZoom());
  EXPECT_EQ(Ends(), Home);
  EXPECT_FALSE(chart.CanZoomBack());
  EXPECT_TRUE(chart.CanZoomForward());
  EXPECT_TRUE(chart.ZoomForward());
  EXPECT_TRUE(chart.ZoomForward());
  EXPECT_TRUE(chart.ZoomForward());
  EXPECT_EQ(Ends(), zoomed);
  EXPECT_FALSE(chart.ZoomForward());

  chart.ClearZoomHistory();
  EXPECT_FALSE(chart.CanZoomBack());
  EXPECT_FALSE(chart.ResetZoom());
  EXPECT_EQ(Ends(), zoomed);
  // The next action starts a new history whose home is where it started.
  Wheel();
  EXPECT_TRUE(chart.ResetZoom());
  // zoomed is home here because those were the ranges just before the wheel.
  EXPECT_EQ(Ends(), zoomed);
}

TEST_F(ZoomHistory, ANewActionAfterGoingBackDropsTheForwardEntries) {
  PanRight(10);
  PanRight(10);
  PanRight(10);
  ASSERT_EQ(XLow(), -30);
  ASSERT_TRUE(chart.ZoomBack());
  ASSERT_TRUE(chart.ZoomBack());
  ASSERT_EQ(XLow(), -10);
  PanRight(5);
  EXPECT_EQ(XLow(), -15);
  EXPECT_FALSE(chart.CanZoomForward());
  // The three entries are home, −10 and −15. The entries for −20 and −30 were dropped when the new
  // pan was recorded.
  EXPECT_EQ(chart.ZoomHistory().Count(), 3);
  EXPECT_TRUE(chart.ZoomBack());
  EXPECT_EQ(XLow(), -10);
  EXPECT_TRUE(chart.ZoomBack());
  EXPECT_EQ(XLow(), 0);
}

TEST_F(ZoomHistory, ADragIsRecordedOnceWhenItEndsAlsoWithoutARelease) {
  chart.SetMouseAction(TMouseActMode::maPanHoriz);
  Press(100, 60);
  for (int x = 100; x <= 140; x += 5) MoveHeld(x, 60);
  EXPECT_EQ(chart.ZoomHistory().Count(), 0);  // nothing while the drag goes on
  EXPECT_EQ(XLow(), -40);
  // The release was lost: the first move without the button ends the drag.
  chart.WMMouseMove(0, 140, 60);
  EXPECT_EQ(chart.ZoomHistory().Count(), 2);
  Release(140, 60);
  // The release comes after the drag has already ended, so it adds no second entry.
  EXPECT_EQ(chart.ZoomHistory().Count(), 2);
  EXPECT_TRUE(chart.ZoomBack());
  EXPECT_EQ(XLow(), 0);
}

TEST_F(ZoomHistory, ActionsThatChangeNoRangeRecordNothing) {
  // A click in pan mode, a drag that comes back to where it started, a zero-width band, a selection.
  chart.SetMouseAction(TMouseActMode::maPan);
  DragThrough({{100, 60}, {100, 60}});
  DragThrough({{100, 60}, {120, 60}, {100, 60}});
  RectangleZoom({70, 36}, {70, 86});
  chart.SetMouseAction(TMouseActMode::maSelectRect);
  DragThrough({{70, 36}, {150, 86}});
  EXPECT_EQ(Ends(), Home);
  EXPECT_EQ(chart.ZoomHistory().Count(), 0);
}

TEST_F(ZoomHistory, RangesSetByTheProgramAreNotRecorded) {
  chart.SetLayerRange(1, 0, 50, 0, 50);
  EXPECT_FALSE(chart.CanZoomBack());
  // A selection whose handler zooms is the program's zoom, not the user's.
  chart.OnSelectRect = [&](TObject*, int layer, double x1, double y1, double x2, double y2) {
    chart.SetLayerRange(layer, x1, x2, y1, y2);
  };
  chart.SetMouseAction(TMouseActMode::maSelectRect);
  DragThrough({{70, 36}, {150, 86}});
  // With 50 units over 200 x pixels and 50 over 100 y pixels, the band covers x 20/4..100/4 =
  // 5..25 and y (116−86)/2..(116−36)/2 = 15..40.
  EXPECT_EQ(Ends(), (TEnds{5, 25, 15, 40}));
  EXPECT_FALSE(chart.CanZoomBack());

  // Home is what the ranges were just before the first recorded action.
  Wheel();
  const TEnds wheeled = Ends();
  chart.SetLayerRange(1, -1000, 1000, -1000, 1000);
  EXPECT_TRUE(chart.ZoomBack());
  EXPECT_EQ(Ends(), (TEnds{5, 25, 15, 40}));
  chart.SetLayerRange(1, -1000, 1000, -1000, 1000);
  EXPECT_TRUE(chart.CanZoomForward());  // a program's range drops no entry either
  EXPECT_TRUE(chart.ZoomForward());
  EXPECT_EQ(Ends(), wheeled);
}

TEST_F(ZoomHistory, StepsRestoreEveryLayer) {
  chart.SetLayerRange(2, 0, 10, 0, 1);
  chart.SetLayerRange(3, 5, 6, 7, 8);
  chart.SetMouseLayer(2, true);
  Wheel();
  ASSERT_NE(chart.LayerXSettings(2).RangeLow(), 0);
  chart.SetLayerRange(3, -5, 5, -5, 5);  // the program's, on a layer the mouse leaves alone
  ASSERT_TRUE(chart.ZoomBack());
  EXPECT_EQ(Ends(), Home);
  // Each entry holds every layer's ranges, so layer 3, changed only by the program after the
  // wheel, is also put back to its values at home.
  EXPECT_EQ(chart.LayerXSettings(2).Range(), (TAxisRange{0, 10, false}));
  EXPECT_EQ(chart.LayerYSettings(2).Range(), (TAxisRange{0, 1, false}));
  EXPECT_EQ(chart.LayerXSettings(3).Range(), (TAxisRange{5, 6, false}));
  EXPECT_EQ(chart.LayerYSettings(3).Range(), (TAxisRange{7, 8, false}));
}

TEST_F(ZoomHistory, KeepsHomeAndTheLatestHundredActions) {
  ASSERT_EQ(TZoomHistory::MaxActions, 100);
  for (int n = 1; n <= 105; ++n) PanRight(1);
  ASSERT_EQ(XLow(), -105);
  // Home plus the 100 kept actions make 101 entries, not 106.
  EXPECT_EQ(chart.ZoomHistory().Count(), 101);
  for (int back = 1; back < 100; ++back) ASSERT_TRUE(chart.ZoomBack()) << back;
  // Actions 1 to 5 are gone: the oldest left is action 6, and one more step reaches home.
  EXPECT_EQ(XLow(), -6);
  EXPECT_TRUE(chart.ZoomBack());
  EXPECT_EQ(XLow(), 0);
  EXPECT_FALSE(chart.ZoomBack());
}

TEST_F(ZoomHistory, KeysStepThroughTheHistory) {
  PanRight(10);
  PanRight(10);
  struct Case {
    const char* name;
    TVirtualKey key;
    TShiftState shift;
    bool used;
    double xLow;
  };
  const Case cases[] = {
      {"Backspace", TVirtualKey::vkBack, 0, true, -10},
      {"Ctrl+Backspace is not ours", TVirtualKey::vkBack, ssCtrl, false, -10},
      {"Alt+Shift+Backspace is not ours", TVirtualKey::vkBack, ssAlt | ssShift, false, -10},
      {"browser back", TVirtualKey::vkBrowserBack, 0, true, 0},
      {"Backspace at home", TVirtualKey::vkBack, 0, true, 0},
      {"Shift+Backspace", TVirtualKey::vkBack, ssShift, true, -10},
      {"browser forward", TVirtualKey::vkBrowserForward, ssCtrl, true, -20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one state that starts at −20. Back keys step back, Shift+Backspace and
    // browser forward step forward, and Backspace at home is still taken but moves nothing. Ctrl
    // or Alt with Backspace is not handled, while Ctrl does not stop browser forward.
    EXPECT_EQ(chart.WMKeyDown(c.key, c.shift), c.used);
    EXPECT_EQ(XLow(), c.xLow);
  }
}

TEST_F(ZoomHistory, KeysWaitForABandToEnd) {
  RectangleZoom({70, 36}, {150, 86});
  Press(60, 30);
  MoveHeld(100, 60);
  ASSERT_TRUE(chart.Mouse().BandActive());
  // The key is taken while the band is active, but the ranges stay at the first zoom until the
  // band ends.
  EXPECT_TRUE(chart.WMKeyDown(TVirtualKey::vkBack, 0));
  EXPECT_EQ(Ends(), (TEnds{20, 100, 30, 80}));
  Release(100, 60);
  EXPECT_TRUE(chart.WMKeyDown(TVirtualKey::vkBack, 0));
  EXPECT_EQ(Ends(), (TEnds{20, 100, 30, 80}));  // the second band zoomed again: its entry was undone
  EXPECT_TRUE(chart.WMKeyDown(TVirtualKey::vkBack, 0));
  EXPECT_EQ(Ends(), Home);
}

TEST(ZoomHistoryEntries, RecordsFromTheCurrentEntryAndBoundsAfterHome) {
  const auto ranges = [](double xLow) {
    TZoomRanges r;
    r.X[0] = {xLow, xLow + 1, false};
    return r;
  };
  TZoomHistory history;
  EXPECT_FALSE(history.Back().has_value());
  EXPECT_FALSE(history.Home().has_value());
  history.Record(ranges(0), ranges(0));
  EXPECT_EQ(history.Count(), 0);
  history.Record(ranges(0), ranges(1));
  // The after value equals the current entry, so nothing is added even though before differs.
  history.Record(ranges(7), ranges(1));  // ends on the current entry
  ASSERT_EQ(history.Count(), 2);
  EXPECT_EQ(history.Entry(0), ranges(0));
  EXPECT_EQ(history.Position(), 1);
  // Back moves the position to entry 0 and returns that entry.
  EXPECT_EQ(history.Back(), ranges(0));
  history.Record(ranges(0), ranges(2));
  // Recording from entry 0 drops the entry ahead and appends the new one, so the count stays 2.
  EXPECT_EQ(history.Count(), 2);
  EXPECT_EQ(history.Entry(1), ranges(2));
  for (int n = 3; n < 3 + TZoomHistory::MaxActions; ++n) history.Record(ranges(n - 1), ranges(n));
  EXPECT_EQ(history.Count(), TZoomHistory::MaxActions + 1);
  EXPECT_EQ(history.Entry(0), ranges(0));
  // The 100 further records would make 102 entries. The bound keeps home and drops the oldest
  // action, ranges(2), so entry 1 is ranges(3).
  EXPECT_EQ(history.Entry(1), ranges(3));
  EXPECT_EQ(history.Position(), TZoomHistory::MaxActions);
  EXPECT_EQ(history.Home(), ranges(0));
  // Home moved the position to entry 0, so Forward steps to entry 1.
  EXPECT_EQ(history.Forward(), ranges(3));
}

}  // namespace
}  // namespace zevo::testing
