// Drawing handlers may change the list that is being drawn: the walk goes on with the list as each
// handler call left it, and never reads an item that is gone.  Emptying a list gives its memory back.
#include <gtest/gtest.h>

#include <string>

#include "ChartProbe.h"
#include "PixelArt.h"

namespace zevo {
namespace {

// The small chart (world (x, y) is control pixel (10 + x, 30 - y)) with single-pixel marks on the row
// y = 5 at x = 0, 2, 4, ...: the drawn items show as '#' on data-area row 15, whose first pixel is the
// outline of the data area.
class ListChangesWhileDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Show(chart, host);
    chart.SetAutoRedraw(false);
    SetSmallChartGeometry(chart);
    chart.SetAutoRedraw(true);
  }
  void PlaceMarks(int count) {
    for (int i = 0; i < count; ++i) chart.PlaceMark(2.0 * i, 5.0, 0);
  }
  // Data-area row 15, columns 0..23 (items 0..11).
  std::string Row() {
    chart.Paint();
    return testing::PixelArt(chart.DataBitmap(), {0, 15, 24, 16});
  }

  TRecordingHost host;
  TShownChart chart;
};

TEST_F(ListChangesWhileDrawingTest, ClearingInTheItemHandlerEndsTheWalk) {
  PlaceMarks(10000);
  chart.OnBeforeRenderChartItem = [this](TObject*, TvxChartItem&, int index, bool) {
    if (index == 3) chart.ClearItems();
  };
  // Emptying blanks the data area; item 3 is still drawn from the copy the handler got, nothing after it.
  EXPECT_EQ(Row(), "#.....#.................");
  EXPECT_EQ(chart.DataCount(), 0);
}

TEST_F(ListChangesWhileDrawingTest, RemovingInTheItemHandlerShortensTheWalk) {
  PlaceMarks(12);
  int calls = 0;
  chart.OnBeforeRenderChartItem = [&](TObject*, TvxChartItem&, int, bool) {
    ++calls;
    chart.RemoveLastToken();
  };
  // Each call drops the last item: items 0..5 are reported and drawn, 6..11 are gone before their turn.
  EXPECT_EQ(Row(), "#.#.#.#.#.#.............");
  EXPECT_EQ(calls, 6);
  EXPECT_EQ(chart.DataCount(), 6);
}

TEST_F(ListChangesWhileDrawingTest, ItemsAppendedByTheItemHandlerAreDrawnInTheSameWalk) {
  PlaceMarks(2);
  chart.OnBeforeRenderChartItem = [&](TObject*, TvxChartItem&, int index, bool) {
    if (index == 0)
      for (int i = 0; i < 3; ++i) chart.PlaceMark(10.0 + 2 * i, 5.0, 0);
  };
  EXPECT_EQ(Row(), "#.#.......#.#.#.........");
}

TEST_F(ListChangesWhileDrawingTest, RemovingInTheTextHandlerEndsTheWalk) {
  // No item handler: runs of items are drawn together; the text handler runs between them.
  PlaceMarks(3);
  chart.Text(40, 15, "x", 8);
  for (int i = 0; i < 5000; ++i) chart.PlaceMark(6.0 + 2 * (i % 3), 5.0, 0);
  chart.OnBeforeRenderText = [this](TObject*, std::string&, int, bool) {
    while (chart.DataCount() > 4) chart.RemoveLastToken();
  };
  EXPECT_EQ(Row(), "#.#.#...................");
  EXPECT_EQ(chart.DataCount(), 4);
}

TEST_F(ListChangesWhileDrawingTest, TheOwnerEmptyingTheSharedListEndsAUsersWalk) {
  TShownChart owner;
  Show(owner, host);
  chart.SetUseDataOf(&owner);
  for (int i = 0; i < 2000; ++i) owner.PlaceMark(2.0 * (i % 12), 5.0, 0);
  chart.OnBeforeRenderChartItem = [&](TObject*, TvxChartItem&, int index, bool) {
    if (index == 1) owner.ClearItems();
  };
  EXPECT_EQ(Row(), "#.#.....................");
  EXPECT_EQ(chart.DataCount(), 0);
}

TEST_F(ListChangesWhileDrawingTest, ClearItemsGivesTheMemoryOfALongListBack) {
  chart.SetAllocSize(1000000);
  for (int i = 0; i < 3000000; ++i) chart.LineTo(i % 80, i % 20);
  chart.Line(0, 0, 1, 1);
  EXPECT_GT(chart.DataItems().AllocatedBytes(), 3000000u * 24);
  chart.ClearItems();
  EXPECT_EQ(chart.DataCapacity(), 0);
  EXPECT_EQ(chart.DataItems().AllocatedBytes(), 0u);
  // The same for the annotation list and for removing items one by one.
  chart.SetAnnotationMode(true);
  for (int i = 0; i < 5000; ++i) chart.PlaceMark(i % 80, 5, 0);
  chart.ClearAnnotations();
  EXPECT_EQ(chart.AnnotItems().AllocatedBytes(), 0u);
  chart.SetAnnotationMode(false);
  for (int i = 0; i < 5000; ++i) chart.PlaceMark(i % 80, 5, 0);
  for (int i = 0; i < 5000; ++i) chart.RemoveLastToken();
  EXPECT_EQ(chart.DataItems().AllocatedBytes(), 0u);
}

}  // namespace
}  // namespace zevo
