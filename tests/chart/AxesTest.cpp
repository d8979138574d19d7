// The chart's 32 axes: reset, copying of settings into the internal scales, layer ranges with joined
// layers, the event forwarding, and the axes as drawn around the data area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/chart/ChartProbe.h"
#include "zevo/scales/StandardLayout.h"
#include "zevo/support/Errors.h"

namespace zevo {
namespace {

// A shown 200 x 120 chart in the first standard layout: data area x 50..180, y 20..80.
class AxesTest : public ::testing::Test {
 protected:
  // The chart is shown through the recording host; later tests clear the host's records and count
  // repaints with FullPaints.
  void SetUp() override {
    Show(chart, host);
    // With these bounds the first standard layout leaves margins of 50 left, 20 right, 20 top and
    // 40 bottom, so 200 - 20 = 180 and 120 - 40 = 80 bound the data area.
    chart.SetBounds(0, 0, 200, 120);
  }
  // Only the given axis is drawn, in red.
  void OnlyAxis(TScaleProps& axis) {
    // Every axis of all 16 layers is hidden first, so the chosen axis is the only ink that pixel
    // checks can meet; red tells it apart from the background.
    for (int layer = 1; layer <= 16; ++layer) {
      chart.LayerXSettings(layer).SetVisible(false);
      chart.LayerYSettings(layer).SetVisible(false);
    }
    axis.SetColorScale(clRed);
    axis.SetVisible(true);
  }
  TColor Pixel(int x, int y) const { return chart.ChartBitmap().PixelColor(x, y); }
  // The pixel at (2, 2) lies in the corner outside the data area and away from the axes, so it is
  // taken as the background colour.
  TColor Window() const { return Pixel(2, 2); }
  // Pixels of the rectangle that differ from the window colour.
  int InkIn(const TRect& r) const {
    // The rectangle is half-open: rows Top..Bottom-1 and columns Left..Right-1 are counted.
    int ink = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) ink += Pixel(x, y) != Window() ? 1 : 0;
    return ink;
  }

  TRecordingHost host;
  TShownChart chart;
};

TEST_F(AxesTest, ResetNamesColoursAndPlacesEveryAxis) {
  for (int layer = 1; layer <= 16; ++layer) {
    SCOPED_TRACE(layer);
    EXPECT_EQ(chart.XScale(layer).Name(), "VX_FScale_X_" + std::to_string(layer));
    EXPECT_EQ(chart.YScale(layer).Name(), "VX_FScale_Y_" + std::to_string(layer));
    EXPECT_EQ(chart.XScale(layer).OwnerAxisName(), "layer " + std::to_string(layer) + " x axis");
    EXPECT_EQ(chart.YScale(layer).OwnerAxisName(), "layer " + std::to_string(layer) + " y axis");
    const TScalePropsHoriz& x = chart.LayerXSettings(layer);
    const TScalePropsVert& y = chart.LayerYSettings(layer);
    EXPECT_EQ(x.ColorScale(), DefaultScaleColors[static_cast<std::size_t>(layer - 1)]);
    EXPECT_EQ(y.ColorScale(), DefaultScaleColors[static_cast<std::size_t>(layer - 1)]);
    EXPECT_EQ(chart.XScale(layer).MouseAction(), TMouseActMode::maZoom);
    EXPECT_TRUE(chart.XScale(layer).Transparent());
    EXPECT_TRUE(chart.XScale(layer).Embedded());
    // Layers 1 to 4 are hidden or shown and placed by the standard layout, so only layers 5 to 16
    // are checked against the reset's own placement.
    if (layer <= 4) continue;  // placed by the standard layout
    EXPECT_FALSE(x.Visible());
    EXPECT_FALSE(y.Visible());
    const bool odd = layer % 2 == 1;
    EXPECT_EQ(x.ScaleType(), odd ? TScaleType::sctXT : TScaleType::sctXB);
    EXPECT_EQ(y.ScaleType(), odd ? TScaleType::sctYR : TScaleType::sctYL);
    // Layers pair up: 5 and 6 give (4 or 5) / 2 * 30 = 60, 7 and 8 give 90. Odd layers sit top and
    // right, even ones bottom and left.
    EXPECT_EQ(x.ScalePos(), (layer - 1) / 2 * 30);
    EXPECT_EQ(y.ScalePos(), (layer - 1) / 2 * 50);
  }
  // Index 1 is layer 2's colour, since the table is indexed by layer minus one.
  EXPECT_EQ(DefaultScaleColors[1], RGB(128, 0, 0));
  EXPECT_EQ(DefaultScaleColors[15], RGB(255, 255, 255));
  EXPECT_TRUE(chart.Scale1X().Visible());
  EXPECT_TRUE(chart.Scale1Y().Visible());
  EXPECT_FALSE(chart.Scale2X().Visible());
}

// No paint happens between the setters and the reads, so each setting must reach the internal
// scale as it is set.
TEST_F(AxesTest, EveryChangeIsCopiedIntoTheInternalScale) {
  chart.Scale2Y().SetCaption("volts");
  chart.Scale2Y().SetDecPlaces(3);
  chart.Scale2Y().SetRangeHigh(40);
  chart.Scale2Y().SetUserTickText("a|b");
  chart.Scale2Y().DateFormat().SetDateOrder(TDateOrder::doYYMMDD);
  const TScale& scale = chart.YScale(2);
  EXPECT_EQ(scale.Caption(), "volts");
  EXPECT_EQ(scale.DecPlaces(), 3);
  EXPECT_EQ(scale.RangeHigh(), 40);
  EXPECT_EQ(scale.UserTickText(), "a|b");
  EXPECT_EQ(scale.DateFormat().DateOrder(), TDateOrder::doYYMMDD);
}

TEST_F(AxesTest, ACaughtChangeRepaintsOnce) {
  // Records from showing and sizing are dropped, so exactly one full paint must come from the
  // single range change.
  host.ClearRecords();
  chart.Scale1X().SetRangeHigh(5);
  EXPECT_EQ(FullPaints(host, chart), 1);
}

// One placement of an axis line, run against the fixture's data area of x 50..180 and y 20..80.
struct TLineCase {
  const char* Name;
  bool Horizontal;
  bool Far;  // above or right of the data area
  int Expected;  // y of an x axis line, x of a y axis line
};

// Lets the test framework print a case by its name in failure messages.
void PrintTo(const TLineCase& c, std::ostream* os) { *os << c.Name; }

class AxisLineTest : public AxesTest, public ::testing::WithParamInterface<TLineCase> {};

// ScalePos 10 pushes each axis 10 pixels away from its edge of the data area.
TEST_P(AxisLineTest, TheLineLiesOnItsEdgePushedOutByScalePos) {
  // Expected values follow from the data area pushed out by 10: bottom 80 + 10 = 90, top 20 - 10 =
  // 10, left 50 - 10 = 40, right 180 + 10 = 190.
  const TLineCase& c = GetParam();
  TScaleProps& axis = c.Horizontal ? static_cast<TScaleProps&>(chart.Scale1X()) : chart.Scale1Y();
  OnlyAxis(axis);
  if (c.Horizontal)
    chart.Scale1X().SetScaleLocation(c.Far ? TScaleLocationHoriz::slTop : TScaleLocationHoriz::slBottom);
  else
    chart.Scale1Y().SetScaleLocation(c.Far ? TScaleLocationVert::slRight : TScaleLocationVert::slLeft);
  axis.SetScalePos(10);
  chart.Paint();
  if (c.Horizontal) {
    EXPECT_EQ(Pixel(115, c.Expected), clRed);
    // The pixel one step toward the data area must be free: the line is one pixel thick and ticks
    // point away from the data.
    EXPECT_NE(Pixel(115, c.Expected + (c.Far ? 1 : -1)), clRed) << "nothing on the data side of the line";
    // x = 45 lies left of the data area's start at 50.
    EXPECT_NE(Pixel(45, c.Expected), clRed) << "the line spans the data area only";
  } else {
    EXPECT_EQ(Pixel(c.Expected, 50), clRed);
    EXPECT_NE(Pixel(c.Expected + (c.Far ? -1 : 1), 50), clRed);
    EXPECT_NE(Pixel(c.Expected, 15), clRed);
  }
}

INSTANTIATE_TEST_SUITE_P(Locations, AxisLineTest,
                         ::testing::Values(TLineCase{"bottom", true, false, 90}, TLineCase{"top", true, true, 10},
                                           TLineCase{"left", false, false, 40}, TLineCase{"right", false, true, 190}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AxesTest, TicksStandWhereTheLayerMapsTheirValues) {
  OnlyAxis(chart.Scale1X());
  chart.Scale1X().SetScalePos(10);  // line at y = 90, ticks downwards
  chart.Scale1X().SetRangeHigh(10);
  std::vector<double> labelled;
  // Only labelled ticks reach this handler, so the values collected here mark the long ticks.
  chart.OnBeforeTickLabel = [&](TObject*, TScaleType, double value, std::string&) { labelled.push_back(value); };
  chart.Paint();
  const TScale& scale = chart.XScale(1);
  ASSERT_GE(labelled.size(), 3u);
  // More ticks than labels means short, unlabelled ticks lie between the labelled ones.
  ASSERT_GT(scale.NumTicks(), static_cast<int>(labelled.size())) << "short ticks between the labelled ones";
  for (int i = 1; i <= scale.NumTicks(); ++i) {
    const double value = scale.TickValue(i);
    // Each tick's x comes from the layer's own world-to-pixel mapping, so the ticks must agree
    // with how data on layer 1 is drawn.
    const int x = chart.WorldToPixel(1, value, 0).X;
    // The exact double comparison relies on the handler receiving the same tick values the scale
    // reports.
    const bool isLong = std::find(labelled.begin(), labelled.end(), value) != labelled.end();
    SCOPED_TRACE(value);
    // From the line at y = 90, pixels 90..93 belong to every tick; long ticks go on to 96 and
    // nothing reaches 97.
    EXPECT_EQ(Pixel(x, 93), clRed) << "every tick reaches 4 pixels";
    EXPECT_EQ(Pixel(x, 96) == clRed, isLong) << "labelled ticks are 7 pixels long";
    EXPECT_NE(Pixel(x, 97), clRed);
    EXPECT_NE(Pixel(x + 1, 93), clRed) << "one pixel wide";
  }
}

TEST_F(AxesTest, TickEventsComeFromTheChartAndMayChangeTheLabels) {
  OnlyAxis(chart.Scale1X());
  chart.Scale1X().SetScalePos(10);
  std::vector<double> drawn;
  std::vector<std::string> labels;
  // Both events must arrive with the chart as sender.
  chart.OnScaleTickDrawn = [&](TObject* sender, TCanvas&, TScaleType type, double value, int, int) {
    EXPECT_EQ(sender, &chart);
    EXPECT_EQ(type, TScaleType::sctXT);
    drawn.push_back(value);
  };
  chart.OnBeforeTickLabel = [&](TObject* sender, TScaleType, double, std::string& label) {
    EXPECT_EQ(sender, &chart);
    labels.push_back(label);
  };
  chart.Paint();
  EXPECT_FALSE(drawn.empty());
  ASSERT_FALSE(labels.empty());
  EXPECT_FALSE(labels.front().empty());
  // The band starts at y = 98, just below the longest ticks, which end at 96, so it holds only the
  // labels.
  const TRect labelBand{40, 98, 195, 118};
  EXPECT_GT(InkIn(labelBand), 0);
  // A handler that empties every label must leave the band blank after the next paint.
  chart.OnBeforeTickLabel = [](TObject*, TScaleType, double, std::string& label) { label.clear(); };
  chart.Paint();
  EXPECT_EQ(InkIn(labelBand), 0) << "emptied labels leave the band blank";
}

TEST_F(AxesTest, CaptionIsDrawnBesideItsAxis) {
  OnlyAxis(chart.Scale1X());
  chart.Paint();
  const TRect below{50, 100, 180, 120};
  const int withoutCaption = InkIn(below);
  chart.Scale1X().SetCaption("time");  // caption 22 pixels below the line, centred
  // No Paint call comes between the caption change and this count, so the change itself must bring
  // the bitmap up to date.
  EXPECT_GT(InkIn(below), withoutCaption);
}

TEST_F(AxesTest, HiddenAxesDrawNothing) {
  for (int layer = 1; layer <= 16; ++layer) {
    chart.LayerXSettings(layer).SetVisible(false);
    chart.LayerYSettings(layer).SetVisible(false);
  }
  chart.Paint();
  // The area below the data area and the area left of it stay blank once every axis is hidden.
  EXPECT_EQ(InkIn({0, 82, 200, 120}), 0);
  EXPECT_EQ(InkIn({0, 0, 48, 120}), 0);
}

// ---- Layer ranges --------------------------------------------------------------------------------------

TEST_F(AxesTest, ApplyLayerRangeFollowsTheRulesOfEachAxis) {
  struct TCase {
    const char* Name;
    // Each case may adjust its fresh chart before the layer range is applied.
    std::function<void(TCustomVexplot&)> Prepare;
    double XLow, XHigh, YLow, YHigh;
    double ExpXLow, ExpXHigh, ExpYLow, ExpYHigh;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // With MinRange 1 the cutoff is 0.99: 5.5 - 5 = 0.5 is refused and x stays at 0..1, while 5.995
  // - 5 = 0.995 is applied.
  const std::vector<TCase> cases = {
      {"plain", [](auto&) {}, 2, 4, -1, 3, 2, 4, -1, 3},
      {"backwards is kept", [](auto&) {}, 4, 2, 3, -1, 4, 2, 3, -1},
      {"x narrower than 0.99 MinRange stays, y applies",
       [](auto& c) { c.Scale1X().SetMinRange(1); }, 5, 5.5, 2, 7, 0, 1, 2, 7},
      {"x just inside 0.99 MinRange applies", [](auto& c) { c.Scale1X().SetMinRange(1); }, 5, 5.995, 2, 7, 5, 5.995, 2,
       7},
      {"log axis keeps a non-positive end, takes the other",
       [](auto& c) {
         c.Scale1X().SetRangeLow(1);
         c.Scale1X().SetRangeHigh(100);
         // Loading is switched off so the logarithmic switch is checked at once against the
         // positive range 1..100.
         c.Scale1X().SetLoading(false);
         c.Scale1X().SetLogarithmic(true);
       },
       -5, 1000, 0, 1, 1, 1000, 0, 1},
      {"non-finite ranges are ignored", [](auto&) {}, nan, 3, 0, std::numeric_limits<double>::infinity(), 0, 1, 0, 1},
  };
  for (const TCase& c : cases) {
    // A fresh chart per case keeps one case's axis settings from leaking into the next.
    TShownChart fresh;
    c.Prepare(fresh);
    fresh.ApplyLayerRange(1, c.XLow, c.XHigh, c.YLow, c.YHigh);
    EXPECT_EQ(fresh.Scale1X().RangeLow(), c.ExpXLow) << c.Name;
    EXPECT_EQ(fresh.Scale1X().RangeHigh(), c.ExpXHigh) << c.Name;
    EXPECT_EQ(fresh.Scale1Y().RangeLow(), c.ExpYLow) << c.Name;
    EXPECT_EQ(fresh.Scale1Y().RangeHigh(), c.ExpYHigh) << c.Name;
    EXPECT_EQ(fresh.XScale(1).RangeHigh(), c.ExpXHigh) << c.Name << ": the scale follows";
  }
}

TEST_F(AxesTest, ApplyLayerRangeMapsTheLayerAnew) {
  chart.ApplyLayerRange(3, 0, 13, 0, 6);
  // x 0..13 over 130 pixels and y 0..6 over 60 pixels both give 10 pixels per unit; y grows
  // upward, so 6 maps to the top at 20.
  EXPECT_EQ(chart.WorldToPixel(3, 13, 6), (TPoint{180, 20}));
  EXPECT_EQ(chart.WorldToPixel(3, 0, 0), (TPoint{50, 80}));
}

TEST_F(AxesTest, LayerNumbersOutsideTheLayersAreIgnored) {
  // Layer 0 and layer 17 fall outside 1..16, so the settings of layer 1 keep their defaults.
  chart.SetLayerRange(0, 5, 6, 5, 6);
  chart.ApplyLayerRange(17, 5, 6, 5, 6);
  EXPECT_EQ(chart.Scale1X().RangeLow(), 0);
  EXPECT_EQ(chart.Scale1Y().RangeLow(), 0);
}

TEST_F(AxesTest, AJoinedAxisFollowsItsControllingLayer) {
  // Layer 2's x axis is controlled by layer 1; its y axis stays free.
  chart.JointLayers().SetXControlledBy(2, 1);
  chart.SetLayerRange(2, 0, 1, 0, 1);  // layer 2 starts like layer 1
  chart.SetLayerRange(1, 10, 20, 30, 40);  // a pan or zoom of layer 1
  EXPECT_EQ(chart.Scale2X().RangeLow(), 10);
  EXPECT_EQ(chart.Scale2X().RangeHigh(), 20);
  EXPECT_EQ(chart.Scale2Y().RangeLow(), 0) << "only the x axis is joined";
  EXPECT_EQ(chart.Scale2Y().RangeHigh(), 1);

  // Ranges given to layer 2 still reach its free y axis, while its x axis keeps following layer 1.
  chart.SetLayerRange(2, 100, 200, 5, 6);
  EXPECT_EQ(chart.Scale2X().RangeLow(), 10) << "the joined axis ignores ranges given to it";
  EXPECT_EQ(chart.Scale2Y().RangeLow(), 5);
  EXPECT_EQ(chart.Scale2Y().RangeHigh(), 6);
}

TEST_F(AxesTest, JoiningCopiesTheRangeAtOnceAndReleasingKeepsIt) {
  chart.SetLayerRange(1, 3, 9, 0, 1);
  chart.SetLayerRange(2, 0, 1, -4, 4);
  // Joining copies layer 1's x range 3..9 immediately, without waiting for layer 1 to move.
  chart.JointLayers().SetXControlledBy(2, 1);
  EXPECT_EQ(chart.Scale2X().RangeLow(), 3);
  EXPECT_EQ(chart.Scale2X().RangeHigh(), 9);
  EXPECT_EQ(chart.Scale2Y().RangeLow(), -4);
  host.ClearRecords();
  // Naming a layer as its own controller releases the join.
  chart.JointLayers().SetXControlledBy(2, 2);
  EXPECT_EQ(FullPaints(host, chart), 0) << "a release does not repaint";
  EXPECT_EQ(chart.Scale2X().RangeLow(), 3);
  chart.SetLayerRange(1, 50, 60, 0, 1);
  EXPECT_EQ(chart.Scale2X().RangeLow(), 3) << "released layers move on their own";
}

TEST_F(AxesTest, ARangeWrittenIntoAJoinedAxisIsUndone) {
  chart.SetLayerRange(1, 3, 9, 0, 1);
  chart.JointLayers().SetXControlledBy(2, 1);
  // A write into the settings of the joined axis is turned back to the controlling layer's value.
  chart.Scale2X().SetRangeLow(-5);
  EXPECT_EQ(chart.Scale2X().RangeLow(), 3);
}

TEST_F(AxesTest, AnInvalidJoinRaisesThroughTheChart) {
  chart.JointLayers().SetXControlledBy(2, 1);
  try {
    // Layer 2 already follows layer 1, so it cannot control layer 5; the error comes out of the
    // join call itself.
    chart.JointLayers().SetXControlledBy(5, 2);
    FAIL() << "no error";
  } catch (const EZevoVexplotError& e) {
    EXPECT_STREQ(e.what(), "Destination layer 2 is already joined");
  }
}

TEST_F(AxesTest, SetLayerRangeRepaintsOnceAtTheEnd) {
  // Layers 2 and 3 both follow layer 1, so one range change moves three layers yet must paint
  // once.
  chart.JointLayers().SetXControlledBy(2, 1);
  chart.JointLayers().SetXControlledBy(3, 1);
  host.ClearRecords();
  chart.SetLayerRange(1, 1, 2, 3, 4);
  EXPECT_EQ(FullPaints(host, chart), 1);
}

// ---- Loading, copying, failures -------------------------------------------------------------------------

TEST_F(AxesTest, LogarithmicIsCheckedOnceLoadingIsComplete) {
  TShownChart loaded;
  loaded.BeginLoading();
  // During loading the switch is taken even though the range has not yet become positive;
  // EndLoading checks it against 1..100.
  loaded.Scale1Y().SetLogarithmic(true);  // accepted before the range arrives
  loaded.Scale1Y().SetRangeHigh(100);
  loaded.Scale1Y().SetRangeLow(1);
  loaded.EndLoading();
  EXPECT_TRUE(loaded.Scale1Y().Logarithmic());
  EXPECT_TRUE(loaded.YScale(1).Logarithmic());
  EXPECT_FALSE(loaded.Scale1Y().Loading());

  // After loading, the switch on an x range starting at 0 is refused without an error.
  loaded.Scale1X().SetLogarithmic(true);  // x runs from 0
  EXPECT_FALSE(loaded.Scale1X().Logarithmic());
}

TEST_F(AxesTest, ARefusedLogarithmicAxisStillRepaints) {
  // The fixture's axis is otherwise still loading; with loading off the switch is checked and
  // refused, yet one repaint follows.
  chart.Scale1X().SetLoading(false);
  host.ClearRecords();
  chart.Scale1X().SetLogarithmic(true);
  EXPECT_FALSE(chart.Scale1X().Logarithmic());
  EXPECT_EQ(FullPaints(host, chart), 1);
}

TEST_F(AxesTest, AMappingErrorLeavesTheChartAbleToPaint) {
  // Before loading ends nothing checks the switch, so the mapping meets a range from 0.
  try {
    // The axis is still loading, so the switch is taken and the range from 0 fails in the mapping.
    chart.Scale1X().SetLogarithmic(true);
    FAIL() << "no error";
  } catch (const EZevoVexplotError& e) {
    EXPECT_STREQ(e.what(), "layer 1 x axis: Logarithmic axis must not be negative.");
  }
  // The failed mapping must not leave painting suppressed; the repaint count below shows the chart
  // paints again.
  EXPECT_FALSE(chart.PaintSuppressed());
  chart.Scale1X().SetLogarithmic(false);
  host.ClearRecords();
  chart.Scale1X().SetRangeHigh(3);
  EXPECT_EQ(FullPaints(host, chart), 1);
}

TEST_F(AxesTest, ALogarithmicRangeErrorNamesItsAxis) {
  struct TCase {
    int Layer;
    bool Vertical;
    double Low, High;
    const char* Says;
  };
  const TCase cases[] = {
      {1, false, 0, 100, "layer 1 x axis: Logarithmic axis must not be negative."},
      {3, true, -5, 10, "layer 3 y axis: Logarithmic axis must not be negative."},
      {16, false, 10, -1, "layer 16 x axis: Logarithmic axis must not be negative."},
      {16, true, 0, 0.5, "layer 16 y axis: Logarithmic axis must not be negative."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Says);
    TShownChart fresh;
    TScaleProps& axis = c.Vertical ? static_cast<TScaleProps&>(fresh.LayerYSettings(c.Layer))
                                   : static_cast<TScaleProps&>(fresh.LayerXSettings(c.Layer));
    // The bad range is put in place first, so the unchecked switch makes the mapping fail on that
    // range.
    axis.StoreRange(c.Low, c.High);
    try {
      axis.SetLogarithmic(true);  // before loading ends nothing checks the switch
      FAIL() << "no error";
    } catch (const EZevoVexplotError& e) {
      EXPECT_STREQ(e.what(), c.Says);
    }
  }
}

// A standard layout puts off re-applying the axes and mapping the layers until all of it is set; the
// mapping's refusal still comes from the layout's call, and the chart still paints afterwards.
TEST_F(AxesTest, ALayoutOverABadLogarithmicAxisRaisesFromItsOwnCall) {
  // A free-standing settings object outside any chart, made to carry a logarithmic switch over the
  // range 0..100.
  TScalePropsVert bad;
  bad.SetLoading(true);  // a loading settings object takes the switch unchecked
  bad.StoreRange(0, 100);
  bad.SetLogarithmic(true);
  // Copying the bad settings into layer 2's y axis fails at once through the mapping.
  EXPECT_THROW(chart.SetScale2Y(bad), EZevoVexplotError);
  try {
    // The layout re-applies every axis and maps the layers only after setting all of it, so the
    // failure surfaces from this call.
    chart.SetStandardLayout(TvxLayout::vxl_X1Bottom_Y2Left);
    FAIL() << "no error";
  } catch (const EZevoVexplotError& e) {
    EXPECT_STREQ(e.what(), "layer 2 y axis: Logarithmic axis must not be negative.");
  }
  EXPECT_FALSE(chart.PaintSuppressed());
  // The layout's margins are kept although its mapping step failed.
  EXPECT_EQ(chart.MarginLeft(), StandardLayoutOf(TvxLayout::vxl_X1Bottom_Y2Left).MarginLeft);
  chart.Scale2Y().SetLogarithmic(false);
  host.ClearRecords();
  chart.Scale2Y().SetRangeHigh(3);
  EXPECT_EQ(FullPaints(host, chart), 1);
  EXPECT_EQ(chart.YScale(2).RangeHigh(), 3);
}

TEST_F(AxesTest, CopyingAnotherChartsAxisKeepsReportingToThisChart) {
  TShownChart other;
  other.Scale1X().SetCaption("from the other chart");
  other.Scale1X().SetRangeHigh(70);
  other.Scale1X().SetMouseAction(TMouseActMode::maPan);
  // The settings are copied into this chart's axis; mouse action is expected to read maNone
  // afterwards, not the other chart's maPan.
  chart.SetScale1X(other.Scale1X());
  EXPECT_EQ(chart.Scale1X().Caption(), "from the other chart");
  EXPECT_EQ(chart.Scale1X().RangeHigh(), 70);
  EXPECT_EQ(chart.XScale(1).RangeHigh(), 70) << "the scale has the copy at once";
  EXPECT_EQ(chart.Scale1X().MouseAction(), TMouseActMode::maNone);
  host.ClearRecords();
  chart.Scale1X().SetRangeHigh(20);
  EXPECT_EQ(chart.XScale(1).RangeHigh(), 20);
  // The copied axis reports to this chart, and the source chart's range stays 70.
  EXPECT_EQ(FullPaints(host, chart), 1) << "this chart, not the other one, hears of the change";
  EXPECT_EQ(other.Scale1X().RangeHigh(), 70);
}

}  // namespace
}  // namespace zevo
