#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ChartProbe.h"
#include "zevo/chart/CustomVexplot.h"

namespace zevo {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Texts are built by appending (GCC 12 misreads a literal prepended to a temporary string in Release).
template <class... T>
std::string Cat(const T&... parts) {
  std::string text;
  ((text += parts), ...);
  return text;
}

void ExpectSameHit(const THitResult& a, const THitResult& b, const std::string& where) {
  SCOPED_TRACE(where);
  ASSERT_EQ(a.Found, b.Found);
  EXPECT_EQ(a.Kind, b.Kind);
  EXPECT_EQ(a.SeriesIndex, b.SeriesIndex);
  EXPECT_EQ(a.Series.Get(), b.Series.Get());
  EXPECT_EQ(a.PointIndex, b.PointIndex);
  EXPECT_EQ(a.ItemIndex, b.ItemIndex);
  EXPECT_EQ(a.Layer, b.Layer);
  if (a.Found) {
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Y, b.Y);
  }
  EXPECT_EQ(a.Pixel, b.Pixel);
  EXPECT_EQ(a.Distance, b.Distance);
}

// The small chart: world (x, y) of layer 1 is control pixel (10 + x, 30 - y); the data area covers
// pixels 10..90 and 10..30.
class NearestPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart.SetAutoRedraw(false);
    SetSmallChartGeometry(chart);
  }
  // Both ways of answering, which must agree.
  THitResult Hit(int x, int y, int radius) {
    const THitResult fast = chart.NearestPoint(x, y, radius);
    ExpectSameHit(fast, chart.NearestPointByScan(x, y, radius), Cat("scan at ", std::to_string(x), ",", std::to_string(y)));
    return fast;
  }
  TCustomVexplot chart;
};

TEST_F(NearestPointTest, AnEmptyChartOrANegativeRadiusFindsNothing) {
  EXPECT_FALSE(Hit(50, 20, 100).Found);
  chart.PlaceMark(5.0, 5.0, 2);
  EXPECT_FALSE(Hit(15, 25, -1).Found);
  EXPECT_TRUE(Hit(15, 25, 0).Found);
}

TEST_F(NearestPointTest, ASeriesPointIsReportedWithItsSeriesPointAndPixels) {
  const std::vector<double> x{10, 20, 30};
  const std::vector<double> y{5, 6, 7};
  chart.AddSeries(std::vector<double>{0}, std::vector<double>{0});
  TSeriesStyle style;
  style.Layer = 1;
  const TSeriesHandle handle = chart.AddSeries(x, y, style);
  const THitResult hit = Hit(33, 21, 5);  // (20, 6) is at pixel (30, 24)
  ASSERT_TRUE(hit.Found);
  EXPECT_EQ(hit.Kind, THitKind::hkSeriesPoint);
  EXPECT_EQ(hit.SeriesIndex, 1);
  EXPECT_EQ(hit.Series.Get(), handle.Get());
  EXPECT_EQ(hit.PointIndex, 1);
  EXPECT_EQ(hit.ItemIndex, -1);
  EXPECT_EQ(hit.Layer, 1);
  EXPECT_EQ(hit.X, 20);
  EXPECT_EQ(hit.Y, 6);
  EXPECT_EQ(hit.Pixel, (TPoint{30, 24}));
  EXPECT_DOUBLE_EQ(hit.Distance, std::sqrt(18.0));
}

// One candidate at world (5, 5), pixel (15, 25), asked from several places.
TEST_F(NearestPointTest, TheRadiusIsInclusiveAndMeasuredBetweenPixelCentres) {
  chart.PlaceMark(5.0, 5.0, 2);
  struct Case {
    int X, Y, Radius;
    bool Found;
  } cases[] = {
      {15, 25, 0, true}, {16, 25, 0, false}, {17, 25, 2, true}, {17, 25, 1, false},
      {18, 29, 5, true},  // 3-4-5: exactly on the radius
      {18, 29, 4, false}, {-100000, 25, 5, false}, {15, 2000000000, 5, false},
  };
  for (const Case& c : cases) {
    const THitResult hit = Hit(c.X, c.Y, c.Radius);
    EXPECT_EQ(hit.Found, c.Found) << c.X << "," << c.Y << " r " << c.Radius;
    if (hit.Found) {
      EXPECT_EQ(hit.Kind, THitKind::hkItem);
      EXPECT_EQ(hit.ItemIndex, 0);
    }
  }
}

TEST_F(NearestPointTest, PointsOutsideTheDataAreaAreNotFoundButTheMouseMayBeOutside) {
  chart.PlaceMark(-5.0, 5.0, 2);  // pixel (5, 25): left of the data area
  chart.PlaceMark(0.0, 10.0, 2);  // pixel (10, 20): on its left edge
  chart.PlaceMark(80.0, 0.0, 2);  // pixel (90, 30): its bottom-right corner, still drawn
  EXPECT_FALSE(Hit(5, 25, 3).Found);
  EXPECT_EQ(Hit(5, 21, 6).ItemIndex, 1);  // item 0 is nearer, but not drawn
  EXPECT_EQ(Hit(93, 33, 5).ItemIndex, 2);
}

TEST_F(NearestPointTest, TiesGoToWhatIsDrawnOnTop) {
  chart.PlaceMark(5.0, 5.0, 2);
  chart.PlaceMark(5.0, 5.0, 3);
  EXPECT_EQ(Hit(15, 25, 2).ItemIndex, 1);  // the later item
  chart.PlaceMark(7.0, 5.0, 2);             // pixel (17, 25): as far from (16, 25) as (15, 25)
  EXPECT_EQ(Hit(16, 25, 2).ItemIndex, 2);
  chart.AddSeries(std::vector<double>{5, 5}, std::vector<double>{5, 5});
  const THitResult hit = Hit(15, 25, 2);  // a series over the data list, its later point over the earlier
  EXPECT_EQ(hit.Kind, THitKind::hkSeriesPoint);
  EXPECT_EQ(hit.PointIndex, 1);
}

TEST_F(NearestPointTest, OnlyWhatTheDataAreaShowsAtItsPointIsACandidate) {
  chart.Line(5, 5, 6, 6);                 // a line: not drawn about a point
  chart.Cross(5, 15, 2, 2, 1);            // in data-area pixels, drawn about pixel (15, 25)
  chart.SetClassDefault(7);
  chart.PlaceMark(5.0, 5.0, 2);           // item 2, class 7
  chart.SetClassDefault(0);
  chart.LayerXSettings(2).SetRangeHigh(40);
  chart.LayerYSettings(2).SetRangeHigh(10);
  chart.SetCurrentLayer(2);
  chart.PlaceMark(5.0, 5.0, 2);           // item 3, layer 2: at pixel (20, 20)
  chart.SetCurrentLayer(1);
  chart.AddSeries(std::vector<double>{NaN, 5}, std::vector<double>{5, NaN});
  ASSERT_EQ(chart.WorldToPixel(2, 5.0, 5.0), (TPoint{20, 20}));
  EXPECT_EQ(Hit(20, 20, 0).ItemIndex, 3);
  chart.SetLayerVisible(2, false);
  EXPECT_EQ(Hit(15, 25, 0).ItemIndex, 2);
  chart.SetDataClassVisible(7, false);
  EXPECT_FALSE(Hit(15, 25, 1).Found);
}

// Random charts: several layers with linear, logarithmic and reversed axes, items of every kind and
// coordinate mode, ordered series (some too dense to check point by point), unordered ones and
// points without a place; the chart is changed between rounds of queries, so a stale index shows.
TEST(NearestPointTwinTest, AgreesWithTheScanOnRandomCharts) {
  std::mt19937 rng(20261213);
  const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 12; ++round) {
    TCustomVexplot chart;
    chart.SetAutoRedraw(false);
    // The first chart's data area is too large for a raster: every candidate is checked there.
    chart.SetBounds(0, 0, round == 0 ? 2200 : pick(120, 400), round == 0 ? 2000 : pick(80, 300));
    chart.SetMarginLeft(pick(0, 40));
    chart.SetMarginRight(pick(0, 20));
    chart.SetMarginTop(pick(0, 20));
    chart.SetMarginBottom(pick(0, 40));
    for (int layer = 1; layer <= 3; ++layer) {
      TScaleProps* axes[] = {&chart.LayerXSettings(layer), &chart.LayerYSettings(layer)};
      for (TScaleProps* axis : axes) {
        const bool log = pick(0, 3) == 0;
        double lo = log ? std::pow(10.0, uniform(-3, 1)) : uniform(-50, 0);
        double hi = log ? lo * std::pow(10.0, uniform(0.5, 4)) : lo + uniform(1, 200);
        if (pick(0, 2) == 0) std::swap(lo, hi);
        axis->SetRangeHigh(hi);
        axis->SetRangeLow(lo);
        axis->SetLogarithmic(log);
      }
    }
    const auto value = [&]() {
      const int k = pick(0, 20);
      if (k == 0) return NaN;
      if (k == 1) return -uniform(0, 10);
      return uniform(-10, 150) * (pick(0, 3) == 0 ? 100 : 1);
    };
    const auto addItems = [&](int count) {
      for (int i = 0; i < count; ++i) {
        chart.SetCurrentLayer(pick(1, 3));
        chart.SetClassDefault(pick(0, 3));
        switch (pick(0, 5)) {
          case 0: chart.Line(value(), value(), value(), value()); break;
          case 1: chart.Text(value(), value(), "t", 8, static_cast<std::uint8_t>(pick(0, 1))); break;
          case 2: chart.Cross(value(), value(), 2, 2, static_cast<std::uint8_t>(pick(0, 2))); break;
          case 3: chart.LineTo(value(), value()); break;
          default: chart.PlaceMark(value(), value(), 2); break;
        }
      }
    };
    const auto orderedSeries = [&](std::size_t count, double from, double to) {
      std::vector<double> x(count), y(count);
      for (double& v : x) v = pick(0, 4) == 0 ? std::round(uniform(from, to)) : uniform(from, to);
      std::sort(x.begin(), x.end());
      for (double& v : y) v = value();
      TSeriesStyle style;
      style.Layer = pick(1, 3);
      return chart.AddSeries(x, y, style);
    };
    const auto unorderedSeries = [&](std::size_t count) {
      std::vector<double> x(count), y(count);
      for (std::size_t i = 0; i < count; ++i) {
        x[i] = value();
        y[i] = value();
      }
      TSeriesStyle style;
      style.Layer = pick(1, 3);
      return chart.AddSeries(x, y, style);
    };
    addItems(pick(0, 300));
    TSeriesHandle dense = orderedSeries(static_cast<std::size_t>(pick(3000, 30000)), 1, 12);
    orderedSeries(static_cast<std::size_t>(pick(0, 500)), -20, 200);
    TSeriesHandle unordered = unorderedSeries(static_cast<std::size_t>(pick(0, 500)));
    const auto compare = [&](const char* stage) {
      for (int q = 0; q < (round == 0 ? 30 : 150); ++q) {
        const int x = pick(-10, chart.Width() + 10);
        const int y = pick(-10, chart.Height() + 10);
        const int radius = pick(0, 4) == 0 ? pick(0, 1) : pick(0, 25);
        ExpectSameHit(chart.NearestPoint(x, y, radius), chart.NearestPointByScan(x, y, radius),
                      Cat(stage, " round ", std::to_string(round), " at ", std::to_string(x), ",", std::to_string(y),
                          " r ", std::to_string(radius)));
        if (::testing::Test::HasFailure()) return;
      }
    };
    compare("first");
    addItems(20);
    dense.Append(std::vector<double>{13, 14}, std::vector<double>{value(), value()});
    unordered.Append(value(), value());
    compare("appended");
    chart.SetLayerVisible(pick(1, 3), false);
    chart.SetDataClassVisible(pick(0, 3), false);
    compare("hidden");
    chart.SetLayerVisible(1, true);
    chart.SetLayerVisible(2, true);
    chart.SetLayerVisible(3, true);
    chart.LayerXSettings(1).SetRangeHigh(chart.LayerXSettings(1).RangeHigh() * 2);
    chart.SetMarginLeft(chart.MarginLeft() + 3);
    compare("moved");
    chart.RemoveLastToken();
    unordered.Remove();
    dense.SetWindow(1000);
    compare("removed");
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace zevo
