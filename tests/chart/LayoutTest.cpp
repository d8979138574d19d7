// The chart's layout: margins, shadow width, bounds, isometric scaling, the standard layouts and the
// copy of a whole chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zevo/host/PixelRatio.h"
#include "tests/chart/ChartProbe.h"

namespace zevo {
namespace {

// A new chart has the margins of the first standard layout, no shadow and isometric scaling off.
TEST(Layout, ANewChartHasTheFirstLayoutsMargins) {
  const TShownChart chart;
  EXPECT_EQ(chart.MarginLeft(), 50);
  EXPECT_EQ(chart.MarginRight(), 20);
  EXPECT_EQ(chart.MarginTop(), 20);
  EXPECT_EQ(chart.MarginBottom(), 40);
  EXPECT_EQ(chart.ShadowWidth(), 0);
  EXPECT_FALSE(chart.Isometric());
  EXPECT_EQ(chart.StandardLayout(), TvxLayout::vxl_X1Bottom_Y1Left);
  // The declared default differs from the value after construction, so 20 is stored and 10 is not.
  const TPropertyInfo* right = FindProperty(chart.PublishedProperties(), "MarginRight");
  // Asserted rather than expected, because the lines below dereference the pointer and read the
  // optional.
  ASSERT_NE(right, nullptr);
  ASSERT_TRUE(right->Default.has_value());
  EXPECT_EQ(*right->Default, "10");
  EXPECT_EQ(right->Get(chart), "20");
}

TEST(Layout, AliasesWriteTheSameMargins) {
  TShownChart chart;
  // Each alias is written through its published property as the string 33 and read back through
  // the margin getter it must share, called via a member-function pointer.
  for (const auto& [alias, read] : std::vector<std::pair<std::string, int (TCustomVexplot::*)() const>>{
           {"LRim", &TCustomVexplot::MarginLeft},
           {"RRim", &TCustomVexplot::MarginRight},
           {"TRim", &TCustomVexplot::MarginTop},
           {"BRim", &TCustomVexplot::MarginBottom}}) {
    const TPropertyInfo* property = FindProperty(chart.PublishedProperties(), alias);
    ASSERT_NE(property, nullptr) << alias;
    property->Set(chart, "33");
    EXPECT_EQ((chart.*read)(), 33) << alias;
  }
}

// Each case uses a fresh chart. Writes are limited to 0 to 32, so 40 reads as 32 and -1 reads as
// 0.
TEST(Layout, ShadowWidthIsClamped) {
  const std::vector<std::pair<int, int>> cases = {{40, 32}, {-1, 0}, {5, 5}, {32, 32}, {0, 0}};
  for (const auto& [written, read] : cases) {
    TShownChart chart;
    chart.SetShadowWidth(written);
    EXPECT_EQ(chart.ShadowWidth(), read) << written;
  }
}

// SetBounds takes left, top, width and height. With these margins a height of 10 becomes 80 and a
// width of 100 becomes 150, and a shadow of 5 adds 5 to both minimums. Bounds above the minimum
// are kept as given.
TEST(Layout, SetBoundsKeepsRoomForAMinimalDataArea) {
  TShownChart chart;
  chart.SetBounds(0, 0, 280, 10);  // margins top 20, bottom 40
  EXPECT_EQ(chart.Height(), 80);
  chart.SetBounds(0, 0, 100, 200);  // margins left 50, right 20
  EXPECT_EQ(chart.Width(), 150);
  chart.SetShadowWidth(5);
  chart.SetBounds(0, 0, 1, 1);
  EXPECT_EQ(chart.Width(), 155);
  EXPECT_EQ(chart.Height(), 85);
  chart.SetBounds(3, 4, 400, 300);
  EXPECT_EQ(chart.Width(), 400);
  EXPECT_EQ(chart.Height(), 300);
}

// The along-axis margins of every internal scale follow the chart's margins, size and shadow.
TEST(Layout, MarginsSizeAndShadowMoveEveryScale) {
  TShownChart chart;
  chart.SetMarginLeft(70);
  chart.SetMarginRight(15);
  chart.SetMarginTop(25);
  chart.SetMarginBottom(35);
  chart.SetShadowWidth(4);
  chart.SetBounds(0, 0, 300, 220);
  for (int layer = 1; layer <= 16; ++layer) {
    SCOPED_TRACE(layer);
    const TScale& x = chart.XScale(layer);
    const TScale& y = chart.YScale(layer);
    EXPECT_EQ(x.Width(), 300);
    EXPECT_EQ(y.Height(), 220);
    EXPECT_EQ(x.MarginLeft(), 70);
    // The far-side margin of a scale includes the shadow less one pixel: 15 + 4 - 1 = 18 on the
    // right and 35 + 4 - 1 = 38 at the bottom.
    EXPECT_EQ(x.MarginRight(), 15 + 4 - 1);
    EXPECT_EQ(y.MarginTop(), 25);
    EXPECT_EQ(y.MarginBottom(), 35 + 4 - 1);
  }
  // Across the axis: layer 1's x axis below (line at 220 - 35 - 4), its y axis left (line at 70).
  EXPECT_EQ(chart.XScale(1).MarginTop(), 220 - 35 - 4);
  EXPECT_EQ(chart.YScale(1).MarginRight(), 300 - 70 - 1);
}

// The data area here is 211 by 141 pixels, one more than the size minus the margins: 280 - 70 + 1
// and 200 - 60 + 1. The y range takes the x range's units per pixel, 10 / 211, over 141 pixels,
// about 6.68, centred on the old centre 1.
TEST(Layout, IsometricFitsTheYRangeToTheXRangeAboutItsCentre) {
  TShownChart chart;  // 280 x 200, margins 50, 20, 20, 40
  chart.Scale1X().SetRangeHigh(10);
  chart.Scale1Y().SetRangeLow(-1);
  chart.Scale1Y().SetRangeHigh(3);
  chart.SetIsometric(true);
  const double half = 10.0 * 141 / 211 / 2;
  EXPECT_DOUBLE_EQ(chart.Scale1Y().RangeLow(), 1 - half);
  EXPECT_DOUBLE_EQ(chart.Scale1Y().RangeHigh(), 1 + half);
  // A change of size keeps it isometric.
  chart.SetBounds(0, 0, 280, 300);
  // A height of 300 leaves 241 data pixels, so the y span becomes 10 * 241 / 211.
  EXPECT_DOUBLE_EQ(chart.Scale1Y().RangeHigh() - chart.Scale1Y().RangeLow(), 10.0 * 241 / 211);
  // Switching it off changes no range.
  chart.SetIsometric(false);
  chart.SetBounds(0, 0, 280, 200);
  EXPECT_DOUBLE_EQ(chart.Scale1Y().RangeHigh() - chart.Scale1Y().RangeLow(), 10.0 * 241 / 211);
}

// The ratio is reset to 1:1 before isometric scaling is switched on, yet the y span still doubles,
// so the chart keeps the ratio that was in force when it was created.
TEST(Layout, IsometricUsesThePixelRatio) {
  SetScreenPixelRatio({1, 2});  // pixels twice as high as wide
  TShownChart chart;
  SetScreenPixelRatio({1, 1});
  chart.Scale1X().SetRangeHigh(10);
  chart.SetIsometric(true);
  EXPECT_DOUBLE_EQ(chart.Scale1Y().RangeHigh() - chart.Scale1Y().RangeLow(), 2 * 10.0 * 141 / 211);
}

// A zero or negative component is rejected, so both calls leave the ratio at 1:1.
TEST(Layout, InvalidPixelRatiosAreRefused) {
  SetScreenPixelRatio({0, 3});
  SetScreenPixelRatio({2, -1});
  EXPECT_EQ(ScreenPixelRatio().X, 1);
  EXPECT_EQ(ScreenPixelRatio().Y, 1);
}

TEST(Layout, IsometricObeysTheRangeRulesOfALogarithmicAxis) {
  TShownChart chart;
  chart.Scale1Y().SetRangeLow(1);
  chart.Scale1Y().SetRangeHigh(2);
  chart.Scale1Y().SetLoading(false);
  chart.Scale1Y().SetLogarithmic(true);
  chart.Scale1X().SetRangeHigh(100);  // asks for a y range of about 67 around 1.5
  chart.SetIsometric(true);
  // The isometric span of about 67 around 1.5 would put the lower end far below zero, which a log
  // axis refuses. RangeLow therefore stays 1, while RangeHigh still moves to 1.5 plus half the
  // span.
  EXPECT_DOUBLE_EQ(chart.Scale1Y().RangeLow(), 1) << "a negative lower end is refused";
  EXPECT_DOUBLE_EQ(chart.Scale1Y().RangeHigh(), 1.5 + 100.0 * 141 / 211 / 2);
}

// The expected state after one standard layout: the four margins, the vertical offset of the chart
// caption, and the visible axes, with x axes listed before y axes.
struct TLayoutCase {
  TvxLayout Layout;
  int Left, Right, Top, Bottom;
  int CaptionPosY;
  std::vector<const char*> Visible;  // "1X", "2Y", ... the visible axes of layers 1..4
};

// Layer 7's x axis and layer 12's y axis are made visible first. Since they appear in no expected
// list, a layout must hide the axes it does not use. The layout is applied, but StandardLayout
// still reads the first value.
TEST(Layout, EveryStandardLayoutSetsMarginsCaptionAndVisibleAxes) {
  const std::vector<TLayoutCase> cases = {
      {TvxLayout::vxl_X1Bottom_Y1Left, 50, 20, 20, 40, -16, {"1X", "1Y"}},
      {TvxLayout::vxl_X1Bottom_Y2Left, 100, 20, 24, 40, -16, {"1X", "1Y", "2Y"}},
      {TvxLayout::vxl_X1Bottom_Y3Left, 150, 20, 24, 40, -16, {"1X", "1Y", "2Y", "3Y"}},
      {TvxLayout::vxl_X1Bottom_Y4Left, 200, 20, 24, 40, -16, {"1X", "1Y", "2Y", "3Y", "4Y"}},
      {TvxLayout::vxl_X1Bottom_Y2Both, 50, 50, 24, 40, -20, {"1X", "1Y", "2Y"}},
      {TvxLayout::vxl_X2Bottom_Y2Left, 100, 20, 24, 70, -16, {"1X", "2X", "1Y", "2Y"}},
      {TvxLayout::vxl_X2Both_Y2Both, 50, 50, 64, 40, -60, {"1X", "2X", "1Y", "2Y"}},
  };
  for (const TLayoutCase& c : cases) {
    TShownChart chart;
    chart.SetBounds(0, 0, 500, 300);
    chart.LayerXSettings(7).SetVisible(true);
    chart.LayerYSettings(12).SetVisible(true);
    chart.SetStandardLayout(c.Layout);
    // Taken from the enum's name table so that a failing case names its layout.
    const std::string name = std::string(TEnumInfo<TvxLayout>::Names[static_cast<std::size_t>(c.Layout)]);
    EXPECT_EQ(chart.MarginLeft(), c.Left) << name;
    EXPECT_EQ(chart.MarginRight(), c.Right) << name;
    EXPECT_EQ(chart.MarginTop(), c.Top) << name;
    EXPECT_EQ(chart.MarginBottom(), c.Bottom) << name;
    EXPECT_EQ(chart.CaptionPosY(), c.CaptionPosY) << name;
    EXPECT_EQ(chart.CaptionAnchorVert(), TCaptionAnchorVert::cavChartTop) << name;
    std::vector<std::string> visible;
    for (int layer = 1; layer <= 16; ++layer)
      if (chart.LayerXSettings(layer).Visible()) visible.push_back(std::to_string(layer) + "X");
    for (int layer = 1; layer <= 16; ++layer)
      if (chart.LayerYSettings(layer).Visible()) visible.push_back(std::to_string(layer) + "Y");
    EXPECT_EQ(visible, std::vector<std::string>(c.Visible.begin(), c.Visible.end())) << name;
    EXPECT_EQ(chart.StandardLayout(), TvxLayout::vxl_X1Bottom_Y1Left) << name << ": applied, not recorded";
  }
}

TEST(Layout, TheFullLayoutPutsTheSecondAxesOppositeTheFirst) {
  TShownChart chart;
  chart.SetBounds(0, 0, 300, 200);
  // ScalePos 33 is set first to show that this layout resets the position of the second y axis to
  // 0.
  chart.Scale2Y().SetScalePos(33);
  chart.SetStandardLayout(TvxLayout::vxl_X2Both_Y2Both);
  EXPECT_EQ(chart.Scale2X().ScaleLocation(), TScaleLocationHoriz::slTop);
  EXPECT_EQ(chart.Scale2X().ScaleType(), TScaleType::sctXB);
  EXPECT_EQ(chart.Scale2Y().ScaleLocation(), TScaleLocationVert::slRight);
  EXPECT_EQ(chart.Scale2Y().ScaleType(), TScaleType::sctYL);
  EXPECT_EQ(chart.Scale2Y().ScalePos(), 0);
  EXPECT_EQ(chart.Scale2X().CaptionPosY(), -40);
  EXPECT_EQ(chart.Scale2Y().CaptionAlignment(), TAlignment::taLeftJustify);
  EXPECT_EQ(chart.Scale3Y().CaptionPosX(), 0) << "hidden y axes of this layout";
  EXPECT_EQ(chart.Scale3Y().CaptionPosY(), -23);
  EXPECT_EQ(chart.Scale3X().CaptionPosX(), 10) << "other hidden axes";
  EXPECT_EQ(chart.Scale3X().CaptionPosY(), 100);
  EXPECT_EQ(chart.CaptionAlignment(), TAlignment::taCenter);
  EXPECT_EQ(chart.CaptionAnchorHoriz(), TCaptionAnchorHoriz::cahChartCenter);
  // The internal scales draw the top axis on the data area's top edge and the right one on its right.
  EXPECT_EQ(chart.XScale(2).Height() - chart.XScale(2).MarginBottom() - 1, 64);
  EXPECT_EQ(chart.YScale(2).MarginLeft(), 300 - 50);
}

TEST(Layout, ALayoutRepaintsOnce) {
  TRecordingHost host;
  TShownChart chart;
  Show(chart, host);
  // Many properties change at once, but the host records a single full paint.
  chart.SetStandardLayout(TvxLayout::vxl_X2Bottom_Y2Left);
  EXPECT_EQ(FullPaints(host, chart), 1);
}

// ---- Copy of a whole chart ------------------------------------------------------------------------------

TEST(ChartAssign, CapacityIsWholeStepsPastTheCount) {
  // With step 1000 the copy's capacity is whole steps past the count: 1500 and 1000 items both
  // give 2000, and an empty chart still gets one step of 1000.
  for (const auto& [count, capacity] : std::vector<std::pair<int, int>>{{1500, 2000}, {1000, 2000}, {0, 1000}}) {
    TShownChart source;
    source.SetAllocSize(1000);
    for (int i = 0; i < count; ++i) source.PlaceMark(double(i), 0.0, 1);
    TShownChart copy;
    copy.Assign(source);
    EXPECT_EQ(copy.DataCount(), count);
    EXPECT_EQ(copy.DataCapacity(), capacity) << count;
    if (count > 0) {
      EXPECT_EQ(copy.DataItems()[count - 1].X, source.DataItems()[count - 1].X);
    }
  }
}

// Joins are copied too: layer 2's x axis follows layer 1 in the copy, and a later change on the
// copy moves only the copy's layer 2, not the source's. The host's records are cleared first, so
// FullPaints counts only the paint caused by that change.
TEST(ChartAssign, CopiesSettingsAxesAndJoinsAndKeepsReportingToItself) {
  TRecordingHost host;
  TShownChart source;
  source.SetMarginLeft(77);
  source.SetShadowWidth(3);
  source.SetCaption("copied");
  source.Scale2Y().SetCaption("second");
  source.Scale1X().SetRangeHigh(40);
  source.JointLayers().SetXControlledBy(2, 1);
  TShownChart copy;
  Show(copy, host);
  copy.Assign(source);
  EXPECT_EQ(copy.MarginLeft(), 77);
  EXPECT_EQ(copy.ShadowWidth(), 3);
  EXPECT_EQ(copy.Caption(), "copied");
  EXPECT_EQ(copy.Scale2Y().Caption(), "second");
  EXPECT_EQ(copy.Scale1X().RangeHigh(), 40);
  EXPECT_EQ(copy.JointLayers().XControlledBy(2), 1);
  EXPECT_EQ(copy.XScale(2).RangeHigh(), 40) << "the joined layer follows in the copy";
  host.ClearRecords();
  copy.Scale1X().SetRangeHigh(50);
  EXPECT_EQ(copy.Scale2X().RangeHigh(), 50) << "the copy's joins act on the copy";
  EXPECT_EQ(source.Scale2X().RangeHigh(), 40);
  EXPECT_EQ(FullPaints(host, copy), 1);
}

TEST(ChartAssign, FromAnotherClassRaises) {
  TShownChart chart;
  const TPersistent other;
  // Assigning from a plain TPersistent throws EConvertError.
  EXPECT_THROW(chart.Assign(other), EConvertError);
}

}  // namespace
}  // namespace zevo
