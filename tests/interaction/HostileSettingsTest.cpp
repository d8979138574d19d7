// Settings at the edges of what their types hold, as careless code or a hostile form description
// gives them: what they may make the chart allocate is bounded, and their arithmetic never overflows
// (the asan preset's undefined-behaviour sanitizer checks the paints).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "chart/ChartProbe.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/persistence/Published.h"

namespace zevo {
namespace {

TEST(HostileSettings, MarginsAndTheirAliasesAreHeldWithinTheControlsLargestSide) {
  struct TCase {
    const char* Text;
    int Stored;
  };
  const TCase cases[] = {{"-2147483648", 0}, {"-30000", 0}, {"-1", 0}, {"0", 0},
                         {"8192", MaxControlSide}, {"30000", MaxControlSide}, {"2147483647", MaxControlSide}};
  for (const char* name : {"MarginLeft", "MarginRight", "MarginTop", "MarginBottom", "LRim", "RRim", "TRim", "BRim"}) {
    for (const TCase& c : cases) {
      TVexplot chart;
      WritePropertyText(chart, name, c.Text);
      EXPECT_EQ(ReadPropertyText(chart, name), std::to_string(c.Stored)) << name << " = " << c.Text;
    }
  }
}

// Four margins of -30000 once asked for a data-area bitmap of some 14 GB.
TEST(HostileSettings, NegativeMarginsNeverMakeTheDataAreaLargerThanTheControl) {
  TRecordingHost host;
  TVexplot chart;
  Show(chart, host);
  chart.SetMarginLeft(-30000);
  chart.SetMarginRight(-30000);
  chart.SetMarginTop(-30000);
  chart.SetMarginBottom(-30000);
  chart.Paint();
  EXPECT_LE(chart.DataBitmap().Width(), chart.Width() + 1);
  EXPECT_LE(chart.DataBitmap().Height(), chart.Height() + 1);
  EXPECT_EQ(FullPaints(host, chart), 5);
}

TEST(HostileSettings, TheChartsSizeIsHeldWithinTheControlsLargestSide) {
  TVexplot chart;
  chart.SetBounds(0, 0, 30000, 30000);
  EXPECT_EQ(chart.Width(), MaxControlSide);
  EXPECT_EQ(chart.Height(), MaxControlSide);
  chart.SetBounds(0, 0, INT_MIN, INT_MAX);
  EXPECT_EQ(chart.Height(), MaxControlSide);
  EXPECT_GT(chart.Width(), 0) << "room for the margins and a minimal data area";
  // Margins as large as a control leave no data area, and the control stays within its ceiling.
  chart.SetMarginLeft(INT_MAX);
  chart.SetMarginRight(INT_MAX);
  chart.SetBounds(0, 0, 300, 200);
  EXPECT_EQ(chart.Width(), MaxControlSide);
}

TEST(HostileSettings, ScalePosIsHeldWithinTheControlsLargestSide) {
  TVexplot chart;
  const std::pair<const char*, int> cases[] = {
      {"2147483647", MaxControlSide}, {"-2147483648", -MaxControlSide}, {"30", 30}, {"-30", -30}};
  for (const char* axis : {"Scale1X", "Scale2Y"}) {
    for (const auto& [text, stored] : cases) {
      WritePropertyText(chart, std::string(axis) + ".ScalePos", text);
      EXPECT_EQ(ReadPropertyText(chart, std::string(axis) + ".ScalePos"), std::to_string(stored)) << axis << text;
    }
  }
}

// Extreme offsets paint (the caption and the axes then lie outside the control) and hit-test without
// overflow.
TEST(HostileSettings, ExtremeOffsetsPaintAndHitTest) {
  const std::vector<std::pair<std::string, std::string>> settings = {
      {"CaptionPosX", "2147483647"}, {"CaptionPosY", "2147483647"}, {"CaptionPosX", "-2147483648"},
      {"CaptionPosY", "-2147483648"}, {"Scale1X.ScalePos", "2147483647"}, {"Scale1Y.ScalePos", "2147483647"},
      {"Scale2X.ScalePos", "-2147483648"}, {"Scale1X.CaptionPosX", "2147483647"},
      {"Scale1Y.CaptionPosY", "-2147483648"}, {"CrossHair1.LineWid", "2147483647"},
      {"CrossHair2.LineWid", "-2147483648"},
  };
  const char* anchorsHoriz[] = {"cahControlLeft", "cahChartLeft", "cahChartCenter", "cahChartRight", "cahControlRight"};
  const char* anchorsVert[] = {"cavControlTop", "cavChartTop", "cavChartCenter", "cavChartBottom", "cavControlBottom"};
  for (int anchor = 0; anchor < 5; ++anchor) {
    for (const char* alignment : {"taLeftJustify", "taRightJustify", "taCenter"}) {
      TRecordingHost host;
      TVexplot chart;
      Show(chart, host);
      chart.SetAutoRedraw(false);
      WritePropertyText(chart, "Caption", "Caption");
      WritePropertyText(chart, "CaptionAnchorHoriz", anchorsHoriz[anchor]);
      WritePropertyText(chart, "CaptionAnchorVert", anchorsVert[anchor]);
      WritePropertyText(chart, "CaptionAlignment", alignment);
      WritePropertyText(chart, "Scale2X.Visible", "True");
      WritePropertyText(chart, "CrossHair1.Mode", "chCrossBox");
      WritePropertyText(chart, "CrossHair2.Mode", "chBoth");
      for (const auto& [name, value] : settings) WritePropertyText(chart, name, value);
      host.ClearRecords();  // axis settings repaint whatever AutoRedraw says
      chart.Paint();
      EXPECT_EQ(FullPaints(host, chart), 1);
      for (const TPoint p : {TPoint{0, 0}, TPoint{100, 100}, TPoint{279, 199}}) chart.AxisAtPoint(p.X, p.Y);
    }
  }
}

// Axis setters refuse what the property reader refuses: NaN and infinities, and ends that would push
// the other end to infinity.  Nothing is stored and nobody hears of it.
TEST(HostileSettings, AxisSettersRefuseNonFiniteValues) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  const std::vector<std::pair<const char*, std::function<void(TScaleProps&)>>> writes = {
      {"RangeLow NaN", [&](TScaleProps& a) { a.SetRangeLow(nan); }},
      {"RangeLow inf", [&](TScaleProps& a) { a.SetRangeLow(inf); }},
      {"RangeLow -inf", [&](TScaleProps& a) { a.SetRangeLow(-inf); }},
      {"RangeHigh NaN", [&](TScaleProps& a) { a.SetRangeHigh(nan); }},
      {"RangeHigh inf", [&](TScaleProps& a) { a.SetRangeHigh(inf); }},
      {"RangeHigh -inf", [&](TScaleProps& a) { a.SetRangeHigh(-inf); }},
      {"MinRange NaN", [&](TScaleProps& a) { a.SetMinRange(nan); }},
      {"MinRange inf", [&](TScaleProps& a) { a.SetMinRange(inf); }},
  };
  for (const bool logarithmic : {false, true}) {
    for (const auto& [name, write] : writes) {
      TScalePropsVert axis;
      axis.SetRangeLow(10);
      axis.SetRangeHigh(600);
      axis.SetLogarithmic(logarithmic);
      int changes = 0;
      axis.SetOnChange([&](TObject*) { ++changes; });
      write(axis);
      EXPECT_EQ(axis.RangeLow(), 10) << name;
      EXPECT_EQ(axis.RangeHigh(), 600) << name;
      EXPECT_EQ(axis.MinRange(), 1e-10) << name;
      EXPECT_EQ(changes, 0) << name;
    }
  }
  // Near the largest doubles, an end that would push the other one to infinity is refused as well.
  TScalePropsHoriz edge;
  edge.SetMinRange(1e308);
  edge.SetRangeHigh(1.7e308);
  const double low = edge.RangeLow();
  edge.SetRangeLow(1.6e308);  // RangeHigh would become 1.6e308 + 1e308
  EXPECT_EQ(edge.RangeLow(), low);
  EXPECT_EQ(edge.RangeHigh(), 1.7e308);
}

// A logarithmic axis given NaN once made every later repaint raise.
TEST(HostileSettings, ALogarithmicAxisGivenNaNStillPaints) {
  TRecordingHost host;
  TVexplot chart;
  Show(chart, host);
  chart.Scale1Y().SetRangeLow(10);
  chart.Scale1Y().SetRangeHigh(600);
  chart.Scale1Y().SetLogarithmic(true);
  ASSERT_TRUE(chart.Scale1Y().Logarithmic());
  chart.Scale1Y().SetRangeLow(std::nan(""));
  host.ClearRecords();
  EXPECT_NO_THROW(chart.Paint());
  EXPECT_EQ(FullPaints(host, chart), 1);
  EXPECT_EQ(chart.Scale1Y().RangeLow(), 10);
}

// With no room across the data area there is no isometric height: the ranges stay finite and fit
// again once there is room.
TEST(HostileSettings, IsometricRangesRecoverFromADataAreaWithoutRoom) {
  for (const bool across : {true, false}) {
    TVexplot chart;  // 280 x 200, margins 50, 20, 20, 40
    chart.Scale1X().SetRangeHigh(10);
    chart.SetIsometric(true);
    const double height = chart.Scale1Y().RangeHigh() - chart.Scale1Y().RangeLow();
    if (across) {
      chart.SetMarginLeft(261);  // 280 - 261 - 20 + 1 = 0 pixels across
      chart.SetMarginLeft(50);
    } else {
      chart.SetMarginTop(161);  // 200 - 161 - 40 + 1 = 0 pixels down
      chart.SetMarginTop(20);
    }
    EXPECT_TRUE(std::isfinite(chart.Scale1Y().RangeLow())) << across;
    EXPECT_TRUE(std::isfinite(chart.Scale1Y().RangeHigh())) << across;
    EXPECT_DOUBLE_EQ(chart.Scale1Y().RangeHigh() - chart.Scale1Y().RangeLow(), height) << across;
    EXPECT_DOUBLE_EQ(height, 10.0 * 141 / 211);
  }
}

}  // namespace
}  // namespace zevo
