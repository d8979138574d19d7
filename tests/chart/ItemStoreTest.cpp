/*
 * Exercises TVxItemContainer, a list of chart item records that grows by a step given with each
 * append, keeps a count per kind and a shown position, and can remove from the end, clear and
 * copy. Growth adds storage beside what is already stored, so the entries already stored keep
 * their addresses. Storage is released when the last item is removed or on Clear, but only Clear
 * resets the shown position. A randomized run checks that every field of each appended record
 * reads back unchanged, also after removals and after a copy.
 */
#include "zevo/chart/ItemStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace zevo {
namespace {

// Every field but the kind and X keeps its default, so records differ only where a test sets them.
TvxChartItem Item(TvxItemKind kind, double x = 0) {
  TvxChartItem item;
  item.Kind = kind;
  item.X = x;
  return item;
}

// Item i gets X equal to i, so reading X later shows which append stored that slot.
void AppendMany(TVxItemContainer& list, int count, TvxItemKind kind, int allocSize) {
  for (int i = 0; i < count; ++i) list.Append(Item(kind, i), allocSize);
}

// Field by field, so that a failure names the field.
void ExpectSameRecord(const TvxChartItem& a, const TvxChartItem& b) {
  // The sign bits are compared first because EXPECT_EQ treats 0.0 and -0.0 as equal, and the
  // random values include -0.0.
  EXPECT_EQ(std::signbit(a.X), std::signbit(b.X));
  EXPECT_EQ(a.X, b.X);
  EXPECT_EQ(a.Y, b.Y);
  EXPECT_EQ(std::signbit(a.X2), std::signbit(b.X2));
  EXPECT_EQ(a.X2, b.X2);
  EXPECT_EQ(a.Y2, b.Y2);
  EXPECT_EQ(a.Color, b.Color);
  EXPECT_EQ(a.FillColor, b.FillColor);
  EXPECT_EQ(a.FrameColor1, b.FrameColor1);
  EXPECT_EQ(a.FrameColor2, b.FrameColor2);
  EXPECT_EQ(a.PenStyle, b.PenStyle);
  EXPECT_EQ(a.Reserved, b.Reserved);
  EXPECT_EQ(a.LineWidth, b.LineWidth);
  EXPECT_EQ(a.ItemClass, b.ItemClass);
  EXPECT_EQ(a.Kind, b.Kind);
  EXPECT_EQ(a.Layer, b.Layer);
  EXPECT_EQ(a.Transparent, b.Transparent);
  EXPECT_EQ(a.FrameStyle, b.FrameStyle);
  EXPECT_EQ(a.ShortText, b.ShortText);
  EXPECT_EQ(a.Param1, b.Param1);
  EXPECT_EQ(a.Param2, b.Param2);
  EXPECT_EQ(a.Param3, b.Param3);
  EXPECT_EQ(a.CoordMode, b.CoordMode);
}

TEST(ItemStore, StartsEmptyWithoutStorage) {
  const TVxItemContainer list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_EQ(list.AllocatedBytes(), 0u);
  for (int k = 0; k < ItemKindCount; ++k) EXPECT_EQ(list.KindCount(static_cast<TvxItemKind>(k)), 0);
}

// The first append allocates one step of 1000, the next 999 fill it, and the 1001st adds a second
// step, giving 2000. Index 998 holds X 997 because index 0 came from the single first append and
// AppendMany starts its X at 0 from index 1.
TEST(ItemStore, GrowsInWholeStepsAndKeepsTheItems) {
  TVxItemContainer list;
  list.Append(Item(TvxItemKind::ikMark), 1000);
  EXPECT_EQ(list.Capacity(), 1000);
  AppendMany(list, 999, TvxItemKind::ikMark, 1000);
  EXPECT_EQ(list.Capacity(), 1000);
  list.Append(Item(TvxItemKind::ikMark, 4242), 1000);
  EXPECT_EQ(list.Count(), 1001);
  EXPECT_EQ(list.Capacity(), 2000);
  EXPECT_EQ(list[998].X, 997);
  EXPECT_EQ(list[1000].X, 4242);
}

// The unchanged address of entry 0 shows that growth adds new steps instead of moving the stored
// entries. 100010 items in steps of 300 need 100010 / 300 + 1 = 334 steps, that is 100200 slots.
TEST(ItemStore, GrowingMovesNoItem) {
  TVxItemContainer list;
  AppendMany(list, 10, TvxItemKind::ikLineTo, 300);
  const TVxItemContainer::TEntry* first = &list.Entries()[0];
  AppendMany(list, 100000, TvxItemKind::ikLineTo, 300);
  EXPECT_EQ(&list.Entries()[0], first);
  EXPECT_EQ(list.Capacity(), 300 * (100010 / 300 + 1));
  EXPECT_EQ(list[100009].X, 99999);
}

// After 1500 of 2000 items are removed, 500 remain with X 0 to 499. The 1700 marks then take
// indexes 500 to 2199 with X 0 down to -1699, and the kind counts fall and rise to match.
TEST(ItemStore, RemovingBackAcrossChunksAndAppendingAgainKeepsEveryItem) {
  TVxItemContainer list;
  AppendMany(list, 2000, TvxItemKind::ikLineTo, 300);  // several chunks
  for (int i = 0; i < 1500; ++i) list.RemoveLast();
  for (int i = 0; i < 1700; ++i) list.Append(Item(TvxItemKind::ikMark, -i), 300);
  ASSERT_EQ(list.Count(), 2200);
  EXPECT_EQ(list[499].X, 499);
  EXPECT_EQ(list[500].X, 0);
  EXPECT_EQ(list[2199].X, -1699);
  EXPECT_EQ(list.KindCount(TvxItemKind::ikLineTo), 500);
  EXPECT_EQ(list.KindCount(TvxItemKind::ikMark), 1700);
}

// A step given later does not resize the storage that exists: three slots come from step 3, then a
// fourth append with step 10 adds 10 more, for 13.
TEST(ItemStore, AStepChangeAffectsOnlyLaterGrowth) {
  TVxItemContainer list;
  AppendMany(list, 3, TvxItemKind::ikLine, 3);
  EXPECT_EQ(list.Capacity(), 3);
  list.Append(Item(TvxItemKind::ikLine), 10);
  EXPECT_EQ(list.Capacity(), 13);
}

// Steps 0 and -5 each still add a single slot, so two appends give capacity 2.
TEST(ItemStore, AStepBelowOneStillMakesRoom) {
  TVxItemContainer list;
  list.Append(Item(TvxItemKind::ikMark), 0);
  list.Append(Item(TvxItemKind::ikMark), -5);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Capacity(), 2);
}

// The two removals take the cross and one of the two line-to items, and each one lowers only the
// count of its own kind.
TEST(ItemStore, CountsItemsPerKind) {
  TVxItemContainer list;
  AppendMany(list, 3, TvxItemKind::ikMark, 10);
  AppendMany(list, 2, TvxItemKind::ikLineTo, 10);
  list.Append(Item(TvxItemKind::ikCross), 10);
  EXPECT_EQ(list.KindCount(TvxItemKind::ikMark), 3);
  EXPECT_EQ(list.KindCount(TvxItemKind::ikLineTo), 2);
  EXPECT_EQ(list.KindCount(TvxItemKind::ikCross), 1);
  EXPECT_EQ(list.KindCount(TvxItemKind::ikText), 0);
  list.RemoveLast();
  list.RemoveLast();
  EXPECT_EQ(list.KindCount(TvxItemKind::ikCross), 0);
  EXPECT_EQ(list.KindCount(TvxItemKind::ikLineTo), 1);
  EXPECT_EQ(list.Count(), 4);
}

// With one of two items left, the whole step of 1000 and its bytes stay allocated. Removing the
// last item releases everything, and the next append allocates a fresh step.
TEST(ItemStore, RemovingKeepsTheStorageUntilTheLastItemGoes) {
  TVxItemContainer list;
  AppendMany(list, 2, TvxItemKind::ikMark, 1000);
  list.SetShownPosition(1);
  const std::size_t bytes = list.AllocatedBytes();
  list.RemoveLast();
  EXPECT_EQ(list.Capacity(), 1000);
  EXPECT_EQ(list.AllocatedBytes(), bytes);
  list.RemoveLast();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_EQ(list.AllocatedBytes(), 0u);
  EXPECT_EQ(list.KindCount(TvxItemKind::ikMark), 0);
  // Only emptying by Clear forgets what was shown.
  EXPECT_EQ(list.ShownPosition(), 1);
  list.Append(Item(TvxItemKind::ikMark), 1000);
  EXPECT_EQ(list.Capacity(), 1000);
}

// Count and capacity both stay at zero.
TEST(ItemStore, RemovingFromAnEmptyListChangesNothing) {
  TVxItemContainer list;
  list.RemoveLast();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
}

// Kind 200 lies past ItemKindCount. The record is stored and counted by Count, but removing it
// leaves the mark count at 2; only the next removal lowers that count.
TEST(ItemStore, AKindOutOfRangeIsNotCounted) {
  TVxItemContainer list;
  list.Append(Item(TvxItemKind::ikMark), 4);
  list.Append(Item(TvxItemKind::ikMark), 4);
  list.Append(Item(static_cast<TvxItemKind>(200)), 4);  // a record made by hand
  EXPECT_EQ(list.Count(), 3);
  list.RemoveLast();
  EXPECT_EQ(list.KindCount(TvxItemKind::ikMark), 2);
  list.RemoveLast();
  EXPECT_EQ(list.KindCount(TvxItemKind::ikMark), 1);
}

// The list holds rectangles and a line before Clear, and a shown position is set, so every part of
// the state is reset from a non-zero value.
TEST(ItemStore, ClearEmptiesEverythingAndFreesTheMemory) {
  TVxItemContainer list;
  AppendMany(list, 5, TvxItemKind::ikRect, 4);
  list.Append(Item(TvxItemKind::ikLine), 4);
  list.SetShownPosition(4);
  EXPECT_GT(list.AllocatedBytes(), 0u);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_EQ(list.ShownPosition(), 0);
  EXPECT_EQ(list.KindCount(TvxItemKind::ikRect), 0);
  EXPECT_EQ(list.AllocatedBytes(), 0u);
}

// A full list of 1000 keeps swapping its last item between a mark and a line with X2 set, without
// new storage and without moving entries. Step 99 is odd, so the last append is the line and index
// 999 reads X2 as 3.
TEST(ItemStore, RemoveThenAppendReusesTheStorageWithoutGrowing) {
  TVxItemContainer list;
  AppendMany(list, 1000, TvxItemKind::ikMark, 1000);
  const TVxItemContainer::TEntry* storage = &list.Entries()[0];
  TvxChartItem line = Item(TvxItemKind::ikLine);
  line.X2 = 3;
  list.RemoveLast();
  list.Append(line, 1000);
  const std::size_t bytes = list.AllocatedBytes();
  for (int step = 0; step < 100; ++step) {
    list.RemoveLast();
    // The extra record of a line goes with it and is taken again by the next line.
    list.Append(step % 2 == 0 ? Item(TvxItemKind::ikMark) : line, 1000);
  }
  EXPECT_EQ(list.Capacity(), 1000);
  EXPECT_EQ(list.AllocatedBytes(), bytes);
  EXPECT_EQ(&list.Entries()[0], storage);
  EXPECT_EQ(list[999].X2, 3);
}

// Whatever an append stores comes back field for field: shared attribute sets, second points and
// texts kept aside, items removed and appended in between.
TEST(ItemStore, RecordsComeBackAsTheyWereAppended) {
  // The fixed seed makes the 3000 rounds repeatable. The values include -0.0 and 1e300 so that
  // doubles must be stored exactly.
  std::mt19937 random(11);
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::vector<double> values = {0.0, -0.0, 1.5, -2.25, 1e300, -7.0, 0.1};
  TVxItemContainer list;
  std::vector<TvxChartItem> expected;
  for (int round = 0; round < 3000; ++round) {
    // About one round in five removes the last item instead of appending, when the list has one.
    if (pick(5) == 0 && !expected.empty()) {
      list.RemoveLast();
      expected.pop_back();
      continue;
    }
    TvxChartItem item;
    item.Kind = static_cast<TvxItemKind>(pick(ItemKindCount));
    item.X = values[static_cast<std::size_t>(pick(7))];
    item.Y = values[static_cast<std::size_t>(pick(7))];
    if (pick(3) == 0) item.X2 = values[static_cast<std::size_t>(pick(7))];
    if (pick(3) == 0) item.Y2 = values[static_cast<std::size_t>(pick(7))];
    if (pick(4) == 0) item.ShortText.Assign(pick(2) == 0 ? "abc" : "seventeen letters");
    item.Color = pick(3);
    item.FillColor = pick(2);
    item.FrameColor1 = pick(2);
    item.FrameColor2 = pick(2);
    item.PenStyle = static_cast<TPenStyle>(pick(7));
    item.LineWidth = pick(3);
    item.ItemClass = static_cast<std::uint8_t>(pick(2));
    item.Layer = 1 + pick(16);
    item.Transparent = pick(2) == 1;
    item.FrameStyle = static_cast<TFrameStyle>(pick(6));
    item.Param1 = pick(3) - 1;
    item.Param2 = pick(2);
    item.Param3 = pick(52);
    item.CoordMode = static_cast<std::uint8_t>(pick(6));
    // Each append uses its own random step between 1 and 300.
    list.Append(item, 1 + pick(300));
    expected.push_back(item);
  }
  ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
  for (int i = 0; i < list.Count(); ++i) {
    SCOPED_TRACE(i);
    ExpectSameRecord(list[i], expected[static_cast<std::size_t>(i)]);
  }
  // CopyFrom with step 7 sizes the copy in whole steps past the count: 20 items would give 7 * (20
  // / 7 + 1) = 21 slots. Every 97th record and all kind counts are then compared.
  TVxItemContainer copy;
  copy.CopyFrom(list, 7);
  EXPECT_EQ(copy.Capacity(), 7 * (list.Count() / 7 + 1));
  for (int i = 0; i < list.Count(); i += 97) ExpectSameRecord(copy[i], expected[static_cast<std::size_t>(i)]);
  EXPECT_EQ(copy.KindCounts(), list.KindCounts());
}

// The stored record must equal the attribute set's Record() with X and Y replaced by the point,
// and it counts under the attributes' kind.
TEST(ItemStore, AppendPointStoresAPointItem) {
  TVxItemContainer list;
  TItemAttributes a;
  a.Kind = TvxItemKind::ikLineTo;
  a.Color = clRed;
  a.Layer = 5;
  a.CoordMode = 2;
  list.AppendPoint(1.25, -3, a, 10);
  TvxChartItem expected = a.Record();
  expected.X = 1.25;
  expected.Y = -3;
  ExpectSameRecord(list[0], expected);
  EXPECT_EQ(list.KindCount(TvxItemKind::ikLineTo), 1);
  EXPECT_EQ(list.Capacity(), 10);
}

}  // namespace
}  // namespace zevo
