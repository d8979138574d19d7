/*
 * Tests the chart legend on the mouse fixture's chart. SetUp adds three series with auto-redraw
 * off, so each test calls Render and then inspects the legend's last drawn box, its rows or the
 * bitmap pixels. The text helpers measure captions in the legend's own font, so the expected sizes
 * follow the same metrics the legend uses. The tests cover which rows are listed, placement in a
 * corner, in a margin or at a free point, the column layout, row hit-testing, drawing,
 * named-property access, dragging and Assign.
 */
#include <numeric>
#include <string>
#include <vector>

#include "MouseChartFixture.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/persistence/Published.h"

namespace zevo::testing {
namespace {

using Values = std::vector<double>;

// Two of the three series are named and listed. "third" is a scatter series, so its sample is a
// mark rather than a line.
class LegendTest : public MouseChartFixture {
 protected:
  // Auto-redraw is switched off before the series are added, so nothing is drawn until a test
  // calls Render.
  void SetUp() override {
    MouseChartFixture::SetUp();
    chart.SetAutoRedraw(false);
    chart.AddSeries(Values{0, 200}, Values{50, 50}, {.Color = clRed}).SetName("first");
    chart.AddSeries(Values{0, 200}, Values{20, 20}, {.Color = clBlue});  // no name: not listed
    chart.AddSeries(Values{100}, Values{80}, {.Kind = TSeriesKind::skScatter, .Color = clGreen, .Mark = 4})
        .SetName("third");
  }
  // Returns a reference, so a value bound to it follows every later render. The box is empty when
  // the last draw produced no legend.
  const TRect& Box() const { return chart.Legend().LastBox(); }
  // Saving the PNG forces a full draw into the chart bitmap. The output file is discarded.
  void Render() { chart.SavePngFile("/dev/null"); }
  TColor Pixel(int x, int y) const { return chart.ChartBitmap().PixelColor(x, y); }
  // Text extents in the legend's font, as the legend measures them.
  int TextWidth(const std::string& text) {
    // A 1 x 1 bitmap is enough, because only its canvas and font are needed for measuring.
    TBitmap bitmap;
    bitmap.SetSize(1, 1);
    bitmap.Canvas().Font() = chart.Legend().Font();
    return bitmap.Canvas().TextWidth(text);
  }
  // One legend row is the height of "Ag" in the legend font plus 2 pixels, as the expected box
  // heights assume.
  int RowHeight() {
    TBitmap bitmap;
    bitmap.SetSize(1, 1);
    bitmap.Canvas().Font() = chart.Legend().Font();
    return bitmap.Canvas().TextHeight("Ag") + 2;
  }
  // Only the legend's own entries, with captions of different widths.
  void UseEntries(const std::vector<std::string>& captions) {
    // Series listing is switched off, so the rows are exactly these captions in order, all drawn
    // in navy.
    chart.Legend().SetVisible(true);
    chart.Legend().SetListSeries(false);
    for (const std::string& caption : captions) chart.Legend().AddEntry(caption, {.Color = clNavy});
  }
};

// Padding 4 on each side, a 24 pixel sample and a gap of 6 before each text, 12 between columns.
constexpr int BoxPadding = 4;
// 24 pixels of sample plus a 6 pixel gap come before each caption.
constexpr int SampleAndGap = 30;
constexpr int ColumnGap = 12;

// A new legend is not visible, so it has no rows and no box.
TEST_F(LegendTest, HiddenUntilAskedFor) {
  Render();
  EXPECT_TRUE(Box().IsEmpty());
  EXPECT_TRUE(chart.LegendRows().empty());
}

// Named series come first in the order they were added, then the legend's own entries. Row 1 keeps
// the scatter style of its series. Once listing is off and the entries are cleared, a visible
// legend still draws no box.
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

// With an inset of 5, a left corner puts Box().Left 5 pixels right of the data area's left edge,
// and a right corner puts Box().Right 5 pixels inside its right edge. Top and bottom work the same
// way.
TEST_F(LegendTest, SitsInItsCornerOrWhereItWasPut) {
  chart.Legend().SetVisible(true);
  chart.Legend().SetInset(5);
  const TRect area = chart.DataArea();
  struct Case {
    TLegendPlace place;
    bool left, top;
  };
  // Each case names the two box edges to check against the data area.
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
  // MoveTo switches the place to lpFree and puts the box's top-left at the given point.
  chart.Legend().MoveTo(60, 30);
  EXPECT_EQ(chart.Legend().Place(), TLegendPlace::lpFree);
  Render();
  EXPECT_EQ(Box().Left, 60);
  EXPECT_EQ(Box().Top, 30);
}

// Margins of 100 on a 400 x 300 control leave a 200 x 100 data area from (100, 100) to (300, 200).
// Outside places put the box 6 pixels beyond one data-area edge, centred along that edge.
TEST_F(LegendTest, OutsidePlacesCentreTheBoxBesideTheDataAreaInTheMargin) {
  chart.SetBounds(0, 0, 400, 300);
  for (const auto setMargin : {&TVexplot::SetMarginLeft, &TVexplot::SetMarginRight, &TVexplot::SetMarginTop,
                               &TVexplot::SetMarginBottom})
    (chart.*setMargin)(100);
  TLegend& legend = chart.Legend();
  legend.SetVisible(true);
  legend.SetInset(6);
  legend.SetColorBorder(clMaroon);
  const TRect area = chart.DataArea();
  ASSERT_EQ(area.Width(), 200);
  // Two rows are listed, "first" and "third", so the width depends only on the wider of those two
  // captions.
  const int width = 2 * BoxPadding + SampleAndGap + std::max(TextWidth("first"), TextWidth("third"));
  const int height = 2 * BoxPadding + 2 * RowHeight();
  // Integer division rounds down. For example, a box 61 wide gives a left edge of 100 + 139 / 2 =
  // 169.
  const int centredX = area.Left + (area.Width() - width) / 2;
  const int centredY = area.Top + (area.Height() - height) / 2;
  struct Case {
    TLegendPlace place;
    TPoint topLeft;
  };
  // A box outside on the right starts at area.Right + 6. A box outside on the top ends 6 above
  // area.Top, so its top is area.Top - 6 - height.
  const Case cases[] = {{TLegendPlace::lpOutsideRight, {area.Right + 6, centredY}},
                        {TLegendPlace::lpOutsideTop, {centredX, area.Top - 6 - height}},
                        {TLegendPlace::lpOutsideBottom, {centredX, area.Bottom + 6}},
                        {TLegendPlace::lpOutsideLeft, {area.Left - 6 - width, centredY}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.place));
    legend.SetPlace(c.place);
    EXPECT_TRUE(legend.Outside());
    Render();
    EXPECT_EQ(Box(), (TRect{c.topLeft.X, c.topLeft.Y, c.topLeft.X + width, c.topLeft.Y + height}));
    // In the control and clear of the data area: in the margin, which it does not change.
    EXPECT_TRUE(Box().Left >= 0 && Box().Top >= 0 && Box().Right <= 400 && Box().Bottom <= 300);
    // The box must lie entirely on one side of the data area.
    EXPECT_TRUE(Box().Right <= area.Left || Box().Left > area.Right || Box().Bottom <= area.Top ||
                Box().Top > area.Bottom);
    // Placing the legend outside draws it into the existing margin and leaves the data area's size
    // unchanged.
    EXPECT_EQ(chart.DataArea(), area);
    // Drawn over the margin: its frame and the first row's red sample.
    EXPECT_EQ(Pixel(Box().Left, Box().Top + 3), clMaroon);
    EXPECT_EQ(Pixel(Box().Right - 1, Box().Bottom - 2), clMaroon);
    EXPECT_EQ(Pixel(Box().Left + BoxPadding + 2, Box().Top + BoxPadding + RowHeight() / 2), clRed);
  }
  // Back inside, nothing is left in the margin.
  const TRect outside = Box();
  // After moving back into a corner, the old outside spot shows no frame, so the margin is redrawn
  // without the legend.
  legend.SetPlace(TLegendPlace::lpTopLeft);
  EXPECT_FALSE(legend.Outside());
  Render();
  EXPECT_EQ(Box().Left, area.Left + 6);
  EXPECT_NE(Pixel(outside.Left, outside.Top + 3), clMaroon);
}

// Entries fill the grid row by row. Each column is 30 pixels plus its widest caption, and columns
// are 12 apart. With 2 columns the grid has 2 rows: row 0 holds "a" and "much wider", and row 1
// holds "mid text" under "a".
TEST_F(LegendTest, ColumnsAreAsWideAsTheirWidestEntryAndFillRowByRow) {
  UseEntries({"a", "much wider", "mid text"});
  const int a = TextWidth("a"), wide = TextWidth("much wider"), mid = TextWidth("mid text");
  const int row = RowHeight();
  struct Case {
    int columns;
    int width, height;
  };
  const Case cases[] = {
      {1, 2 * BoxPadding + SampleAndGap + wide, 2 * BoxPadding + 3 * row},
      // "a" and "mid text" in the first column, "much wider" in the second.
      {2, 2 * BoxPadding + 2 * SampleAndGap + std::max(a, mid) + ColumnGap + wide, 2 * BoxPadding + 2 * row},
      {0, 2 * BoxPadding + 3 * SampleAndGap + a + wide + mid + 2 * ColumnGap, 2 * BoxPadding + row},
      // More columns than rows: one row, as 0 gives.
      {5, 2 * BoxPadding + 3 * SampleAndGap + a + wide + mid + 2 * ColumnGap, 2 * BoxPadding + row},
  };
  // A fixed position keeps the placement out of the size comparisons.
  chart.Legend().MoveTo(5, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    chart.Legend().SetColumns(c.columns);
    Render();
    EXPECT_EQ(Box().Width(), c.width);
    EXPECT_EQ(Box().Height(), c.height);
  }
  // Column counts are clamped: 65 becomes TLegend::MaxColumns, and a negative count becomes 0.
  chart.Legend().SetColumns(65);
  EXPECT_EQ(chart.Legend().Columns(), TLegend::MaxColumns);
  chart.Legend().SetColumns(-1);
  EXPECT_EQ(chart.Legend().Columns(), 0);
}

// With 2 columns, row 0 is "a" at column 0, row 1 is "much wider" at column 1, and row 2 is "mid
// text" at column 0 on the second line. A row's hit area spans its sample plus its column's text
// width, for one row height.
TEST_F(LegendTest, RowHitAreasCoverEachRowsSampleAndText) {
  UseEntries({"a", "much wider", "mid text"});
  TLegend& legend = chart.Legend();
  legend.SetColumns(2);
  legend.MoveTo(60, 20);
  Render();
  const int row = RowHeight();
  // The second column starts after the first column's sample, gap and widest caption, plus the
  // column gap.
  const int secondColumn = 60 + BoxPadding + SampleAndGap + std::max(TextWidth("a"), TextWidth("mid text")) + ColumnGap;
  const int firstLine = 20 + BoxPadding, secondLine = firstLine + row;
  struct Case {
    const char* what;
    int x, y, row;
  };
  // Each case checks a pixel just inside or just outside a hit area: the last pixel line of row 1,
  // the last pixel of the first column, the gap, the padding, and the empty cell left by 3 entries
  // in 2 columns.
  const Case cases[] = {
      {"first row's sample", 60 + BoxPadding, firstLine, 0},
      {"second row, second column", secondColumn + 3, firstLine + row - 1, 1},
      {"third row's text end", secondColumn - ColumnGap - 1, secondLine + 2, 2},
      {"gap between the columns", secondColumn - 1, firstLine + 2, -1},
      {"padding above the rows", 60 + BoxPadding + 2, firstLine - 1, -1},
      {"padding left of the rows", 60 + BoxPadding - 1, firstLine + 2, -1},
      {"empty cell after the last row", secondColumn + 3, secondLine + 2, -1},
      {"outside the box", 40, 40, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(chart.LegendRowAt(c.x, c.y), c.row) << c.what;
  // Outside the data area the rows move with the box.
  legend.SetPlace(TLegendPlace::lpOutsideBottom);
  Render();
  EXPECT_EQ(chart.LegendRowAt(60 + BoxPadding, firstLine), -1);
  EXPECT_EQ(chart.LegendRowAt(Box().Left + BoxPadding, Box().Top + BoxPadding), 0);
  // A hidden legend has no rows.
  legend.SetVisible(false);
  EXPECT_EQ(chart.LegendRowAt(Box().Left + BoxPadding, Box().Top + BoxPadding), -1);
}

// The sample occupies x from Left + 4 to Left + 27 after the 4 pixel padding. The red line
// therefore covers both Left + 6 and Left + 26.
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
  // The scatter sample is drawn only around its centre at Left + 16, so Left + 6 keeps the yellow
  // background.
  EXPECT_EQ(Pixel(box.Left + 16, middle2), clGreen);
  EXPECT_EQ(Pixel(box.Left + 6, middle2), clYellow);
  // Without frame and transparent, the data show through where the box was.
  legend.SetFramed(false);
  legend.SetTransparent(true);
  Render();
  EXPECT_EQ(Pixel(box.Left, box.Top + 3), clWhite);
  EXPECT_EQ(Pixel(box.Left + 2, box.Top + 2), clWhite);
}

// Three rows follow: a line with an opaque area, a line with an area at opacity 128, and a scatter
// entry that also asks for an area.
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
  // The height minus 8 pixels of padding, divided by 3 rows, gives one row's height.
  const int rowHeight = (box.Height() - 8) / 3;
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const int top = box.Top + 4 + row * rowHeight;
    const int middle = top + rowHeight / 2;
    // Red at opacity 128 over the white background: the green and blue channels become 255 * 127 /
    // 255 = 127, giving RGB(255, 127, 127). The scatter sample draws no area, so its pixel stays
    // white.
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

// In maDragLabel mode, a press inside the legend box drags the legend. The move offsets are (-20,
// +10) and then (-30, +40) from the press point, and the final offset becomes the legend's free
// position. The first held move repeats the press point, and OnLegendMove fires 2 times.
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

// Assign copies the legend settings checked here: visibility, place, entries, columns, click
// toggling and the hidden series name. The name is applied to the copy's own series called
// "third".
TEST_F(LegendTest, AssignCopiesTheLegend) {
  chart.Legend().SetVisible(true);
  chart.Legend().SetPlace(TLegendPlace::lpBottomLeft);
  chart.Legend().AddEntry("x", {});
  chart.Legend().SetColumns(2);
  chart.Legend().SetClickToggles(true);
  chart.Legend().SetHiddenSeries("third");
  TVexplot copy;
  TSeriesHandle copyThird = copy.AddSeries(Values{0}, Values{0});
  copyThird.SetName("third");
  copy.Assign(chart);
  EXPECT_TRUE(copy.Legend().Visible());
  EXPECT_EQ(copy.Legend().Place(), TLegendPlace::lpBottomLeft);
  EXPECT_EQ(copy.Legend().Entries().size(), 1u);
  EXPECT_EQ(copy.Legend().Columns(), 2);
  EXPECT_TRUE(copy.Legend().ClickToggles());
  // The copy's own series of that name is hidden.
  EXPECT_FALSE(copyThird.Visible());
  EXPECT_EQ(copy.Legend().HiddenSeries(), "third");
  // The copy keeps notifying its own chart only: changing the original's legend leaves the copy alone.
  chart.Legend().SetVisible(false);
  EXPECT_TRUE(copy.Legend().Visible());
}

}  // namespace
}  // namespace zevo::testing
