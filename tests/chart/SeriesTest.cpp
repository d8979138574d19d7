/*
 * Tests chart data series in two ways. Pixel tests draw a series on one chart, build the same
 * picture from classic items (move-tos, line-tos and marks) on a second chart, and require the two
 * bitmaps to be pixel-equal. Data tests drive a standalone TSeries through sequence x values,
 * windows, the ascending-x flag, extents, style clamping and rejected input. SeriesPixelTest gives
 * both charts identical geometry and layer ranges in SetUp; each test fills `series`, mirrors it
 * on `classic`, and calls ExpectSamePixels last. Handle tests check that a TSeriesHandle reports
 * failure once its series or its chart is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "ChartProbe.h"
#include "zevo/chart/CustomVexplot.h"
#include "zevo/support/Errors.h"

namespace zevo {
namespace {

using Values = std::vector<double>;
// Used as a hole in the data; the classic reference skips any point whose x or y is not finite.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Copies the series' X values when x is true and its Y values otherwise, so EXPECT_EQ can compare
// them with a Values literal and print both on failure.
std::vector<double> Span(const TSeries& s, bool x) {
  const auto v = x ? s.X() : s.Y();
  return {v.begin(), v.end()};
}

// Two small charts: one shows a series, the other the classic items the series stands for.
class SeriesPixelTest : public ::testing::Test {
 protected:
  // Layer 2 gets an x range of -5..40, narrower than the random points' -20..100, so many points
  // fall outside it. Its y range runs from a low of 30 to a high of -10.
  void SetUp() override {
    for (TCustomVexplot* chart : {&series, &classic}) {
      chart->SetAutoRedraw(false);
      SetSmallChartGeometry(*chart);
      chart->LayerXSettings(2).SetRangeLow(-5);
      chart->LayerXSettings(2).SetRangeHigh(40);
      chart->LayerYSettings(2).SetRangeLow(30);
      chart->LayerYSettings(2).SetRangeHigh(-10);  // reversed
    }
  }
  // The classic appends a series of this style and these points stands for.
  void AppendClassic(const TSeriesStyle& style, const Values& x, const Values& y) {
    // The pen attributes are set before any MoveTo or LineTo, so the following classic items take
    // this style's look.
    classic.SetDataColor(style.Color);
    classic.SetFillColor(style.FillColor);
    classic.SetPenStyle(style.PenStyle);
    classic.SetLineWidth(style.LineWidth);
    classic.SetCurrentLayer(style.Layer);
    // Every kind except scatter draws the connecting line, and every kind except line places
    // marks, so skLineAndMarks draws its whole line first and then all its marks.
    if (style.Kind != TSeriesKind::skScatter) {
      // Starting true makes the first finite point a MoveTo. Each non-finite point sets it again,
      // so the path breaks at the gap. Example: (1,2), (NaN,3), (4,5) gives MoveTo(1,2) and then
      // MoveTo(4,5), with no segment between them.
      bool broken = true;
      for (std::size_t i = 0; i < x.size(); ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) {
          broken = true;
          continue;
        }
        broken ? classic.MoveTo(x[i], y[i]) : classic.LineTo(x[i], y[i]);
        broken = false;
      }
    }
    // Marks go only on finite points, the same points the line uses.
    if (style.Kind != TSeriesKind::skLine)
      for (std::size_t i = 0; i < x.size(); ++i)
        if (std::isfinite(x[i]) && std::isfinite(y[i])) classic.PlaceMark(x[i], y[i], style.Mark);
  }
  // Saving to /dev/null renders each chart's bitmap without keeping a file. ASSERT_EQ stops a
  // failing round at once instead of letting later rounds add more failures.
  void ExpectSamePixels() {
    series.SavePngFile("/dev/null");
    classic.SavePngFile("/dev/null");
    ASSERT_EQ(series.ChartBitmap().Pixels(), classic.ChartBitmap().Pixels());
  }

  // The chart under test; `classic` is its hand-built reference.
  TShownChart series;
  TShownChart classic;
};

// Random points around and beyond the visible ranges, some of them not numbers.
struct RandomPoints {
  Values x, y;
  // The same seed always yields the same points, so a failure can be reproduced from the seed in
  // the trace. Each coordinate has a 1 in 10 chance of being a hole: NaN for x, +infinity for y.
  // Otherwise x lies in -20..100 and y in about -6.7..33.3.
  RandomPoints(unsigned seed, int count) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> value(-20, 100);
    std::uniform_int_distribution<int> hole(0, 9);
    for (int i = 0; i < count; ++i) {
      x.push_back(hole(rng) == 0 ? NaN : value(rng));
      y.push_back(hole(rng) == 0 ? std::numeric_limits<double>::infinity() : value(rng) / 3);
    }
  }
};

TEST_F(SeriesPixelTest, DrawsTheSamePixelsAsTheClassicItemsItStandsFor) {
  const TSeriesStyle styles[] = {
      {},
      {TSeriesKind::skLine, clRed, clYellow, TPenStyle::psDash, 1, 2, 1},
      {TSeriesKind::skLine, clBlue, clSilver, TPenStyle::psSolid, 3, 2, 2},
      {TSeriesKind::skScatter, clGreen, clSilver, TPenStyle::psSolid, 1, 7, 1},
      {TSeriesKind::skLineAndMarks, clPurple, clSilver, TPenStyle::psSolid, 2, 12, 2},
  };
  // The seed keeps growing across styles, so the 20 rounds (5 styles times 4) all use different
  // points.
  unsigned seed = 1;
  for (const TSeriesStyle& style : styles) {
    for (int round = 0; round < 4; ++round, ++seed) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " kind " << static_cast<int>(style.Kind));
      const RandomPoints points(seed, 40);
      // Both charts are emptied so that each round compares only its own items.
      series.RemoveAllSeries();
      classic.ClearItems();
      // A data item under the series: the series is drawn after it.
      for (TCustomVexplot* chart : {&series, &classic}) {
        chart->SetCurrentLayer(1);
        chart->SetDataColor(clOlive);
        chart->SetFillColor(clSilver);
        chart->SetPenStyle(TPenStyle::psSolid);
        chart->SetLineWidth(1);
        chart->Rectangle(10, 5, 50, 15);
      }
      series.AddSeries(points.x, points.y, style);
      AppendClassic(style, points.x, points.y);
      ExpectSamePixels();
    }
  }
}

// Lines whose x never decreases are drawn only around the visible range; the classic chart draws every
// item and is the reference.  An annotation line-to after the series shows where the pen was left.
TEST_F(SeriesPixelTest, ALineCutToTheVisibleRangeDrawsWhatTheWholeLineDraws) {
  // A fixed seed makes all 60 rounds repeat exactly.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> step(0, 3);
  std::uniform_real_distribution<double> value(-15, 45);
  std::uniform_int_distribution<int> width(1, 6);
  std::uniform_int_distribution<int> layer(1, 3);
  std::uniform_int_distribution<int> hole(0, 15);
  for (TCustomVexplot* chart : {&series, &classic}) {
    // Layer 3 gets a logarithmic x axis and layer 2 a reversed one. layer(rng) picks 1..3, so cut
    // lines are tried on a plain, a logarithmic and a reversed x axis.
    chart->LayerXSettings(3).SetRangeLow(1);
    chart->LayerXSettings(3).SetRangeHigh(100);
    chart->LayerXSettings(3).SetLogarithmic(true);
    chart->LayerXSettings(2).SetRangeLow(60);  // reversed x
    chart->LayerXSettings(2).SetRangeHigh(10);
  }
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    Values x, y;
    // Every third round starts at -300, far left of any visible range, so long runs of points lie
    // before the view. The other rounds start between -30 and 0.
    double at = round % 3 == 0 ? -300 : -30 + step(rng) * 10;
    const int count = 20 + round * 5;
    for (int i = 0; i < count; ++i) {
      // Steps are never negative, so x never decreases, as the ASSERT below requires. Equal x from
      // a zero step still counts as ascending. Every fourth round takes steps of up to 60, so
      // neighbouring points can lie on both sides of the whole range.
      at += round % 4 == 0 ? step(rng) * 20 : step(rng);
      x.push_back(at);
      y.push_back(hole(rng) == 0 ? NaN : value(rng));
    }
    // Braced initialisers run left to right, so width is drawn before layer and each round stays
    // reproducible.
    const TSeriesStyle style{TSeriesKind::skLine, clRed, clSilver, TPenStyle::psSolid, width(rng), 2, layer(rng)};
    series.RemoveAllSeries();
    classic.ClearItems();
    series.ClearAnnotations();
    classic.ClearAnnotations();
    TSeriesHandle h = series.AddSeries(x, y, style);
    ASSERT_TRUE(h.Get()->XAscending());
    AppendClassic(style, x, y);
    // The annotation's LineTo starts from wherever the pen was left. Its pixels can match only if
    // the cut series leaves the pen where the full classic path did.
    for (TCustomVexplot* chart : {&series, &classic}) {
      chart->SetAnnotationMode(true);
      chart->SetDataColor(clBlue);
      chart->SetLineWidth(1);
      chart->LineTo(5, 5, 1);
      chart->SetAnnotationMode(false);
    }
    ExpectSamePixels();
  }
}

// Steps and stems draw the vertices written out here by hand, as classic move-tos (M) and line-tos.
TEST_F(SeriesPixelTest, StepsAndStemsDrawTheCornersTheirShapeNames) {
  struct TVertex {
    bool Move;
    double X, Y;
  };
  // Short names keep the vertex tables readable: M starts a new path, L continues it.
  constexpr bool M = true, L = false;
  struct Case {
    const char* name;
    TSeriesStyle style;
    Values x, y;
    std::vector<TVertex> vertices;
  };
  // Worked trace for step left, (0,0) to (20,10): hold y=0 across to x=20, then rise to 10. Step
  // right rises first at x=0. Step centre switches at the midpoint, x=10. In the centre case the
  // NaN at x=25 breaks the path, which restarts at (30,5) and switches at 35. Each stem runs from
  // the baseline to the point's y. The stem at (40,5) has zero length because y equals the
  // baseline of 5.
  const Case cases[] = {
      {"step left: the left point's value",
       {.Shape = TLineShape::lsStepLeft},
       {0, 20, 30, 60},
       {0, 10, 10, 25},
       {{M, 0, 0}, {L, 20, 0}, {L, 20, 10}, {L, 30, 10}, {L, 60, 10}, {L, 60, 25}}},
      {"step right: the right point's value",
       {.Shape = TLineShape::lsStepRight},
       {0, 20, 30, 60},
       {0, 10, 10, 25},
       {{M, 0, 0}, {L, 0, 10}, {L, 20, 10}, {L, 30, 10}, {L, 30, 25}, {L, 60, 25}}},
      {"step centre, over a gap, wide and on a reversed layer",
       {.Color = clBlue, .LineWidth = 3, .Layer = 2, .Shape = TLineShape::lsStepCenter},
       {0, 20, 25, 30, 40},
       {0, 10, NaN, 5, 20},
       {{M, 0, 0}, {L, 10, 0}, {L, 10, 10}, {L, 20, 10}, {M, 30, 5}, {L, 35, 5}, {L, 35, 20}, {L, 40, 20}}},
      {"dashed steps keep one path, so the dashes run on around the corners",
       {.Color = clRed, .PenStyle = TPenStyle::psDash, .Shape = TLineShape::lsStepLeft},
       {0, 35, 70},
       {2, 28, 4},
       {{M, 0, 2}, {L, 35, 2}, {L, 35, 28}, {L, 70, 28}, {L, 70, 4}}},
      {"stems from the baseline, a point without a value left out",
       {.Color = clGreen, .Shape = TLineShape::lsStems, .Baseline = 5},
       {10, 20, 30, 40},
       {25, -3, NaN, 5},
       {{M, 10, 5}, {L, 10, 25}, {M, 20, 5}, {L, 20, -3}, {M, 40, 5}, {L, 40, 5}}},
      {"stems with marks",
       {.Kind = TSeriesKind::skLineAndMarks, .Mark = 7, .Shape = TLineShape::lsStems},
       {10, 50},
       {20, 8},
       {{M, 10, 0}, {L, 10, 20}, {M, 50, 0}, {L, 50, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    series.RemoveAllSeries();
    classic.ClearItems();
    series.AddSeries(c.x, c.y, c.style);
    // Forcing skLine and passing no points means AppendClassic only sets the pen and layer. The
    // path itself then comes from the hand-written vertices.
    TSeriesStyle plain = c.style;
    plain.Kind = TSeriesKind::skLine;
    AppendClassic(plain, {}, {});  // the pen only
    for (const TVertex& v : c.vertices) v.Move ? classic.MoveTo(v.X, v.Y) : classic.LineTo(v.X, v.Y);
    // The marks case has no NaN, so a mark goes at every point.
    if (c.style.Kind == TSeriesKind::skLineAndMarks) {
      for (std::size_t i = 0; i < c.x.size(); ++i) classic.PlaceMark(c.x[i], c.y[i], c.style.Mark);
    }
    ExpectSamePixels();
  }
}

// The cut around the visible range holds for every shape: a zoomed step line draws what all of it does.
TEST_F(SeriesPixelTest, ZoomedStepsAndStemsDrawWhatTheWholeLineDraws) {
  // 400 points with x from -50 to 149.5 in steps of 0.5, and a hole wherever i % 7 == 3, so every
  // shape meets gaps inside and outside the view.
  Values x, y;
  for (int i = 0; i < 400; ++i) {
    x.push_back(i * 0.5 - 50);
    y.push_back(i % 7 == 3 ? NaN : 10 + 8 * std::sin(i * 0.37));
  }
  for (const TLineShape shape :
       {TLineShape::lsStepLeft, TLineShape::lsStepRight, TLineShape::lsStepCenter, TLineShape::lsStems}) {
    SCOPED_TRACE(static_cast<int>(shape));
    series.RemoveAllSeries();
    ASSERT_TRUE(series.AddSeries(x, y, {.Color = clRed, .LineWidth = 2, .Shape = shape, .Baseline = 4})
                    .Get()
                    ->XAscending());
    // The reference is the same series with one more point that has no value and makes its x
    // descend, so that it is drawn whole.
    classic.RemoveAllSeries();
    classic.ClearItems();
    // The extra point at x=-1e9 makes x descend, so XAscending is false and the reference is drawn
    // whole. Its NaN y means it adds no vertex of its own.
    Values xr = x, yr = y;
    xr.push_back(-1e9);
    yr.push_back(NaN);
    classic.AddSeries(xr, yr, {.Color = clRed, .LineWidth = 2, .Shape = shape, .Baseline = 4});
    ExpectSamePixels();
  }
}

TEST(SeriesData, StemsReachTheirBaselineInTheExtent) {
  // With these values, stems stretch the y extent down to the baseline: low -2, below the lowest
  // point 5, and high 7. With the second argument true the baseline is left out, and a step shape
  // or the scatter kind leaves the extent at the points' own 5.
  TSeries s({.Shape = TLineShape::lsStems, .Baseline = -2});
  s.SetData(Values{1, 3}, Values{5, 7});
  const TDataExtent stems = s.Extent(false, false);
  EXPECT_EQ(stems.Y.Low, -2);
  EXPECT_EQ(stems.Y.High, 7);
  // Not on a logarithmic axis, where it has no place; steps keep the points' extent.
  EXPECT_EQ(s.Extent(false, true).Y.Low, 5);
  s.SetStyle({.Shape = TLineShape::lsStepLeft, .Baseline = -2});
  EXPECT_EQ(s.Extent(false, false).Y.Low, 5);
  s.SetStyle({.Kind = TSeriesKind::skScatter, .Shape = TLineShape::lsStems, .Baseline = -2});
  EXPECT_EQ(s.Extent(false, false).Y.Low, 5);
}

// Both lines are horizontal at y=10. The later blue line of width 1 covers the centre pixel, while
// the red line of width 3 still shows one row above. Hiding layer 1, the layer both series are on,
// leaves the chart's white background there.
TEST_F(SeriesPixelTest, SeriesAreDrawnInTheOrderAddedAndOnlyOnVisibleLayers) {
  const Values x{0, 80}, y{10, 10};
  series.AddSeries(x, y, {.Color = clRed, .LineWidth = 3});
  series.AddSeries(x, y, {.Color = clBlue, .LineWidth = 1});
  series.SavePngFile("/dev/null");
  EXPECT_EQ(series.ChartBitmap().PixelColor(40, 20), clBlue);
  EXPECT_EQ(series.ChartBitmap().PixelColor(40, 19), clRed);
  series.SetLayerVisible(1, false);
  series.SavePngFile("/dev/null");
  EXPECT_EQ(series.ChartBitmap().PixelColor(40, 20), clWhite);
}

// `classic` stays empty, so an empty series plus an added-then-removed one must render like a
// blank chart.
TEST_F(SeriesPixelTest, AnEmptyOrRemovedSeriesDrawsNothing) {
  classic.SavePngFile("/dev/null");
  series.AddSeries(Values{}, Values{});
  TSeriesHandle gone = series.AddSeries(Values{1, 50}, Values{1, 15});
  EXPECT_TRUE(gone.Remove());
  ExpectSamePixels();
}

TEST(SeriesData, YOnlyPointsFollowTheirSequenceAcrossAppends) {
  TSeries s;
  // Y-only data takes x from a start of 10 and a step of 0.5, and a y-only append continues the
  // sequence: 10, 10.5, 11, then 11.5.
  s.SetData(Values{5, 6, 7}, 10, 0.5);
  s.Append(Values{8});
  EXPECT_EQ(Span(s, true), (Values{10, 10.5, 11, 11.5}));
  EXPECT_EQ(Span(s, false), (Values{5, 6, 7, 8}));
  // After a point given with its x, the sequence continues from there.
  s.Append(20, 9);
  s.Append(Values{10, 11});
  EXPECT_EQ(Span(s, true), (Values{10, 10.5, 11, 11.5, 20, 20.5, 21}));
}

TEST(SeriesData, KnowsWhetherItsXNeverDecreases) {
  // An empty series counts as ascending, and equal neighbours such as 2, 2 do too.
  TSeries s;
  EXPECT_TRUE(s.XAscending());
  s.SetData(Values{1, 2, 2}, Values{0, 0, 0});
  EXPECT_TRUE(s.XAscending());
  s.Append(Values{4});  // y-only: continues at 3
  s.Append(Values{5});
  EXPECT_TRUE(s.XAscending());
  s.Append(1.5, 0);
  EXPECT_FALSE(s.XAscending());
  // A NaN x makes the series not ascending, and so does a negative step such as -1 giving x of 3,
  // 2, 1. Clear resets the flag to true.
  s.SetData(Values{1, NaN}, Values{0, 0});
  EXPECT_FALSE(s.XAscending());
  s.SetData(Values{3, 2, 1}, 0, -1);
  EXPECT_FALSE(s.XAscending());
  s.Clear();
  EXPECT_TRUE(s.XAscending());
}

TEST(SeriesData, LongSequencesKeepExactSteps) {
  TSeries s;
  s.SetData(Values{}, 0, 0.1);
  for (int i = 0; i < 100000; ++i) s.Append(Values{0.0});
  // Exact equality requires each x to be computed from its index, since adding 0.1 repeatedly
  // would in general not reach 99999 * 0.1.
  EXPECT_EQ(s.X().back(), 99999 * 0.1);
}

// Each case appends x = y = i, so the expected list is the same for X and Y.
TEST(SeriesData, AWindowKeepsTheNewestPoints) {
  struct Case {
    std::ptrdiff_t window;
    int appended;  // one point at a time, x = y = 0, 1, ...
    Values expected;
  };
  const Case cases[] = {
      {0, 4, {0, 1, 2, 3}},      // no window
      {3, 2, {0, 1}},            // not yet full
      {3, 3, {0, 1, 2}},         // exactly full
      {3, 10, {7, 8, 9}},        // oldest dropped, storage compacted on the way
      {1, 1000, {999}},
      {-5, 3, {0, 1, 2}},        // negative: no window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "window " << c.window << " appended " << c.appended);
    TSeries s;
    s.SetWindow(c.window);
    for (int i = 0; i < c.appended; ++i) s.Append(i, i);
    EXPECT_EQ(Span(s, true), c.expected);
    EXPECT_EQ(Span(s, false), c.expected);
  }
}

TEST(SeriesData, ABulkAppendAndANarrowerWindowDropAtOnce) {
  TSeries s;
  s.SetData(Values{1, 2, 3, 4, 5}, Values{1, 2, 3, 4, 5});
  // Narrowing the window trims existing points at once: 5 points become 4, 5. A bulk append of 3
  // then keeps only its last 2. Window 0 removes the limit, so the next append grows the series to
  // 3 points.
  s.SetWindow(2);
  EXPECT_EQ(Span(s, true), (Values{4, 5}));
  s.Append(Values{6, 7, 8}, Values{6, 7, 8});
  EXPECT_EQ(Span(s, false), (Values{7, 8}));
  s.SetWindow(0);
  s.Append(9, 9);
  EXPECT_EQ(Span(s, false), (Values{7, 8, 9}));
}

TEST(SeriesData, MismatchedLengthsRaiseAndChangeNothing) {
  TSeries s;
  s.SetData(Values{1, 2}, Values{3, 4});
  // Both failing calls throw before changing anything, so the earlier 1,2 / 3,4 data must still be
  // there.
  EXPECT_THROW(s.SetData(Values{1, 2, 3}, Values{1}), EZevoVexplotError);
  EXPECT_THROW(s.Append(Values{1}, Values{}), EZevoVexplotError);
  EXPECT_EQ(Span(s, true), (Values{1, 2}));
  EXPECT_EQ(Span(s, false), (Values{3, 4}));
  TShownChart chart;
  // AddSeries must not leave a half-made series behind when it throws.
  EXPECT_THROW(chart.AddSeries(Values{1, 2}, Values{1}), EZevoVexplotError);
  EXPECT_EQ(chart.Series().Count(), 0);
}

TEST(SeriesData, ItsOwnValuesCanBeHandedBack) {
  TSeries s;
  s.SetData(Values{1, 2, 3}, Values{4, 5, 6});
  // The arguments come from the series itself and the calls change it. The expected results show
  // each call reads them as they were before the call: Append adds the swapped columns, and
  // SetData replaces with them.
  s.Append(s.Y(), s.X());
  EXPECT_EQ(Span(s, true), (Values{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Span(s, false), (Values{4, 5, 6, 1, 2, 3}));
  s.SetData(s.Y(), s.X());
  EXPECT_EQ(Span(s, true), (Values{4, 5, 6, 1, 2, 3}));
  s.SetData(s.X(), 0, 1);
  EXPECT_EQ(Span(s, false), (Values{4, 5, 6, 1, 2, 3}));
}

TEST(SeriesData, StylesAreClampedLikeTheChartsAttributes) {
  // LineWidth is clamped to 0..255 and Layer to 1..16.
  TSeries s({.LineWidth = 300, .Layer = 0});
  EXPECT_EQ(s.Style().LineWidth, 255);
  EXPECT_EQ(s.Style().Layer, 1);
  s.SetStyle({.LineWidth = -2, .Layer = 40});
  EXPECT_EQ(s.Style().LineWidth, 0);
  EXPECT_EQ(s.Style().Layer, 16);
  // An out-of-range shape falls back to lsStraight and a non-finite baseline to 0.
  s.SetStyle({.Shape = static_cast<TLineShape>(200), .Baseline = std::numeric_limits<double>::infinity()});
  EXPECT_EQ(s.Style().Shape, TLineShape::lsStraight);
  EXPECT_EQ(s.Style().Baseline, 0);
}

TEST(SeriesHandle, ActsOnItsSeriesUntilItIsRemoved) {
  TShownChart chart;
  // Handle a is built from y-only values with x starting at 0 in steps of 1. Every call through a
  // handle returns true while its series exists and false afterwards.
  TSeriesHandle a = chart.AddSeries(Values{1, 2}, 0, 1);
  TSeriesHandle b = chart.AddSeries(Values{0}, Values{7});
  ASSERT_TRUE(a.Valid());
  EXPECT_TRUE(a.Append(Values{3}));
  EXPECT_TRUE(a.SetName("a"));
  EXPECT_EQ(a.Get()->Count(), 3u);
  EXPECT_EQ(chart.Series()[0].Name(), "a");
  EXPECT_TRUE(a.Remove());
  EXPECT_FALSE(a.Valid());
  EXPECT_EQ(a.Get(), nullptr);
  EXPECT_FALSE(a.Append(1, 1));
  EXPECT_FALSE(a.SetWindow(3));
  EXPECT_FALSE(a.Remove());
  // Removing a leaves b's series as the only one, now at index 0 with its y of 7.
  ASSERT_EQ(chart.Series().Count(), 1);
  EXPECT_EQ(chart.Series()[0].Y()[0], 7);
  EXPECT_TRUE(b.SetData(Values{1}, Values{2}));
  // RemoveAllSeries invalidates every handle into the chart, not just removed ones.
  chart.RemoveAllSeries();
  EXPECT_FALSE(b.Valid());
  EXPECT_FALSE(TSeriesHandle().Valid());
  EXPECT_FALSE(TSeriesHandle().Clear());
}

TEST(SeriesHandle, OutlivesItsChartSafely) {
  TSeriesHandle handle;
  {
    // The chart is destroyed at the end of this block while the handle lives on, so every later
    // call must fail.
    auto chart = std::make_unique<TShownChart>();
    handle = chart->AddSeries(Values{1, 2, 3}, 0, 1);
    EXPECT_TRUE(handle.Valid());
  }
  EXPECT_FALSE(handle.Valid());
  EXPECT_FALSE(handle.Append(1, 2));
  EXPECT_FALSE(handle.Remove());
}

}  // namespace
}  // namespace zevo
