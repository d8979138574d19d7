// The kind table: an entry for every kind, and each kind drawn and measured through its entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ItemRenderFixture.h"
#include "zevo/chart/ItemExtent.h"
#include "zevo/chart/ItemKindTraits.h"

namespace zevo::testing {
namespace {

using K = TvxItemKind;

TEST(ItemKindTraits, EveryKindHasANamedEntryWithADrawerAndAnExtentRule) {
  std::set<std::string_view> names;
  for (std::size_t k = 0; k < TItemKindTraits::Table.size(); ++k) {
    const TItemKindTraits& traits = TItemKindTraits::Table[k];
    EXPECT_EQ(static_cast<std::size_t>(traits.Kind), k);
    EXPECT_NE(traits.Draw, nullptr) << traits.Name;
    EXPECT_NE(traits.Extent, nullptr) << traits.Name;
    EXPECT_TRUE(names.insert(traits.Name).second) << "two kinds named " << traits.Name;
    EXPECT_EQ(KindTraits(traits.Kind), &traits);
  }
  EXPECT_EQ(KindTraits(static_cast<K>(ItemKindCount)), nullptr);
}

class ItemKindDrawing : public ItemRenderFixture {
 protected:
  static TvxChartItem WithText(TvxChartItem item) {
    item.ShortText.Assign("Ab");
    item.LineWidth = 0;
    item.Param1 = 8;
    return item;
  }
};

// One item of each kind inside the 40 x 30 data area, whether it leaves ink and whether it counts when
// the axes are fitted.  A kind missing here fails, so that a new kind gets its case.
TEST_F(ItemKindDrawing, EachKindDrawsAndCountsThroughItsEntry) {
  struct TCase {
    TvxChartItem Item;
    bool Ink;
    bool Extent;
  };
  const std::vector<TCase> cases = {
      {MakeItem(K::ikNone, 10, 15, 20, 25), false, false},
      {Mark(10, 15, 5), true, true},
      {MakeItem(K::ikLine, 0, 5, 20, 25), true, true},
      {MakeItem(K::ikLineTo, 20, 20), true, true},
      {MakeItem(K::ikRect, 0, 5, 20, 25), true, true},
      {MakeItem(K::ikFramedRect, 0, 5, 20, 25), true, true},
      {WithParams(MakeItem(K::ikBar3D, 0, 5, 10, 20), 45, 4), true, true},
      {WithText(MakeItem(K::ikText, 10, 15)), true, true},
      {MakeItem(K::ikMoveTo, 20, 20), false, true},
      {MakeItem(K::ikEllipse, 10, 15, 5, 5), true, true},
      {MakeItem(K::ikReserved10, 0, 5, 20, 25), false, false},
      {MakeItem(K::ikReserved11, 0, 5, 20, 25), false, false},
      {MakeItem(K::ikMoveRel, 10, 10), false, false},
      {MakeItem(K::ikLineRel, 10, 10), true, false},
      {WithParams(MakeItem(K::ikArrow, 0, 5, 20, 25), 5), true, true},
      {WithParams(MakeItem(K::ikDoubleArrow, 0, 5, 20, 25), 5), true, true},
      {WithText(MakeItem(K::ikTextOffset, 10, 15, 2, 2)), true, true},
      {WithParams(MakeItem(K::ikCenteredRect, 10, 15), 4, 3), true, true},
      {MakeItem(K::ikErrorBar, 10, 15, 3, 3), true, true},
      {WithParams(MakeItem(K::ikShiftedLine, 0, 5, 20, 25), 2, 2), true, true},
      {WithParams(MakeItem(K::ikArc, 10, 15, 5, 5), 0, 157079633), true, true},
      {MakeItem(K::ikLineOffset, 10, 15, 8, 4), true, true},
      {MakeItem(K::ikVertLine, 10), true, true},
      {MakeItem(K::ikHorizLine, 0, 15), true, true},
      {MakeItem(K::ikCross, 10, 15, 3, 3), true, true},
  };
  for (const TItemKindTraits& traits : TItemKindTraits::Table) {
    SCOPED_TRACE(std::string(traits.Name));
    const auto found =
        std::find_if(cases.begin(), cases.end(), [&](const TCase& c) { return c.Item.Kind == traits.Kind; });
    ASSERT_NE(found, cases.end()) << "no case for this kind";
    Blank(Out);
    Render({found->Item});
    EXPECT_EQ(CountPixels(Background) < Out.Width() * Out.Height(), found->Ink);
    TDataExtent extent;
    IncludeItemExtent(extent, found->Item, false, false);
    EXPECT_EQ(!extent.X.Empty || !extent.Y.Empty, found->Extent);
  }
}

// The kinds that keep a long-text number in LineWidth leave the pen width alone; every other kind, also
// one outside the table, takes its LineWidth as the pen width.
TEST_F(ItemKindDrawing, OnlyTextKindsLeaveThePenWidthAlone) {
  const std::set<K> textKinds = {K::ikText, K::ikTextOffset};
  const auto widthAfter = [&](TvxChartItem item) {
    item.LineWidth = 3;
    Blank(Out);
    Render({item});
    return Out.Canvas().Pen().Width;
  };
  for (const TItemKindTraits& traits : TItemKindTraits::Table) {
    TvxChartItem item = MakeItem(traits.Kind, 10, 15, 12, 17);
    if (traits.Text) item.ShortText.Assign("A");
    const bool text = textKinds.contains(traits.Kind);
    EXPECT_EQ(traits.Text, text) << traits.Name;
    EXPECT_EQ(widthAfter(item), text ? 1 : 3) << traits.Name;
  }
  EXPECT_EQ(widthAfter(MakeItem(static_cast<K>(ItemKindCount), 10, 15)), 3);
}

}  // namespace
}  // namespace zevo::testing
