// The Qt host on screens of any pixel ratio (CTest runs these once more with QT_SCALE_FACTOR=2): a
// smooth chart draws at the screen's ratio, an exact one keeps its pixels and is enlarged without
// smoothing; printing through Qt's print support.
#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "ToolOutput.h"
#include "qt/QtTestSupport.h"
#include "zevo/host/Printer.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/qt/ChartPrinting.h"
#include "zevo/qt/ControlWidget.h"

namespace zevo {
namespace {

using testing::Flush;
using testing::QtApp;

class HiDpi : public ::testing::Test {
 protected:
  void SetUp() override {
    QtApp();
    chart.SetBounds(0, 0, 160, 100);
    chart.SetCaption("HiDPI");
    chart.Line(0.1, 0.1, 0.9, 0.7);
    widget = std::make_unique<TControlWidget>(chart);
    widget->show();
    Flush();
    ratio = widget->devicePixelRatioF();
  }

  QImage Shown() const { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  TVexplot chart;
  std::unique_ptr<TControlWidget> widget;
  double ratio = 1;
};

TEST_F(HiDpi, SmoothChartsDrawAtTheScreensPixelRatio) {
  chart.SetRenderQuality(TRenderQuality::rqSmooth);
  widget->update();
  Flush();
  EXPECT_EQ(chart.DevicePixelRatio(), ratio);
  EXPECT_EQ(chart.Surface().Scale(), ratio);
  EXPECT_EQ(chart.ChartBitmap().Scale(), ratio);
  const QImage shown = Shown();
  ASSERT_EQ(shown.width(), chart.Surface().PixelWidth());
  ASSERT_EQ(shown.height(), chart.Surface().PixelHeight());
  // The surface's device pixels reach the screen one for one.
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) ASSERT_EQ(shown.pixel(x, y), chart.Surface().ScanLine(y)[x]) << x << "," << y;
}

TEST_F(HiDpi, ExactChartsKeepTheirPixelsAndAreEnlargedWithoutSmoothing) {
  widget->update();
  Flush();
  EXPECT_EQ(chart.Surface().Scale(), 1);
  const QImage shown = Shown();
  ASSERT_EQ(shown.width(), static_cast<int>(std::lround(chart.Width() * ratio)));
  // Each screen pixel shows one of the control pixels under or beside it, never a blend of them (at
  // whole ratios exactly the one under it).
  const bool whole = ratio == std::floor(ratio);
  const int reach = whole ? 0 : 1;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const int sx = static_cast<int>(x / ratio), sy = static_cast<int>(y / ratio);
      bool found = false;
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
          const int px = std::clamp(sx + dx, 0, chart.Width() - 1), py = std::clamp(sy + dy, 0, chart.Height() - 1);
          found = found || shown.pixel(x, y) == chart.Surface().ScanLine(py)[px];
        }
      ASSERT_TRUE(found) << x << "," << y;
    }
}

// Printing goes through the printer's canvas at the printer's resolution: a PDF printer receives the
// chart as one image of that resolution.
TEST_F(HiDpi, ChartsPrintThroughQtAtThePrintersResolution) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("zevo_qt_print_" + std::to_string(::getpid()) + ".pdf");
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file.string()));
  printer.setResolution(300);
  bool onPrinter = false;
  chart.OnDataRendered = [&](TObject*, TCanvas& canvas, int, int) { onPrinter = IsPrinterCanvas(canvas); };
  ASSERT_TRUE(PrintChart(chart, printer));
  EXPECT_TRUE(onPrinter);
  EXPECT_FALSE(Printer().Printing());
  EXPECT_EQ(Printer().PixelsPerInch(), 600);  // the printer's own resolution is back
  const std::string images = testing::CommandOutput("pdfimages -list '" + file.string() + "'");
  // 160 x 100 pixels of the screen at 300 per inch.
  EXPECT_NE(images.find("   500   313 "), std::string::npos) << images;
  std::filesystem::remove(file);
}

// A page beyond TBitmap::MaxPixels at the printer's resolution (2200 x 2200 pixels of the screen at 600
// per inch) is a failed print, not an exception, and leaves the printer as it was.
TEST_F(HiDpi, APageTooLargeForThePrintersResolutionFailsThePrint) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("zevo_qt_large_" + std::to_string(::getpid()) + ".pdf");
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file.string()));
  // Fitted to an A4 page's printable width at 1200 dpi, the image is about 9000 pixels a side: beyond
  // what a bitmap holds.
  printer.setResolution(1200);
  chart.SetBounds(0, 0, 2200, 2200);
  bool printed = true;
  EXPECT_NO_THROW(printed = PrintChart(chart, printer));
  EXPECT_FALSE(printed);
  EXPECT_FALSE(Printer().Printing());
  EXPECT_EQ(Printer().PixelsPerInch(), 600);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace zevo
