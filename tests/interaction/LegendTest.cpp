#include <vector>

#include "MouseChartFixture.h"
#include "zevo/persistence/Published.h"

namespace zevo::testing {
namespace {

using Values = std::vector<double>;

class LegendTest : public MouseChartFixture {
 protected:
  void SetUp() override {
    MouseChartFixture::SetUp();
    chart.SetAutoRedraw(false);
    chart.AddSeries(Values{0, 200}, Values{50, 50}, {.Color = clRed}).SetName("first");
    chart.AddSeries(Values{0, 200}, Values{20, 20}, {.Color = clBlue});  // no name: not listed
    chart.AddSeries(Values{100}, Values{80}, {.Kind = TSeriesKind::skScatter, .Color = clGreen, .Mark = 4})
        .SetName("third");
  }
  const TRect& Box() const { return chart.Legend().LastBox(); }
  void Render() { chart.SavePngFile("/dev/null"); }
  TColor Pixel(int x, int y) const { return chart.ChartBitmap().PixelColor(x, y); }
};

TEST_F(LegendTest, HiddenUntilAskedFor) {
  Render();
  EXPECT_TRUE(Box().IsEmpty());
  EXPECT_TRUE(chart.LegendRows().empty());
}

TEST_F(LegendTest, ListsTheNamedSeriesThenItsOwnEntries) {
  chart.Legend().SetVisible(true);
  chart.Legend().AddEntry("extra", {.Color = clPurple});
  std::vector<std::string> captions;
  for (const TLegendEntry& row : chart.LegendRows()) captions.push_back(row.Caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"first", "third", "extra"}));
  EXPECT_EQ(chart.LegendRows()[1].Style.Kind, TSeriesKind::skScatter);
  chart.Legend().SetListSeries(false);
  ASSERT_EQ(chart.LegendRows().size(), 1u);
  chart.Legend().ClearEntries();
  Render();
  EXPECT_TRUE(Box().IsEmpty());  // nothing to list: no box
}

TEST_F(LegendTest, SitsInItsCornerOrWhereItWasPut) {
  chart.Legend().SetVisible(true);
  chart.Legend().SetInset(5);
  const TRect area = chart.DataArea();
  struct Case {
    TLegendPlace place;
    bool left, top;
  };
  const Case cases[] = {{TLegendPlace::lpTopLeft, true, true},
                        {TLegendPlace::lpTopRight, false, true},
                        {TLegendPlace::lpBottomLeft, true, false},
                        {TLegendPlace::lpBottomRight, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.place));
    chart.Legend().SetPlace(c.place);
    Render();
    ASSERT_FALSE(Box().IsEmpty());
    EXPECT_EQ(c.left ? Box().Left : Box().Right, c.left ? area.Left + 5 : area.Right - 5);
    EXPECT_EQ(c.top ? Box().Top : Box().Bottom, c.top ? area.Top + 5 : area.Bottom - 5);
  }
  chart.Legend().MoveTo(60, 30);
  EXPECT_EQ(chart.Legend().Place(), TLegendPlace::lpFree);
  Render();
  EXPECT_EQ(Box().Left, 60);
  EXPECT_EQ(Box().Top, 30);
}

TEST_F(LegendTest, DrawsFrameBackgroundAndSamples) {
  TLegend& legend = chart.Legend();
  legend.SetVisible(true);
  legend.SetColorBorder(clMaroon);
  legend.SetColorBkg(clYellow);
  legend.MoveTo(60, 30);
  Render();
  const TRect& box = Box();
  EXPECT_EQ(Pixel(box.Left, box.Top + 3), clMaroon);
  EXPECT_EQ(Pixel(box.Right - 1, box.Bottom - 1), clMaroon);
  EXPECT_EQ(Pixel(box.Left + 2, box.Top + 2), clYellow);
  // Row 1 is a red line sample across its middle, row 2 a green mark in the middle of its sample.
  const int rowHeight = (box.Height() - 8) / 2;
  const int middle1 = box.Top + 4 + rowHeight / 2;
  const int middle2 = middle1 + rowHeight;
  EXPECT_EQ(Pixel(box.Left + 6, middle1), clRed);
  EXPECT_EQ(Pixel(box.Left + 26, middle1), clRed);
  EXPECT_EQ(Pixel(box.Left + 16, middle2), clGreen);
  EXPECT_EQ(Pixel(box.Left + 6, middle2), clYellow);
  // Without frame and transparent, the data show through where the box was.
  legend.SetFramed(false);
  legend.SetTransparent(true);
  Render();
  EXPECT_EQ(Pixel(box.Left, box.Top + 3), clWhite);
  EXPECT_EQ(Pixel(box.Left + 2, box.Top + 2), clWhite);
}

TEST_F(LegendTest, AFilledSeriesSampleShowsItsAreaUnderTheLine) {
  TLegend& legend = chart.Legend();
  legend.SetVisible(true);
  legend.SetListSeries(false);
  legend.SetColorBkg(clWhite);
  legend.MoveTo(60, 30);
  legend.AddEntry("opaque", {.Color = clBlue, .Fill = TAreaFill::afToBaseline, .AreaColor = clRed});
  legend.AddEntry("half", {.Color = clBlue, .Fill = TAreaFill::afToBaseline, .AreaColor = clRed, .AreaOpacity = 128});
  legend.AddEntry("scatter", {.Kind = TSeriesKind::skScatter, .Fill = TAreaFill::afToBaseline, .AreaColor = clRed});
  Render();
  const TRect& box = Box();
  const int rowHeight = (box.Height() - 8) / 3;
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const int top = box.Top + 4 + row * rowHeight;
    const int middle = top + rowHeight / 2;
    const TColor expected[] = {clRed, RGB(255, 127, 127), clWhite};
    // Above the line the background, on it the line (not for the scatter), below it the area.
    EXPECT_EQ(Pixel(box.Left + 6, top + 1), clWhite);
    if (row < 2) {
      EXPECT_EQ(Pixel(box.Left + 6, middle), clBlue);
    }
    EXPECT_EQ(Pixel(box.Left + 6, middle + 2), expected[row]);
  }
}

TEST_F(LegendTest, SettingsNotifyTheChartAndAreReachedByName) {
  chart.SetAutoRedraw(true);
  chart.Legend().SetVisible(true);
  host.ClearRecords();
  chart.Legend().SetColorBkg(clAqua);
  EXPECT_EQ(host.Presented().size(), 1u);
  WritePropertyText(chart, "Legend.Place", "lpBottomLeft");
  EXPECT_EQ(ReadPropertyText(chart, "Legend.Place"), "lpBottomLeft");
  WritePropertyText(chart, "Legend.Font.Size", "14");
  EXPECT_EQ(chart.Legend().Font().Size(), 14);
  EXPECT_EQ(host.Presented().size(), 3u);
  EXPECT_EQ(ReadPropertyText(chart, "Legend.Visible"), "True");
  EXPECT_THROW(WritePropertyText(chart, "Legend.Place", "lpNowhere"), EConvertError);
}

TEST_F(LegendTest, ALabelDragThatStartsOnTheLegendMovesIt) {
  chart.Legend().SetVisible(true);
  chart.SetMouseAction(TMouseActMode::maDragLabel);
  chart.SetAutoRedraw(true);
  Render();
  const TRect before = Box();
  int moves = 0;
  chart.OnLegendMove = [&](TObject*) { ++moves; };
  const int x = before.Left + 3, y = before.Top + 3;
  DragThrough({{x, y}, {x - 20, y + 10}, {x - 30, y + 40}});
  EXPECT_EQ(chart.Legend().Place(), TLegendPlace::lpFree);
  EXPECT_EQ(chart.Legend().PosX(), before.Left - 30);
  EXPECT_EQ(chart.Legend().PosY(), before.Top + 40);
  EXPECT_EQ(moves, 2);
  // A drag away from the box moves the nearest label, not the legend.
  TTextLabel& label = *chart.TextLabel(1);
  label.SetMode(TTxtLblMode::tlBox);
  label.SetVisible(true);
  label.SetAttachToData(TTxtLblAttachMode::tlamNone);
  ASSERT_FALSE(Box().Contains({70, 110}));
  DragThrough({{70, 110}, {71, 111}, {80, 112}});
  EXPECT_EQ(label.PosX(), 80);
  EXPECT_EQ(chart.Legend().PosX(), before.Left - 30);
}

TEST_F(LegendTest, AssignCopiesTheLegend) {
  chart.Legend().SetVisible(true);
  chart.Legend().SetPlace(TLegendPlace::lpBottomLeft);
  chart.Legend().AddEntry("x", {});
  TVexplot copy;
  copy.Assign(chart);
  EXPECT_TRUE(copy.Legend().Visible());
  EXPECT_EQ(copy.Legend().Place(), TLegendPlace::lpBottomLeft);
  EXPECT_EQ(copy.Legend().Entries().size(), 1u);
  // The copy keeps notifying its own chart only: changing the original's legend leaves the copy alone.
  chart.Legend().SetVisible(false);
  EXPECT_TRUE(copy.Legend().Visible());
}

}  // namespace
}  // namespace zevo::testing
