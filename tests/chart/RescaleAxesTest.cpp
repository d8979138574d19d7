/*
 * Tests how RescaleAxes fits a layer's x and y ranges to the data drawn on it. Each case fills a
 * fresh chart, calls RescaleAxes on layer 1 and compares the four range ends within 1e-9. The
 * cases cover margins, series, items and values that are not finite, as well as logarithmic,
 * reversed and joined axes. A call with no usable data, or on a layer out of range, must return
 * false and leave the ranges as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "ChartProbe.h"
#include "zevo/chart/CustomVexplot.h"

namespace zevo {
namespace {

using Values = std::vector<double>;

// The four range ends of one layer, in the order that Of fills them and ExpectRanges checks them.
struct Ranges {
  double xLow, xHigh, yLow, yHigh;
};

Ranges Of(const TCustomVexplot& chart, int layer) {
  return {chart.LayerXSettings(layer).RangeLow(), chart.LayerXSettings(layer).RangeHigh(),
          chart.LayerYSettings(layer).RangeLow(), chart.LayerYSettings(layer).RangeHigh()};
}

void ExpectRanges(const Ranges& got, const Ranges& want) {
  EXPECT_NEAR(got.xLow, want.xLow, 1e-9);
  EXPECT_NEAR(got.xHigh, want.xHigh, 1e-9);
  EXPECT_NEAR(got.yLow, want.yLow, 1e-9);
  EXPECT_NEAR(got.yHigh, want.yHigh, 1e-9);
}

// Every case draws on layer 1 unless it switches layers, and is fitted with the margin given.
TEST(RescaleAxes, FitsTheDataOfTheLayer) {
  struct Case {
    const char* what;
    std::function<void(TCustomVexplot&)> fill;
    double margin;
    Ranges expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Margin worked through: marks at 0..10 span 10, so 0.1 adds 1 on each side to give -1..11; y
  // spans 20 and gets -2..22.
  const Case cases[] = {
      {"marks", [](TCustomVexplot& c) { c.PlaceMark(2.0, 5.0, 1); c.PlaceMark(-4.0, 9.0, 1); }, 0, {-4, 2, 5, 9}},
      {"a margin widens each side", [](TCustomVexplot& c) { c.PlaceMark(0.0, 0.0, 1); c.PlaceMark(10.0, 20.0, 1); }, 0.1,
       {-1, 11, -2, 22}},
      {"a series", [](TCustomVexplot& c) { c.AddSeries(Values{1, 2, 3}, Values{-1, 4, 2}); }, 0, {1, 3, -1, 4}},
      {"values that are not finite are left out",
       [nan](TCustomVexplot& c) { c.AddSeries(Values{1, nan, 3}, Values{-1, 100, 2}); }, 0, {1, 3, -1, 2}},
      {"items and series together",
       [](TCustomVexplot& c) {
         // The line gives 0..5 on both axes and the series point (7, -2) widens that to x 0..7, y
         // -2..5.
         c.Line(0, 0, 5, 5);
         c.AddSeries(Values{7}, Values{-2});
       },
       0, {0, 7, -2, 5}},
      {"ellipses count with their radii", [](TCustomVexplot& c) { c.Ellipse(10, 10, 2, -3); }, 0, {8, 12, 7, 13}},
      {"error bars count with their extents",
       [](TCustomVexplot& c) { c.ErrorBar(1, 10, 2, 4, false, 1); c.ErrorBar(3, 10, 0, 0, false, 1); }, 0, {1, 3, 8, 14}},
      {"pixel values count for nothing",
       [](TCustomVexplot& c) {
         // Only (5, 6) from the last line is counted, so x reaches 5 and y reaches 6; the line
         // before it adds nothing.
         c.PlaceMark(1.0, 1.0, 1);
         c.PlaceMark(3.0, 4.0, 1);
         c.Line(-100, -100, 100, 100, 1);
         c.Line(5, 6, -100, -100, 2);
       },
       0, {1, 5, 1, 6}},
      {"other layers are left out",
       [](TCustomVexplot& c) {
         c.PlaceMark(1.0, 1.0, 1);
         c.PlaceMark(2.0, 3.0, 1);
         // The later mark goes to layer 2 and the series to layer 3, so neither moves layer 1.
         c.SetCurrentLayer(2);
         c.PlaceMark(100.0, 100.0, 1);
         c.AddSeries(Values{-50}, Values{-50}, {.Layer = 3});
       },
       0, {1, 2, 1, 3}},
      {"a single value gets room around it", [](TCustomVexplot& c) { c.PlaceMark(50.0, 0.0, 1); }, 0, {45, 55, -1, 1}},
      {"a vertical line fits x alone",
       [](TCustomVexplot& c) {
         c.VertLine(30);
         c.VertLine(40);
       },
       0, {30, 40, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TShownChart chart;
    c.fill(chart);
    EXPECT_TRUE(chart.RescaleAxes(1, c.margin));
    ExpectRanges(Of(chart, 1), c.expected);
  }
}

TEST(RescaleAxes, LogarithmicAxesFitThePositiveValuesInDecades) {
  TShownChart chart;
  chart.LayerXSettings(1).SetRangeLow(1);
  chart.LayerXSettings(1).SetRangeHigh(10);
  chart.LayerXSettings(1).SetLogarithmic(true);
  chart.AddSeries(Values{-5, 0, 10, 1000}, Values{-3, 2, 4, 8});
  // Half a margin on a two-decade span is one decade on each side. The y values left are 4 and 8,
  // so 0.5 adds 2 on each side to give 2..10.
  EXPECT_TRUE(chart.RescaleAxes(1, 0.5));
  // x: 10..1000 is two decades, a margin of half of them on each side; the points at x <= 0 are left
  // out with their y values, which are not drawn either.
  ExpectRanges(Of(chart, 1), {1, 10000, 2, 10});
}

TEST(RescaleAxes, AReversedAxisStaysReversed) {
  TShownChart chart;
  // Sets layer 1's x range from 10 down to 0, so the axis starts out reversed.
  chart.SetLayerRange(1, 10, 0, 0, 1);
  chart.AddSeries(Values{2, 4}, Values{3, 5});
  chart.RescaleAxes(1);
  ExpectRanges(Of(chart, 1), {4, 2, 3, 5});
}

TEST(RescaleAxes, WithoutDataOrOnABadLayerNothingChanges) {
  TShownChart chart;
  chart.SetLayerRange(1, 3, 7, 2, 9);
  chart.SetCurrentLayer(2);
  chart.PlaceMark(100.0, 100.0, 1);
  // The only mark is on layer 2, so layer 1 has no data to fit.
  EXPECT_FALSE(chart.RescaleAxes(1));
  // Layer numbers 0 and 17 are outside the chart's layers.
  EXPECT_FALSE(chart.RescaleAxes(0));
  EXPECT_FALSE(chart.RescaleAxes(17));
  ExpectRanges(Of(chart, 1), {3, 7, 2, 9});
  // On a logarithmic axis, a point at or below 0 is no data, on either axis.
  chart.SetCurrentLayer(1);
  chart.LayerYSettings(1).SetLogarithmic(true);
  chart.PlaceMark(5.0, -1.0, 1);
  // The mark's y of -1 cannot go on the logarithmic y axis, so nothing is fitted.
  EXPECT_FALSE(chart.RescaleAxes(1));
  ExpectRanges(Of(chart, 1), {3, 7, 2, 9});
  // A single value gets a tenth of itself on a linear axis and a decade on a logarithmic one.
  chart.PlaceMark(6.0, 3.0, 1);
  EXPECT_TRUE(chart.RescaleAxes(1));
  // x = 6 gets ±0.6 on the linear axis; y = 3 gets a decade each way, from 0.3 to 30.
  ExpectRanges(Of(chart, 1), {5.4, 6.6, 0.3, 30});
}

TEST(RescaleAxes, FollowsTheJoinedLayers) {
  TShownChart chart;
  // Layer 2's x axis follows layer 1's, so fitting layer 1 also sets layer 2's x range.
  chart.JointLayers().SetXControlledBy(2, 1);
  chart.AddSeries(Values{-8, 8}, Values{0, 1});
  chart.RescaleAxes(1);
  EXPECT_EQ(chart.LayerXSettings(2).RangeLow(), -8);
  EXPECT_EQ(chart.LayerXSettings(2).RangeHigh(), 8);
}

}  // namespace
}  // namespace zevo
