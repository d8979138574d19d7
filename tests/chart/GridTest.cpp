#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ChartProbe.h"
#include "PixelArt.h"
#include "zevo/chart/GridPainter.h"
#include "zevo/chart/LayerMapping.h"
#include "zevo/graphics/Bitmap.h"

namespace zevo {
namespace {

using testing::Art;
using testing::PixelArt;

// The values the grid visits along one axis, in the order it draws them.
std::vector<double> GridValues(const TGridAxis& axis) {
  std::vector<double> values;
  const double hi = std::max(axis.RangeLow, axis.RangeHigh);
  double v = TGridPainter::Start(axis);
  for (int k = 1; v < hi && k <= TGridPainter::MaxLines; ++k) {
    values.push_back(v);
    v = TGridPainter::Next(axis, v, k + 1);
  }
  return values;
}

TGridAxis Axis(double low, double high, bool log, double spacing) {
  TGridAxis a;
  a.RangeLow = low;
  a.RangeHigh = high;
  a.Logarithmic = log;
  a.Spacing = spacing;
  return a;
}

TGridAxis TickAxis(double low, double high, std::vector<double> ticks) {
  TGridAxis a = Axis(low, high, false, 0);
  a.NumTicks = static_cast<int>(ticks.size());
  a.TickValue = [ticks](int index) { return ticks[static_cast<std::size_t>(index - 1)]; };
  return a;
}

struct TValueCase {
  std::string Name;
  TGridAxis Axis;
  std::vector<double> Expected;
};

TEST(GridValues, FollowTheSpacingCode) {
  const std::vector<TValueCase> cases = {
      {"linear fixed step, high end excluded", Axis(0, 10, false, 2.5), {0, 2.5, 5, 7.5}},
      {"linear step starts at the first multiple inside", Axis(0.3, 10, false, 1), {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"reversed range is ordered first", Axis(10, 0, false, 2.5), {0, 2.5, 5, 7.5}},
      {"linear -2 steps by 2", Axis(0, 10, false, -2), {0, 2, 4, 6, 8}},
      // A negative code on a linear axis must not start one step below the range.
      {"linear -2 from an odd low end", Axis(3, 10, false, -2), {4, 6, 8}},
      {"linear -0.5 steps by its absolute value", Axis(1, 3, false, -0.5), {1, 1.5, 2, 2.5}},
      {"log decades", Axis(1, 1000, true, -1), {1, 10, 100}},
      {"log decades from inside a decade", Axis(3, 3000, true, -1), {10, 100, 1000}},
      {"log 1-2-5 skips the mantissa 1 at the start", Axis(1, 100, true, -2), {2, 5, 10, 20, 50}},
      {"log 1-2-5 from a mantissa of 3", Axis(3, 100, true, -2), {5, 10, 20, 50}},
      {"log integer mantissas", Axis(3, 30, true, -3), {3, 4, 5, 6, 7, 8, 9, 10, 20}},
      {"log other negative code starts at the low end", Axis(3.5, 30, true, -0.5), {3.5, 5, 6, 7, 8, 9, 10, 20}},
      {"log positive step is linear", Axis(1, 10, true, 4), {4, 8}},
      {"ticks", TickAxis(0, 10, {1, 3, 7}), {1, 3, 7}},
      {"no ticks: only the low end", TickAxis(2, 10, {}), {2}},
  };
  for (const TValueCase& c : cases) {
    const std::vector<double> actual = GridValues(c.Axis);
    ASSERT_EQ(actual.size(), c.Expected.size()) << c.Name;
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], c.Expected[i], 1e-9 * c.Expected[i] + 1e-12) << c.Name << " #" << i;
  }
}

// A 10 x 10 data area at the canvas origin on which world x and y 0..10 fall on whole pixels:
// x = v lies on column v and y = w on row 10 - w.
class GridPaintTest : public ::testing::Test {
 protected:
  static constexpr TColor ChartColor = clYellow;

  void SetUp() override { Remap(Axis(0, 10, false, 3), Axis(0, 10, false, 4), 10, 10); }

  void Remap(const TGridAxis& x, const TGridAxis& y, int width, int height) {
    X = x;
    Y = y;
    std::array<TAxisRange, LayerCount> xr{};
    std::array<TAxisRange, LayerCount> yr{};
    xr[0] = {x.RangeLow, x.RangeHigh, x.Logarithmic};
    yr[0] = {y.RangeLow, y.RangeHigh, y.Logarithmic};
    Mapping.Update({width, height, 0, 0, 0, 0, 0}, xr, yr);
    Out.SetSize(width, height);
    Out.Canvas().Brush().Color = clWhite;
    Out.Canvas().Brush().Style = TBrushStyle::bsSolid;
    Out.Canvas().FillRect({0, 0, width, height});
  }

  void Paint(GridStyleType style, TPoint origin = {0, 0}) {
    TGridPainter::Paint(Out.Canvas(), style, clBlack, ChartColor, X, Y, {&Mapping, 1, origin});
  }

  int CountBlack() const {
    int n = 0;
    for (int y = 0; y < Out.Height(); ++y)
      for (int x = 0; x < Out.Width(); ++x) n += Out.PixelColor(x, y) == clBlack ? 1 : 0;
    return n;
  }

  TGridAxis X, Y;
  TLayerMapping Mapping;
  TBitmap Out;
};

struct TStyleCase {
  GridStyleType Style;
  std::string Expected;
};

TEST_F(GridPaintTest, EachStyleOnLinearAxes) {
  // x lines at 0, 3, 6, 9; y lines at 0 (row 10, off the bitmap), 4 (row 6), 8 (row 2).  Lines end one
  // pixel before their end point, so vertical lines stop short of row 0.  Dotted lines show three
  // pixels of pen, then three of the chart colour.
  const std::vector<TStyleCase> cases = {
      {GridStyleType::gsNone, Art({"..........", "..........", "..........", "..........", "..........",
                                   "..........", "..........", "..........", "..........", ".........."})},
      {GridStyleType::gsPoints, Art({"..........", "..........", "#..#..#..#", "..........", "..........",
                                     "..........", "#..#..#..#", "..........", "..........", ".........."})},
      {GridStyleType::gsVertLines, Art({"..........", "#..#..#..#", "#..#..#..#", "#..#..#..#", "#..#..#..#",
                                        "#..#..#..#", "#..#..#..#", "#..#..#..#", "#..#..#..#", "#..#..#..#"})},
      {GridStyleType::gsHorizLines, Art({"..........", "..........", "##########", "..........", "..........",
                                         "..........", "##########", "..........", "..........", ".........."})},
      {GridStyleType::gsLines, Art({"..........", "#..#..#..#", "##########", "#..#..#..#", "#..#..#..#",
                                    "#..#..#..#", "##########", "#..#..#..#", "#..#..#..#", "#..#..#..#"})},
      {GridStyleType::gsHorizDotLines, Art({"..........", "..........", "###yyy###y", "..........", "..........",
                                            "..........", "###yyy###y", "..........", "..........", ".........."})},
      // Vertical lines start at row 10, just below the bitmap: rows 10, 9, 8 pen, 7, 6, 5 gap, ...
      {GridStyleType::gsVertDotLines, Art({"..........", "y..y..y..y", "#..#..#..#", "#..#..#..#", "#..#..#..#",
                                           "y..y..y..y", "y..y..y..y", "y..y..y..y", "#..#..#..#", "#..#..#..#"})},
  };
  for (const TStyleCase& c : cases) {
    SetUp();
    Paint(c.Style);
    EXPECT_EQ(PixelArt(Out, {{ChartColor, 'y'}}), c.Expected) << EnumToText(c.Style);
    EXPECT_EQ(Out.Canvas().Pen().Style, TPenStyle::psSolid) << EnumToText(c.Style);
  }
}

TEST_F(GridPaintTest, DotLinesDrawVerticalThenHorizontal) {
  Paint(GridStyleType::gsDotLines);
  // Where the lines cross, the horizontal line is drawn last.
  EXPECT_EQ(PixelArt(Out, {0, 2, 10, 3}, {{ChartColor, 'y'}}), "###yyy###y");
  EXPECT_EQ(PixelArt(Out, {3, 0, 4, 10}, {{ChartColor, 'y'}}), Art({".", "y", "y", "#", "#", "y", "y", "y", "#", "#"}));
}

TEST_F(GridPaintTest, LogarithmicAxesFollowDecades) {
  // x 1..1000 on 30 pixels: decades 1, 10, 100 on columns 0, 10, 20; y linear 0..10 step 5.
  Remap(Axis(1, 1000, true, -1), Axis(0, 10, false, 5), 30, 10);
  Paint(GridStyleType::gsPoints);
  EXPECT_EQ(PixelArt(Out, {0, 5, 30, 6}), "#.........#.........#.........");
  EXPECT_EQ(CountBlack(), 3);
  SetUp();
  Remap(Axis(1, 1000, true, -1), Axis(0, 10, false, 5), 30, 10);
  Paint(GridStyleType::gsVertLines);
  EXPECT_EQ(PixelArt(Out, {0, 4, 30, 5}), "#.........#.........#.........");
  EXPECT_EQ(PixelArt(Out, {0, 0, 30, 1}), "..............................");
}

TEST_F(GridPaintTest, LogarithmicOneTwoFiveOnBothAxes) {
  // 1..100 on 20 pixels both ways: 2, 5, 10, 20, 50 fall on Round(10 log10 v) pixels from the low end.
  Remap(Axis(1, 100, true, -2), Axis(1, 100, true, -2), 20, 20);
  Paint(GridStyleType::gsPoints);
  const std::array<int, 5> at = {3, 7, 10, 13, 17};
  for (int ix : at)
    for (int iy : at) EXPECT_EQ(Out.PixelColor(ix, 20 - iy), clBlack) << ix << "," << iy;
  EXPECT_EQ(CountBlack(), 25);
}

TEST_F(GridPaintTest, PointsStopAfterOneThousandInAll) {
  // 40 x values and 40 y values: 25 full columns of 40 make the 1000 points.  Shifted up one row so
  // that y = 0 lands on the bottom row.
  Remap(Axis(0, 40, false, 1), Axis(0, 40, false, 1), 40, 40);
  Paint(GridStyleType::gsPoints, {0, 1});
  EXPECT_EQ(CountBlack(), TGridPainter::MaxPoints);
  for (int row = 0; row < 40; ++row) {
    EXPECT_EQ(Out.PixelColor(24, row), clBlack) << row;
    EXPECT_NE(Out.PixelColor(25, row), clBlack) << row;
  }
}

TEST_F(GridPaintTest, LinesStopAfterOneThousandPerDirection) {
  Remap(Axis(0, 1200, false, 1), Axis(0, 1200, false, 1), 1200, 1200);
  Paint(GridStyleType::gsLines);
  // Lines 0..999 in each direction: column 999 and row 1200 - 999 are drawn, the next ones are not.
  EXPECT_EQ(Out.PixelColor(999, 1), clBlack);
  EXPECT_NE(Out.PixelColor(1000, 1), clBlack);
  EXPECT_EQ(Out.PixelColor(1199, 201), clBlack);
  EXPECT_NE(Out.PixelColor(1199, 200), clBlack);
}

TEST_F(GridPaintTest, StepsThatDoNotAdvanceEnd) {
  // 1e20 + 1 == 1e20: without the caps these grids would never end.
  Remap(Axis(1e20, 1e20 + 1e6, false, 1), Axis(0, 10, false, 5), 10, 10);
  Paint(GridStyleType::gsVertLines);
  EXPECT_EQ(PixelArt(Out, {0, 5, 10, 6}), "#.........");
  // No y value inside the range either: no point ever counts, the column cap ends the loop.
  Remap(Axis(1e20, 1e20 + 1e6, false, 1), Axis(2, 9, true, -1), 10, 10);
  Paint(GridStyleType::gsPoints);
  EXPECT_EQ(CountBlack(), 0);
}

TEST_F(GridPaintTest, FollowsRecordedTicksAndPlacementOrigin) {
  Remap(TickAxis(0, 10, {1, 2, 5}), TickAxis(0, 10, {}), 10, 10);
  // The canvas stands for the control area starting at pixel (-2, 0): everything moves 2 right.
  TGridPainter::Paint(Out.Canvas(), GridStyleType::gsVertLines, clBlack, ChartColor, X, Y, {&Mapping, 1, {-2, 0}});
  EXPECT_EQ(PixelArt(Out, {0, 5, 10, 6}), "...##..#..");
}

}  // namespace
}  // namespace zevo

namespace zevo {
namespace {

// A 100 x 40 chart on a host with its data area from (10, 10) to (90, 30) and layer 1 at one world
// unit per pixel: world (x, y) is control pixel (10 + x, 30 - y).
class ChartGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Show(chart, host);
    chart.SetAutoRedraw(false);
    SetSmallChartGeometry(chart);
    chart.SetChartColor(clYellow);
    chart.SetGridColor(clRed);
    chart.SetAutoRedraw(true);
    host.ClearRecords();
  }
  TColor At(int x, int y) const { return host.Screen(chart)->PixelColor(x, y); }
  // Columns of the data area's inside whose pixel on row `y` has the grid colour.
  std::vector<int> RedColumns(int y) const {
    std::vector<int> columns;
    for (int x = 11; x < 90; ++x)
      if (At(x, y) == clRed) columns.push_back(x);
    return columns;
  }

  TRecordingHost host;
  TShownChart chart;
};

TEST_F(ChartGridTest, SpacingCodesBelowMinusThreeAreRefused) {
  chart.SetGridDx(2.5);
  chart.SetGridDy(-3);
  EXPECT_EQ(FullPaints(host, chart), 2);
  chart.SetGridDx(-4);
  chart.SetGridDy(-3.5);
  EXPECT_EQ(chart.GridDx(), 2.5);
  EXPECT_EQ(chart.GridDy(), -3);
  EXPECT_EQ(FullPaints(host, chart), 2);
}

TEST_F(ChartGridTest, FixedStepLinesUnderTheItems) {
  chart.SetAutoRedraw(false);
  chart.SetGridStyle(GridStyleType::gsVertLines);
  chart.SetGridDx(20);
  chart.SetDataColor(clBlue);
  chart.Line(0, 5, 80, 5);  // row 25 crosses every grid line
  chart.SetAutoRedraw(true);
  chart.Paint();
  EXPECT_EQ(RedColumns(15), (std::vector<int>{30, 50, 70}));  // x = 0 lies on the outline
  EXPECT_EQ(At(30, 25), clBlue);
  EXPECT_EQ(At(10, 15), clBlack);
}

TEST_F(ChartGridTest, FollowsTheTicksTheAxesDrewInTheSameRepaint) {
  chart.SetGridStyle(GridStyleType::gsVertLines);
  const TScale& scale = chart.XScale(1);
  ASSERT_GT(scale.NumTicks(), 1);
  std::vector<int> expected;
  for (int i = 1; i <= scale.NumTicks(); ++i) {
    const int x = chart.WorldToPixel(1, scale.TickValue(i), 0).X;
    if (x > 10 && x < 90 && scale.TickValue(i) < 80) expected.push_back(x);
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(RedColumns(15), expected);
  // Narrowing the range draws new ticks, and the grid moves with them.
  chart.LayerXSettings(1).SetRangeHigh(70);
  std::vector<int> moved;
  for (int i = 1; i <= scale.NumTicks(); ++i) {
    const int x = chart.WorldToPixel(1, scale.TickValue(i), 0).X;
    if (x > 10 && x < 90 && scale.TickValue(i) < 70) moved.push_back(x);
  }
  EXPECT_NE(moved, expected);
  EXPECT_EQ(RedColumns(15), moved);
}

TEST_F(ChartGridTest, BelongsToTheCurrentLayer) {
  chart.SetAutoRedraw(false);
  chart.LayerXSettings(2).SetRangeLow(0);
  chart.LayerXSettings(2).SetRangeHigh(8);
  chart.LayerYSettings(2).SetRangeLow(0);
  chart.LayerYSettings(2).SetRangeHigh(2);
  chart.SetCurrentLayer(2);
  chart.SetGridStyle(GridStyleType::gsPoints);
  chart.SetGridDx(2);
  chart.SetGridDy(1);
  chart.SetAutoRedraw(true);
  chart.Paint();
  // Layer 2: x 2, 4, 6 at columns 30, 50, 70; y 1 on row 20 (0 lies on the outline).
  EXPECT_EQ(RedColumns(20), (std::vector<int>{30, 50, 70}));
  EXPECT_TRUE(RedColumns(15).empty());
}

}  // namespace
}  // namespace zevo
