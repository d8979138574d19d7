#include "zevo/interaction/ChartGroup.h"

#include <array>
#include <memory>

#include "MouseChartFixture.h"

namespace zevo::testing {
namespace {

using TEnds = std::array<double, 4>;

TEnds Ends(const TVexplot& chart, int layer = 1) {
  return {chart.LayerXSettings(layer).RangeLow(), chart.LayerXSettings(layer).RangeHigh(),
          chart.LayerYSettings(layer).RangeLow(), chart.LayerYSettings(layer).RangeHigh()};
}

// `chart` (the fixture's, 200 x 100 units on 200 x 100 pixels) and a second chart below it with other
// ranges and margins, each counting the calls of its own OnZoomPan handler.
class ChartGroupTest : public MouseChartFixture {
 protected:
  void SetUp() override {
    MouseChartFixture::SetUp();
    chart.OnZoomPan = [this](TObject*) { ++ownCalls[0]; };
    other.SetBounds(0, 0, Width, Height);
    other.SetMarginLeft(70);
    other.SetMarginRight(4);
    other.SetMarginTop(8);
    other.SetMarginBottom(40);
    other.SetLayerRange(1, 1000, 1100, -5, 5);
    other.OnZoomPan = [this](TObject*) { ++ownCalls[1]; };
  }
  void PanRight(TVexplot& target, int pixels) {
    target.SetMouseAction(TMouseActMode::maPan);
    target.WMMouseDown(TMouseButton::mbLeft, ssLeft, 150, 60);
    target.WMMouseMove(ssLeft, 150, 60);
    target.WMMouseMove(ssLeft, 150 + pixels, 60);
    target.WMMouseUp(TMouseButton::mbLeft, 0, 150 + pixels, 60);
  }

  TVexplot other;
  std::array<int, 2> ownCalls{};
};

TEST_F(ChartGroupTest, JoiningGivesTheNewChartTheLinkedRangeAndAlignsTheFacingMargins) {
  struct Case {
    const char* name;
    TLinkedAxes axes;
    TEnds otherAfter;
    std::array<int, 4> otherMargins;  // left, right, top, bottom
  };
  const Case cases[] = {
      {"x", TLinkedAxes::laX, {0, 200, -5, 5}, {70, 10, 8, 40}},
      {"y", TLinkedAxes::laY, {1000, 1100, 0, 100}, {70, 4, 16, 40}},
      {"both", TLinkedAxes::laBoth, {0, 200, 0, 100}, {70, 10, 16, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVexplot first, second;
    first.Assign(chart);
    second.Assign(other);
    TChartGroup group(c.axes);
    group.Add(first);
    group.Add(second);
    EXPECT_EQ(Ends(first), (TEnds{0, 200, 0, 100}));
    EXPECT_EQ(Ends(second), c.otherAfter);
    const std::array<int, 4> margins = {second.MarginLeft(), second.MarginRight(), second.MarginTop(),
                                        second.MarginBottom()};
    EXPECT_EQ(margins, c.otherMargins);
    // The first chart's margins that face the shared axis grew to the second's.
    EXPECT_EQ(first.MarginLeft(), c.axes == TLinkedAxes::laY ? 50 : 70);
  }
}

TEST_F(ChartGroupTest, AMousePanOnEitherChartMovesTheOtherOnceWithoutFeedback) {
  TChartGroup group(TLinkedAxes::laX);
  group.Add(chart);
  group.Add(other);
  ownCalls = {};

  // Both data areas are 180 pixels wide now (margins 70 and 10) for 200 units.
  PanRight(chart, 18);
  EXPECT_EQ(Ends(chart), (TEnds{-20, 180, 0, 100}));
  EXPECT_EQ(Ends(other), (TEnds{-20, 180, -5, 5}));
  // The pan's move fired the leader's handler once and the follower's once; a follower does not lead.
  EXPECT_EQ(ownCalls, (std::array<int, 2>{1, 1}));

  // The other way round.
  PanRight(other, 90);
  EXPECT_EQ(Ends(other), (TEnds{-120, 80, -5, 5}));
  EXPECT_EQ(Ends(chart), (TEnds{-120, 80, 0, 100}));
  EXPECT_EQ(ownCalls, (std::array<int, 2>{2, 2}));
}

TEST_F(ChartGroupTest, ZoomHistoryStepsAndProgramRangesReachTheOthers) {
  TChartGroup group(TLinkedAxes::laX);
  group.Add(chart);
  group.Add(other);
  PanRight(chart, 20);
  ASSERT_TRUE(other.ZoomBack() || chart.ZoomBack());
  EXPECT_EQ(Ends(chart)[0], 0);
  EXPECT_EQ(Ends(other)[0], 0);

  // A range a program sets is passed on only when asked.
  other.SetLayerRange(1, 5, 50, -5, 5);
  EXPECT_EQ(Ends(chart)[0], 0);
  group.Follow(other);
  EXPECT_EQ(Ends(chart), (TEnds{5, 50, 0, 100}));
}

TEST_F(ChartGroupTest, TheLinkedLayerIsTheOnlyOneThatMoves) {
  chart.SetLayerRange(2, 0, 10, 0, 10);
  other.SetLayerRange(2, 0, 10, 0, 10);
  other.SetLayerRange(3, 0, 10, 0, 10);
  TChartGroup group(TLinkedAxes::laX, 3);
  group.Add(chart);
  group.Add(other);
  EXPECT_EQ(Ends(other, 3), (TEnds{0, 1, 0, 10}));  // the first chart's x, its own y
  EXPECT_EQ(Ends(other, 1), (TEnds{1000, 1100, -5, 5}));
  EXPECT_EQ(Ends(other, 2), (TEnds{0, 10, 0, 10}));
  EXPECT_EQ(TChartGroup(TLinkedAxes::laX, 99).Layer(), 16);
}

TEST_F(ChartGroupTest, ChartsAndGroupsMayGoInEitherOrder) {
  auto group = std::make_unique<TChartGroup>(TLinkedAxes::laX);
  {
    TVexplot passing;
    passing.SetBounds(0, 0, Width, Height);
    group->Add(chart);
    group->Add(passing);
    ASSERT_EQ(group->Charts().size(), 2u);
  }
  // The chart that went left the group; the survivor pans alone.
  ASSERT_EQ(group->Charts().size(), 1u);
  PanRight(chart, 10);
  EXPECT_LT(Ends(chart)[0], 0);

  // A copy of a member carries the group's hook (Assign copies events) but is no member: its pans
  // move nothing else.
  group->Add(other);
  const TEnds linked = Ends(chart);
  ASSERT_EQ(Ends(other)[0], linked[0]);
  TVexplot copy;
  copy.Assign(chart);
  copy.SetBounds(0, 0, Width, Height);
  copy.SetLayerRange(1, 0, 200, 0, 100);
  PanRight(copy, 30);
  EXPECT_LT(Ends(copy)[0], 0);
  EXPECT_EQ(Ends(chart), linked);

  // A group that goes gives the charts their own handlers back.
  group.reset();
  ownCalls = {};
  PanRight(chart, 10);
  PanRight(copy, 10);  // the copied hook outlived its group: nothing happens
  EXPECT_EQ(ownCalls, (std::array<int, 2>{1, 0}));
  EXPECT_LT(Ends(chart)[0], linked[0]);
  EXPECT_EQ(Ends(other)[0], linked[0]);
}

TEST_F(ChartGroupTest, AChartBelongsToOneGroupAtATime) {
  TChartGroup first(TLinkedAxes::laX);
  TChartGroup second(TLinkedAxes::laX);
  first.Add(chart);
  first.Add(other);
  second.Add(other);
  first.Add(chart);  // again: nothing changes
  EXPECT_EQ(first.Charts().size(), 1u);
  EXPECT_EQ(second.Charts().size(), 1u);
  ownCalls = {};
  PanRight(chart, 20);
  EXPECT_LT(Ends(chart)[0], 0);
  EXPECT_EQ(Ends(other)[0], 0);  // as it was when it left the first group
  EXPECT_EQ(ownCalls, (std::array<int, 2>{1, 0}));
  first.Remove(other);  // not a member: nothing
  EXPECT_EQ(second.Charts().size(), 1u);
}

}  // namespace
}  // namespace zevo::testing
