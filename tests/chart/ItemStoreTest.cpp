#include "zevo/chart/ItemStore.h"

#include <gtest/gtest.h>

namespace zevo {
namespace {

void AppendMany(TVxItemContainer& list, int count, TvxItemKind kind, int allocSize) {
  for (int i = 0; i < count; ++i) list.Append(kind, allocSize).X = i;
}

TEST(ItemStore, StartsEmptyWithoutStorage) {
  const TVxItemContainer list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
  for (int k = 0; k < ItemKindCount; ++k) EXPECT_EQ(list.KindCount(static_cast<TvxItemKind>(k)), 0);
}

TEST(ItemStore, GrowsInWholeStepsAndKeepsTheItems) {
  TVxItemContainer list;
  list.Append(TvxItemKind::ikMark, 1000);
  EXPECT_EQ(list.Capacity(), 1000);
  AppendMany(list, 999, TvxItemKind::ikMark, 1000);
  EXPECT_EQ(list.Capacity(), 1000);
  list.Append(TvxItemKind::ikMark, 1000).X = 4242;
  EXPECT_EQ(list.Count(), 1001);
  EXPECT_EQ(list.Capacity(), 2000);
  EXPECT_EQ(list[998].X, 997);
  EXPECT_EQ(list[1000].X, 4242);
}

TEST(ItemStore, AStepChangeAffectsOnlyLaterGrowth) {
  TVxItemContainer list;
  AppendMany(list, 3, TvxItemKind::ikLine, 3);
  EXPECT_EQ(list.Capacity(), 3);
  list.Append(TvxItemKind::ikLine, 10);
  EXPECT_EQ(list.Capacity(), 13);
}

TEST(ItemStore, AStepBelowOneStillMakesRoom) {
  TVxItemContainer list;
  list.Append(TvxItemKind::ikMark, 0);
  list.Append(TvxItemKind::ikMark, -5);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Capacity(), 2);
}

TEST(ItemStore, CountsItemsPerKind) {
  TVxItemContainer list;
  AppendMany(list, 3, TvxItemKind::ikMark, 10);
  AppendMany(list, 2, TvxItemKind::ikLineTo, 10);
  list.Append(TvxItemKind::ikCross, 10);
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

TEST(ItemStore, RemovingKeepsTheStorageUntilTheLastItemGoes) {
  TVxItemContainer list;
  AppendMany(list, 2, TvxItemKind::ikMark, 1000);
  list.SetShownPosition(1);
  list.RemoveLast();
  EXPECT_EQ(list.Capacity(), 1000);
  list.RemoveLast();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_EQ(list.KindCount(TvxItemKind::ikMark), 0);
  // Only emptying by Clear forgets what was shown.
  EXPECT_EQ(list.ShownPosition(), 1);
  list.Append(TvxItemKind::ikMark, 1000);
  EXPECT_EQ(list.Capacity(), 1000);
}

TEST(ItemStore, RemovingFromAnEmptyListChangesNothing) {
  TVxItemContainer list;
  list.RemoveLast();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
}

TEST(ItemStore, AKindWrittenOutOfRangeIsNotCounted) {
  TVxItemContainer list;
  list.Append(TvxItemKind::ikMark, 4);
  TvxChartItem& odd = list.Append(TvxItemKind::ikMark, 4);
  odd.Kind = static_cast<TvxItemKind>(200);  // as a render handler could leave it in a copy
  list.RemoveLast();
  EXPECT_EQ(list.KindCount(TvxItemKind::ikMark), 2);
  list.RemoveLast();
  EXPECT_EQ(list.KindCount(TvxItemKind::ikMark), 0);
}

TEST(ItemStore, ClearEmptiesEverything) {
  TVxItemContainer list;
  AppendMany(list, 5, TvxItemKind::ikRect, 4);
  list.SetShownPosition(4);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_EQ(list.ShownPosition(), 0);
  EXPECT_EQ(list.KindCount(TvxItemKind::ikRect), 0);
}

TEST(ItemStore, RemoveThenAppendReusesTheSlotWithoutGrowing) {
  TVxItemContainer list;
  AppendMany(list, 1000, TvxItemKind::ikMark, 1000);
  const TvxChartItem* storage = &list[0];
  for (int step = 0; step < 100; ++step) {
    list.RemoveLast();
    list.Append(TvxItemKind::ikMark, 1000);
  }
  EXPECT_EQ(list.Capacity(), 1000);
  EXPECT_EQ(&list[0], storage);
}

}  // namespace
}  // namespace zevo
