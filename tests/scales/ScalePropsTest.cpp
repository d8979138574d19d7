/*
 * Tests for the horizontal and vertical scale settings objects. They cover the range setters with
 * their minimum width and logarithmic refusals, and how the loading flag gates the logarithmic
 * check. They also cover clamped and coupled settings, notification counts, what Assign does and
 * does not copy, and the published property tables. Most tests build a TWatched, call one setter
 * after resetting its counter, and then compare the stored values with the number of OnChange
 * calls. The range cases rely on an order: MinRange, then the stored range, then Loading, then
 * Logarithmic, and only then the setter under test.
 */
#include "zevo/scales/ScaleProps.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

#include "zevo/persistence/Published.h"

namespace zevo {
namespace {

// Settings with a notification counter.
struct TWatched {
  // Settings object under test; a TScalePropsHoriz here, but the range and clamp tables reach it
  // through the TScaleProps base.
  TScalePropsHoriz Props;
  // Counts OnChange calls; tests zero it just before the step they measure, so notifications from
  // the setup are not counted.
  int Changes = 0;
  // The callback holds this, so the counter it bumps is the one inside this object.
  TWatched() { Props.SetOnChange([this](TObject*) { ++Changes; }); }
};

// One range case: the settings start at Low..High with MinRange, Set runs a single setter, and the
// results are the new ends and the notifications from that setter alone.
struct TRangeCase {
  const char* Name;
  double Low, High, MinRange;
  bool Logarithmic;
  std::function<void(TScaleProps&)> Set;
  double ExpectedLow, ExpectedHigh;
  int ExpectedChanges;
};

// Worked examples from the table: on 2..9 with MinRange 1, SetRangeHigh(2.5) moves low to 2.5 - 1
// = 1.5. On 0..1, SetMinRange(2) widens about the centre 0.5 to -0.5..1.5. A refused logarithmic
// end still reports one change, while a MinRange that needs no widening only stores and reports
// none.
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
    // MinRange goes in before the ends so StoreRange writes them as given; the "too close" cases
    // start narrower than MinRange.
    w.Props.SetMinRange(c.MinRange);
    w.Props.StoreRange(c.Low, c.High);
    // Loading is switched on before Logarithmic, so the flag is taken here without the
    // loaded-state check.
    w.Props.SetLoading(true);
    w.Props.SetLogarithmic(c.Logarithmic);
    // Setup notifications are discarded so that ExpectedChanges counts only c.Set.
    w.Changes = 0;
    c.Set(w.Props);
    EXPECT_EQ(w.Props.RangeLow(), c.ExpectedLow) << c.Name;
    EXPECT_EQ(w.Props.RangeHigh(), c.ExpectedHigh) << c.Name;
    EXPECT_EQ(w.Changes, c.ExpectedChanges) << c.Name;
  }
}

// Whether SetLogarithmic(true) sticks depends on the loading flag, the low end and the label type,
// but it notifies once in every case.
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
    // A low end of 0 is what a loaded scale refuses for a logarithmic axis; the high end is fixed
    // at 10.
    w.Props.StoreRange(c.Low, 10);
    w.Props.SetLabelType(c.Labels);
    // The label type is set before the loading flag so the check sees both when Logarithmic is
    // set.
    w.Props.SetLoading(c.Loading);
    w.Changes = 0;
    w.Props.SetLogarithmic(true);
    EXPECT_EQ(w.Props.Logarithmic(), c.Expected) << c.Name;
    EXPECT_EQ(w.Changes, 1) << c.Name << ": refused or not, the change is reported";
  }
}

// The coupling runs the other way too: switching labels to date and time turns an accepted
// logarithmic setting off.
TEST(ScaleProps, DateLabelsSwitchLogarithmicOff) {
  TScalePropsVert props;
  props.StoreRange(1, 10);
  props.SetLogarithmic(true);
  props.SetLabelType(TFigType::ftDateTime);
  EXPECT_FALSE(props.Logarithmic());
}

// Assign copies the range, MinRange, Loading and Visible without firing the copy's OnChange, and
// leaves the copy's own handler in place.
TEST(ScaleProps, AssignCopiesSettingsWithoutNotifyingAndKeepsItsTarget) {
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
  // The notification target stayed the copy's own.
  copy.SetRangeLow(3);
  EXPECT_EQ(source.Changes, 0);
  EXPECT_EQ(copyChanges, 1);
}

// A plain TPersistent is not a settings object, so Assign raises EConvertError instead of copying
// anything.
TEST(ScaleProps, AssignFromAnotherClassRaises) {
  TScalePropsHoriz props;
  const TPersistent other;
  EXPECT_THROW(props.Assign(other), EConvertError);
}

// Table entries set and read the settings as text through the same setters, so setter rules apply
// to text writes.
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
  // Logarithmic is accepted here because the low end is 0.25, which is positive.
  log->Set(props, "True");
  EXPECT_EQ(log->Get(props), "True");
  // The same refusal as SetRangeLow on a logarithmic axis: the text write leaves 0.25 in place.
  low->Set(props, "-1");  // refused on a logarithmic axis
  EXPECT_EQ(props.RangeLow(), 0.25);
}

// Values straight after construction, read without any setter having run.
TEST(ScaleProps, ValuesAfterCreation) {
  const TScalePropsHoriz x;
  const TScalePropsVert y;
  EXPECT_EQ(x.DecPlaces(), -2);
  EXPECT_EQ(x.MinTicks(), 3);
  EXPECT_TRUE(x.ShortTicks());
  EXPECT_EQ(x.CaptionAlignment(), TAlignment::taCenter);
  EXPECT_EQ(x.CaptionAnchor(), TScaleUnitAnchor::uaSclTopLft);
  EXPECT_EQ(x.MouseAction(), TMouseActMode::maNone);
  EXPECT_EQ(x.ScaleLocation(), TScaleLocationHoriz::slBottom);
  EXPECT_EQ(y.ScaleLocation(), TScaleLocationVert::slLeft);
  // Both start with the orientation of an x axis below the data area until the chart sets them up.
  EXPECT_EQ(x.ScaleType(), TScaleType::sctXT);
  EXPECT_EQ(y.ScaleType(), TScaleType::sctXT);
  // A new settings object starts in the loading state.
  EXPECT_TRUE(x.Loading());
  const TDTLabel& d = x.DateFormat();
  EXPECT_EQ(d.TimeFormat(), TTimeFormat::tfHHMMSS);
  EXPECT_EQ(d.DateSeparator(), '-');
  EXPECT_EQ(d.TimeSeparator(), ':');
  EXPECT_EQ(d.YearLength(), TYearLength::ylYYYY);
  EXPECT_TRUE(d.MonthName());
  EXPECT_EQ(d.DateOrder(), TDateOrder::doDDMMYY);
  EXPECT_EQ(d.DateForTime(), TDateForTime::dtOnePerDay);
}

// DecPlaces is clamped to -3..12, elapsed-time labels force 4 decimals, and other label types
// leave the default -2 alone. Unlike TScale, these settings store MinTicks 40 unclamped.
// MouseAction is stored without a notification.
TEST(ScaleProps, ClampedAndCoupledSettings) {
  struct TCase {
    const char* Name;
    std::function<void(TScaleProps&)> Set;
    int DecPlaces;
    int Changes;
  };
  const std::vector<TCase> cases = {
      {"decimals above 12", [](auto& p) { p.SetDecPlaces(20); }, 12, 1},
      {"decimals below -3", [](auto& p) { p.SetDecPlaces(-10); }, -3, 1},
      {"decimals inside", [](auto& p) { p.SetDecPlaces(5); }, 5, 1},
      {"elapsed time sets four decimals", [](auto& p) { p.SetLabelType(TFigType::ftTime); }, 4, 1},
      {"other labels keep the decimals", [](auto& p) { p.SetLabelType(TFigType::ftUserText); }, -2, 1},
      {"MinTicks is not clamped", [](auto& p) { p.SetMinTicks(40); }, -2, 1},
      {"MouseAction is only stored", [](auto& p) { p.SetMouseAction(TMouseActMode::maPan); }, -2, 0},
  };
  for (const TCase& c : cases) {
    TWatched w;
    c.Set(w.Props);
    EXPECT_EQ(w.Props.DecPlaces(), c.DecPlaces) << c.Name;
    EXPECT_EQ(w.Changes, c.Changes) << c.Name;
  }
  // Checked again on a fresh object, since the table only compares decimals and counts.
  TScalePropsHoriz props;
  props.SetMinTicks(40);
  EXPECT_EQ(props.MinTicks(), 40);
}

// The location picks the scale type: top gives sctXB and bottom sctXT for horizontal settings,
// while right gives sctYL and left sctYR for vertical ones. Each change notifies once.
TEST(ScaleProps, ScaleLocationSelectsTheOrientation) {
  TWatched x;
  x.Props.SetScaleLocation(TScaleLocationHoriz::slTop);
  EXPECT_EQ(x.Props.ScaleType(), TScaleType::sctXB);
  x.Props.SetScaleLocation(TScaleLocationHoriz::slBottom);
  EXPECT_EQ(x.Props.ScaleType(), TScaleType::sctXT);
  EXPECT_EQ(x.Changes, 2);
  TScalePropsVert y;
  y.SetScaleLocation(TScaleLocationVert::slRight);
  EXPECT_EQ(y.ScaleType(), TScaleType::sctYL);
  y.SetScaleLocation(TScaleLocationVert::slLeft);
  EXPECT_EQ(y.ScaleType(), TScaleType::sctYR);
}

// Horizontal and vertical types keep separate ScalePos fields, and StoreScaleType only switches
// which one is read and written. The vertical field starts at 0.
TEST(ScaleProps, ScalePosIsKeptPerOrientation) {
  TScalePropsVert props;
  props.StoreScaleType(TScaleType::sctXB);
  props.SetScalePos(10);
  EXPECT_EQ(props.ScalePos(), 10);
  props.StoreScaleType(TScaleType::sctYR);
  EXPECT_EQ(props.ScalePos(), 0) << "the vertical field is read once the axis is vertical";
  props.SetScalePos(25);
  props.StoreScaleType(TScaleType::sctXT);
  EXPECT_EQ(props.ScalePos(), 10);
  props.StoreScaleType(TScaleType::sctYL);
  EXPECT_EQ(props.ScalePos(), 25);
}

// The source is given a non-default value for every setting, so each check shows a real copy.
TEST(ScaleProps, AssignCopiesEverySettingButMouseActionAndLocation) {
  TScalePropsHoriz source;
  source.SetCaption("volts");
  source.SetCaptionPosX(3);
  source.SetCaptionPosY(-4);
  source.SetCaptionAlignment(TAlignment::taRightJustify);
  source.SetCaptionAnchor(TScaleUnitAnchor::uaSclBotRgt);
  source.SetColorScale(clRed);
  source.SetDecPlaces(7);
  source.SetMinTicks(5);
  source.SetShortTicks(false);
  source.SetTrimZeros(true);
  source.SetScaleInscript("[$] V");
  source.SetUserTickText("a|b");
  source.SetScaleLocation(TScaleLocationHoriz::slTop);
  source.SetScalePos(12);
  source.SetMouseAction(TMouseActMode::maPan);
  source.DateFormat().SetDateOrder(TDateOrder::doYYMMDD);
  TFont font;
  font.SetSize(17);
  source.SetFont(font);

  TScalePropsVert copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Caption(), "volts");
  EXPECT_EQ(copy.CaptionPosX(), 3);
  EXPECT_EQ(copy.CaptionPosY(), -4);
  EXPECT_EQ(copy.CaptionAlignment(), TAlignment::taRightJustify);
  EXPECT_EQ(copy.CaptionAnchor(), TScaleUnitAnchor::uaSclBotRgt);
  EXPECT_EQ(copy.ColorScale(), clRed);
  EXPECT_EQ(copy.DecPlaces(), 7);
  EXPECT_EQ(copy.MinTicks(), 5);
  EXPECT_FALSE(copy.ShortTicks());
  EXPECT_TRUE(copy.TrimZeros());
  EXPECT_EQ(copy.ScaleInscript(), "[$] V");
  EXPECT_EQ(copy.UserTickText(), "a|b");
  EXPECT_EQ(copy.DateFormat().DateOrder(), TDateOrder::doYYMMDD);
  EXPECT_EQ(copy.Font().Size(), 17);
  // The orientation and both ScalePos fields come along; the location property and the mouse action not.
  EXPECT_EQ(copy.ScaleType(), TScaleType::sctXB);
  EXPECT_EQ(copy.ScalePos(), 12);
  EXPECT_EQ(copy.ScaleLocation(), TScaleLocationVert::slLeft);
  EXPECT_EQ(copy.MouseAction(), TMouseActMode::maNone);
}

// SetDateFormat copies the other label's values and notifies the settings once. The settings' own
// DateFormat keeps its own handler afterwards.
TEST(ScaleProps, SettingTheDateFormatCopiesItAndKeepsItsOwnTarget) {
  TWatched w;
  int ownDateChanges = 0;
  w.Props.DateFormat().SetOnChange([&](TObject*) { ++ownDateChanges; });
  TDTLabel other;
  int otherChanges = 0;
  other.SetOnChange([&](TObject*) { ++otherChanges; });
  other.SetDateOrder(TDateOrder::doMMDDYY);
  // Setup notifications of the other label are discarded.
  otherChanges = 0;
  w.Props.SetDateFormat(other);
  EXPECT_EQ(w.Props.DateFormat().DateOrder(), TDateOrder::doMMDDYY);
  EXPECT_EQ(w.Changes, 1);
  // Later edits reach only the settings' own date label, never the object it was copied from.
  w.Props.DateFormat().SetDateOrder(TDateOrder::doYYMMDD);
  EXPECT_EQ(ownDateChanges, 1);
  EXPECT_EQ(otherChanges, 0);
}

// Each setter gets a value that differs from the default and runs on a fresh object, so exactly
// one notification is expected per call.
TEST(ScaleProps, EverySetterNotifiesOnce) {
  const std::vector<std::pair<const char*, std::function<void(TScalePropsHoriz&)>>> setters = {
      {"Caption", [](auto& p) { p.SetCaption("x"); }},
      {"CaptionPosX", [](auto& p) { p.SetCaptionPosX(1); }},
      {"CaptionPosY", [](auto& p) { p.SetCaptionPosY(1); }},
      {"CaptionAlignment", [](auto& p) { p.SetCaptionAlignment(TAlignment::taLeftJustify); }},
      {"CaptionAnchor", [](auto& p) { p.SetCaptionAnchor(TScaleUnitAnchor::uaSclCenter); }},
      {"ColorScale", [](auto& p) { p.SetColorScale(clBlue); }},
      {"Font", [](auto& p) { p.SetFont(TFont{}); }},
      {"ShortTicks", [](auto& p) { p.SetShortTicks(false); }},
      {"TrimZeros", [](auto& p) { p.SetTrimZeros(true); }},
      {"ScaleInscript", [](auto& p) { p.SetScaleInscript("$"); }},
      {"ScalePos", [](auto& p) { p.SetScalePos(4); }},
      {"UserTickText", [](auto& p) { p.SetUserTickText("a"); }},
      {"Visible", [](auto& p) { p.SetVisible(true); }},
      {"ScaleLocation", [](auto& p) { p.SetScaleLocation(TScaleLocationHoriz::slTop); }},
  };
  for (const auto& [name, set] : setters) {
    TWatched w;
    set(w.Props);
    EXPECT_EQ(w.Changes, 1) << name;
  }
}

// The classic settings end with the location; the turned caption and the trimmed zeros, ours, follow
// them.
TEST(ScaleProps, PublishedTablesEndWithTheLocationAndThenOurs) {
  // Positions are counted from the end: third from last is ScaleLocation, then CaptionRotated,
  // then TrimZeros.
  const TScalePropsHoriz x;
  const TScalePropsVert y;
  for (const std::span<const TPropertyInfo> table : {x.PublishedProperties(), y.PublishedProperties()}) {
    // At least four entries, so the front and the three indices from the end are valid and
    // distinct.
    ASSERT_GE(table.size(), 4u);
    EXPECT_EQ(table.front().Name, "Caption");
    EXPECT_EQ(table[table.size() - 3].Name, "ScaleLocation");
    EXPECT_EQ(table[table.size() - 2].Name, "CaptionRotated");
    EXPECT_EQ(table[table.size() - 2].Default, "False");
    EXPECT_EQ(table.back().Name, "TrimZeros");
    EXPECT_EQ(table.back().Default, "False");
  }
  // Vertical settings take only vertical locations by text: slRight maps to sctYL and reads back
  // by name. The horizontal slTop raises EConvertError.
  TScalePropsVert written;
  const TPropertyInfo* location = FindProperty(written.PublishedProperties(), "ScaleLocation");
  ASSERT_NE(location, nullptr);
  location->Set(written, "slRight");
  EXPECT_EQ(written.ScaleType(), TScaleType::sctYL);
  EXPECT_EQ(location->Get(written), "slRight");
  EXPECT_THROW(location->Set(written, "slTop"), EConvertError);
}

}  // namespace
}  // namespace zevo
