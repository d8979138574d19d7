// SVG and PDF files drawn through a canvas, and the printer's documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "ToolOutput.h"
#include "zevo/graphics/VectorDocument.h"
#include "zevo/host/Printer.h"

namespace zevo {
namespace {

namespace fs = std::filesystem;
using testing::ElementCounts;
using testing::FileText;
using testing::PathData;
using testing::PdfPageSize;
using testing::PdfText;

class VectorDocumentTest : public ::testing::Test {
 protected:
  fs::path File(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("zevo_vector_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(fs::temp_directory_path() / ("zevo_vector_" + std::to_string(::getpid())), ignored);
  }

  static void DrawSample(TCanvas& c) {
    c.Pen().Color = clBlue;
    c.MoveTo(10, 5);
    c.LineTo(30, 5);
    c.Brush().Color = clYellow;
    c.Rectangle(40, 10, 80, 30);
    c.Font().SetSize(12);
    c.Brush().Style = TBrushStyle::bsClear;
    c.TextOut(10, 40, "Zevo \xC3\xA4\xC3\xB6\xC3\xBC \xC2\xB5s \xC2\xB0" "C");
  }
};

TEST_F(VectorDocumentTest, SvgKeepsLinesAsPathsAtTheirCanvasCoordinates) {
  const fs::path file = File("sample.svg");
  TVectorDocument document(TVectorFormat::vfSvg, file.string(), 120, 60);
  ASSERT_TRUE(document.Status().Ok) << document.Status().Error;
  DrawSample(document.Canvas());
  ASSERT_TRUE(document.Finish().Ok);
  const std::string svg = FileText(file);
  EXPECT_NE(svg.find("width=\"120px\" height=\"60px\""), std::string::npos);
  const auto counts = ElementCounts(svg);
  EXPECT_EQ(counts.count("image"), 0u);  // nothing became a picture
  EXPECT_GE(counts.at("path"), 3);       // the line, the rectangle, glyph outlines
  EXPECT_GE(counts.at("use"), 9);        // one use per drawn glyph
  // The line covers x = 10..29 of row 5: its stroke runs through the row's centre.
  const std::vector<std::string> paths = PathData(svg);
  EXPECT_NE(std::find(paths.begin(), paths.end(), "M 10 5.5 L 30 5.5"), paths.end());
}

TEST_F(VectorDocumentTest, PdfPagesMeasureInPointsAndKeepTheirText) {
  const fs::path file = File("sample.pdf");
  {
    TVectorDocument document(TVectorFormat::vfPdf, file.string(), 240, 60);
    DrawSample(document.Canvas());
    document.NewPage();
    document.Canvas().TextOut(5, 5, "second page");
    ASSERT_TRUE(document.Finish().Ok);
  }
  const testing::TPageSize size = PdfPageSize(file);
  EXPECT_DOUBLE_EQ(size.Width, 180);  // 240 pixels at 96 per inch
  EXPECT_DOUBLE_EQ(size.Height, 45);
  EXPECT_EQ(size.Pages, 2);
  const std::string text = PdfText(file);
  EXPECT_NE(text.find("Zevo \xC3\xA4\xC3\xB6\xC3\xBC \xC2\xB5s \xC2\xB0" "C"), std::string::npos) << text;
  EXPECT_NE(text.find("second page"), std::string::npos);
}

TEST_F(VectorDocumentTest, AFileThatCannotBeMadeIsReportedAndDrawingGoesNowhere) {
  for (const TVectorFormat format : {TVectorFormat::vfSvg, TVectorFormat::vfPdf}) {
    TVectorDocument document(format, "/nonexistent-dir/x.file", 50, 50);
    EXPECT_FALSE(document.Status().Ok);
    EXPECT_NE(document.Status().Error.find("/nonexistent-dir/x.file"), std::string::npos);
    DrawSample(document.Canvas());
    EXPECT_FALSE(document.Finish().Ok);
    EXPECT_FALSE(document.Finish().Ok);  // finishing again reports the same
  }
}

// A document is written beside its file and moved into place by Finish: one left unfinished (its
// drawing failed or threw) or aborted by the printer keeps the file that was there.
TEST_F(VectorDocumentTest, AnUnfinishedDocumentKeepsThePreviousFileAndLeavesNothingElse) {
  const fs::path good = File("good.pdf");
  {
    TVectorDocument first(TVectorFormat::vfPdf, good.string(), 100, 50);
    first.Canvas().TextOut(5, 5, "first");
    ASSERT_TRUE(first.Finish().Ok);
  }
  const std::string before = FileText(good);
  const auto onlyTheGoodFile = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(good.parent_path())) names.push_back(entry.path().filename().string());
    return names == std::vector<std::string>{"good.pdf"};
  };
  for (const TVectorFormat format : {TVectorFormat::vfSvg, TVectorFormat::vfPdf}) {
    TVectorDocument second(format, good.string(), 100, 50);
    DrawSample(second.Canvas());
    EXPECT_TRUE(FileText(good) == before);  // nothing shows before Finish
  }
  EXPECT_TRUE(FileText(good) == before);
  EXPECT_TRUE(onlyTheGoodFile());

  TPrinter& printer = Printer();
  ASSERT_TRUE(printer.BeginPdf(good.string(), 100, 50).Ok);
  printer.Canvas().TextOut(5, 5, "aborted");
  printer.Abort();
  EXPECT_FALSE(printer.Printing());
  EXPECT_TRUE(FileText(good) == before);
  EXPECT_TRUE(onlyTheGoodFile());

  {
    TVectorDocument third(TVectorFormat::vfPdf, good.string(), 100, 50);
    third.Canvas().TextOut(5, 5, "third");
    ASSERT_TRUE(third.Finish().Ok);
  }
  EXPECT_NE(PdfText(good).find("third"), std::string::npos);
  EXPECT_TRUE(onlyTheGoodFile());
}

TEST_F(VectorDocumentTest, APageSizeOutsideTheLimitsIsKeptInThem) {
  const fs::path file = File("tiny.pdf");
  TVectorDocument document(TVectorFormat::vfPdf, file.string(), 0, -5);
  EXPECT_EQ(document.Canvas().ClipRect(), (TRect{0, 0, 1, 1}));
  ASSERT_TRUE(document.Finish().Ok);
  EXPECT_DOUBLE_EQ(PdfPageSize(file).Width, 0.75);
}

// The printer's canvas is that of its open document, so drawing code recognises it while printing.
TEST_F(VectorDocumentTest, PrinterDocumentsReplaceTheRasterPageWhileTheyAreOpen) {
  TPrinter& printer = Printer();
  TCanvas& raster = printer.Canvas();
  EXPECT_EQ(&raster, &printer.Page().Canvas());
  EXPECT_FALSE(printer.BeginPdf("/nonexistent-dir/p.pdf", 100, 100).Ok);
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(&printer.Canvas(), &raster);

  const fs::path file = File("printed.pdf");
  ASSERT_TRUE(printer.BeginPdf(file.string(), 200, 100).Ok);
  EXPECT_TRUE(printer.Printing());
  EXPECT_NE(&printer.Canvas(), &raster);
  EXPECT_TRUE(IsPrinterCanvas(printer.Canvas()));
  printer.SetPlacement({20, 10}, 1);
  printer.Canvas().TextOut(0, 0, "printed");
  printer.NewPage();
  printer.Canvas().TextOut(0, 0, "page two");
  EXPECT_TRUE(printer.EndDoc().Ok);
  EXPECT_EQ(&printer.Canvas(), &raster);
  EXPECT_EQ(PdfPageSize(file).Pages, 2);
  EXPECT_NE(PdfText(file).find("printed"), std::string::npos);

  // An image document draws at the printer's resolution.
  printer.SetPixelsPerInch(300);
  printer.BeginImage(100, 50);
  EXPECT_EQ(&printer.Canvas(), &printer.Page().Canvas());
  EXPECT_EQ(printer.Page().Quality(), TRenderQuality::rqSmooth);
  EXPECT_DOUBLE_EQ(printer.Page().Scale(), 300.0 / 96);
  EXPECT_EQ(printer.Page().PixelWidth(), 313);
  EXPECT_EQ(printer.Page().PixelColor(50, 25), clWhite);
  EXPECT_TRUE(printer.EndDoc().Ok);
  EXPECT_EQ(&printer.Canvas(), &raster);
  printer.SetPixelsPerInch(600);
}

// An image page beyond TBitmap::MaxPixels device pixels is refused with a reason, not an exception.
TEST_F(VectorDocumentTest, AnImagePageTooLargeForThePrintersResolutionIsRefused) {
  TPrinter& printer = Printer();
  const TImageResult refused = printer.BeginImage(2200, 2200);  // 13750 x 13750 pixels at 600 per inch
  EXPECT_FALSE(refused.Ok);
  EXPECT_NE(refused.Error.find("2200 x 2200"), std::string::npos) << refused.Error;
  EXPECT_NE(refused.Error.find("exceeds the limit"), std::string::npos) << refused.Error;
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(&printer.Canvas(), &printer.Page().Canvas());
  EXPECT_EQ(printer.Page().Width(), 0);
  // The same page at the screen's resolution opens.
  printer.SetPixelsPerInch(ScreenPixelsPerInch());
  EXPECT_TRUE(printer.BeginImage(2200, 2200).Ok);
  EXPECT_TRUE(printer.Printing());
  EXPECT_TRUE(printer.EndDoc().Ok);
  printer.SetPixelsPerInch(600);
}

// A picture reduced onto a page reaches the page's far edges: it is clipped to the page, not to the
// page's size in its own units.  At 96 dpi a rendered pixel is a page unit.
TEST_F(VectorDocumentTest, AReducedPictureReachesAsFarAsThePage) {
  const fs::path file = File("reduced.pdf");
  TVectorDocument document(TVectorFormat::vfPdf, file.string(), 200, 100);
  document.SetPlacement({20, 10}, 0.5);
  TCanvas& canvas = document.Canvas();
  canvas.Brush().Color = clBlack;
  canvas.FillRect({0, 0, 400, 200});
  ASSERT_TRUE(document.Finish().Ok);
  const testing::TGrayImage page = testing::PdfPageGray(file, 96);
  ASSERT_EQ(page.Width, 200);
  ASSERT_EQ(page.Height, 100);
  EXPECT_GT(page.At(19, 50), 200);  // left of the picture
  EXPECT_GT(page.At(100, 9), 200);  // above it
  for (const TPoint p : {TPoint{20, 10}, TPoint{150, 60}, TPoint{199, 99}})
    EXPECT_LT(page.At(p.X, p.Y), 50) << p.X << "," << p.Y;
}

// An image document draws a reduced picture in fewer pixels.
TEST_F(VectorDocumentTest, ImageDocumentsDrawReducedPicturesInFewerPixels) {
  TPrinter& printer = Printer();
  printer.SetPixelsPerInch(300);
  struct TCase {
    double Zoom;
    int PixelWidth;
  };
  // 100 pixels of the screen are 312.5 of the printer; a zoom outside 0..1 counts as 1.
  for (const TCase c : {TCase{0.5, 157}, TCase{1, 313}, TCase{0, 313}, TCase{-2, 313}, TCase{3, 313},
                        TCase{std::numeric_limits<double>::quiet_NaN(), 313}}) {
    SCOPED_TRACE(c.Zoom);
    EXPECT_TRUE(printer.BeginImage(100, 50, c.Zoom).Ok);
    EXPECT_EQ(printer.Page().Width(), 100);
    EXPECT_EQ(printer.Page().PixelWidth(), c.PixelWidth);
    EXPECT_TRUE(printer.EndDoc().Ok);
  }
  printer.SetPixelsPerInch(600);
}

}  // namespace
}  // namespace zevo
