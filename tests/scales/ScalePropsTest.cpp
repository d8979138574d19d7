#include "scales/ScaleProps.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Published.h"

namespace zevo {
namespace {

// Settings with a notification counter.
struct TWatched {
  TScalePropsHoriz Props;
  int Changes = 0;
  TWatched() { Props.SetOnChange([this](TObject*) { ++Changes; }); }
};

struct TRangeCase {
  const char* Name;
  double Low, High, MinRange;
  bool Logarithmic;
  std::function<void(TScaleProps&)> Set;
  double ExpectedLow, ExpectedHigh;
  int ExpectedChanges;
};

TEST(ScaleProps, RangeSettersKeepTheMinimumWidthAndRefuseNonPositiveLogEnds) {
  const std::vector<TRangeCase> cases = {
      {"plain low", 0, 1, 1e-10, false, [](auto& p) { p.SetRangeLow(-3); }, -3, 1, 1},
      {"plain high", 0, 1, 1e-10, false, [](auto& p) { p.SetRangeHigh(7); }, 0, 7, 1},
      {"reversed ranges are allowed", 0, 1, 1e-10, false, [](auto& p) { p.SetRangeLow(5); }, 5, 1, 1},
      {"low too close pushes high", 0, 5 + 5e-11, 1e-10, false, [](auto& p) { p.SetRangeLow(5); }, 5, 5 + 1e-10, 1},
      {"high too close pushes low", 2, 9, 1, false, [](auto& p) { p.SetRangeHigh(2.5); }, 1.5, 2.5, 1},
      {"log low refused", 1, 100, 1e-10, true, [](auto& p) { p.SetRangeLow(0); }, 1, 100, 1},
      {"log high refused", 1, 100, 1e-10, true, [](auto& p) { p.SetRangeHigh(-4); }, 1, 100, 1},
      {"log low accepted", 1, 100, 1e-10, true, [](auto& p) { p.SetRangeLow(0.5); }, 0.5, 100, 1},
      {"MinRange widens about the centre", 0, 1, 1e-10, false, [](auto& p) { p.SetMinRange(2); }, -0.5, 1.5, 1},
      {"MinRange within the range only stores", 0, 1, 1e-10, false, [](auto& p) { p.SetMinRange(0.5); }, 0, 1, 0},
      {"MinRange at the threshold is ignored", 0, 1e-200, 1e-300, false, [](auto& p) { p.SetMinRange(1e-100); }, 0,
       1e-200, 0},
  };
  for (const TRangeCase& c : cases) {
    TWatched w;
    w.Props.SetMinRange(c.MinRange);
    w.Props.StoreRange(c.Low, c.High);
    w.Props.SetLoading(true);
    w.Props.SetLogarithmic(c.Logarithmic);
    w.Changes = 0;
    c.Set(w.Props);
    EXPECT_EQ(w.Props.RangeLow(), c.ExpectedLow) << c.Name;
    EXPECT_EQ(w.Props.RangeHigh(), c.ExpectedHigh) << c.Name;
    EXPECT_EQ(w.Changes, c.ExpectedChanges) << c.Name;
  }
}

TEST(ScaleProps, LogarithmicIsCheckedOnlyOnceLoadingIsOver) {
  struct TCase {
    const char* Name;
    bool Loading;
    double Low;
    TFigType Labels;
    bool Expected;
  };
  const TCase cases[] = {
      {"loading accepts a range from 0", true, 0, TFigType::ftNum, true},
      {"loaded refuses a range from 0", false, 0, TFigType::ftNum, false},
      {"loaded accepts a positive range", false, 1, TFigType::ftNum, true},
      {"date labels refuse it", false, 1, TFigType::ftDateTime, false},
  };
  for (const TCase& c : cases) {
    TWatched w;
    w.Props.StoreRange(c.Low, 10);
    w.Props.SetLabelType(c.Labels);
    w.Props.SetLoading(c.Loading);
    w.Changes = 0;
    w.Props.SetLogarithmic(true);
    EXPECT_EQ(w.Props.Logarithmic(), c.Expected) << c.Name;
    EXPECT_EQ(w.Changes, 1) << c.Name << ": refused or not, the change is reported";
  }
}

TEST(ScaleProps, DateLabelsSwitchLogarithmicOff) {
  TScalePropsVert props;
  props.StoreRange(1, 10);
  props.SetLogarithmic(true);
  props.SetLabelType(TFigType::ftDateTime);
  EXPECT_FALSE(props.Logarithmic());
}

TEST(ScaleProps, AssignCopiesSettingsAndTargetWithoutNotifying) {
  TWatched source;
  source.Props.StoreRange(2, 8);
  source.Props.SetMinRange(0.5);
  source.Props.SetLoading(false);
  source.Props.SetVisible(true);
  TScalePropsVert copy;
  int copyChanges = 0;
  copy.SetOnChange([&](TObject*) { ++copyChanges; });
  source.Changes = 0;
  copy.Assign(source.Props);
  EXPECT_EQ(copyChanges, 0);
  EXPECT_EQ(copy.RangeLow(), 2);
  EXPECT_EQ(copy.RangeHigh(), 8);
  EXPECT_EQ(copy.MinRange(), 0.5);
  EXPECT_FALSE(copy.Loading());
  EXPECT_TRUE(copy.Visible());
  // The notification target came along.
  copy.SetRangeLow(3);
  EXPECT_EQ(source.Changes, 1);
  EXPECT_EQ(copyChanges, 0);
}

TEST(ScaleProps, AssignFromAnotherClassRaises) {
  TScalePropsHoriz props;
  const TPersistent other;
  EXPECT_THROW(props.Assign(other), EConvertError);
}

TEST(ScaleProps, PublishedPropertiesGoThroughTheSetters) {
  TScalePropsHoriz props;
  props.SetLoading(false);
  const auto table = props.PublishedProperties();
  const TPropertyInfo* low = FindProperty(table, "RangeLow");
  const TPropertyInfo* log = FindProperty(table, "Logarithmic");
  ASSERT_NE(low, nullptr);
  ASSERT_NE(log, nullptr);
  low->Set(props, "0.25");
  EXPECT_EQ(props.RangeLow(), 0.25);
  EXPECT_EQ(low->Get(props), "0.25");
  log->Set(props, "True");
  EXPECT_EQ(log->Get(props), "True");
  low->Set(props, "-1");  // refused on a logarithmic axis
  EXPECT_EQ(props.RangeLow(), 0.25);
}

}  // namespace
}  // namespace zevo
