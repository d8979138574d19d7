/*
 * Tests how charts share one set of data items. A chart names another with SetUseDataOf; if that
 * one is itself a user, the request goes to its owner, so each group is one owner with up to four
 * users. The fixture creates seven shown charts on one recording host, and the tests read the
 * host's records of messages and presents. A refused request leaves the asking chart without an
 * owner and posts one of three messages. Joining, leaving, destruction and ShowItems are checked
 * by counting full and partial presents per chart.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "ChartProbe.h"

namespace zevo {
namespace {

// Text the host records when a chart names itself as its data owner.
constexpr const char* SelfMessage = "Vexplot: Cannot share data with myself";
// Posted when a chart that has users asks to use other data or to stop using any.
constexpr const char* HasUsersMessage = "Vexplot: Cannot use foreign data. Other Vexplots are using my own data.";
// Posted when the owner already has four users, whether it is asked directly or through one of its
// users.
constexpr const char* FullMessage = "Vexplot: Max. number of data shares exceeded";

class DataSharingTest : public ::testing::Test {
 protected:
  // Each chart is shown and the host's records are cleared, so the presents a test counts come
  // only from its own calls.
  void SetUp() override {
    for (auto& chart : charts) {
      chart = std::make_unique<TShownChart>();
      Show(*chart, host);
    }
  }
  // Valid for 0..6 only while charts[i] is set; after a reset this dereferences a null pointer.
  TCustomVexplot& C(int i) { return *charts[static_cast<std::size_t>(i)]; }

  TRecordingHost host;
  // Seven charts: an owner, four users, one more to be refused directly and one to be refused
  // through a user.
  std::array<std::unique_ptr<TShownChart>, 7> charts;
};

TEST_F(DataSharingTest, AChartCannotUseItsOwnData) {
  C(0).SetUseDataOf(&C(0));
  EXPECT_EQ(C(0).UseDataOf(), nullptr);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0], SelfMessage);
}

// C(2) names the user C(1) and ends up with C(0). Only the owner keeps a sharer count.
TEST_F(DataSharingTest, JoiningAUserJoinsItsOwner) {
  C(1).SetUseDataOf(&C(0));
  C(2).SetUseDataOf(&C(1));
  EXPECT_EQ(C(1).UseDataOf(), &C(0));
  EXPECT_EQ(C(2).UseDataOf(), &C(0));
  EXPECT_EQ(C(0).SharerCount(), 2);
  EXPECT_EQ(C(1).SharerCount(), 0);
  EXPECT_TRUE(host.Messages().empty());
}

// Charts 1..4 fill C(0), so C(5) is the fifth and is refused.
TEST_F(DataSharingTest, AnOwnerTakesAtMostFourUsers) {
  for (int i = 1; i <= 4; ++i) C(i).SetUseDataOf(&C(0));
  C(5).SetUseDataOf(&C(0));
  EXPECT_EQ(C(5).UseDataOf(), nullptr);
  EXPECT_EQ(C(0).SharerCount(), 4);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0], FullMessage);
  // Asking through a user of the full owner is refused the same way.
  C(6).SetUseDataOf(&C(2));
  EXPECT_EQ(C(6).UseDataOf(), nullptr);
  EXPECT_EQ(host.Messages().back(), FullMessage);
}

// Passing nullptr asks C(0) to stop sharing. Both that request and joining C(2) are refused while
// C(1) uses C(0), and each posts its own message.
TEST_F(DataSharingTest, AnOwnerWithUsersCannotUseOtherDataNorStop) {
  C(1).SetUseDataOf(&C(0));
  C(0).SetUseDataOf(nullptr);
  C(0).SetUseDataOf(&C(2));
  EXPECT_EQ(C(0).UseDataOf(), nullptr);
  EXPECT_EQ(C(0).SharerCount(), 1);
  ASSERT_EQ(host.Messages().size(), 2u);
  EXPECT_EQ(host.Messages()[0], HasUsersMessage);
  EXPECT_EQ(host.Messages()[1], HasUsersMessage);
}

// Naming the same owner again posts nothing, repaints nothing and does not add C(1) to the owner's
// list a second time.
TEST_F(DataSharingTest, SettingTheCurrentOwnerAgainDoesNothing) {
  C(1).SetUseDataOf(&C(0));
  host.ClearRecords();
  C(1).SetUseDataOf(&C(0));
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(FullPaints(host, C(1)), 0);
  EXPECT_EQ(C(0).SharerCount(), 1);
}

// Records are not cleared between the steps, so the counts add up. Joining gives 1 full repaint of
// the joining chart and leaving gives a second; the owner gets none.
TEST_F(DataSharingTest, JoiningAndLeavingRepaintTheChart) {
  C(1).SetUseDataOf(&C(0));
  EXPECT_EQ(FullPaints(host, C(1)), 1);
  EXPECT_EQ(FullPaints(host, C(0)), 0);
  C(1).SetUseDataOf(nullptr);
  EXPECT_EQ(FullPaints(host, C(1)), 2);
  EXPECT_EQ(FullPaints(host, C(0)), 0);
}

// The user's own mark at 0.75 is no longer seen. It sees the owner's two items in the owner's
// order, so index 1 is the mark at 0.25.
TEST_F(DataSharingTest, AJoiningChartShowsTheOwnersItems) {
  C(0).PlaceMark(0.5, 0.5, 1);
  C(0).PlaceMark(0.25, 0.25, 1);
  C(1).PlaceMark(0.75, 0.75, 1);
  C(1).SetUseDataOf(&C(0));
  EXPECT_EQ(C(1).DataCount(), 2);
  EXPECT_EQ(C(1).DataItems()[1].X, 0.25);
}

// SetAllocSize(2) through a user, followed by five marks, forces the storage to grow. All three
// charts then see 5 + 1 = 6 marks. Removing and clearing through users reach the owner too, and
// clearing frees the storage, so the capacity is 0.
TEST_F(DataSharingTest, ChangesThroughAnyChartReachTheWholeGroup) {
  C(1).SetUseDataOf(&C(0));
  C(2).SetUseDataOf(&C(0));
  C(1).SetAllocSize(2);
  for (int i = 0; i < 5; ++i) C(1).PlaceMark(i * 0.1, i * 0.1, 1);  // grows the storage through a user
  C(0).PlaceMark(0.9, 0.9, 2);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(C(i).DataCount(), 6);
    EXPECT_EQ(C(i).KindCount(static_cast<int>(TvxItemKind::ikMark)), 6);
    EXPECT_EQ(C(i).DataItems()[4].X, 0.4);
    EXPECT_EQ(C(i).DataItems()[5].Param3, 2);
  }
  C(2).RemoveLastToken();
  EXPECT_EQ(C(0).DataCount(), 5);
  EXPECT_EQ(C(1).DataCount(), 5);
  C(1).ClearItems();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(C(i).DataCount(), 0);
  EXPECT_EQ(C(0).DataCapacity(), 0);
}

// PlaceMark alone presents nothing on any chart of the group; the repaints come from ShowItems.
TEST_F(DataSharingTest, OnlyShowItemsRepaintsTheGroup) {
  C(1).SetUseDataOf(&C(0));
  C(2).SetUseDataOf(&C(0));
  host.ClearRecords();
  C(0).PlaceMark(0.5, 0.5, 1);
  EXPECT_EQ(C(1).DataCount(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FullPaints(host, C(i)) + PartialPresents(host, C(i)), 0);

  C(0).ShowItems();
  // The owner shows its data area; each user repaints in full once.
  EXPECT_EQ(PartialPresents(host, C(0)), 1);
  EXPECT_EQ(FullPaints(host, C(0)), 0);
  EXPECT_EQ(FullPaints(host, C(1)), 1);
  EXPECT_EQ(FullPaints(host, C(2)), 1);
  EXPECT_EQ(C(2).ShownPosition(), 0);

  host.ClearRecords();
  C(2).ShowItems();
  // Through a user: the owner and every user repaint, the calling user once more.
  EXPECT_EQ(FullPaints(host, C(0)), 1);
  EXPECT_EQ(FullPaints(host, C(1)), 1);
  EXPECT_EQ(FullPaints(host, C(2)), 1);
  EXPECT_EQ(PartialPresents(host, C(2)), 1);
}

// Param3 12 gives a 7 x 7 mark, which spans centre ±3. So 3 pixels left of the centre is painted
// and 6 pixels left is still white.
TEST_F(DataSharingTest, AUserShowsTheNewItemAfterShowItems) {
  C(1).SetUseDataOf(&C(0));
  C(0).PlaceMark(0.5, 0.5, 12);  // a 7 x 7 mark in the middle of both charts
  C(0).ShowItems();
  const TBitmap* screen = host.Screen(C(1));
  ASSERT_NE(screen, nullptr);
  const TPoint centre = C(1).WorldToPixel(1, 0.5, 0.5);
  EXPECT_NE(screen->PixelColor(centre.X - 3, centre.Y), clWhite);
  EXPECT_EQ(screen->PixelColor(centre.X - 6, centre.Y), clWhite);
}

// With the owner hidden, ShowItems presents nothing for it and leaves its ShownPosition at 0. Its
// user still repaints once in full.
TEST_F(DataSharingTest, AnInvisibleChartOnlyRepaintsItsGroup) {
  C(1).SetUseDataOf(&C(0));
  C(0).PlaceMark(0.5, 0.5, 1);
  C(0).SetVisible(false);
  host.ClearRecords();
  C(0).ShowItems();
  EXPECT_EQ(C(0).ShownPosition(), 0);
  EXPECT_EQ(PartialPresents(host, C(0)), 0);
  EXPECT_EQ(FullPaints(host, C(1)), 1);
}

// C(1) keeps the two items it saw. The owner removes one and adds two, so it has 2 - 1 + 2 = 3
// items, while C(1)'s item 1 stays at 0.2 with Param3 1.
TEST_F(DataSharingTest, ALeavingUserKeepsItsItemsAndStopsFollowing) {
  C(0).PlaceMark(0.1, 0.1, 1);
  C(0).PlaceMark(0.2, 0.2, 1);
  C(1).SetUseDataOf(&C(0));
  C(1).SetUseDataOf(nullptr);
  // The owner reuses the slot of its last item: the former user must not see that.
  C(0).RemoveLastToken();
  C(0).PlaceMark(0.9, 0.9, 5);
  C(0).PlaceMark(0.8, 0.8, 5);
  EXPECT_EQ(C(1).DataCount(), 2);
  EXPECT_EQ(C(1).DataItems()[1].X, 0.2);
  EXPECT_EQ(C(1).DataItems()[1].Param3, 1);
  EXPECT_EQ(C(0).DataCount(), 3);
  // And its own appends stay its own.
  C(1).PlaceMark(0.3, 0.3, 1);
  EXPECT_EQ(C(0).DataCount(), 3);
}

// Removing C(2) from the list [C(1), C(2), C(3)] moves C(3) down to index 1. Index 2, past the
// count, gives nullptr.
TEST_F(DataSharingTest, LeavingClosesTheGapInTheOwnersList) {
  C(1).SetUseDataOf(&C(0));
  C(2).SetUseDataOf(&C(0));
  C(3).SetUseDataOf(&C(0));
  C(2).SetUseDataOf(nullptr);
  ASSERT_EQ(C(0).SharerCount(), 2);
  EXPECT_EQ(C(0).Sharer(0), &C(1));
  EXPECT_EQ(C(0).Sharer(1), &C(3));
  EXPECT_EQ(C(0).Sharer(2), nullptr);
}

// Naming a new owner first leaves the old group, so C(0) is back to no sharers.
TEST_F(DataSharingTest, ChangingOwnersLeavesTheOldGroup) {
  C(2).SetUseDataOf(&C(0));
  C(2).SetUseDataOf(&C(1));
  EXPECT_EQ(C(0).SharerCount(), 0);
  EXPECT_EQ(C(1).SharerCount(), 1);
  EXPECT_EQ(C(2).UseDataOf(), &C(1));
}

// Destroying the owner releases both users, and each keeps the one item. Afterwards a mark and
// ShowItems on C(1) do not reach C(2), and C(2) can join C(1) and see its 2 items.
TEST_F(DataSharingTest, ADestroyedOwnerReleasesItsUsers) {
  C(0).PlaceMark(0.1, 0.1, 1);
  C(1).SetUseDataOf(&C(0));
  C(2).SetUseDataOf(&C(0));
  charts[0].reset();
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(C(i).UseDataOf(), nullptr);
    EXPECT_EQ(C(i).DataCount(), 1);
  }
  // The former users are independent now.
  C(1).PlaceMark(0.2, 0.2, 1);
  C(1).ShowItems();
  EXPECT_EQ(C(2).DataCount(), 1);
  C(2).SetUseDataOf(&C(1));
  EXPECT_EQ(C(2).DataCount(), 2);
}

// Destroying a user takes it out of the owner's list, so C(2) moves to index 0. ShowItems on the
// owner then reaches only the user still alive.
TEST_F(DataSharingTest, ADestroyedUserLeavesItsOwner) {
  C(1).SetUseDataOf(&C(0));
  C(2).SetUseDataOf(&C(0));
  charts[1].reset();
  ASSERT_EQ(C(0).SharerCount(), 1);
  EXPECT_EQ(C(0).Sharer(0), &C(2));
  C(0).PlaceMark(0.5, 0.5, 1);
  C(0).ShowItems();
  EXPECT_EQ(C(2).DataCount(), 1);
}

}  // namespace
}  // namespace zevo
