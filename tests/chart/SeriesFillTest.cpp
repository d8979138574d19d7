// Areas under series and bands between them: the polygons they fill, their opacity, the axes fitted
// to them and their vector files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "ChartProbe.h"
#include "ToolOutput.h"
#include "zevo/chart/CustomVexplot.h"
#include "zevo/support/Errors.h"

namespace zevo {
namespace {

using Values = std::vector<double>;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct TWorldPoint {
  int Layer;
  double X, Y;
};
using TWorldPolygon = std::vector<TWorldPoint>;

// Two small charts: one with the series, the other empty, on which the reference polygons are drawn
// with the canvas's own Polygon.
class SeriesFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (TCustomVexplot* chart : {&filled, &empty}) {
      chart->SetAutoRedraw(false);
      SetSmallChartGeometry(*chart);
      chart->LayerXSettings(2).SetRangeLow(-5);
      chart->LayerXSettings(2).SetRangeHigh(40);
      chart->LayerYSettings(2).SetRangeLow(30);
      chart->LayerYSettings(2).SetRangeHigh(-10);  // reversed
    }
  }
  // The empty chart's picture with the polygons filled on it in `color`, no outline.
  std::vector<std::uint32_t> Reference(const std::vector<TWorldPolygon>& polygons, TColor color) {
    empty.SavePngFile("/dev/null");
    TBitmap picture;
    picture.Assign(empty.ChartBitmap());
    TCanvas& canvas = picture.Canvas();
    canvas.Pen().Style = TPenStyle::psClear;
    canvas.Brush().Color = color;
    for (const TWorldPolygon& polygon : polygons) {
      std::vector<TPoint> points;
      for (const TWorldPoint& p : polygon) points.push_back(empty.WorldToPixel(p.Layer, p.X, p.Y));
      canvas.Polygon(points);
    }
    return picture.Pixels();
  }
  const TBitmap& Filled() {
    filled.SavePngFile("/dev/null");
    return filled.ChartBitmap();
  }

  TShownChart filled;
  TShownChart empty;
};

// Lines drawn with a clear pen, so that only the area shows.
TSeriesStyle AreaOnly(TLineShape shape = TLineShape::lsStraight, double baseline = 3, int layer = 1) {
  return {.PenStyle = TPenStyle::psClear, .Layer = layer, .Shape = shape, .Baseline = baseline,
          .Fill = TAreaFill::afToBaseline, .AreaColor = clRed};
}

TEST_F(SeriesFillTest, AnOpaqueAreaFillsWhatPolygonFillsDownToTheBaseline) {
  struct Case {
    const char* Name;
    TSeriesStyle Style;
    Values X, Y;
    std::vector<TWorldPolygon> Polygons;
  };
  const Case cases[] = {
      {"straight", AreaOnly(), {5, 25, 45, 65}, {10, 16, 4, 12},
       {{{1, 5, 3}, {1, 5, 10}, {1, 25, 16}, {1, 45, 4}, {1, 65, 12}, {1, 65, 3}}}},
      {"left steps follow the line's corners", AreaOnly(TLineShape::lsStepLeft), {5, 30, 60}, {8, 15, 6},
       {{{1, 5, 3}, {1, 5, 8}, {1, 30, 8}, {1, 30, 15}, {1, 60, 15}, {1, 60, 6}, {1, 60, 3}}}},
      {"centre steps", AreaOnly(TLineShape::lsStepCenter), {5, 45}, {8, 15},
       {{{1, 5, 3}, {1, 5, 8}, {1, 25, 8}, {1, 25, 15}, {1, 45, 15}, {1, 45, 3}}}},
      {"a point without a value ends one area and starts another", AreaOnly(), {5, 20, 30, 45, 65},
       {10, 14, NaN, 6, 12},
       {{{1, 5, 3}, {1, 5, 10}, {1, 20, 14}, {1, 20, 3}}, {{1, 45, 3}, {1, 45, 6}, {1, 65, 12}, {1, 65, 3}}}},
      {"a line crossing its baseline fills both sides", AreaOnly(TLineShape::lsStraight, 9), {5, 35, 65}, {15, 4, 14},
       {{{1, 5, 9}, {1, 5, 15}, {1, 35, 4}, {1, 65, 14}, {1, 65, 9}}}},
      {"on a reversed layer", AreaOnly(TLineShape::lsStraight, 10, 2), {0, 15, 35}, {0, 20, 5},
       {{{2, 0, 10}, {2, 0, 0}, {2, 15, 20}, {2, 35, 5}, {2, 35, 10}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    filled.RemoveAllSeries();
    filled.AddSeries(c.X, c.Y, c.Style);
    EXPECT_EQ(Filled().Pixels(), Reference(c.Polygons, clRed));
  }
}

// A line whose x never decreases is drawn only around the visible range, and so is its area.  The
// reference is the same series with one more point that has no value and makes its x descend, so that
// it is drawn whole.
TEST_F(SeriesFillTest, AZoomedAreaFillsWhatTheWholeAreaFills) {
  Values x, y;
  // Points far apart (13 pixels), so that the segments across the ends of the visible range show: x
  // runs -50, -37, -24, -11, 2, ... and the range from 0 to 80.
  for (int i = 0; i < 16; ++i) {
    x.push_back(i * 13 - 50);
    y.push_back(i % 7 == 5 ? NaN : 10 + 8 * std::sin(i * 0.9));
  }
  Values xWhole = x, yWhole = y;
  xWhole.push_back(-1e9);
  yWhole.push_back(NaN);
  for (const TLineShape shape : {TLineShape::lsStraight, TLineShape::lsStepLeft, TLineShape::lsStepCenter}) {
    for (const std::uint8_t opacity : {std::uint8_t{255}, std::uint8_t{100}}) {
      SCOPED_TRACE(::testing::Message() << "shape " << static_cast<int>(shape) << " opacity " << int{opacity});
      const TSeriesStyle style{.Color = clBlue, .LineWidth = 2, .Shape = shape, .Baseline = 1,
                               .Fill = TAreaFill::afToBaseline, .AreaColor = clRed, .AreaOpacity = opacity};
      filled.RemoveAllSeries();
      ASSERT_TRUE(filled.AddSeries(x, y, style).Get()->XAscending());
      empty.RemoveAllSeries();
      empty.AddSeries(xWhole, yWhole, style);
      empty.SavePngFile("/dev/null");
      EXPECT_EQ(Filled().Pixels(), empty.ChartBitmap().Pixels());
    }
  }
}

TEST_F(SeriesFillTest, TheLineIsDrawnOverItsAreaAndTheAreaBlendsAtItsOpacity) {
  ASSERT_EQ(Filled().PixelColor(40, 25), clWhite);  // the data area's background where the area goes
  TSeriesStyle style{.Color = clBlue, .Baseline = 3, .Fill = TAreaFill::afToBaseline, .AreaColor = clRed,
                     .AreaOpacity = 128};
  TSeriesHandle series = filled.AddSeries(Values{5, 65}, Values{15, 15}, style);
  const TPoint onLine = filled.WorldToPixel(1, 30, 15);
  const TPoint inside = filled.WorldToPixel(1, 30, 8);
  EXPECT_EQ(Filled().PixelColor(onLine.X, onLine.Y), clBlue);
  // (255 x 128 + 255 x 127 + 127) / 255 = 255 and (0 x 128 + 255 x 127 + 127) / 255 = 127.
  EXPECT_EQ(Filled().PixelColor(inside.X, inside.Y), RGB(255, 127, 127));
  // Opaque, the area's own colour; without opacity, nothing.
  style.AreaOpacity = 255;
  series.SetStyle(style);
  EXPECT_EQ(Filled().PixelColor(inside.X, inside.Y), clRed);
  style.AreaOpacity = 0;
  series.SetStyle(style);
  EXPECT_EQ(Filled().PixelColor(inside.X, inside.Y), clWhite);
}

TEST_F(SeriesFillTest, ScattersAndStemsFillNothing) {
  for (const TSeriesStyle& style :
       {TSeriesStyle{.Kind = TSeriesKind::skScatter, .Fill = TAreaFill::afToBaseline, .AreaColor = clRed},
        TSeriesStyle{.Shape = TLineShape::lsStems, .Fill = TAreaFill::afToBaseline, .AreaColor = clRed}}) {
    filled.RemoveAllSeries();
    filled.AddSeries(Values{5, 35, 65}, Values{10, 15, 12}, style);
    const TPoint inside = filled.WorldToPixel(1, 20, 5);
    EXPECT_EQ(Filled().PixelColor(inside.X, inside.Y), clWhite);
  }
}

TEST_F(SeriesFillTest, ABandFillsTheUpperLineForwardAndTheLowerBackward) {
  const TSeriesStyle clear{.PenStyle = TPenStyle::psClear};
  TSeriesStyle steps = clear;
  steps.Shape = TLineShape::lsStepLeft;
  TSeriesHandle upper = filled.AddSeries(Values{5, 35, 65}, Values{15, 17, 14}, steps);
  // The lower line runs the same way over other x, one point without a value left out.
  TSeriesHandle lower = filled.AddSeries(Values{5, 20, 40, 65}, Values{5, NaN, 8, 4}, clear);
  TBandHandle band = filled.AddBand(upper, lower, clRed);
  ASSERT_TRUE(band.Valid());
  EXPECT_EQ(Filled().Pixels(),
            Reference({{{1, 5, 15}, {1, 35, 15}, {1, 35, 17}, {1, 65, 17}, {1, 65, 14}, {1, 65, 4}, {1, 40, 8}, {1, 5, 5}}},
                      clRed));
  // Without either series, or removed, the band draws nothing.
  lower.Remove();
  EXPECT_TRUE(band.Valid());
  EXPECT_EQ(Filled().Pixels(), Reference({}, clRed));
  EXPECT_TRUE(band.Remove());
  EXPECT_FALSE(band.Valid());
}

TEST_F(SeriesFillTest, ABandOfLinesGivenRightToLeftIsTheSameBand) {
  const TSeriesStyle clear{.PenStyle = TPenStyle::psClear};
  const Values x{5, 25, 40, 65}, high{15, 17, 12, 16}, low{5, 9, 4, 6};
  empty.AddBand(empty.AddSeries(x, high, clear), empty.AddSeries(x, low, clear), clRed);
  const Values xBack(x.rbegin(), x.rend()), highBack(high.rbegin(), high.rend()), lowBack(low.rbegin(), low.rend());
  filled.AddBand(filled.AddSeries(xBack, highBack, clear), filled.AddSeries(xBack, lowBack, clear), clRed);
  empty.SavePngFile("/dev/null");
  EXPECT_EQ(Filled().Pixels(), empty.ChartBitmap().Pixels());
  const TPoint inside = filled.WorldToPixel(1, 30, 10);
  EXPECT_EQ(Filled().PixelColor(inside.X, inside.Y), clRed);
}

TEST_F(SeriesFillTest, BandsLieUnderEverySeriesAndNeedSeriesOfTheirOwnChart) {
  const TSeriesHandle upper = filled.AddSeries(Values{5, 65}, Values{15, 15}, {.Color = clBlue});
  const TSeriesHandle lower = filled.AddSeries(Values{5, 65}, Values{5, 5}, {.Color = clGreen});
  filled.AddBand(upper, lower, clRed, 255);
  const TPoint onUpper = filled.WorldToPixel(1, 30, 15);
  const TPoint inside = filled.WorldToPixel(1, 30, 10);
  EXPECT_EQ(Filled().PixelColor(onUpper.X, onUpper.Y), clBlue);
  EXPECT_EQ(Filled().PixelColor(inside.X, inside.Y), clRed);
  // Hidden with either series or its layer.
  TSeriesHandle(lower).SetVisible(false);
  EXPECT_EQ(Filled().PixelColor(inside.X, inside.Y), clWhite);
  TSeriesHandle(lower).SetVisible(true);
  EXPECT_EQ(Filled().PixelColor(inside.X, inside.Y), clRed);
  filled.SetLayerVisible(1, false);
  EXPECT_EQ(Filled().PixelColor(inside.X, inside.Y), clWhite);

  const TSeriesHandle foreign = empty.AddSeries(Values{5, 65}, Values{5, 5});
  EXPECT_THROW(filled.AddBand(upper, foreign, clRed), EZevoVexplotError);
  EXPECT_THROW(filled.AddBand(TSeriesHandle(), lower, clRed), EZevoVexplotError);
  EXPECT_EQ(filled.Series().BandCount(), 1);
  filled.RemoveAllSeries();
  EXPECT_EQ(filled.Series().BandCount(), 0);
}

TEST(SeriesFillExtent, AnAreaReachesItsBaselineWhenTheAxesAreFitted) {
  TShownChart chart;
  chart.SetAutoRedraw(false);
  SetSmallChartGeometry(chart);
  TSeriesHandle series = chart.AddSeries(Values{1, 3}, Values{5, 10}, {.Baseline = -2});
  ASSERT_TRUE(chart.RescaleAxes(1, 0));
  EXPECT_EQ(chart.LayerYSettings(1).RangeLow(), 5);
  TSeriesStyle style = series.Get()->Style();
  style.Fill = TAreaFill::afToBaseline;
  series.SetStyle(style);
  ASSERT_TRUE(chart.RescaleAxes(1, 0));
  EXPECT_EQ(chart.LayerYSettings(1).RangeLow(), -2);
  EXPECT_EQ(chart.LayerYSettings(1).RangeHigh(), 10);
  // Not on a logarithmic axis, where a baseline at or below 0 has no place.
  EXPECT_EQ(series.Get()->Extent(false, true).Y.Low, 5);
}

// Smooth pictures and vector files take the area's opacity from the Cairo device.
class SeriesFillSmoothTest : public SeriesFillTest {
 protected:
  void SetUp() override {
    SeriesFillTest::SetUp();
    const TSeriesHandle upper = filled.AddSeries(Values{5, 65}, Values{15, 15}, {.Color = clBlue});
    const TSeriesHandle lower = filled.AddSeries(Values{5, 65}, Values{5, 5}, {.Color = clBlue});
    filled.AddBand(upper, lower, clRed, 128);
    filled.SetRenderQuality(TRenderQuality::rqSmooth);
  }
  std::filesystem::path File(const std::string& name) const {
    return std::filesystem::temp_directory_path() / ("zevo_fill_" + std::to_string(::getpid()) + "_" + name);
  }
};

TEST_F(SeriesFillSmoothTest, SmoothAreasBlendWithTheBackground) {
  const TPoint inside = filled.WorldToPixel(1, 30, 10);
  TBitmap picture;
  picture.SetQuality(TRenderQuality::rqSmooth, 1);
  picture.SetSize(filled.Width(), filled.Height());
  filled.PaintTo(picture.Canvas());
  // Half red over white: between the two colours.
  const TColor c = picture.Canvas().Pixel(inside.X, inside.Y);
  EXPECT_EQ(c & 0xFF, 255);
  EXPECT_NEAR(c >> 8 & 0xFF, 127, 2);
  EXPECT_NEAR(c >> 16 & 0xFF, 127, 2);
}

TEST_F(SeriesFillSmoothTest, VectorFilesHoldTheAreaWithItsOpacity) {
  const std::filesystem::path svg = File("band.svg");
  ASSERT_TRUE(filled.SaveSvgFile(svg.string()).Ok);
  const std::string text = testing::FileText(svg);
  std::filesystem::remove(svg);
  // Red at 128 / 255 of full cover; no other fill of the picture is translucent.
  EXPECT_NE(text.find("fill:rgb(100%,0%,0%);fill-opacity:0.50"), std::string::npos) << text.substr(0, 2000);

  const std::filesystem::path pdf = File("band.pdf");
  ASSERT_TRUE(filled.SavePdfFile(pdf.string()).Ok);
  const std::string bytes = testing::FileText(pdf);
  std::filesystem::remove(pdf);
  EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
  // PDF draws translucent fills through a graphics state with a fill alpha.
  EXPECT_NE(bytes.find("/ca 0.5"), std::string::npos);
}

}  // namespace
}  // namespace zevo
