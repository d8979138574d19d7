// The looks of ApplyStyle: what the modern one sets, that the classic one gives back a new chart's
// settings and pixels, and that a modern chart reads back from its description.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PropertyDump.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/persistence/FormDescription.h"
#include "zevo/scales/TickEngine.h"

namespace zevo {
namespace {

using testing::AllPropertyTexts;
using Values = std::vector<double>;

// Red, green and blue of a colour as 0xRRGGBB, the way colour tables write them.
std::uint32_t Rgb(TColor color) { return ColorToRGB(color); }

// A grey no darker than `floor` in every channel.
bool LightGrey(TColor color, std::uint32_t floor) {
  const std::uint32_t c = ColorToRGB(color);
  const std::uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return r == g && g == b && r >= floor && r < 0xFF;
}

// The whole control drawn exactly, as the screen would get it.
std::unique_ptr<TBitmap> Picture(TVexplot& chart) {
  auto bitmap = std::make_unique<TBitmap>(chart.Width(), chart.Height());
  chart.PaintTo(bitmap->Canvas());
  return bitmap;
}

TEST(ChartStyle, ModernSetsWhatItPromises) {
  TVexplot chart;
  const TFont plain;
  chart.ApplyStyle(TChartStyle::csModern);

  EXPECT_EQ(chart.WindColor(), clWhite);
  EXPECT_EQ(chart.ChartColor(), clWhite);
  EXPECT_EQ(chart.ShadowWidth(), 0);
  EXPECT_TRUE(LightGrey(chart.ChartFrameColor(), 0xA0)) << std::hex << chart.ChartFrameColor();

  EXPECT_EQ(chart.CaptionAlignment(), TAlignment::taCenter);
  EXPECT_EQ(chart.CaptionAnchorHoriz(), TCaptionAnchorHoriz::cahChartCenter);
  EXPECT_EQ(chart.CaptionAnchorVert(), TCaptionAnchorVert::cavChartTop);
  EXPECT_EQ(chart.CaptionPosX(), 0);
  EXPECT_EQ(chart.CaptionPosY(), -16) << "a new chart's: above the data area";
  EXPECT_GT(chart.Font().Size(), plain.Size());
  EXPECT_TRUE(chart.Font().Style() & fsBold);

  EXPECT_EQ(chart.GridStyle(), GridStyleType::gsLines);
  EXPECT_EQ(chart.GridDx(), 0) << "at the ticks";
  EXPECT_EQ(chart.GridDy(), 0);
  EXPECT_TRUE(LightGrey(chart.GridColor(), 0xD0)) << std::hex << chart.GridColor();
  EXPECT_GT(ColorToRGB(chart.GridColor()) & 0xFF, ColorToRGB(chart.ChartFrameColor()) & 0xFF)
      << "the grid lighter than the frame";
  for (int layer = 1; layer <= LayerCount; ++layer) {
    SCOPED_TRACE(layer);
    for (const TScaleProps* axis : {static_cast<const TScaleProps*>(&chart.LayerXSettings(layer)),
                                    static_cast<const TScaleProps*>(&chart.LayerYSettings(layer))}) {
      EXPECT_FALSE(axis->ShortTicks());
      EXPECT_TRUE(axis->TrimZeros());
    }
  }
  EXPECT_EQ(chart.RenderQuality(), TRenderQuality::rqSmooth);
  EXPECT_EQ(chart.SeriesPalette(), TSeriesPalette::spTab10);

  const TLegend& legend = chart.Legend();
  EXPECT_TRUE(legend.Visible());
  EXPECT_EQ(legend.Place(), TLegendPlace::lpTopRight);
  EXPECT_TRUE(legend.Framed());
  EXPECT_FALSE(legend.Transparent());
  EXPECT_EQ(legend.ColorBkg(), clWhite);
  EXPECT_TRUE(LightGrey(legend.ColorBorder(), 0xA0)) << std::hex << legend.ColorBorder();
}

TEST(ChartStyle, ModernPutsAMovedLegendBackInItsCorner) {
  TVexplot chart;
  chart.Legend().MoveTo(3, 4);
  chart.Legend().SetInset(40);
  chart.ApplyStyle(TChartStyle::csModern);
  EXPECT_EQ(chart.Legend().Place(), TLegendPlace::lpTopRight);
  EXPECT_EQ(chart.Legend().Inset(), TLegend().Inset());
}

TEST(ChartStyle, SeriesWithoutAStyleTakeThePalettesColoursInTurn) {
  TVexplot chart;
  chart.SetAutoRedraw(false);
  const Values x{0, 1}, y{0, 1};
  // Classic: black, as the default style has always been.
  EXPECT_EQ(chart.AddSeries(x, y).Get()->Style().Color, clBlack);
  chart.RemoveAllSeries();

  chart.ApplyStyle(TChartStyle::csModern);
  const std::uint32_t tab10[] = {0x1F77B4, 0xFF7F0E, 0x2CA02C, 0xD62728};
  EXPECT_EQ(Rgb(chart.NextSeriesColor()), tab10[0]);
  EXPECT_EQ(Rgb(chart.AddSeries(x, y).Get()->Style().Color), tab10[0]);
  EXPECT_EQ(Rgb(chart.AddSeries(Values{1, 2}, 0, 1).Get()->Style().Color), tab10[1]);
  EXPECT_EQ(Rgb(chart.AddSeries(x, y).Get()->Style().Color), tab10[2]);
  // A style of one's own keeps its colour and still counts as a series.
  EXPECT_EQ(chart.AddSeries(x, y, {.Color = clFuchsia}).Get()->Style().Color, clFuchsia);
  EXPECT_EQ(Rgb(chart.NextSeriesColor()), 0x9467BD);
  // The style a series without one takes is the default one but for the colour.
  const TSeriesStyle taken = chart.Series()[0].Style();
  EXPECT_EQ(taken, (TSeriesStyle{.Color = taken.Color}));

  // Switching back leaves the series as they are; new ones are black again.
  chart.ApplyStyle(TChartStyle::csClassic);
  EXPECT_EQ(Rgb(chart.Series()[1].Style().Color), tab10[1]);
  EXPECT_EQ(chart.AddSeries(x, y).Get()->Style().Color, clBlack);
}

TEST(ChartStyle, PaletteColoursStartOverAfterTheLast) {
  const struct {
    TSeriesPalette Palette;
    int Index;
    std::uint32_t Rgb;
  } cases[] = {
      {TSeriesPalette::spTab10, 0, 0x1F77B4},  {TSeriesPalette::spTab10, 9, 0x17BECF},
      {TSeriesPalette::spTab10, 10, 0x1F77B4}, {TSeriesPalette::spTab10, 13, 0xD62728},
      {TSeriesPalette::spTab10, -1, 0x1F77B4}, {TSeriesPalette::spNone, 3, 0x000000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Rgb(SeriesPaletteColor(c.Palette, c.Index)), c.Rgb) << static_cast<int>(c.Palette) << " " << c.Index;
}

// Label texts of the x axis of layer 1 as the chart hands them to the label event.
std::vector<std::string> BottomLabels(TVexplot& chart) {
  std::vector<std::string> labels;
  chart.OnBeforeTickLabel = [&](TObject*, TScaleType type, double, std::string& label) {
    if (type == TScaleType::sctXT) labels.push_back(label);
  };
  Picture(chart);
  chart.OnBeforeTickLabel = nullptr;
  return labels;
}

TEST(ChartStyle, ModernLabelsLoseTheirTrailingZeros) {
  TVexplot chart;
  chart.SetBounds(0, 0, 300, 120);
  chart.Scale1X().SetRangeHigh(2);
  EXPECT_EQ(BottomLabels(chart), (std::vector<std::string>{"0.00", "0.50", "1.00", "1.50", "2.00"}));
  chart.ApplyStyle(TChartStyle::csModern);
  EXPECT_EQ(BottomLabels(chart), (std::vector<std::string>{"0", "0.5", "1", "1.5", "2"}));
  chart.ApplyStyle(TChartStyle::csClassic);
  EXPECT_EQ(BottomLabels(chart), (std::vector<std::string>{"0.00", "0.50", "1.00", "1.50", "2.00"}));
}

// Modern then classic leaves nothing of the modern look: the settings, the description and the pixels
// of a chart that never had a look applied, also where the caption was moved (which no look touches).
TEST(ChartStyle, ClassicAfterModernIsANewChartAgain) {
  for (const int captionOffset : {0, 7}) {
    SCOPED_TRACE(captionOffset);
    const auto make = [captionOffset] {
      auto chart = std::make_unique<TVexplot>();
      chart->SetName("Chart1");
      chart->SetBounds(0, 0, 240, 160);
      chart->SetCaption("Title of the chart");
      chart->SetCaptionPosX(-captionOffset);
      chart->SetCaptionPosY(chart->CaptionPosY() + captionOffset);
      chart->Scale1X().SetRangeHigh(2);
      return chart;
    };
    const auto plain = make();
    const auto styled = make();
    styled->ApplyStyle(TChartStyle::csModern);
    EXPECT_NE(WriteFormDescription(*styled), WriteFormDescription(*plain));
    styled->ApplyStyle(TChartStyle::csClassic);

    EXPECT_EQ(WriteFormDescription(*styled), WriteFormDescription(*plain));
    EXPECT_EQ(AllPropertyTexts(*styled), AllPropertyTexts(*plain));
    for (int layer = 5; layer <= LayerCount; ++layer) {
      EXPECT_TRUE(styled->LayerXSettings(layer).ShortTicks()) << layer;
      EXPECT_FALSE(styled->LayerYSettings(layer).TrimZeros()) << layer;
    }
    for (auto* chart : {plain.get(), styled.get()}) {
      chart->AddSeries(Values{0, 1, 2}, Values{0.2, 0.9, 0.4}).SetName("series");
      chart->Legend().SetVisible(true);
    }
    const auto want = Picture(*plain);
    const auto got = Picture(*styled);
    EXPECT_TRUE(got->Pixels() == want->Pixels()) << "pixels differ from a new chart's";
  }
}

TEST(ChartStyle, ModernReadsBackFromItsDescription) {
  TVexplot chart;
  chart.SetName("Chart1");
  chart.ApplyStyle(TChartStyle::csModern);
  const std::string text = WriteFormDescription(chart);
  for (const char* line : {"  SeriesPalette = spTab10\n", "  RenderQuality = rqSmooth\n", "  GridStyle = gsLines\n",
                           "  Scale3Y.TrimZeros = True\n", "  Legend.Visible = True\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << text;

  TVexplot read;
  ReadFormDescription(read, text);
  EXPECT_EQ(WriteFormDescription(read), text);
  EXPECT_EQ(AllPropertyTexts(read), AllPropertyTexts(chart));
  EXPECT_EQ(read.SeriesPalette(), TSeriesPalette::spTab10);
  EXPECT_FALSE(read.Scale4X().ShortTicks());
}

// The small chart of the pixel tests: 100 x 40 pixels, the data area from (10, 10) to (90, 30), layer
// 1 at one world unit per pixel.
void SmallChart(TVexplot& chart) {
  chart.SetAutoRedraw(false);
  chart.SetMarginLeft(10);
  chart.SetMarginRight(10);
  chart.SetMarginTop(10);
  chart.SetMarginBottom(10);
  chart.SetBounds(0, 0, 100, 40);
  chart.Scale1X().SetRangeHigh(80);
  chart.Scale1Y().SetRangeHigh(20);
}

// Columns of the data area's inside (between its frame lines) where the row of world y 8, between the
// y axis' ticks (every 5), has the grid colour.
std::set<int> GridColumns(const TBitmap& bitmap, TColor grid) {
  std::set<int> columns;
  for (int x = 11; x < 90; ++x)
    if (bitmap.PixelColor(x, 22) == grid) columns.insert(x);
  return columns;
}

TEST(ChartStyle, ModernPixelsAreWhiteAroundAndHaveNoMinorGrid) {
  TVexplot chart;
  SmallChart(chart);
  chart.ApplyStyle(TChartStyle::csModern);
  chart.SetRenderQuality(TRenderQuality::rqExact);
  const auto modern = Picture(chart);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{99, 0}, std::pair{0, 39}, std::pair{99, 39},
                            std::pair{95, 20}, std::pair{50, 5}})
    EXPECT_EQ(modern->PixelColor(x, y), clWhite) << x << "," << y;

  // Grid lines at the long ticks only: the columns of 20, 40 and 60.
  std::set<int> longTicks;
  for (const long double v : LinearTicks(3, 0, 80, false).Long)
    if (v > 0 && v < 80) longTicks.insert(10 + static_cast<int>(v));
  ASSERT_EQ(longTicks, (std::set<int>{30, 50, 70}));
  EXPECT_EQ(GridColumns(*modern, chart.GridColor()), longTicks);

  // With the short ticks back, the same grid has lines between them as well: what the look removes.
  chart.Scale1X().SetShortTicks(true);
  const std::set<int> minor = GridColumns(*Picture(chart), chart.GridColor());
  EXPECT_GT(minor.size(), longTicks.size());
  EXPECT_TRUE(std::includes(minor.begin(), minor.end(), longTicks.begin(), longTicks.end()));

  // The classic surround is the button face.
  chart.ApplyStyle(TChartStyle::csClassic);
  EXPECT_EQ(ColorToRGB(Picture(chart)->PixelColor(0, 0)), ColorToRGB(clBtnFace));
}

}  // namespace
}  // namespace zevo
