/*
 * Checks how TJointLayers ties one layer's x or y axis to another layer's range on a chart host.
 * TFakeChart stands in for that host: it gives each of its 16 layers distinct preset ranges and
 * records every range it is told to apply. TJoined connects a TJointLayers to that chart and
 * counts its change notifications. The tests check that a valid join copies the controller's range
 * for one axis only and notifies once. An invalid join must throw a set message and change no
 * entry, notification or range, and the tests also cover releasing a join, Assign and the
 * published property table.
 */
#include "zevo/scales/JointLayers.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "zevo/support/Errors.h"

namespace zevo {
namespace {

// Sixteen layers of axis settings that record every range applied to them.
class TFakeChart : public TLayerRangeHost {
 public:
  // One recorded ApplyLayerRange call: the layer and the four ends exactly as they were passed.
  struct TApplied {
    int Layer;
    double XLow, XHigh, YLow, YHigh;
  };

  // Gives layer n an x range of n..n+10 and a y range of -n..n, so a copied value shows which
  // layer it came from; for example, layer 2 starts with x 2..12 and y -2..2.
  TFakeChart() {
    for (int layer = 1; layer <= 16; ++layer) {
      // StoreRange writes the settings directly, so this preset never shows up in Applied.
      LayerXSettings(layer).StoreRange(layer, layer + 10);
      LayerYSettings(layer).StoreRange(-layer, layer);
    }
  }
  // Layers are numbered 1..16 and map to array index layer-1, so callers must pass a layer in that
  // range.
  TScalePropsHoriz& LayerXSettings(int layer) override { return FX[static_cast<std::size_t>(layer - 1)]; }
  TScalePropsVert& LayerYSettings(int layer) override { return FY[static_cast<std::size_t>(layer - 1)]; }
  // Records the call, then stores the range, so later reads of LayerXSettings or LayerYSettings
  // see what a join applied.
  void ApplyLayerRange(int layer, double xLow, double xHigh, double yLow, double yHigh) override {
    Applied.push_back({layer, xLow, xHigh, yLow, yHigh});
    LayerXSettings(layer).StoreRange(xLow, xHigh);
    LayerYSettings(layer).StoreRange(yLow, yHigh);
  }

  // Public so that a test can clear it just before the action it checks.
  std::vector<TApplied> Applied;

 private:
  std::array<TScalePropsHoriz, 16> FX;
  std::array<TScalePropsVert, 16> FY;
};

struct TJoined {
  TFakeChart Chart;
  // Chart is declared before Joins, so the chart already exists when Joins is built with its
  // address.
  TJointLayers Joins{&Chart};
  int Notified = 0;
  // Counts each OnChange call made by Joins.
  TJoined() { Joins.SetOnChange([this](TObject*) { ++Notified; }); }
};

// Returns the text of an EZevoVexplotError, or "(no error)" when nothing is thrown, so a missing
// exception fails the comparison with a readable value. Any other exception type propagates out
// and fails the test.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EZevoVexplotError& error) {
    return error.what();
  }
  return "(no error)";
}

// A TJointLayers built without a chart has every layer controlling itself, and a query for a layer
// outside 1..16 returns 0.
TEST(JointLayers, NothingIsJoinedAtFirst) {
  const TJointLayers joins;
  for (int layer = 1; layer <= 16; ++layer) {
    EXPECT_EQ(joins.XControlledBy(layer), layer);
    EXPECT_EQ(joins.YControlledBy(layer), layer);
  }
  EXPECT_EQ(joins.XControlledBy(0), 0);
  EXPECT_EQ(joins.YControlledBy(17), 0);
}

TEST(JointLayers, InvalidJoinsRaiseTheirMessagesAndChangeNothing) {
  struct TCase {
    const char* Name;
    std::function<void(TJointLayers&)> Prepare;
    std::function<void(TJointLayers&)> Join;
    const char* Message;
  };
  // Each Prepare builds a valid state and each Join must then fail. The cases cover a destination
  // outside 1..16, a destination that itself follows another layer, a layer that others follow,
  // and x and y entries being checked separately.
  const std::vector<TCase> cases = {
      {"above 16", [](auto&) {}, [](auto& j) { j.SetXControlledBy(3, 17); }, "Destination layer 17 is out of range"},
      {"zero", [](auto&) {}, [](auto& j) { j.SetXControlledBy(3, 0); }, "Destination layer 0 is out of range"},
      {"negative on y", [](auto&) {}, [](auto& j) { j.SetYControlledBy(3, -2); }, "Destination layer -2 is out of range"},
      {"controller follows another layer", [](auto& j) { j.SetXControlledBy(2, 1); },
       [](auto& j) { j.SetXControlledBy(5, 2); }, "Destination layer 2 is already joined"},
      {"layer is followed by others",
       [](auto& j) {
         j.SetXControlledBy(1, 3);
         j.SetXControlledBy(5, 3);
       },
       [](auto& j) { j.SetXControlledBy(3, 4); }, "Layer 3 is joined by other layers (1, 5)"},
      {"the y entries are checked on their own",
       [](auto& j) { j.SetYControlledBy(7, 6); }, [](auto& j) { j.SetYControlledBy(6, 8); },
       "Layer 6 is joined by other layers (7)"},
  };
  for (const TCase& c : cases) {
    TJoined j;
    c.Prepare(j.Joins);
    // Snapshot of all 32 entries, with the x entry then the y entry for each layer.
    const std::vector<int> before = [&] {
      std::vector<int> entries;
      for (int l = 1; l <= 16; ++l) entries.insert(entries.end(), {j.Joins.XControlledBy(l), j.Joins.YControlledBy(l)});
      return entries;
    }();
    // Resets the counters after Prepare, so that only the failing join could add to them.
    j.Notified = 0;
    j.Chart.Applied.clear();
    EXPECT_EQ(MessageOf([&] { c.Join(j.Joins); }), c.Message) << c.Name;
    std::vector<int> after;
    for (int l = 1; l <= 16; ++l) after.insert(after.end(), {j.Joins.XControlledBy(l), j.Joins.YControlledBy(l)});
    EXPECT_EQ(after, before) << c.Name;
    EXPECT_EQ(j.Notified, 0) << c.Name;
    EXPECT_TRUE(j.Chart.Applied.empty()) << c.Name;
  }
}

// Layer 2 follows layer 1 on x: the applied x range is layer 1's 1..11, while y stays at layer 2's
// own -2..2.
TEST(JointLayers, AnXJoinCopiesTheControllersXRangeAndKeepsTheOwnY) {
  TJoined j;
  j.Joins.SetXControlledBy(2, 1);
  EXPECT_EQ(j.Joins.XControlledBy(2), 1);
  EXPECT_EQ(j.Joins.YControlledBy(2), 2);
  ASSERT_EQ(j.Chart.Applied.size(), 1u);
  const auto& a = j.Chart.Applied[0];
  EXPECT_EQ(a.Layer, 2);
  EXPECT_EQ(a.XLow, 1);
  EXPECT_EQ(a.XHigh, 11);
  EXPECT_EQ(a.YLow, -2);
  EXPECT_EQ(a.YHigh, 2);
  EXPECT_EQ(j.Notified, 1);
}

// Layer 4 follows layer 9 on y: x stays at its own 4..14, while y becomes layer 9's -9..9.
TEST(JointLayers, AYJoinCopiesTheControllersYRangeAndKeepsTheOwnX) {
  TJoined j;
  j.Joins.SetYControlledBy(4, 9);
  ASSERT_EQ(j.Chart.Applied.size(), 1u);
  const auto& a = j.Chart.Applied[0];
  EXPECT_EQ(a.Layer, 4);
  EXPECT_EQ(a.XLow, 4);
  EXPECT_EQ(a.XHigh, 14);
  EXPECT_EQ(a.YLow, -9);
  EXPECT_EQ(a.YHigh, 9);
}

// Naming a layer as its own controller releases the join.
TEST(JointLayers, ReleasingAJoinCopiesNothingAndDoesNotNotify) {
  TJoined j;
  j.Joins.SetXControlledBy(2, 1);
  j.Chart.Applied.clear();
  j.Notified = 0;
  j.Joins.SetXControlledBy(2, 2);
  EXPECT_EQ(j.Joins.XControlledBy(2), 2);
  EXPECT_TRUE(j.Chart.Applied.empty());
  EXPECT_EQ(j.Notified, 0);
  // The value 1 is the low end copied from layer 1 by the earlier join.
  EXPECT_EQ(j.Chart.LayerXSettings(2).RangeLow(), 1) << "the layer keeps the range it had";
}

// A follower can be moved from one controller to another without first being released, and it
// takes the new controller's range, 3..13.
TEST(JointLayers, AFollowerMayBeGivenANewControllerDirectly) {
  TJoined j;
  j.Joins.SetXControlledBy(2, 1);
  j.Joins.SetXControlledBy(2, 3);
  EXPECT_EQ(j.Joins.XControlledBy(2), 3);
  EXPECT_EQ(j.Chart.LayerXSettings(2).RangeLow(), 3);
}

// The layer being joined is checked separately from the destination and gets its own message.
TEST(JointLayers, ALayerNumberOutsideTheLayersRaises) {
  TJoined j;
  EXPECT_EQ(MessageOf([&] { j.Joins.SetXControlledBy(0, 1); }), "Layer 0 is out of range");
  EXPECT_EQ(MessageOf([&] { j.Joins.SetYControlledBy(17, 1); }), "Layer 17 is out of range");
}

// Assign copies only the entries. It applies no ranges and sends no notification, and the copy
// keeps its own chart and handler, so its later join reaches only its own chart. Assigning from a
// plain TPersistent throws EConvertError.
TEST(JointLayers, AssignCopiesTheEntriesButKeepsItsOwnChartAndNotification) {
  TJoined source;
  source.Joins.SetXControlledBy(2, 1);
  source.Joins.SetYControlledBy(6, 5);
  TJoined copy;
  copy.Joins.Assign(source.Joins);
  EXPECT_EQ(copy.Joins.XControlledBy(2), 1);
  EXPECT_EQ(copy.Joins.YControlledBy(6), 5);
  EXPECT_TRUE(copy.Chart.Applied.empty()) << "no ranges are copied";
  EXPECT_EQ(copy.Notified, 0);
  source.Chart.Applied.clear();
  copy.Joins.SetXControlledBy(3, 1);
  EXPECT_EQ(copy.Chart.Applied.size(), 1u);
  EXPECT_TRUE(source.Chart.Applied.empty());
  EXPECT_EQ(copy.Notified, 1);
  const TPersistent other;
  EXPECT_THROW(copy.Joins.Assign(other), EConvertError);
}

// The table holds two entries per layer, x before y, with a two-digit layer number, so layer 10's
// y entry sits at index 2*(10-1)+1 = 19. Set parses the text, and an invalid destination throws
// and leaves the previous value of 3.
TEST(JointLayers, ThePublishedEntriesAreStoredInLayerOrder) {
  TJoined j;
  const auto table = j.Joins.PublishedProperties();
  ASSERT_EQ(table.size(), 32u);
  EXPECT_EQ(table[0].Name, "L01xControlledBy");
  EXPECT_EQ(table[1].Name, "L01yControlledBy");
  EXPECT_EQ(table[19].Name, "L10yControlledBy");
  EXPECT_EQ(table[31].Name, "L16yControlledBy");
  const TPropertyInfo* l07x = FindProperty(table, "L07xControlledBy");
  ASSERT_NE(l07x, nullptr);
  l07x->Set(j.Joins, "3");
  EXPECT_EQ(j.Joins.XControlledBy(7), 3);
  EXPECT_EQ(l07x->Get(j.Joins), "3");
  EXPECT_THROW(l07x->Set(j.Joins, "20"), EZevoVexplotError);
  EXPECT_EQ(j.Joins.XControlledBy(7), 3);
}

}  // namespace
}  // namespace zevo
