// The chart in both render qualities and its picture in files and on the printer: a scene of every
// item kind held against its exact picture, the quality as a published setting that the chart's
// bitmaps follow, SVG, PDF and scaled PNG files read back, and printing with the printer's forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <numbers>
#include <string>

#include "BmpFile.h"
#include "chart/ChartProbe.h"
#include "InkCompare.h"
#include "ToolOutput.h"
#include "zevo/host/Printer.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/support/Errors.h"

namespace zevo {
namespace {

namespace fs = std::filesystem;
using testing::CompareInk;

// Every item kind, the grid, a background area, a crosshair, a text label, wide and styled pens, on a
// white control so that ink shows against one background.
void BuildScene(TVexplot& chart) {
  chart.SetAutoRedraw(false);
  chart.SetBounds(0, 0, 340, 260);
  chart.SetWindColor(clWhite);
  chart.SetCaption("Every kind");
  chart.LayerXSettings(1).SetRangeHigh(10);
  chart.LayerYSettings(1).SetRangeHigh(10);
  chart.SetGridStyle(GridStyleType::gsDotLines);
  chart.SetGridColor(clGray);
  TBakGndImg& background = chart.BackGroundImg();
  background.SetAreaMode(TBGAreaMode::bamRect);
  background.SetAreaLeft(8.5);
  background.SetAreaRight(9.8);
  background.SetAreaTop(9.8);
  background.SetAreaBottom(8.5);
  background.SetAreaColor(clAqua);

  for (int shape = 0; shape < 52; ++shape) {
    chart.SetDataColor(shape % 2 ? clNavy : clMaroon);
    chart.PlaceMark(0.4 + (shape % 13) * 0.55, 9.6 - (shape / 13) * 0.5, static_cast<std::uint8_t>(shape));
  }
  chart.SetDataColor(clGreen);
  chart.PlaceMark(7.8, 9.4, 65);
  chart.PlaceMark(7.8, 8.6, 203);
  chart.SetDataColor(clBlack);
  chart.Line(0.3, 7, 3, 7.3);
  chart.MoveTo(0.3, 6.5);
  for (int i = 0; i <= 30; ++i) chart.LineTo(0.3 + i / 10.0, 6 + 0.4 * std::sin(i / 3.0));
  chart.SetPenStyle(TPenStyle::psDash);
  chart.SetDataColor(clBlue);
  chart.MoveTo(3.5, 7.5);
  chart.LineTo(6.5, 6.2);
  chart.SetPenStyle(TPenStyle::psSolid);
  chart.MoveRel(5, 5);
  chart.LineRel(20, -8);
  chart.SetFillColor(clYellow);
  chart.Rectangle(0.3, 5, 1.5, 4);
  chart.Rectangle(1.8, 5, 3, 4, true);
  chart.FramedRect(3.3, 5, 4.5, 4, clWhite, clGray, TFrameStyle::fsRaised);
  chart.CenteredRect(5.2, 4.5, 8, 6);
  chart.SetFillColor(clLime);
  chart.Bar3D(6, 4, 6.8, 5.2, 30, 8);
  chart.SetDataColor(clRed);
  chart.Text(8.3, 7.5, "Text", 10);
  chart.TextOffset(8.3, 6.5, 5, 4, "off", 9);
  chart.SetTextBkStyle(TTextBkg::tbSolid);
  chart.SetFillColor(clCream);
  chart.SetLongText(1, "two\nlines");
  chart.TextLong(8.5, 5.2, 1, 8);
  chart.SetTextBkStyle(TTextBkg::tbClear);
  chart.SetFillColor(clFuchsia);
  chart.Ellipse(1, 2.8, 0.7, 0.6);
  chart.Ellipse(2.8, 2.8, 0.7, 0.6, true);
  chart.SetLineWidth(3);
  chart.Arc(4.6, 2.8, 0.7, 0.6, 0.3, 2.5);
  chart.SetLineWidth(1);
  chart.SetFillColor(clRed);
  chart.Arrow(6, 2.2, 7.8, 3.2, 10);
  chart.DoubleArrow(6, 1.5, 8, 1.5, 8, true);
  chart.SetDataColor(clPurple);
  chart.ErrorBar(8.8, 2.5, 0.6, 0.8, false, 13);
  chart.ErrorBar(9.5, 1, 0.3, 0.3, true, 3);
  chart.ShiftedLine(0.3, 1.5, 2.5, 0.5, 0, -6);
  chart.LineOffset(3, 1.2, 30, 10);
  chart.LineTo(4.5, 0.4);
  chart.SetDataColor(clTeal);
  chart.SetPenStyle(TPenStyle::psDot);
  chart.VertLine(5.5);
  chart.HorizLine(3.6);
  chart.SetPenStyle(TPenStyle::psSolid);
  chart.Cross(7, 0.6, 0.3, 0.3);

  TCrossHair& cross = *chart.CrossHair(1);
  cross.SetPosX(2.2);
  cross.SetPosY(8.1);
  cross.SetMode(TCrossHMode::chCrossBox);
  TTextLabel& label = *chart.TextLabel(1);
  label.SetPosX(6.5);
  label.SetPosY(8.3);
  label.SetCaption("Label");
  label.SetMode(TTxtLblMode::tlBox);
  label.SetVisible(true);
}

std::unique_ptr<TBitmap> PictureOf(TVexplot& chart, TRenderQuality quality, double scale) {
  auto picture = std::make_unique<TBitmap>();
  picture->SetQuality(quality, scale);
  picture->SetSize(chart.Width(), chart.Height());
  chart.PaintTo(picture->Canvas());
  return picture;
}

TEST(SmoothChart, EveryItemKindLiesWhereItsExactPictureLies) {
  TVexplot chart;
  BuildScene(chart);
  const auto exact = PictureOf(chart, TRenderQuality::rqExact, 1);
  for (const double scale : {1.0, 2.0, 1.25}) {
    SCOPED_TRACE(scale);
    const auto smooth = PictureOf(chart, TRenderQuality::rqSmooth, scale);
    const testing::TInkComparison ink = CompareInk(*exact, *smooth);
    EXPECT_GT(ink.ExactInk, 8000);
    EXPECT_EQ(ink.Unmatched, 0) << ink.First;
    EXPECT_EQ(ink.Stray, 0) << ink.First;
  }
}

// Drawing the picture onto another canvas takes the same steps as a paint: in exact quality the same
// pixels, crosshairs included.
// Growing past what a bitmap holds at the screen's ratio lowers the scale of the chart's bitmaps with
// the surface's; shrinking back restores it.
TEST(SmoothChart, AVeryLargeChartsBitmapsFollowItsLoweredSurfaceScale) {
  TVexplot chart;
  chart.SetRenderQuality(TRenderQuality::rqSmooth);
  chart.SetDevicePixelRatio(2);
  EXPECT_EQ(chart.ChartBitmap().Scale(), 2);
  chart.SetBounds(0, 0, 6000, 4000);
  EXPECT_LT(chart.SurfaceScale(), 2);
  for (const TBitmap* bitmap : {&chart.ChartBitmap(), &chart.DataBitmap()}) EXPECT_EQ(bitmap->Scale(), chart.SurfaceScale());
  chart.SetBounds(0, 0, 600, 400);
  for (const TBitmap* bitmap : {&chart.ChartBitmap(), &chart.DataBitmap()}) EXPECT_EQ(bitmap->Scale(), 2);
}

TEST(SmoothChart, PaintToDrawsWhatAPaintDraws) {
  TRecordingHost host;
  TVexplot chart;
  BuildScene(chart);
  Show(chart, host);
  chart.Paint();
  EXPECT_EQ(PictureOf(chart, TRenderQuality::rqExact, 1)->Pixels(), chart.Surface().Pixels());
}

TEST(SmoothChart, RenderQualityIsPublishedAndTheChartsBitmapsFollowIt) {
  TRecordingHost host;
  TVexplot chart;
  BuildScene(chart);
  chart.SetAutoRedraw(true);
  Show(chart, host);
  const TPropertyInfo* info = FindProperty(chart.PublishedProperties(), "RenderQuality");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Get(chart), "rqExact");
  EXPECT_EQ(info->Default, "rqExact");
  EXPECT_THROW(info->Set(chart, "rqBlurry"), EConvertError);
  EXPECT_EQ(chart.RenderQuality(), TRenderQuality::rqExact);
  const std::vector<std::uint32_t> exactPixels = chart.Surface().Pixels();

  chart.SetDevicePixelRatio(2);  // an exact picture ignores the screen's ratio
  EXPECT_EQ(chart.Surface().Scale(), 1);
  EXPECT_EQ(FullPaints(host, chart), 0);

  WritePropertyText(chart, "RenderQuality", "rqSmooth");
  EXPECT_EQ(FullPaints(host, chart), 1);  // repainted at once
  for (const TBitmap* bitmap : {&chart.Surface(), &chart.ChartBitmap(), &chart.DataBitmap()}) {
    EXPECT_EQ(bitmap->Quality(), TRenderQuality::rqSmooth);
    EXPECT_EQ(bitmap->Scale(), 2);
  }
  EXPECT_EQ(chart.Surface().PixelWidth(), 2 * chart.Width());
  // The screen got the smooth picture at its ratio.
  ASSERT_NE(host.Screen(chart), nullptr);
  EXPECT_EQ(host.Screen(chart)->Pixels(), chart.Surface().Pixels());
  TBitmap exact(chart.Width(), chart.Height());
  std::copy(exactPixels.begin(), exactPixels.end(), exact.ScanLine(0));
  const testing::TInkComparison ink = CompareInk(exact, chart.Surface());
  EXPECT_EQ(ink.Unmatched, 0) << ink.First;
  EXPECT_EQ(ink.Stray, 0) << ink.First;

  // ShowItems draws only the data area; it lands where the whole picture has it.  (Without the
  // crosshair: the gaps of its dashes take whatever brush its canvas has, which differs between the
  // two ways, in either quality.)
  chart.CrossHair(1)->SetMode(TCrossHMode::chOff);
  chart.SetDataColor(clRed);
  chart.Line(0, 0, 10, 10);
  const std::vector<std::uint32_t> before = chart.Surface().Pixels();
  chart.ShowItems();
  EXPECT_NE(chart.Surface().Pixels(), before);
  const std::vector<std::uint32_t> shown = chart.Surface().Pixels();
  chart.Paint();
  EXPECT_EQ(chart.Surface().Pixels(), shown);

  chart.SetRenderQuality(TRenderQuality::rqExact);
  EXPECT_EQ(chart.Surface().Scale(), 1);
  EXPECT_EQ(chart.DataBitmap().Quality(), TRenderQuality::rqExact);
}

class ChartFiles : public ::testing::Test {
 protected:
  fs::path File(const std::string& name) {
    fs::create_directories(Dir());
    return Dir() / name;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(Dir(), ignored);
  }
  static fs::path Dir() { return fs::temp_directory_path() / ("zevo_chart_files_" + std::to_string(::getpid())); }

  // A chart with a caption and a line in pixel coordinates: from data-area pixel (10, 20) to (110, 20),
  // control pixels (60, 40) to (160, 40); the data area from (50, 20) to (280, 160).
  void SimpleChart() {
    chart.SetBounds(0, 0, 300, 200);
    chart.LayerXSettings(1).SetRangeHigh(100);
    chart.LayerYSettings(1).SetRangeHigh(50);
    chart.SetCaption("Files \xC2\xB5s");
    chart.SetAnnotationMode(true);
    chart.SetDataColor(clRed);
    chart.Line(10, 20, 110, 20, 1);
    chart.SetAnnotationMode(false);
  }

  TVexplot chart;
};

// A background image, stretched, tiled or at its size, shows each of its blocks where the exact
// picture shows it and in its colour, at every scale.
TEST_F(ChartFiles, BackgroundImagesShowTheirBlocksWhereTheExactPictureDoes) {
  // 4 x 3 blocks of 5 x 5 pixels, each of its own colour.
  const auto block = [](int x, int y) { return RGB(40 + 50 * (x / 5), 30 + 70 * (y / 5), 200 - 20 * (x / 5) - 30 * (y / 5)); };
  const fs::path file = File("blocks.bmp");
  testing::WriteBmp(file, 20, 15, block);
  const auto isBlockColour = [&](TColor c) {
    for (int y = 0; y < 15; y += 5)
      for (int x = 0; x < 20; x += 5)
        if (c == block(x, y)) return true;
    return false;
  };
  const auto near = [](TColor a, TColor b) {
    for (int shift : {0, 8, 16})
      if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 2) return false;
    return true;
  };
  struct Case {
    TBkgFill fill;
    int margin;       // from a block's edge: an enlarged image is filtered over one of its pixels
    int minCompared;  // block interiors in the picture
  };
  for (const Case& k : {Case{TBkgFill::bfStretch, 12, 5000}, Case{TBkgFill::bfTile, 2, 1000}, Case{TBkgFill::bfSimple, 2, 4}}) {
    TVexplot chart;
    chart.SetAutoRedraw(false);
    chart.SetBounds(0, 0, 300, 200);
    chart.BackGroundImg().SetIncludePath(true);
    chart.BackGroundImg().SetName(file.string());
    chart.BackGroundImg().SetFillMode(k.fill);
    const auto exact = PictureOf(chart, TRenderQuality::rqExact, 1);
    // Pixels inside a block, away from anything else, so that antialiased and filtered edges stay out.
    const auto interior = [&](int x, int y) {
      const TColor c = exact->PixelColor(x, y);
      if (!isBlockColour(c)) return false;
      for (int dy = -k.margin; dy <= k.margin; ++dy)
        for (int dx = -k.margin; dx <= k.margin; ++dx)
          if (exact->PixelColor(x + dx, y + dy) != c) return false;
      return true;
    };
    for (const double scale : {1.0, 2.0, 1.5}) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(k.fill) << " at " << scale);
      const auto smooth = PictureOf(chart, TRenderQuality::rqSmooth, scale);
      int compared = 0, differing = 0;
      for (int y = 0; y < exact->Height(); ++y)
        for (int x = 0; x < exact->Width(); ++x) {
          if (!interior(x, y)) continue;
          ++compared;
          if (!near(smooth->PixelColor(x, y), exact->PixelColor(x, y)) && differing++ == 0)
            ADD_FAILURE() << "first difference at " << x << "," << y;
        }
      EXPECT_GE(compared, k.minCompared);
      EXPECT_EQ(differing, 0);
    }
  }
}

TEST_F(ChartFiles, SvgHoldsLinesFiguresAndGlyphsNotPictures) {
  SimpleChart();
  chart.SetRenderQuality(TRenderQuality::rqSmooth);
  chart.SetDataColor(clBlue);
  chart.PlaceMark(50.0, 50.0, 24);
  const fs::path file = File("chart.svg");
  ASSERT_TRUE(chart.SaveSvgFile(file.string()).Ok);
  const std::string svg = testing::FileText(file);
  EXPECT_NE(svg.find("width=\"300px\" height=\"200px\""), std::string::npos);
  const auto counts = testing::ElementCounts(svg);
  EXPECT_EQ(counts.count("image"), 0u);
  EXPECT_GE(counts.at("path"), 20);   // frame, ticks, the line, the mark, glyph outlines
  EXPECT_GE(counts.at("symbol"), 8);  // the glyphs of the caption and the labels
  EXPECT_GE(counts.at("use"), 20);
  const std::vector<std::string> paths = testing::PathData(svg);
  EXPECT_NE(std::find(paths.begin(), paths.end(), "M 60 40.5 L 160 40.5"), paths.end());
  // The top of the data area's outline, drawn from its left end.
  EXPECT_NE(std::find(paths.begin(), paths.end(), "M 50 20.5 L 280 20.5"), paths.end());
}

TEST_F(ChartFiles, PdfHasThePicturesSizeInPointsAndItsText) {
  SimpleChart();
  const fs::path file = File("chart.pdf");
  ASSERT_TRUE(chart.SavePdfFile(file.string()).Ok);
  const testing::TPageSize size = testing::PdfPageSize(file);
  EXPECT_DOUBLE_EQ(size.Width, 225);
  EXPECT_DOUBLE_EQ(size.Height, 150);
  const std::string text = testing::PdfText(file);
  EXPECT_NE(text.find("Files \xC2\xB5s"), std::string::npos) << text;
  for (const char* label : {"\n0\n", "\n20\n", "\n40\n", "\n60\n", "\n80\n", "\n100\n", "\n50\n"})
    EXPECT_NE(text.find(label), std::string::npos) << label;
}

TEST_F(ChartFiles, PngFilesAtAScale) {
  SimpleChart();
  const auto pngSize = [](const fs::path& file) {
    // Width and height stand big-endian at bytes 16..23 of the header.
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto read = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return std::pair<int, int>{read(16), read(20)};
  };
  for (const TRenderQuality quality : {TRenderQuality::rqExact, TRenderQuality::rqSmooth}) {
    chart.SetRenderQuality(quality);
    ASSERT_TRUE(chart.SavePngFile(File("one.png").string()).Ok);
    EXPECT_EQ(pngSize(File("one.png")), (std::pair<int, int>{300, 200}));
    ASSERT_TRUE(chart.SavePngFile(File("two.png").string(), 2).Ok);
    EXPECT_EQ(pngSize(File("two.png")), (std::pair<int, int>{600, 400}));
    ASSERT_TRUE(chart.SavePngFile(File("x.png").string(), 1.5).Ok);
    EXPECT_EQ(pngSize(File("x.png")), (std::pair<int, int>{450, 300}));
    for (const double bad : {0.0, -1.0, 17.0, std::nan(""), std::numeric_limits<double>::infinity()}) EXPECT_FALSE(chart.SavePngFile(File("bad.png").string(), bad).Ok);
    EXPECT_FALSE(fs::exists(File("bad.png")));
  }
}

TEST_F(ChartFiles, AnAxisThatCannotBeMappedGivesAnErrorInsteadOfAFile) {
  SimpleChart();
  chart.SetAutoRedraw(false);
  chart.LayerYSettings(1).SetRangeLow(-5);
  EXPECT_THROW(chart.LayerYSettings(1).SetLogarithmic(true), EZevoVexplotError);
  ASSERT_TRUE(chart.LayerYSettings(1).Logarithmic());
  const auto refused = [](const TImageResult& r) {
    return !r.Ok && r.Error.find("Logarithmic axis must not be negative.") != std::string::npos;
  };
  EXPECT_TRUE(refused(chart.SaveSvgFile(File("a.svg").string())));
  EXPECT_TRUE(refused(chart.SavePdfFile(File("a.pdf").string())));
  EXPECT_TRUE(refused(chart.SavePngFile(File("a.png").string(), 2)));
  EXPECT_TRUE(refused(chart.PrintPdfFile(File("p.pdf").string())));
  EXPECT_FALSE(Printer().Printing());
  EXPECT_FALSE(chart.SaveSvgFile("/nonexistent-dir/a.svg").Ok);
}

// Printing goes through the printer's canvas: drawing code recognises it, text keeps its point size
// and the page is A4.
TEST_F(ChartFiles, PrintingToPdfUsesThePrinterCanvasOnAnA4Page) {
  SimpleChart();
  chart.Text(50, 25, "Twenty", 20);
  bool printing = false;
  chart.OnDataRendered = [&](TObject*, TCanvas& canvas, int, int) { printing = IsPrinterCanvas(canvas); };
  const fs::path printed = File("printed.pdf");
  ASSERT_TRUE(chart.PrintPdfFile(printed.string()).Ok);
  EXPECT_TRUE(printing);
  EXPECT_FALSE(Printer().Printing());
  const testing::TPageSize size = testing::PdfPageSize(printed);
  EXPECT_NEAR(size.Width, 595.3, 1);
  EXPECT_NEAR(size.Height, 841.9, 1);
  const fs::path saved = File("saved.pdf");
  ASSERT_TRUE(chart.SavePdfFile(saved.string()).Ok);
  EXPECT_FALSE(printing);
  // The 20-point text has the same height on the printed page as in the plain file.
  const auto wordHeight = [](const fs::path& pdf, const std::string& word) {
    const std::string box = testing::CommandOutput("pdftotext -bbox '" + pdf.string() + "' -");
    const std::size_t at = box.find(">" + word + "<");
    if (at == std::string::npos) return 0.0;
    const std::size_t start = box.rfind("<word", at);
    const auto attribute = [&](const std::string& name) {
      const std::size_t p = box.find(name + "=\"", start);
      return std::stod(box.substr(p + name.size() + 2));
    };
    return attribute("yMax") - attribute("yMin");
  };
  const double printedHeight = wordHeight(printed, "Twenty");
  EXPECT_GT(printedHeight, 18);
  EXPECT_NEAR(printedHeight, wordHeight(saved, "Twenty"), 0.5);
}

// On the printer's canvas the pattern marks are drawn as lines of the pen's width: the large plus
// reaches four pixels from its centre instead of three.
TEST(SmoothChartPrinter, MarksTakeTheirPrinterFormsAtThePrintersResolution) {
  TVexplot chart;
  chart.SetBounds(0, 0, 200, 120);
  chart.SetAnnotationMode(true);
  chart.PlaceMark(40, 40, 3);
  const TPoint centre{chart.MarginLeft() + 40, chart.MarginTop() + 40};
  TPrinter& printer = Printer();
  printer.SetPixelsPerInch(384);
  printer.BeginImage(chart.Width(), chart.Height());
  chart.PaintTo(printer.Canvas());
  const TBitmap& page = printer.Page();
  EXPECT_EQ(page.Scale(), 4);
  EXPECT_EQ(page.PixelColor(centre.X - 4, centre.Y), clBlack);
  EXPECT_EQ(page.PixelColor(centre.X, centre.Y - 4), clBlack);
  EXPECT_EQ(page.PixelColor(centre.X - 4, centre.Y - 1), clWhite);
  printer.EndDoc();
  printer.SetPixelsPerInch(600);
  // Elsewhere the pattern reaches three pixels.
  const auto smooth = PictureOf(chart, TRenderQuality::rqSmooth, 4);
  EXPECT_EQ(smooth->PixelColor(centre.X - 3, centre.Y), clBlack);
  EXPECT_EQ(smooth->PixelColor(centre.X - 4, centre.Y), clWhite);
}

}  // namespace
}  // namespace zevo
