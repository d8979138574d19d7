// Printing keeps the picture of the screen: the axis labels of a printed chart (a PDF page read back
// with poppler, the printer's image page) lie where the exact picture has them, and a chart larger than
// the paper is reduced to fit it whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ChartProbe.h"
#include "InkCompare.h"
#include "ToolOutput.h"
#include "zevo/host/Printer.h"
#include "zevo/chart/CustomVexplot.h"

namespace zevo {
namespace {

namespace fs = std::filesystem;

// What PrintPdfFile promises: an A4 page at the screen's resolution, the chart one inch from its
// top-left corner, never beyond the one-inch margins.
struct TA4Page {
  static int Width() { return static_cast<int>(std::lround(8.27 * ScreenPixelsPerInch())); }
  static int Height() { return static_cast<int>(std::lround(11.69 * ScreenPixelsPerInch())); }
  static int Margin() { return ScreenPixelsPerInch(); }
  static double PointsPerPixel() { return 72.0 / ScreenPixelsPerInch(); }
};

double Millimetre() { return ScreenPixelsPerInch() / 25.4; }

// A box in pixels of the chart.
struct TBox {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
  double CentreX() const { return (Left + Right) / 2; }
  double CentreY() const { return (Top + Bottom) / 2; }
};

// The pieces of ink inside `band`, one per label: along the axis (x for a horizontal axis) a gap of
// four pixels or more separates two labels, the characters of one lie closer together.
std::vector<TBox> InkPieces(const std::function<bool(int, int)>& inked, const TRect& band, bool alongX) {
  std::vector<TBox> pieces;
  const int alongFrom = alongX ? band.Left : band.Top, alongTo = alongX ? band.Right : band.Bottom;
  const int acrossFrom = alongX ? band.Top : band.Left, acrossTo = alongX ? band.Bottom : band.Right;
  int gap = 4;
  for (int a = alongFrom; a < alongTo; ++a) {
    int first = -1, last = -1;
    for (int c = acrossFrom; c < acrossTo; ++c)
      if (alongX ? inked(a, c) : inked(c, a)) {
        if (first < 0) first = c;
        last = c;
      }
    if (first < 0) {
      ++gap;
      continue;
    }
    if (gap >= 4) pieces.push_back(alongX ? TBox{double(a), double(first), double(a), double(last)}
                                          : TBox{double(first), double(a), double(last), double(a)});
    gap = 0;
    TBox& piece = pieces.back();
    if (alongX) {
      piece.Right = a + 1;
      piece.Top = std::min<double>(piece.Top, first);
      piece.Bottom = std::max<double>(piece.Bottom, last + 1);
    } else {
      piece.Bottom = a + 1;
      piece.Left = std::min<double>(piece.Left, first);
      piece.Right = std::max<double>(piece.Right, last + 1);
    }
  }
  return pieces;
}

bool Inside(const TBox& box, const TRect& band) {
  return box.CentreX() >= band.Left && box.CentreX() < band.Right && box.CentreY() >= band.Top &&
         box.CentreY() < band.Bottom;
}

// Each printed label lies within a millimetre of the screen's, in both directions.
void ExpectSameLabels(const std::vector<TBox>& screen, std::vector<TBox> printed, bool alongX, double tolerance) {
  std::sort(printed.begin(), printed.end(),
            [alongX](const TBox& a, const TBox& b) { return alongX ? a.CentreX() < b.CentreX() : a.CentreY() < b.CentreY(); });
  ASSERT_GE(screen.size(), 3u);
  ASSERT_EQ(printed.size(), screen.size());
  for (std::size_t i = 0; i < screen.size(); ++i) {
    SCOPED_TRACE("label " + std::to_string(i));
    EXPECT_NEAR(printed[i].CentreX(), screen[i].CentreX(), tolerance);
    EXPECT_NEAR(printed[i].CentreY(), screen[i].CentreY(), tolerance);
  }
}

// The printer as it is between tests: no document, its own resolution.
class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart.SetAutoRedraw(false);
    chart.SetWindColor(clWhite);
    chart.SetCaption("");
    // Labels of several widths on both axes, each placed by its width: centred under its tick on the
    // x axis, ending beside the line on the y axis.
    chart.LayerXSettings(1).SetRangeHigh(2000);
    chart.LayerYSettings(1).SetRangeHigh(50);
  }
  void TearDown() override {
    Printer().EndDoc();
    Printer().SetPixelsPerInch(600);
    std::error_code ignored;
    fs::remove_all(Dir(), ignored);
  }
  fs::path File(const std::string& name) {
    fs::create_directories(Dir());
    return Dir() / name;
  }
  static fs::path Dir() { return fs::temp_directory_path() / ("zevo_print_" + std::to_string(::getpid())); }

  // Where the labels of the x axis (below the data area) and of the y axis (left of it) lie: beyond
  // their axis's line and ticks.
  TRect XLabelBand() const { return {0, chart.Height() - chart.MarginBottom() + 6, chart.Width(), chart.Height()}; }
  TRect YLabelBand() const { return {0, 0, chart.MarginLeft() - 7, chart.Height() - chart.MarginBottom() + 6}; }

  std::unique_ptr<TBitmap> ExactPicture() {
    auto picture = std::make_unique<TBitmap>(chart.Width(), chart.Height());
    chart.PaintTo(picture->Canvas());
    return picture;
  }
  static std::function<bool(int, int)> InkOf(const TBitmap& picture) {
    return [&picture](int x, int y) { return testing::InkAt(picture, x, y) >= 64; };
  }

  // The words of a printed page in pixels of the chart, placed at `zoom` one inch from the corner.
  static std::vector<TBox> PrintedBoxes(const std::vector<testing::TPdfWord>& words, double zoom) {
    std::vector<TBox> boxes;
    const auto pixel = [zoom](double points) { return (points / TA4Page::PointsPerPixel() - TA4Page::Margin()) / zoom; };
    for (const testing::TPdfWord& w : words) boxes.push_back({pixel(w.Left), pixel(w.Top), pixel(w.Right), pixel(w.Bottom)});
    return boxes;
  }
  static std::vector<TBox> Within(const std::vector<TBox>& boxes, const TRect& band) {
    std::vector<TBox> inside;
    std::copy_if(boxes.begin(), boxes.end(), std::back_inserter(inside), [&](const TBox& b) { return Inside(b, band); });
    return inside;
  }

  TShownChart chart;
};

TEST_F(PrintTest, PrintedAxisLabelsLieWhereTheScreenPutsThem) {
  chart.SetBounds(0, 0, 420, 300);
  const auto exact = ExactPicture();
  const std::vector<TBox> xLabels = InkPieces(InkOf(*exact), XLabelBand(), true);
  const std::vector<TBox> yLabels = InkPieces(InkOf(*exact), YLabelBand(), false);

  const fs::path printed = File("printed.pdf");
  ASSERT_TRUE(chart.PrintPdfFile(printed.string()).Ok);
  const std::vector<testing::TPdfWord> words = testing::PdfWords(printed);
  const std::vector<TBox> boxes = PrintedBoxes(words, 1);
  {
    SCOPED_TRACE("x axis");
    ExpectSameLabels(xLabels, Within(boxes, XLabelBand()), true, Millimetre());
  }
  {
    SCOPED_TRACE("y axis");
    ExpectSameLabels(yLabels, Within(boxes, YLabelBand()), false, Millimetre());
  }

  // On paper the labels keep the size of the screen's: that of a plain PDF export of the picture.
  const fs::path saved = File("saved.pdf");
  ASSERT_TRUE(chart.SavePdfFile(saved.string()).Ok);
  const std::vector<testing::TPdfWord> savedWords = testing::PdfWords(saved);
  ASSERT_EQ(savedWords.size(), words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i].Text, savedWords[i].Text);
    EXPECT_NEAR(words[i].Bottom - words[i].Top, savedWords[i].Bottom - savedWords[i].Top, 0.25) << words[i].Text;
  }
}

// The image page a host prints (BeginImage) shows the labels where the screen does too.
TEST_F(PrintTest, TheImagePageShowsTheLabelsWhereTheScreenPutsThem) {
  chart.SetBounds(0, 0, 420, 300);
  const auto exact = ExactPicture();
  TPrinter& printer = Printer();
  for (const int ppi : {600, 300}) {
    SCOPED_TRACE(ppi);
    printer.SetPixelsPerInch(ppi);
    printer.BeginImage(chart.Width(), chart.Height());
    chart.PaintTo(printer.Canvas());
    const TBitmap& page = printer.Page();
    ASSERT_EQ(page.Scale(), ppi / static_cast<double>(ScreenPixelsPerInch()));
    ExpectSameLabels(InkPieces(InkOf(*exact), XLabelBand(), true), InkPieces(InkOf(page), XLabelBand(), true), true,
                     Millimetre());
    ExpectSameLabels(InkPieces(InkOf(*exact), YLabelBand(), false), InkPieces(InkOf(page), YLabelBand(), false), false,
                     Millimetre());
    printer.EndDoc();
  }
}

// A chart twice as large as the paper: the whole of it on the page, reduced to fit the space within
// the margins, every label still there.
class PrintBigChartTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    chart.SetBounds(0, 0, 2 * TA4Page::Width(), 2 * TA4Page::Height());
    chart.SetWindColor(clSilver);
    chart.SetCaption("Twice the page");
    chart.OnBeforeTickLabel = [this](TObject*, TScaleType, double, std::string& text) { ++labels[text]; };
  }
  // Printable width and height over the chart's: the narrower fit.
  double FittingZoom() const {
    return std::min(double(TA4Page::Width() - 2 * TA4Page::Margin()) / chart.Width(),
                    double(TA4Page::Height() - 2 * TA4Page::Margin()) / chart.Height());
  }

  std::map<std::string, int> labels;  // how often each label text was drawn
};

TEST_F(PrintBigChartTest, APdfPageShowsTheWholeChartReducedToFit) {
  const fs::path printed = File("big.pdf");
  ASSERT_TRUE(chart.PrintPdfFile(printed.string()).Ok);
  ASSERT_GT(labels.size(), 5u);
  const double zoom = FittingZoom();

  // Every label and the caption, inside the margins of the page.
  std::map<std::string, int> found;
  const double margin = TA4Page::Margin() * TA4Page::PointsPerPixel();
  const testing::TPageSize size = testing::PdfPageSize(printed);
  for (const testing::TPdfWord& w : testing::PdfWords(printed)) {
    EXPECT_GE(w.Left, margin - 1) << w.Text;
    EXPECT_GE(w.Top, margin - 1) << w.Text;
    EXPECT_LE(w.Right, size.Width - margin + 1) << w.Text;
    EXPECT_LE(w.Bottom, size.Height - margin + 1) << w.Text;
    ++found[w.Text];
  }
  for (const auto& [text, count] : labels) EXPECT_GE(found[text], count) << text;
  EXPECT_EQ(found["Twice"], 1);

  // The silver control, rendered at half the screen's resolution: from the corner of the margins,
  // as wide as the space within them.
  const int dpi = ScreenPixelsPerInch() / 2;
  const testing::TGrayImage page = testing::PdfPageGray(printed, dpi);
  ASSERT_GT(page.Width, 0);
  const testing::TInkBox box = testing::InkBox(page);
  const double toImage = dpi / static_cast<double>(ScreenPixelsPerInch());
  EXPECT_NEAR(box.Left, TA4Page::Margin() * toImage, 1);
  EXPECT_NEAR(box.Top, TA4Page::Margin() * toImage, 1);
  EXPECT_NEAR(box.Right - box.Left, chart.Width() * zoom * toImage, 2);
  EXPECT_NEAR(box.Bottom - box.Top, chart.Height() * zoom * toImage, 2);
}

// On the image page the picture is drawn that much smaller, in as few pixels as the paper needs,
// with every label where the screen has it.
TEST_F(PrintBigChartTest, TheImagePageDrawsTheChartReducedInFewerPixels) {
  chart.SetWindColor(clWhite);  // labels on white, as the exact picture's ink is told apart
  TPrinter& printer = Printer();
  printer.SetPixelsPerInch(600);
  const double zoom = FittingZoom();
  printer.BeginImage(chart.Width(), chart.Height(), zoom);
  const TBitmap& page = printer.Page();
  EXPECT_EQ(page.Width(), chart.Width());
  const double printerPixels = 600.0 / ScreenPixelsPerInch();
  EXPECT_NEAR(page.PixelWidth(), chart.Width() * zoom * printerPixels, 1);
  EXPECT_NEAR(page.PixelHeight(), chart.Height() * zoom * printerPixels, 1);
  chart.PaintTo(printer.Canvas());
  const auto exact = ExactPicture();
  ExpectSameLabels(InkPieces(InkOf(*exact), XLabelBand(), true), InkPieces(InkOf(page), XLabelBand(), true), true,
                   Millimetre() / zoom);
  ExpectSameLabels(InkPieces(InkOf(*exact), YLabelBand(), false), InkPieces(InkOf(page), YLabelBand(), false), false,
                   Millimetre() / zoom);
}

}  // namespace
}  // namespace zevo
