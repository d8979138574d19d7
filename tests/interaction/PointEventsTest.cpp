// Hover, click and double click on series points and items, driven by mouse messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MouseChartFixture.h"

namespace zevo::testing {
namespace {

// Texts are built by appending (GCC 12 misreads a literal prepended to a temporary string in Release).
template <class... T>
std::string Cat(const T&... parts) {
  // Folds += over the parts from left to right, so each part must be something a std::string can
  // append.
  std::string text;
  ((text += parts), ...);
  return text;
}

// World (x, y) of layer 1 is control pixel (50 + x, 116 - y).
class PointEventsTest : public MouseChartFixture {
 protected:
  void SetUp() override {
    MouseChartFixture::SetUp();
    chart.AddSeries(std::vector<double>{10, 20}, std::vector<double>{10, 10});  // pixels (60, 106), (70, 106)
    chart.PlaceMark(100.0, 50.0, 2);                                          // pixel (150, 66)
  }
  // Items are named by item index and series points by series and point index, so the first point
  // of series 0 is "s0p0".
  static std::string Name(const THitResult& hit) {
    if (hit.Kind == THitKind::hkItem) return Cat("item", std::to_string(hit.ItemIndex));
    return Cat("s", std::to_string(hit.SeriesIndex), "p", std::to_string(hit.PointIndex));
  }
  // Every handler appends to one list, so the test sees the order in which the move report and the
  // point events come.
  void Record() {
    chart.OnPointEnter = [this](TObject*, const THitResult& hit) {
      events.push_back(Cat("enter ", Name(hit), " at ", std::to_string(hit.Pixel.X), ",", std::to_string(hit.Pixel.Y)));
    };
    chart.OnPointLeave = [this](TObject*, const THitResult& hit) { events.push_back(Cat("leave ", Name(hit))); };
    chart.OnPointClick = [this](TObject*, const THitResult& hit) { events.push_back(Cat("click ", Name(hit))); };
    chart.OnPointDblClick = [this](TObject*, const THitResult& hit) { events.push_back(Cat("double ", Name(hit))); };
    // Fires on each move, also outside the data area, so a "move" comes before any leave or enter
    // caused by that move.
    chart.OnMouseMoveInChart = [this](TObject*, bool, TShiftState, double, double) { events.push_back("move"); };
    chart.OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("up"); };
  }
  void Move(int x, int y) { chart.WMMouseMove(0, x, y); }
  std::vector<std::string> events;
};

TEST_F(PointEventsTest, HoverEntersAndLeavesPointsInOrder) {
  Record();
  Move(20, 20);    // outside the data area, nothing near
  Move(61, 104);   // near the series' first point
  Move(62, 105);   // still nearest to it
  Move(68, 106);   // now the second point
  Move(150, 63);   // the mark
  Move(200, 30);   // nothing within 4 pixels
  Move(151, 66);
  chart.WMMouseLeave();
  // Each change of nearest point gives the move report, then the old point's leave, then the new
  // point's enter. Enter gives the point's own pixel, not the mouse's. Leaving the control sends a
  // final leave.
  const std::vector<std::string> expected{"move", "move", "enter s0p0 at 60,106", "move", "move", "leave s0p0",
                                          "enter s0p1 at 70,106", "move", "leave s0p1", "enter item0 at 150,66",
                                          "move", "leave item0", "move", "enter item0 at 150,66", "leave item0"};
  EXPECT_EQ(events, expected);
  EXPECT_FALSE(chart.HoveredPoint().Found);
}

TEST_F(PointEventsTest, TheRadiusDecidesWhatIsNear) {
  Record();
  chart.SetHitRadius(1);
  // The distance 2 is outside radius 1 but inside radius 2, so a point exactly on the radius
  // counts as near.
  Move(62, 106);  // two pixels from (60, 106)
  EXPECT_EQ(events, (std::vector<std::string>{"move"}));
  chart.SetHitRadius(2);
  Move(62, 106);
  EXPECT_EQ(events.back(), "enter s0p0 at 60,106");
  // The radius is clamped to 0..MaxHitRadius.
  chart.SetHitRadius(-5);
  EXPECT_EQ(chart.HitRadius(), 0);
  chart.SetHitRadius(1000);
  EXPECT_EQ(chart.HitRadius(), TVexplot::MaxHitRadius);
}

TEST_F(PointEventsTest, NothingIsAskedUntilAHandlerOrTrackingIsOn) {
  // No handler and no tracking means no hit test, so the move leaves HoveredPoint unset.
  Move(60, 106);
  EXPECT_FALSE(chart.HoveredPoint().Found);
  chart.SetHitTracking(true);
  Move(61, 106);
  ASSERT_TRUE(chart.HoveredPoint().Found);
  // The stored hit has the point's pixel and world x, not the mouse's.
  EXPECT_EQ(chart.HoveredPoint().Pixel, (TPoint{60, 106}));
  EXPECT_EQ(chart.HoveredPoint().X, 10);
}

TEST_F(PointEventsTest, AClickIsAPressAndReleaseOnTheSamePoint) {
  Record();
  chart.SetMouseAction(TMouseActMode::maPan);
  struct Case {
    const char* Name;
    TPoint Press, Release;
    std::vector<std::string> Expected;
  } cases[] = {
      {"on the mark", {150, 66}, {151, 67}, {"up", "click item0"}},
      {"released too far away", {150, 66}, {150, 70}, {"up"}},
      {"pressed beside every point", {120, 40}, {120, 40}, {"up"}},
      {"released on another point", {60, 106}, {70, 106}, {"up"}},
      {"released within 2 pixels but nearer another point", {64, 106}, {66, 106}, {"up"}},
  };
  for (const Case& c : cases) {
    events.clear();
    chart.SetLayerRange(1, 0, 200, 0, 100);
    // In pan mode a press and release with no held move in between do not pan.
    Press(c.Press.X, c.Press.Y);
    Release(c.Release.X, c.Release.Y);
    // "up" comes before the click. (64, 106) is nearest the first point but (66, 106) is nearest
    // the second, so that press and release pick different points and give no click.
    EXPECT_EQ(events, c.Expected) << c.Name;
  }
}

TEST_F(PointEventsTest, APanThatCarriesThePointAlongIsNoClick) {
  Record();
  chart.SetMouseAction(TMouseActMode::maPan);
  Press(150, 66);
  MoveHeld(151, 66);  // the drag starts
  MoveHeld(190, 66);  // and carries the mark 39 pixels to the right
  // The pan carried the mark along, so it is still under the mouse at the release, yet the drag
  // means no click.
  ASSERT_EQ(chart.NearestPoint(190, 66, 4).ItemIndex, 0);
  Release(190, 66);
  EXPECT_EQ(std::count(events.begin(), events.end(), "click item0"), 0);
}

TEST_F(PointEventsTest, ADoubleClickReportsThePointBeforeTheFit) {
  Record();
  chart.SetFitOnDoubleClick(true);
  double highWhenFired = 0;
  chart.OnPointDblClick = [&](TObject*, const THitResult& hit) {
    events.push_back(Cat("double ", Name(hit)));
    // XHigh is read inside the handler to see whether the fit has run yet.
    highWhenFired = XHigh();
  };
  Move(150, 67);
  events.clear();
  chart.WMDblClick(0, 150, 67);
  EXPECT_EQ(events, (std::vector<std::string>{"double item0"}));
  // The point was reported while the range was still 0..200.
  EXPECT_EQ(highWhenFired, 200);
  EXPECT_NE(XHigh(), 200);  // then the fit
  events.clear();
  // A double click beside every point fires no point event.
  chart.WMDblClick(0, 120, 40);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace zevo::testing
