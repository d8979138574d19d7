// Hiding series from the legend: the row under a click, the series' Visible flag and what a hidden
// series is left out of (drawing, fitting, hits), and the names a form description keeps of it.
#include <string>
#include <vector>

#include "MouseChartFixture.h"
#include "zevo/persistence/FormDescription.h"
#include "zevo/persistence/Published.h"

namespace zevo::testing {
namespace {

using Values = std::vector<double>;

struct TClick {
  int Row;
  const TSeries* Series;
};

class LegendClickTest : public MouseChartFixture {
 protected:
  void SetUp() override {
    MouseChartFixture::SetUp();
    // A red line at y 50 (pixel row 66, right of the legend from x 160 on), an unnamed blue one at y 20,
    // a green mark at (170, 80).
    first = chart.AddSeries(Values{0, 200}, Values{50, 50}, {.Color = clRed});
    first.SetName("first");
    chart.AddSeries(Values{0, 200}, Values{20, 20}, {.Color = clBlue});
    third = chart.AddSeries(Values{170}, Values{80}, {.Kind = TSeriesKind::skScatter, .Color = clGreen, .Mark = 4});
    third.SetName("third");
    TLegend& legend = chart.Legend();
    legend.SetVisible(true);
    legend.AddEntry("own entry", {.Color = clPurple});
    legend.SetPlace(TLegendPlace::lpTopLeft);
    chart.OnLegendClick = [this](TObject*, int row, TSeriesHandle* series) {
      clicks.push_back({row, series != nullptr ? series->Get() : nullptr});
    };
    chart.Paint();
    host.ClearRecords();
  }
  // The middle of a row's sample.
  TPoint RowPoint(int row) const {
    const TRect& box = chart.Legend().LastBox();
    const int rowHeight = (box.Height() - 8) / 3;
    return {box.Left + 10, box.Top + 4 + row * rowHeight + rowHeight / 2};
  }
  void Click(TPoint p) {
    Press(p.X, p.Y);
    Release(p.X, p.Y);
  }
  TColor Shown(int x, int y) const { return chart.Surface().PixelColor(x, y); }

  TSeriesHandle first;
  TSeriesHandle third;
  std::vector<TClick> clicks;
};

TEST_F(LegendClickTest, AClickOnASeriesRowHidesAndShowsIt) {
  chart.Legend().SetClickToggles(true);
  ASSERT_EQ(chart.LegendRowAt(RowPoint(0).X, RowPoint(0).Y), 0);
  ASSERT_EQ(Shown(200, 66), clRed);
  Click(RowPoint(0));
  EXPECT_FALSE(first.Visible());
  EXPECT_FALSE(host.Presented().empty());
  EXPECT_NE(Shown(200, 66), clRed);
  EXPECT_NE(Shown(240, 66), clRed);
  // Still listed, dimmed; the others not.
  const std::vector<TLegendEntry> rows = chart.LegendRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Caption, "first");
  EXPECT_TRUE(rows[0].Dimmed);
  EXPECT_FALSE(rows[1].Dimmed);
  EXPECT_FALSE(rows[2].Dimmed);
  // Its sample is drawn faded, no longer in the series' colour.
  EXPECT_NE(Shown(RowPoint(0).X, RowPoint(0).Y), clRed);
  EXPECT_NE(Shown(RowPoint(0).X, RowPoint(0).Y), clWhite);

  Click(RowPoint(0));
  EXPECT_TRUE(first.Visible());
  EXPECT_EQ(Shown(200, 66), clRed);
  EXPECT_EQ(Shown(RowPoint(0).X, RowPoint(0).Y), clRed);

  // The second row is the named scatter, not the unnamed series between them.
  Click(RowPoint(1));
  EXPECT_FALSE(third.Visible());
  EXPECT_TRUE(chart.Series()[1].Visible());
  ASSERT_EQ(clicks.size(), 3u);
  EXPECT_EQ(clicks[0].Row, 0);
  EXPECT_EQ(clicks[0].Series, first.Get());
  EXPECT_EQ(clicks[2].Row, 1);
  EXPECT_EQ(clicks[2].Series, third.Get());
}

TEST_F(LegendClickTest, OnlyAClickOnOneRowCounts) {
  chart.Legend().SetClickToggles(true);
  const TPoint row0 = RowPoint(0);
  struct Case {
    const char* what;
    std::vector<TPoint> path;
  };
  const Case cases[] = {
      {"a drag from the row", {row0, {row0.X + 10, row0.Y}, {row0.X + 30, row0.Y + 20}}},
      {"a drag that comes back to the row", {row0, {row0.X + 30, row0.Y + 20}, {row0.X + 3, row0.Y}}},
      {"a press on one row, released on the next", {row0, RowPoint(1)}},
      {"a click on the padding", {{row0.X - 8, row0.Y}}},
  };
  for (const Case& c : cases) {
    DragThrough(c.path);
    EXPECT_TRUE(first.Visible()) << c.what;
    EXPECT_TRUE(third.Visible()) << c.what;
  }
  EXPECT_TRUE(clicks.empty());
  // Within two pixels a press and release still make a click.
  Press(row0.X, row0.Y);
  Release(row0.X + 2, row0.Y - 1);
  EXPECT_FALSE(first.Visible());
  // The right button does nothing.
  Press(row0.X, row0.Y, TMouseButton::mbRight);
  Release(row0.X, row0.Y, TMouseButton::mbRight);
  EXPECT_FALSE(first.Visible());
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(LegendClickTest, WithoutClickTogglesAClickOnlyFiresTheEvent) {
  const std::vector<std::uint32_t> before = SurfacePixels();
  Click(RowPoint(0));
  Click(RowPoint(2));
  EXPECT_TRUE(first.Visible());
  EXPECT_TRUE(host.Presented().empty());
  EXPECT_EQ(SurfacePixels(), before);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0].Series, first.Get());
  // The legend's own entry has no series.
  EXPECT_EQ(clicks[1].Row, 2);
  EXPECT_EQ(clicks[1].Series, nullptr);
  // Nor does it toggle anything when toggling is on.
  chart.Legend().SetClickToggles(true);
  Click(RowPoint(2));
  EXPECT_TRUE(first.Visible() && third.Visible() && chart.Series()[1].Visible());
  EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(LegendClickTest, OutsideTheDataAreaRowsAreClickedToo) {
  chart.SetMarginRight(120);
  chart.Legend().SetPlace(TLegendPlace::lpOutsideRight);
  chart.Legend().SetClickToggles(true);
  chart.Paint();
  ASSERT_GT(chart.Legend().LastBox().Left, chart.DataArea().Right);
  Click(RowPoint(1));
  EXPECT_FALSE(third.Visible());
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].Row, 1);
}

// Hidden series are left out of fitting and hits, wherever they sit among the series: the points
// after them keep their own series and index.
TEST_F(LegendClickTest, RescaleAndHitsSkipHiddenSeries) {
  chart.RemoveAllSeries();
  chart.SetLayerRange(1, 0, 200, 0, 100);
  struct Case {
    const char* what;
    Values x, y;
  };
  // Each hidden series covers pixel (150, 76) (world 100, 40) where it is drawn.
  const Case cases[] = {
      {"few ordered points", {100, 500}, {40, 950}},
      {"dense ordered points", [] {
         Values x(20000);  // 100 points a pixel: the series' own raster answers
         for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i) / 100;
         x.push_back(500);
         return x;
       }(),
       [] {
         Values y(20000, 40);
         y.push_back(950);
         return y;
       }()},
      {"unordered points", {500, 100, 0}, {950, 40, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chart.RemoveAllSeries();
    chart.SetLayerRange(1, 0, 200, 0, 100);
    TSeriesHandle hidden = chart.AddSeries(c.x, c.y);
    TSeriesHandle shown = chart.AddSeries(Values{0, 100, 200}, Values{10, 60, 90});
    // Asked once while shown, so that a cached answer would be stale.
    const THitResult before = chart.NearestPoint(150, 76, 3);
    ASSERT_TRUE(before.Found);
    EXPECT_EQ(before.Series.Get(), hidden.Get());
    hidden.SetVisible(false);
    EXPECT_FALSE(chart.NearestPoint(150, 76, 3).Found);
    const THitResult after = chart.NearestPoint(150, 56, 3);  // the shown series' point (100, 60)
    ASSERT_TRUE(after.Found);
    EXPECT_EQ(after.SeriesIndex, 1);
    EXPECT_EQ(after.PointIndex, 1);
    EXPECT_EQ(after.Series.Get(), shown.Get());
    ASSERT_TRUE(chart.RescaleAxes(1, 0));
    EXPECT_EQ(chart.LayerXSettings(1).RangeHigh(), 200);
    EXPECT_EQ(chart.LayerYSettings(1).RangeHigh(), 90);
    hidden.SetVisible(true);
    EXPECT_TRUE(chart.NearestPoint(chart.DataArea().Left, chart.DataArea().Top, 400).Found);
    ASSERT_TRUE(chart.RescaleAxes(1, 0));
    EXPECT_EQ(chart.LayerYSettings(1).RangeHigh(), 950);
  }
}

TEST_F(LegendClickTest, HiddenSeriesReadAndSetByName) {
  TLegend& legend = chart.Legend();
  EXPECT_EQ(legend.HiddenSeries(), "");
  third.SetVisible(false);
  EXPECT_EQ(ReadPropertyText(chart, "Legend.HiddenSeries"), "third");
  first.SetVisible(false);
  EXPECT_EQ(legend.HiddenSeries(), "first\nthird");
  // An unnamed hidden series is not named; setting the names leaves it alone.
  TSeriesHandle unnamed = const_cast<TSeriesList&>(chart.Series()).Handle(1);
  unnamed.SetVisible(false);
  EXPECT_EQ(legend.HiddenSeries(), "first\nthird");

  struct Case {
    std::string set;
    bool firstShown, thirdShown;
    std::string read;
  };
  const Case cases[] = {
      {"", true, true, ""},
      {"third", true, false, "third"},
      {"third\r\n\nfirst\nthird\n", false, false, "third\nfirst"},
      // A name of no series is kept for the description, and hides nothing.
      {"gone\nfirst", false, true, "gone\nfirst"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    WritePropertyText(chart, "Legend.HiddenSeries", c.set);
    EXPECT_EQ(first.Visible(), c.firstShown);
    EXPECT_EQ(third.Visible(), c.thirdShown);
    EXPECT_FALSE(unnamed.Visible());
    EXPECT_EQ(legend.HiddenSeries(), c.read);
  }
  // Showing a series drops its name; hiding another adds it after the names set.
  first.SetVisible(true);
  third.SetVisible(false);
  EXPECT_EQ(legend.HiddenSeries(), "gone\nthird");
}

TEST_F(LegendClickTest, DescriptionsKeepTheNewSettingsAndTheHiddenSeries) {
  chart.SetName("Chart1");
  TLegend& legend = chart.Legend();
  legend.SetColumns(3);
  legend.SetClickToggles(true);
  legend.SetPlace(TLegendPlace::lpOutsideBottom);
  first.SetVisible(false);
  third.SetVisible(false);
  const std::string text = WriteFormDescription(chart);
  for (const char* line : {"Legend.Columns = 3\n", "Legend.ClickToggles = True\n", "Legend.Place = lpOutsideBottom\n",
                           "Legend.HiddenSeries = 'first'#10'third'\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;

  // A chart with series of those names hides them when it reads the description.
  TVexplot read;
  TSeriesHandle readFirst = read.AddSeries(Values{0, 1}, Values{0, 1});
  readFirst.SetName("first");
  TSeriesHandle readOther = read.AddSeries(Values{0, 1}, Values{0, 1});
  readOther.SetName("other");
  ReadFormDescription(read, text);
  EXPECT_FALSE(readFirst.Visible());
  EXPECT_TRUE(readOther.Visible());
  EXPECT_EQ(read.Legend().Columns(), 3);
  EXPECT_TRUE(read.Legend().ClickToggles());
  EXPECT_EQ(read.Legend().Place(), TLegendPlace::lpOutsideBottom);
  EXPECT_EQ(WriteFormDescription(read), text);

  // Without series the names are kept and written back as they were.
  TVexplot empty;
  ReadFormDescription(empty, text);
  EXPECT_EQ(WriteFormDescription(empty), text);

  // A description without the names shows the named series again.
  ReadFormDescription(chart, "object Chart1: TVexplot\nend\n");
  EXPECT_TRUE(first.Visible());
  EXPECT_TRUE(third.Visible());
  EXPECT_EQ(legend.Columns(), 1);
}

}  // namespace
}  // namespace zevo::testing
